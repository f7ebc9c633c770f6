"""What the project's Python tests share, as coreutils' tests share
init.sh: checks that name their case and end the test with one summary;
the way to run the command (natively, or a Windows build under Wine) and
any program on a terminal of its own; the command's description of its
build; the locales and Debian packages a test needs; and a khal of the
test's own, with the reader of what it lists. CTest puts this folder on
PYTHONPATH (cmake/Testing.cmake)."""

import contextlib
import json
import os
import pty
import re
import select
import socket
import shutil
import subprocess
import tempfile
import time
from dataclasses import dataclass


class Checks:
    """The failures of one test, each naming its case; done() prints them
    and a summary line, and gives the exit status."""

    def __init__(self, name):
        self.name = name
        self.failures = []
        self.context = ""
        self.kinds_failed = set()

    def expect(self, condition, case, problem=""):
        """Records a failure of `case` unless `condition` holds; whether it
        held."""
        if not condition:
            self.fail(case, problem)
        return bool(condition)

    def expect_first(self, condition, kind, problem):
        """As expect, for a walk over many cases: only the first failure of
        each kind is kept, so that one fault names its first case instead
        of printing a line for each."""
        if not condition and self.context + kind not in self.kinds_failed:
            self.kinds_failed.add(self.context + kind)
            self.fail(f"{kind}, first", problem)
        return bool(condition)

    def fail(self, case, problem=""):
        case = self.context + str(case)
        self.failures.append(f"{case}: {problem}" if problem else case)

    @contextlib.contextmanager
    def within(self, context):
        """The failures recorded inside name CONTEXT before their case
        ("feed: summary: ..."), as a trace names its row."""
        outer = self.context
        self.context = f"{outer}{context}: "
        try:
            yield self
        finally:
            self.context = outer

    def done(self, summary=""):
        for failure in self.failures:
            print(failure)
        told = f"{summary}; " if summary else ""
        print(f"{self.name}: {told}{len(self.failures)} problem{'' if len(self.failures) == 1 else 's'}")
        return 1 if self.failures else 0


# What a test needs of the system.

def require_program(name, package):
    """The path of a program in /usr/bin, or stops saying which Debian
    package has it."""
    path = shutil.which(name, path="/usr/bin")
    if path is None:
        raise SystemExit(f"no /usr/bin/{name}: Debian's package {package} (scripts/install-deps.sh installs it)")
    return path


def require_module(name, package):
    """Imports a module of a Debian package, or stops saying what is missing."""
    try:
        return __import__(name)
    except ImportError:
        raise SystemExit(f"Python module {name} missing: Debian's package {package} "
                         "(scripts/install-deps.sh installs it)")


@contextlib.contextmanager
def locales_made(names):
    """The environment under which each locale of `names` (ja_JP.UTF-8,
    ja_JP.eucJP, ...) exists: the system's, and those it lacks made by
    localedef from Debian's package locales into one folder of their own
    (LOCPATH), removed afterwards. Wine takes its code page from LC_ALL, and
    the terminal's character set from the C library's locale."""
    listed = {known.lower().replace("-", "") for known in
              subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()}
    missing = [name for name in names if name.lower().replace("-", "") not in listed]
    if not missing:
        yield {}
        return
    with tempfile.TemporaryDirectory() as folder:
        for name in missing:
            language, _, charset = name.partition(".")
            # The character map of the name's character set; a bare ja_JP is
            # EUC-JP, as the C library's own list of locales has it.
            charmap = {"utf8": "UTF-8", "eucjp": "EUC-JP", "sjis": "SHIFT_JIS", "shiftjis": "SHIFT_JIS"}.get(
                charset.lower().replace("-", "").replace("_", ""), charset) or ("EUC-JP" if language == "ja_JP" else "")
            arguments = ["localedef", "-i", language, *(["-f", charmap] if charmap else []), os.path.join(folder, name)]
            made = subprocess.run(arguments, capture_output=True, text=True)
            if made.returncode not in (0, 1):  # 1: made, with warnings
                raise SystemExit(f"localedef cannot make {name} (Debian's package locales): {made.stderr.strip()[-500:]}")
        yield {"LOCPATH": folder}


@contextlib.contextmanager
def locale_of(name):
    """The environment of one locale: LC_ALL, and LOCPATH where it was made."""
    with locales_made([name]) as environment:
        yield {"LC_ALL": name, **environment}


def japanese_locale():
    return locale_of("ja_JP.UTF-8")


def own_environment(home, **more):
    """An environment of a folder of the test's own: HOME and the XDG
    folders in it, Tokyo's time zone, the C locale's UTF-8."""
    home = str(home)
    return {"PATH": "/usr/bin:/bin", "HOME": home, "XDG_CONFIG_HOME": f"{home}/.config",
            "XDG_DATA_HOME": f"{home}/.local/share", "XDG_CACHE_HOME": f"{home}/.cache",
            "TZ": "Asia/Tokyo", "LC_ALL": "C.UTF-8", **more}


# Waiting as long as the test may.

# When the test began, near enough: when it imported this module.
STARTED = time.monotonic()


