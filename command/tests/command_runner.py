"""Runs the rokuyo command for its tests: natively, or a Windows build
under Wine, its output through files (a pipe would also wait for the Wine
server, which keeps it open for seconds after the program ends)."""

import os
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


def require_module(name, package):
    """Imports a module of a Debian package, or stops saying what is missing."""
    try:
        return __import__(name)
    except ImportError:
        raise SystemExit(f"Python module {name} missing: Debian's package {package} "
                         "(scripts/install-deps.sh installs it)")
