"""window-host.exe without a display: --screenshot and its command line,
case by case, and (given a committed picture) that picture against a
fresh render under a Western and a Japanese ANSI code page.

Needs a Wine prefix of its own and no display (cmake/run_in_private_prefix.sh).
  check_screenshot.py WINE_RUN BIN_DIR [PICTURE DOCUMENT -- ARGUMENTS...]
DOCUMENT is the page that shows the picture and says how it is made.
"""

import os
import re
import subprocess
import sys
import tempfile

from calendar_pictures import differing_pixels, read_png
from harness import Checks, Command, Deadline, windows_path

# A run lasts as long as this test's time allows.
DEADLINE = Deadline()

USAGE = "usage: window-host.exe [--startup] [--today YYYY-MM-DD] [--screenshot FILE.png] [YEAR MONTH] | --help"


def run(host, *arguments, environment=None):
    """Exit status and the lines of both streams."""
    result = host.run(arguments, env=environment, timeout=DEADLINE.left())
    return result.status, result.output_lines()


def leftovers(folder):
    return [name for name in os.listdir(folder) if ".part-" in name]


def package_version(package):
    done = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True)
    return done.stdout or "not installed"


def check_command_line(host, work, checks):
    picture = os.path.join(work, "month.png")
    # arguments | exit status | a line the output must hold
    cases = [
        (["--screenshot"], 2, "window-host.exe: --screenshot needs a file name"),
        (["--today"], 2, "window-host.exe: --today needs a day, YYYY-MM-DD"),
        (["--today", "2000-02-30", "2000", "1"], 2, "window-host.exe: --today needs a day YYYY-MM-DD, got 2000-02-30"),
        (["--today", "2000-1-05", "2000", "1"], 2, "window-host.exe: --today needs a day YYYY-MM-DD, got 2000-1-05"),
        (["--screenshot", windows_path(picture), "2000", "13"], 2, "window-host.exe: month must be 1 to 12, got 13"),
        (["--screenshot", windows_path(picture), "2000"], 2,
         "window-host.exe: expected YEAR MONTH or neither, got 1 value"),
        (["--bogus"], 2, "window-host.exe: unknown option --bogus"),
        # Where the picture cannot go: the message names the file as given
        # and the reason in words; nothing is written, nothing left beside it.
        (["--screenshot", windows_path(work), "2000", "1"], 1,
         f"window-host.exe: cannot write {windows_path(work)}: it is a folder"),
        (["--screenshot", windows_path(work + "/missing/month.png"), "2000", "1"], 1,
         f"window-host.exe: cannot write {windows_path(work)}\\missing\\month.png: Path not found."),
        # sysfs, where not even root may make a file.
        (["--screenshot", "Z:\\sys\\month.png", "2000", "1"], 1,
         "window-host.exe: cannot write Z:\\sys\\month.png: Access denied."),
        # No display: the window cannot open, and says what can be done instead.
        (["--today", "2000-01-15", "2000", "1"], 1,
         "window-host.exe: no window could be opened (is there a display?); --screenshot FILE.png draws the month "
         "without one"),
    ]
    for arguments, status, line in cases:
        actual, output = run(host, *arguments)
        problem = None
        if actual != status:
            problem = f"exit status {actual}, not {status}"
        elif line is not None and line not in output:
            problem = f"no line {line!r}"
        elif status == 2 and USAGE not in output:
            problem = "no usage line"
        checks.expect(problem is None, f"window-host.exe {' '.join(arguments)}", f"{problem}; its output: {output!r}")
    checks.expect(not os.path.exists(picture), "a rejected command line", "it wrote its picture")
    checks.expect(not leftovers(os.path.dirname(work)) and not leftovers(work), "a failed screenshot",
                  "it left a part file")

    # A good one replaces what the file held, whole.
    with open(picture, "wb") as old:
        old.write(b"not a picture")
    actual, output = run(host, "--today", "2000-01-15", "--screenshot", windows_path(picture), "2000", "1")
    checks.expect(actual == 0, "--screenshot 2000 1", f"exit status {actual}; its output: {output!r}")
    if actual == 0:
        _, help_lines = run(host, "--help")
        size = re.search(r"PNG picture of (\d+)x(\d+)", "\n".join(help_lines))
        wanted = (int(size[1]), int(size[2])) if size else None
        checks.expect(read_png(picture).size == wanted, "--screenshot 2000 1",
                      f"the picture is {read_png(picture).size} pixels, not {wanted} as --help says")
    checks.expect(not leftovers(work), "a screenshot", "it left its part file")

    # Any name that fits the folder: 250 bytes.
    long_name = os.path.join(work, "n" * 246 + ".png")
    actual, output = run(host, "--today", "2000-01-15", "--screenshot", windows_path(long_name), "2000", "1")
    checks.expect(actual == 0 and os.path.exists(long_name), "--screenshot of a 250-byte name",
                  f"exit status {actual}; its output: {output!r}")
    checks.expect(not leftovers(work), "a screenshot of a long name", "it left its part file")


def check_committed_picture(host, committed, document, arguments, checks):
    command = "make screenshot " + " ".join(arguments)
    versions = (f"Wine {package_version('wine')}, fonts-ipafont-gothic {package_version('fonts-ipafont-gothic')}")
    with open(document, encoding="utf-8") as text:
        checks.expect(command in text.read(), os.path.basename(document),
                      f"it does not say how the picture is made: {command}")
    failures_before = len(checks.failures)
    expected = read_png(committed)
    values = dict(argument.split("=", 1) for argument in arguments)
    host_arguments = ["--today", values["TODAY"], values["YEAR"], values["MONTH"]]
    with tempfile.TemporaryDirectory() as work:
        for locale in ("C", "ja_JP.UTF-8"):
            fresh = os.path.join(work, f"fresh-{locale}.png")
            environment = dict(os.environ, LC_ALL=locale)
            status, output = run(host, "--screenshot", windows_path(fresh), *host_arguments, environment=environment)
            if not checks.expect(status == 0, f"LC_ALL={locale}", f"the screenshot failed ({status}): {output!r}"):
                continue
            differing = differing_pixels(read_png(fresh), expected)
            checks.expect(differing == 0, f"LC_ALL={locale}",
                          f"{committed} differs from a fresh render in {differing} pixels (rendered with "
                          f"{versions}); if the change is right, make it again: {command}, and copy the picture it "
                          f"names to {committed}")
    if len(checks.failures) == failures_before:
        print(f"the committed picture equals a fresh render under C and ja_JP.UTF-8 ({versions})")


def main():
    wine_run, bin_dir = sys.argv[1], sys.argv[2]
    if os.environ.get("DISPLAY"):
        print("a display is set (DISPLAY): these cases need none; run them without")
        return 1
    host = Command(os.path.join(bin_dir, "window-host.exe"), wine_run)
    checks = Checks("window-host.exe --screenshot")
    with tempfile.TemporaryDirectory() as parent:
        work = os.path.join(parent, "pictures")
        os.makedirs(work)
        check_command_line(host, work, checks)
    if len(sys.argv) > 3:
        committed, document, _, *arguments = sys.argv[3:]
        check_committed_picture(host, committed, document, arguments, checks)
    return checks.done()


if __name__ == "__main__":
    sys.exit(main())
