"""`make serve`, the site's preview as the README names it: with no site
in its folder it builds one and serves it; with one it serves that as it
is, building nothing; it answers the page, a year's data and a year's
calendar on 127.0.0.1 and on no other address, says its address, and ends
with its process group when stopped by its id, leaving the port free. A
PORT that is no port, and a port in use, are refused with a line saying
so, before anything is built. The Makefile is the repository's, run with
the test's command, folders and logs.
    check_serve.py SOURCE_DIR ROKUYO"""

import json
import os
import pathlib
import signal
import socket
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request

from harness import Checks, Deadline, free_port, require_program

YEAR = "2033"


def make_environment():
    """This test's environment without make's own flags (a jobserver of
    the make that runs CTest) and without any variable of the user's that
    the goal reads."""
    dropped = ("MAKEFLAGS", "MFLAGS", "MAKELEVEL", "SITE_URL", "SITE_DIR", "SITE_ROKUYO", "PORT", "LOGS")
    environment = {name: value for name, value in os.environ.items() if name not in dropped}
    environment["LC_ALL"] = "C.UTF-8"
    return environment


def make_serve(make, source, work, site, rokuyo, port):
    """`make serve` in a process group of its own (its id that of make),
    its output into a file."""
    output = open(work / f"serve-{port}.out", "wb")
    process = subprocess.Popen([make, "--no-print-directory", "-C", str(source), "serve", f"PORT={port}",
                                f"SITE_DIR={site}", f"SITE_ROKUYO={rokuyo}", f"LOGS={work / 'logs'}"],
                               env=make_environment(), stdin=subprocess.DEVNULL, stdout=output,
                               stderr=subprocess.STDOUT, start_new_session=True)
    output.close()
    return process


def fetched(url, timeout):
    """(status, content type, body) of a GET, or None while nothing answers."""
    try:
        with urllib.request.urlopen(url, timeout=timeout) as answer:
            return answer.status, answer.headers.get_content_type(), answer.read()
    except urllib.error.HTTPError as error:
        return error.code, error.headers.get_content_type(), error.read()
    except OSError:
        return None


def answers(address, port):
    with socket.socket() as client:
        client.settimeout(5)
        return client.connect_ex((address, port)) == 0


def stop(process, deadline):
    """Ends `make serve` as a user's Ctrl+C would, by its process group's
    id (make's own), and waits for make; one that has ended already is
    left as it is."""
    if process.poll() is not None:
        return
    os.killpg(process.pid, signal.SIGTERM)
    try:
        process.wait(timeout=deadline.left())
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        raise SystemExit("make serve did not end on SIGTERM within the test's time limit")


def check_serving(checks, deadline, process, port, output_file):
    """The page, a year's data and a year's calendar served on 127.0.0.1
    alone, and the address said."""
    base = f"http://127.0.0.1:{port}/"

    def page():
        if process.poll() is not None:
            raise SystemExit(f"make serve ended with status {process.returncode} before it answered: "
                             f"{output_file.read_text(errors='replace')[-1500:]}")
        return fetched(base, deadline.left())

    status, kind, body = deadline.wait_for(page, f"an answer of make serve at {base}", interval=0.1)
    checks.expect(status == 200 and kind == "text/html" and b'<html lang="ja"' in body, "/",
                  f"status {status}, {kind}: {body[:200]!r}")
    status, kind, body = fetched(base + f"data/{YEAR}.json", deadline.left())
    if checks.expect(status == 200, f"data/{YEAR}.json", f"status {status}"):
        days = json.loads(body)
        checks.expect(len(days) == 365 and days[0]["date"] == f"{YEAR}-01-01", f"data/{YEAR}.json",
                      f"{len(days)} days from {days[0]['date'] if days else None}")
    status, kind, body = fetched(base + f"calendars/rokuyo-{YEAR}.ics", deadline.left())
    checks.expect(status == 200 and body.startswith(b"BEGIN:VCALENDAR\r\n"), f"calendars/rokuyo-{YEAR}.ics",
                  f"status {status}: {body[:60]!r}")
    # Another address of the loopback network reaches a server bound to
    # every address, but not one bound to 127.0.0.1.
    checks.expect(not answers("127.0.0.2", port), "127.0.0.2", "make serve answers beyond 127.0.0.1")
    said = output_file.read_text(errors="replace")
    checks.expect(base in said, "address", f"make serve does not say {base}: {said[:500]!r}")


def main():
    source, rokuyo = pathlib.Path(sys.argv[1]), os.path.abspath(sys.argv[2])
    make = require_program("make", "make")
    checks = Checks("make serve")
    deadline = Deadline()

    with tempfile.TemporaryDirectory(prefix="rokuyo-serve-") as work:
        work = pathlib.Path(work)
        site = work / "site"

        # No site yet: built, then served.
        port = free_port()
        with checks.within("no site yet"):
            process = make_serve(make, source, work, site, rokuyo, port)
            try:
                check_serving(checks, deadline, process, port, work / f"serve-{port}.out")
            finally:
                stop(process, deadline)
            checks.expect(not answers("127.0.0.1", port), "stopped", "the port still answers after make ended")
        if not (site / "index.html").exists():
            checks.fail("no site yet", "no site was built")
            return checks.done()

        # A site there: served as it is, with a command that cannot run.
        times = {path: path.stat().st_mtime_ns for path in site.rglob("*")}
        port = free_port()
        with checks.within("a site there"):
            process = make_serve(make, source, work, site, work / "no-command", port)
            try:
                check_serving(checks, deadline, process, port, work / f"serve-{port}.out")
            finally:
                stop(process, deadline)
            checks.expect(times == {path: path.stat().st_mtime_ns for path in site.rglob("*")}, "site",
                          "the site was built again")

        # Refused before anything is built: no site folder comes of them.
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            in_use = taken.getsockname()[1]
            refusals = [("abc", "PORT must be a number from 1 to 65535, not 'abc'"), ("0", "not '0'"),
                        ("65536", "not '65536'"), ("80 80", "not '80 80'"), ("$(HOME)", "not '$(HOME)'"),
                        (str(in_use), f"cannot serve on port {in_use} of 127.0.0.1 (Address already in use): "
                                      "choose another")]
            for number, (port, reason) in enumerate(refusals):
                unbuilt = work / f"unbuilt-{number}"
                done = subprocess.run([make, "--no-print-directory", "-C", str(source), "serve", f"PORT={port}",
                                       f"SITE_DIR={unbuilt}", f"SITE_ROKUYO={rokuyo}", f"LOGS={work / 'logs'}"],
                                      env=make_environment(), capture_output=True, stdin=subprocess.DEVNULL,
                                      timeout=deadline.left())
                said = (done.stdout + done.stderr).decode(errors="replace")
                checks.expect(done.returncode != 0 and reason in said, f"PORT={port}",
                              f"status {done.returncode}, not refused saying {reason!r}: {said[-500:]!r}")
                checks.expect(not unbuilt.exists(), f"PORT={port}", "a site was built for a refused port")

    return checks.done()


if __name__ == "__main__":
    sys.exit(main())
