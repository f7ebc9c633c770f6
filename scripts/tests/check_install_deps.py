#!/usr/bin/env python3
"""scripts/install-deps.sh when another package manager holds apt's
locks: with stand-ins for dpkg, dpkg-query, id and apt-get first on the
PATH (so nothing is installed and no archive is asked), a package is
missing, and apt-get update says its lists' lock is held the first times.
The script waits and tries again, saying so, then installs with dpkg's
lock waited for too (DPkg::Lock::Timeout); another failure of update ends
it at once with apt's words.

    check_install_deps.py INSTALL_DEPS"""

import os
import pathlib
import subprocess
import sys
import tempfile

from harness import Checks, Deadline

DEADLINE = Deadline()
HELD = "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)"
UNREACHABLE = "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease"

# The stand-ins: root, i386 already added, every package missing, and an
# apt-get that logs each call and answers update from a list of answers.
STAND_INS = {
    "id": 'echo 0\n',
    "dpkg": 'echo i386\n',
    "dpkg-query": 'exit 1\n',
    "apt-get": '''echo "$*" >> "$STAND_IN_LOG"
case " $* " in
  *" update "*)
    answers=$(cat "$UPDATE_ANSWERS")
    first=${answers%%$'\\n'*}
    rest=${answers#*$'\\n'}
    [[ $rest == "$answers" ]] && rest=""
    printf '%s' "$rest" > "$UPDATE_ANSWERS"
    [[ $first == ok ]] && { echo "Reading package lists..."; exit 0; }
    echo "$first" >&2
    exit 100;;
esac
exit 0
''',
}


def run_install_deps(script, work, update_answers):
    """The script with the stand-ins, update answering each of
    `update_answers` in turn ("ok" or apt's error): its result and the
    stand-in apt-get's calls."""
    bin_dir = work / "bin"
    bin_dir.mkdir()
    for name, body in STAND_INS.items():
        path = bin_dir / name
        path.write_text("#!/bin/bash\n" + body)
        path.chmod(0o755)
    log, answers = work / "apt-get.log", work / "answers"
    log.write_text("")
    answers.write_text("\n".join(update_answers))
    environment = dict(os.environ, PATH=f"{bin_dir}:/usr/bin:/bin", STAND_IN_LOG=str(log),
                       UPDATE_ANSWERS=str(answers))
    result = subprocess.run(["bash", script], env=environment, capture_output=True, text=True,
                            stdin=subprocess.DEVNULL, timeout=DEADLINE.left())
    return result, log.read_text().splitlines()


def main():
    script = sys.argv[1]
    checks = Checks("install-deps")
    for case, update_answers, status, calls, said in (
            ("the lists' lock held twice", [HELD, HELD, "ok"], 0, 4, "Waiting for another package manager"),
            ("the archive unreachable", [UNREACHABLE], 1, 1, UNREACHABLE)):
        with tempfile.TemporaryDirectory(prefix="rokuyo-install-deps-") as work:
            result, apt_calls = run_install_deps(script, pathlib.Path(work), update_answers)
            output = result.stdout + result.stderr
            checks.expect(result.returncode == status, case, f"ended {result.returncode}, not {status}: {output!r}")
            checks.expect(said in output, case, f"it did not say {said!r}: {output!r}")
            checks.expect(len(apt_calls) == calls, case, f"apt-get called {len(apt_calls)} times, not {calls}: {apt_calls}")
            checks.expect(all("DPkg::Lock::Timeout=900" in call for call in apt_calls), case,
                          f"an apt-get call without dpkg's lock wait: {apt_calls}")
            if status == 0:
                checks.expect(apt_calls[-1].split()[2:3] == ["install"] and "make" in apt_calls[-1].split(), case,
                              f"the last call is not the install of the missing packages: {apt_calls[-1]!r}")
    return checks.done()


if __name__ == "__main__":
    sys.exit(main())