class Deadline:
    """The end of this test's time: CTest's TIMEOUT of the test, which
    CMake hands on as ROKUYO_TEST_TIMEOUT (an hour without it), from when
    the test began, less a margin to report in. A wait lasts until what it
    awaits has come or the test's time is up, never a fixed short while,
    so that a loaded machine (ctest -j 40 beside other builds) only makes
    it slower; when the time is up it says what it waited for."""

    def __init__(self, margin=15):
        self.limit = float(os.environ.get("ROKUYO_TEST_TIMEOUT", "3600"))
        self.end = STARTED + max(self.limit - margin, self.limit / 2)

    def left(self):
        """Seconds left, for a timeout of a call."""
        return max(self.end - time.monotonic(), 0.001)

    def wait_for(self, condition, what, interval=0.02):
        """The first true value of condition(), asked again every
        `interval`; or the test stops saying that `what` did not come."""
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() >= self.end:
                raise SystemExit(f"{what}: not so within the test's time limit ({self.limit:.0f} s)")
            time.sleep(interval)


# Running programs.

def free_port():
    """A TCP port of 127.0.0.1 that no program listens on now, for a
    server a test starts."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def windows_path(path):
    """A Unix path as Wine's drive Z: names it."""
    return "Z:" + str(path).replace("/", "\\")


@dataclass
class Result:
    status: int
    stdout: bytes
    stderr: bytes

    def text(self):
        return self.stdout.decode("utf-8")

    def error_text(self):
        return self.stderr.decode("utf-8", errors="replace")

    def output_lines(self):
        """The lines of standard output, then those of standard error: what
        a program shows, for a test that looks for a line wherever it goes."""
        return self.stdout.decode("utf-8", errors="replace").splitlines() + self.error_text().splitlines()


class Command:
    """A program as one command, or a Windows program as WINE_RUN PROGRAM,
    its output through files (a pipe would also wait for the Wine server,
    which keeps it open for seconds after the program ends)."""

    def __init__(self, program, wine_run=None):
        if not os.access(program, os.X_OK):
            raise SystemExit(f"no program at {program}: build it first")
        program = os.path.abspath(program)
        self.prefix = [os.path.abspath(wine_run), program] if wine_run else [program]
        self.under_wine = wine_run is not None

    def run(self, arguments, cwd=None, env=None, timeout=None):
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            status = subprocess.run(self.prefix + list(arguments), stdout=out, stderr=err, cwd=cwd,
                                    env=env, stdin=subprocess.DEVNULL, check=False, timeout=timeout).returncode
            out.seek(0)
            err.seek(0)
            return Result(status, out.read(), err.read())

    def describe(self):
        """The command's description of its build (`rokuyo --describe`):
        its years, labels and spellings, fields, formats, encodings, kinds
        of note, languages and predicted month starts."""
        result = self.run(["--describe"])
        if result.status != 0:
            raise SystemExit(f"{' '.join(self.prefix)} --describe: status {result.status}: {result.error_text()}")
        return json.loads(result.stdout)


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


# A calendar client: Debian's khal in a folder of the test's own.

KHAL_CONFIG = """[calendars]
{calendars}
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = Asia/Tokyo
default_timezone = Asia/Tokyo
firstweekday = 6
[default]
default_calendar = {default}
"""


@dataclass
class KhalEvent:
    date: str  # YYYY-MM-DD
    title: str
    description: str
    calendar: str


class Khal:
    """khal with a configuration of its own (its own HOME, date formats and
    time zone) over calendar folders, one a name: imports into them and
    lists what they hold."""

    # Between the events khal lists, and between an event's fields: the
    # ASCII record and unit separators, which no event's text holds.
    RECORD = "\x1e"
    UNIT = "\x1f"

    def __init__(self, home, calendars):
        self.program = require_program("khal", "khal")
        self.home = str(home)
        self.environment = own_environment(home)
        self.config = os.path.join(self.home, "khal.conf")
        entries = "\n".join(f"[[{name}]]\npath = {folder}\ntype = calendar" for name, folder in calendars.items())
        with open(self.config, "w", encoding="utf-8") as file:
            file.write(KHAL_CONFIG.format(calendars=entries, default=next(iter(calendars))))

    def run(self, *arguments):
        done = subprocess.run([self.program, "-c", self.config, *arguments], env=self.environment,
                              capture_output=True, stdin=subprocess.DEVNULL, text=True, check=False)
        if done.returncode != 0:
            raise SystemExit(f"khal {' '.join(arguments)} failed ({done.returncode}): {done.stderr[-2000:]}")
        return done.stdout

    def import_file(self, path, calendar=None):
        self.run("import", "--batch", *(["-a", calendar] if calendar else []), str(path))

    def events(self, first, last):
        """The events of the days first to last (dates), in khal's order."""
        fields = self.UNIT.join(["{start-date}", "{title}", "{description}", "{calendar}"])
        listed = self.run("list", "--format", self.RECORD + fields, "--day-format", "", str(first), str(last))
        events = []
        for record in listed.split(self.RECORD)[1:]:
            date, title, description, calendar = record.rstrip("\n").split(self.UNIT)
            events.append(KhalEvent(date, title, description, calendar))
        return events
