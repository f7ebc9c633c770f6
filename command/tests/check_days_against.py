"""The command's TSV for every day of the build's years against an oracle
that is not the command: Kelmora.dll's answers (kelmora-days.exe, code page
932 read by Python's own codec), or the month-start generator's calendar
(one line a day, "YYYY/MM/DD month day leap", computed from the ephemeris).
One walk; each kind of difference is reported at its first day.
    check_days_against.py kelmora WINE_RUN ROKUYO_EXE KELMORA_DAYS_EXE FIRST LAST
    check_days_against.py generator ROKUYO DAYS_FILE FIRST LAST"""

import datetime
import sys

from command_runner import Command
from generator_days import ROMAJI, read_generator_days


def every_day(first, last):
    day = datetime.date(first, 1, 1)
    while day.year <= last:
        yield day
        day += datetime.timedelta(days=1)


def command_days(command, first, last):
    """rokuyo find with all six labels: every day, as TSV."""
    result = command.run(["find", *ROMAJI.values(), "--from", f"{first}-01-01", "--to", f"{last}-12-31",
                          "--format", "tsv"])
    if result.status != 0:
        raise SystemExit(f"rokuyo find failed ({result.status}): {result.error_text()}")
    return result.text().split("\n")[:-1]


def kelmora_days(wine_run, walker, first, last):
    """(date, label, romaji, month, leap, day) for each day, from Getroku's bytes."""
    result = Command(walker, wine_run).run([])
    if result.status != 0:
        raise SystemExit(f"kelmora-days failed ({result.status}): {result.error_text()}")
    rows = []
    for line in result.stdout.split(b"\n")[:-1]:
        date, answer = line[:10].decode("ascii"), line[11:]
        label = answer[:4].decode("cp932")
        if len(answer) != 12 or answer[4:5] != b"," or answer[11:] != b"\0" or label not in ROMAJI:
            rows.append((date, f"no label answer {answer!r}"))
            continue
        leap = "1" if answer[5:6] == b"*" else "0"
        rows.append((date, label, ROMAJI[label], str(int(answer[6:8])), leap, str(int(answer[9:11]))))
    return rows


def generator_days(path):
    return [(date.isoformat(), lunar.label, ROMAJI[lunar.label], str(lunar.month), "1" if lunar.leap else "0",
             str(lunar.day)) for date, lunar in read_generator_days(path).items()]


def compare(command_lines, oracle_rows, first, last, oracle_name):
    failures = {}

    def fail(kind, message):
        failures.setdefault(kind, message)

    days = list(every_day(first, last))
    if len(command_lines) != len(days):
        fail("count", f"rokuyo gives {len(command_lines)} lines for the {len(days)} days")
    if len(oracle_rows) != len(days):
        fail("count", f"{oracle_name} gives {len(oracle_rows)} days, not {len(days)}")
    for day, line, expected in zip(days, command_lines, oracle_rows):
        fields = tuple(line.split("\t"))
        if fields[0] != day.isoformat():
            fail("date", f"line for {day}: {line!r}")
        elif fields != tuple(expected):
            kind = "label" if len(fields) < 3 or fields[1:3] != tuple(expected[1:3]) else "lunar date"
            fail(kind, f"{day}: rokuyo {line!r}, {oracle_name} {expected!r}")
    for kind, message in failures.items():
        print(f"{kind}, first: {message}")
    print(f"{len(days)} days of {first} to {last}: {'the same' if not failures else 'DIFFERENT'} "
          f"in rokuyo and {oracle_name}")
    return 1 if failures else 0


def main():
    if sys.argv[1] == "kelmora":
        wine_run, rokuyo, walker, first, last = sys.argv[2:7]
        first, last = int(first), int(last)
        oracle = kelmora_days(wine_run, walker, first, last)
        command = Command(rokuyo, wine_run)
        return compare(command_days(command, first, last), oracle, first, last, "Kelmora.dll")
    rokuyo, days_file, first, last = sys.argv[2:6]
    first, last = int(first), int(last)
    return compare(command_days(Command(rokuyo), first, last), generator_days(days_file), first, last,
                   "the generator's calendar")


if __name__ == "__main__":
    sys.exit(main())
