"""The command's iCalendar file imported by a real calendar client,
Debian's khal, in a configuration of its own (its own HOME, date formats
and time zone): one year, each day's event with the generator's label and
lunar date (its description's first line, whatever notes follow); then a file of an overlapping range imported on top, which
updates the events it shares (same UIDs) instead of doubling them.
    check_khal_import.py ROKUYO DAYS_FILE YEAR"""

import datetime
import os
import shutil
import subprocess
import sys
import tempfile

from command_runner import Command
from generator_days import read_generator_days

CONFIG = """[calendars]
[[rokuyo]]
path = {calendar}
type = calendar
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
default_calendar = rokuyo
"""


def expected_lines(days_file, first, last):
    return [f"{date}\t{lunar.label}\t{lunar.text()}" for date, lunar in read_generator_days(days_file).items()
            if first <= date <= last]


def main():
    rokuyo, days_file, year = sys.argv[1], sys.argv[2], int(sys.argv[3])
    khal = shutil.which("khal", path="/usr/bin")
    if khal is None:
        raise SystemExit("no /usr/bin/khal: Debian's package khal (scripts/install-deps.sh installs it)")
    command = Command(rokuyo)
    failures = []
    with tempfile.TemporaryDirectory() as home:
        calendar = os.path.join(home, "calendar")
        os.mkdir(calendar)
        config = os.path.join(home, "khal.conf")
        with open(config, "w", encoding="utf-8") as file:
            file.write(CONFIG.format(calendar=calendar))
        environment = {"PATH": "/usr/bin:/bin", "HOME": home, "XDG_CONFIG_HOME": f"{home}/.config",
                       "XDG_DATA_HOME": f"{home}/.local/share", "XDG_CACHE_HOME": f"{home}/.cache",
                       "TZ": "Asia/Tokyo", "LC_ALL": "C.UTF-8"}

        def khal_run(*arguments):
            run = subprocess.run([khal, "-c", config, *arguments], env=environment, capture_output=True,
                                 stdin=subprocess.DEVNULL, text=True, check=False)
            if run.returncode != 0:
                raise SystemExit(f"khal {' '.join(arguments)} failed ({run.returncode}): {run.stderr}")
            return run.stdout

        def import_range(first, last):
            path = os.path.join(home, f"{first}.ics")
            result = command.run(["ics", "--from", str(first), "--to", str(last), "-o", path])
            if result.status != 0:
                raise SystemExit(f"rokuyo ics failed ({result.status}): {result.error_text()}")
            khal_run("import", "--batch", path)

        def listed(first, last):
            """Each event's date, title and the first line of its
            description (the lunar date; the notes follow it)."""
            events = khal_run("list", "--format", "\x1e{start-date}\t{title}\t{description}", "--day-format", "",
                              str(first), str(last)).split("\x1e")[1:]
            return [event.split("\n")[0] for event in events]

        def compare(first, last, what):
            shown = listed(first, last)
            expected = expected_lines(days_file, first, last)
            for number, (actual, wanted) in enumerate(zip(shown, expected)):
                if actual != wanted:
                    failures.append(f"{what}: khal shows {actual!r} where {wanted!r} (line {number + 1})")
                    break
            if len(shown) != len(expected):
                failures.append(f"{what}: khal lists {len(shown)} events for {len(expected)} days")

        january = datetime.date(year, 1, 1)
        december = datetime.date(year, 12, 31)
        import_range(january, december)
        compare(january, december, f"{year}")

        # A later file that shares December: the same UIDs, updated in place.
        overlap_first, overlap_last = datetime.date(year, 12, 1), datetime.date(year + 1, 1, 31)
        import_range(overlap_first, overlap_last)
        compare(overlap_first, overlap_last, "the overlapping file")
        stored = len(os.listdir(calendar))
        days = (overlap_last - january).days + 1
        if stored != days:
            failures.append(f"after both imports khal holds {stored} events for {days} days")
    for failure in failures:
        print(failure)
    print(f"khal: {year} imported and listed day by day, an overlapping file on top: "
          f"{'as expected' if not failures else 'FAILED'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
