"""The window host's window made wider than the widest picture it draws
(xdotool, on a screen wide enough): no pixel of it is black, the part
beyond the picture shows the background.

Needs a display wider than that picture and a Wine prefix of its own
(XVFB_SCREEN=... cmake/run_in_private_prefix.sh --display).
  check_large_window.py WINE_RUN BIN_DIR WIDTH HEIGHT
"""

import os
import subprocess
import sys
import tempfile
import time

from calendar_pictures import read_xwd
from harness import Checks, Command, Deadline, require_program


# Every wait lasts until what it awaits has come, or this test's time is up.
DEADLINE = Deadline()


def run(program, *arguments):
    """What a program shows on standard output, within the test's time."""
    return program.run(arguments, timeout=DEADLINE.left()).text()


def main():
    wine_run, bin_dir, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    xdotool, xwd = Command(require_program("xdotool", "xdotool")), Command(require_program("xwd", "x11-apps"))
    checks = Checks("a window larger than its picture")
    if not os.environ.get("DISPLAY"):
        print("no DISPLAY: run under cmake/run_in_private_prefix.sh --display")
        return 1
    with tempfile.TemporaryDirectory() as work, open(os.path.join(work, "host.out"), "w+") as output:
        host = subprocess.Popen([wine_run, os.path.join(bin_dir, "window-host.exe"), "--today", "2000-01-15",
                                 "2000", "1"], stdout=output, stderr=subprocess.STDOUT)
        try:
            def shown_or_ended():
                found = run(xdotool, "search", "--onlyvisible", "--classname", "window-host.exe").split()
                return found or host.poll() is not None
            found = DEADLINE.wait_for(shown_or_ended, "window-host.exe's window", interval=0.1)
            window = found[0] if isinstance(found, list) else None
            if window is None:
                output.seek(0)
                checks.fail("the window", f"none appeared; its output: {output.read()!r}")
                return checks.done()
            run(xdotool, "windowsize", window, str(width), str(height))
            # Until Wine has drawn the new size: the same picture of that
            # size twice in a row, or the test's time is up.
            dump = os.path.join(work, "window.xwd")
            previous, picture = None, None
            while DEADLINE.left() > 1:
                time.sleep(0.5)
                run(xwd, "-id", window, "-silent", "-out", dump)
                picture = read_xwd(dump)
                if picture.size[0] >= width and previous is not None and picture.tobytes() == previous.tobytes():
                    break
                previous = picture
            black = picture.convert("L").histogram()[0] if picture else None
            if checks.expect(picture.size[0] >= width, "the window", f"it did not grow to {width} px wide"):
                checks.expect(not black, "the window", "a part of it is black")
            return checks.done(f"{picture.size[0]}x{picture.size[1]} pixels, {black} of them black")
        finally:
            run(xdotool, "windowfocus", "--sync", window or "0")
            run(xdotool, "key", "alt+F4")
            try:
                host.wait(timeout=DEADLINE.left())
            except subprocess.TimeoutExpired:
                host.kill()
                host.wait()


if __name__ == "__main__":
    sys.exit(main())
