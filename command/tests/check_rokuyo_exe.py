"""rokuyo.exe: a 32-bit Windows console program (PE32, i386, console
subsystem) that imports system DLLs only, stripped and without a link
timestamp, so that two builds of the same sources give the same bytes.
    check_rokuyo_exe.py rokuyo.exe"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "support"))
from pe_checks import Checker  # noqa: E402

import pefile  # noqa: E402  (Debian's python3-pefile, as pe_checks)

checker = Checker(sys.argv[1])
header = checker.pe.OPTIONAL_HEADER
checker.expect_equal(checker.pe.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"], "machine")
checker.expect(header.Magic == 0x10B, "not PE32")
checker.expect(checker.pe.is_exe() and not checker.pe.is_dll(), "not a program")
checker.expect_equal(header.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_CUI"], "subsystem")
checker.expect_equal(checker.pe.FILE_HEADER.PointerToSymbolTable, 0, "symbol table (not stripped)")
checker.check_imports_system_only()
checker.check_no_link_timestamp()
checker.finish()
