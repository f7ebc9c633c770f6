"""Runs the rokuyo command for its tests: natively, or a Windows build
under Wine, its output through files (a pipe would also wait for the Wine
server, which keeps it open for seconds after the program ends)."""

import contextlib
import os
import pty
import re
import select
import subprocess
import tempfile
from dataclasses import dataclass


@dataclass
class Result:
    status: int
    stdout: bytes
    stderr: bytes

    def text(self):
        return self.stdout.decode("utf-8")

    def error_text(self):
        return self.stderr.decode("utf-8", errors="replace")


class Command:
    """The command as one program, or as WINE_RUN PROGRAM."""

    def __init__(self, program, wine_run=None):
        if not os.access(program, os.X_OK):
            raise SystemExit(f"no program at {program}: build it first")
        program = os.path.abspath(program)
        self.prefix = [os.path.abspath(wine_run), program] if wine_run else [program]
        self.under_wine = wine_run is not None

    def run(self, arguments, cwd=None, env=None):
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            status = subprocess.run(self.prefix + list(arguments), stdout=out, stderr=err, cwd=cwd,
                                    env=env, stdin=subprocess.DEVNULL, check=False).returncode
            out.seek(0)
            err.seek(0)
            return Result(status, out.read(), err.read())


@contextlib.contextmanager
def japanese_locale():
    """The environment of ja_JP.UTF-8: the system's locale, or one that
    localedef makes from Debian's package locales into a folder of its own
    (LOCPATH), removed afterwards. Wine takes its code page (932) from
    LC_ALL, and the terminal's UTF-8 from the C library's locale."""
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if any(name.lower().replace("-", "") == "ja_jp.utf8" for name in listed):
        yield {"LC_ALL": "ja_JP.UTF-8"}
        return
    with tempfile.TemporaryDirectory() as folder:
        made = subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", os.path.join(folder, "ja_JP.UTF-8")],
                              capture_output=True, text=True)
        if made.returncode not in (0, 1):  # 1: made, with warnings
            raise SystemExit(f"localedef cannot make ja_JP.UTF-8 (Debian's package locales): {made.stderr.strip()}")
        yield {"LC_ALL": "ja_JP.UTF-8", "LOCPATH": folder}


def require_module(name, package):
    """Imports a module of a Debian package, or stops saying what is missing."""
    try:
        return __import__(name)
    except ImportError:
        raise SystemExit(f"Python module {name} missing: Debian's package {package} "
                         "(scripts/install-deps.sh installs it)")


def on_terminal(arguments, timeout, **popen):
    """Runs ARGUMENTS on a terminal of their own (a pty) until it closes or
    shows nothing for TIMEOUT seconds: the exit status and what the terminal
    showed, without its escapes and CRs."""
    master, slave = pty.openpty()
    process = subprocess.Popen(arguments, stdin=slave, stdout=slave, stderr=slave, close_fds=True, **popen)
    os.close(slave)
    shown = b""
    while select.select([master], [], [], timeout)[0]:
        try:
            chunk = os.read(master, 65536)
        except OSError:  # the terminal's other side is closed
            break
        if not chunk:
            break
        shown += chunk
    os.close(master)
    status = process.wait()
    return status, re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", shown.decode("utf-8", errors="replace")).replace("\r", "")
