"""The window host's window made wider than the widest picture it draws
(xdotool, on a screen wide enough): no pixel of it is black, the part
beyond the picture shows the background.

Needs a display wider than that picture and a Wine prefix of its own
(XVFB_SCREEN=... test_session.sh --display).
  check_large_window.py WINE_RUN BIN_DIR WIDTH HEIGHT
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from calendar_pictures import read_xwd  # noqa: E402


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=60).stdout


def main():
    wine_run, bin_dir, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    if not os.environ.get("DISPLAY"):
        print("no DISPLAY: run under test_session.sh --display")
        return 1
    with tempfile.TemporaryDirectory() as work, open(os.path.join(work, "host.out"), "w+") as output:
        host = subprocess.Popen([wine_run, os.path.join(bin_dir, "window-host.exe"), "--today", "2000-01-15",
                                 "2000", "1"], stdout=output, stderr=subprocess.STDOUT)
        try:
            window = None
            deadline = time.monotonic() + 30
            while window is None and time.monotonic() < deadline and host.poll() is None:
                found = run("xdotool", "search", "--onlyvisible", "--classname", "window-host.exe").split()
                window = found[0] if found else None
                time.sleep(0.1)
            if window is None:
                output.seek(0)
                print(f"no window appeared; its output: {output.read()!r}")
                return 1
            run("xdotool", "windowsize", window, str(width), str(height))
            # Until Wine has drawn the new size: the same picture twice in a row.
            dump = os.path.join(work, "window.xwd")
            previous, picture = None, None
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline:
                time.sleep(0.5)
                run("xwd", "-id", window, "-silent", "-out", dump)
                picture = read_xwd(dump)
                if picture.size[0] >= width and previous is not None and picture.tobytes() == previous.tobytes():
                    break
                previous = picture
            black = picture.convert("L").histogram()[0] if picture else None
            print(f"the window: {picture.size[0]}x{picture.size[1]} pixels, {black} of them black")
            if picture.size[0] < width:
                print(f"FAILED: the window did not grow to {width} px wide")
                return 1
            if black:
                print("FAILED: a part of the window is black")
                return 1
            return 0
        finally:
            run("xdotool", "windowfocus", "--sync", window or "0")
            run("xdotool", "key", "alt+F4")
            try:
                host.wait(timeout=15)
            except subprocess.TimeoutExpired:
                host.kill()
                host.wait()


if __name__ == "__main__":
    sys.exit(main())
