"""Runs the rokuyo command for its tests: natively, or a Windows build
under Wine, its output through files (a pipe would also wait for the Wine
server, which keeps it open for seconds after the program ends)."""

import contextlib
import os
import shutil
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
def private_wine_prefix():
    """A copy of the booted template named by WINE_PREFIX_TEMPLATE as
    WINEPREFIX, for tests that start Wine under a locale of their own
    (Wine writes it into the prefix); removed afterwards."""
    template = os.environ.get("WINE_PREFIX_TEMPLATE")
    if not template or not os.path.exists(os.path.join(template, "system.reg")):
        raise SystemExit(f"no booted Wine prefix to copy at WINE_PREFIX_TEMPLATE={template!r}")
    work = tempfile.mkdtemp()
    prefix = os.path.join(work, "prefix")
    shutil.copytree(template, prefix, symlinks=True)
    previous = os.environ.get("WINEPREFIX")
    os.environ["WINEPREFIX"] = prefix
    try:
        yield prefix
    finally:
        subprocess.run(["wineserver", "-k"], check=False, stderr=subprocess.DEVNULL)
        if previous is None:
            del os.environ["WINEPREFIX"]
        else:
            os.environ["WINEPREFIX"] = previous
        shutil.rmtree(work, ignore_errors=True)


def require_module(name, package):
    """Imports a module of a Debian package, or stops saying what is missing."""
    try:
        return __import__(name)
    except ImportError:
        raise SystemExit(f"Python module {name} missing: Debian's package {package} "
                         "(scripts/install-deps.sh installs it)")
