"""A real subscribing client over HTTP, to two of the site's calendars side
by side: vdirsyncer's http storage, synced into two folders that khal reads
as two calendars, from the site served by nginx: the feed of every label
and the holidays' feed. Every event khal lists in each calendar is what
the command's JSON says for its kind over the feed's range (each day's
label and lunar date; each holiday by name on its day), and no UID is in
both; then the site is rebuilt with today a year later and synced again:
in each calendar the days both feeds hold keep their UIDs and their events,
unchanged, the new year comes in, the year that left the range goes, and
no day is doubled. (vdirsyncer's http storage knows an event by the hash
of its text with the calendar's lines around it: those must not change
with the range.)
    check_subscription.py ROKUYO"""

import datetime
import json
import pathlib
import re
import subprocess
import sys
import tempfile

import site_server
from harness import Checks, Command, Khal, free_port, own_environment, require_program

PAIR_CONFIG = """
[pair {name}]
a = "{name}_site"
b = "{name}_folder"
collections = null
conflict_resolution = "a wins"

[storage {name}_site]
type = "http"
url = "{feed}"

[storage {name}_folder]
type = "filesystem"
path = "{folder}"
fileext = ".ics"
"""

# The calendars subscribed to, each a feed of the site: what khal shows of
# each of its events, from the command's JSON of a day (a list: none, one
# or more events on the day).
SUBSCRIBED = {
    "rokuyo": ("rokuyo.ics", lambda day: [
        (day["label"], f"旧暦{'閏' if day['leap'] else ''}{day['lunar_month']}月{day['lunar_day']}日")]),
    "holidays": ("rokuyo-holidays.ics", lambda day: [(day["holiday"], None)] if day["holiday"] else []),
}


def feed_range(today):
    return datetime.date(today.year - 1, 1, 1), datetime.date(today.year + 10, 12, 31)


def main():
    rokuyo = sys.argv[1]
    vdirsyncer_program = require_program("vdirsyncer", "vdirsyncer")
    labels = [label["romaji"] for label in Command(rokuyo).describe()["labels"]]
    checks = Checks("subscription")

    with tempfile.TemporaryDirectory(prefix="rokuyo-subscription-") as work:
        work = pathlib.Path(work)
        site = work / "site"
        folders = {name: work / "calendars" / name for name in SUBSCRIBED}
        for folder in folders.values():
            folder.mkdir(parents=True)
        environment = own_environment(work)
        khal = Khal(work, folders)

        def run(*command):
            done = subprocess.run(command, env=environment, capture_output=True, text=True,
                                  stdin=subprocess.DEVNULL, check=False)
            if done.returncode != 0:
                raise SystemExit(f"{' '.join(command[:3])} failed ({done.returncode}): {done.stderr[-2000:]}")
            return done.stdout

        def expected(name, first, last):
            """(date, title, description) of each event of the calendar from
            first to last, as the command's JSON has them (a description of
            None: not compared)."""
            days = json.loads(run(rokuyo, "find", *labels, "--from", first.isoformat(), "--to", last.isoformat(),
                                  "--format", "json"))
            return [(day["date"], *event) for day in days for event in SUBSCRIBED[name][1](day)]

        def listed(name, first, last):
            return [(event.date, event.title, event.description) for event in khal.events(first, last)
                    if event.calendar == name]

        def feed_events(name):
            """{UID: the event's lines} of the feed as served."""
            status, _, body = site_server.fetch(url + SUBSCRIBED[name][0])
            checks.expect(status == 200, f"{SUBSCRIBED[name][0]}: {status}")
            blocks = re.findall(rb"BEGIN:VEVENT\r\n.*?END:VEVENT\r\n", body, re.S)
            return {re.search(rb"UID:([^\r]*)", block)[1]: block for block in blocks}

        def stored(name):
            return {path.name: path.read_bytes() for path in folders[name].iterdir()}

        def check_listing(today):
            first, last = feed_range(today)
            for name in SUBSCRIBED:
                with checks.within(f"{name}, --today {today}"):
                    shown = listed(name, first - datetime.timedelta(days=400), last + datetime.timedelta(days=400))
                    wanted = expected(name, first, last)
                    differing = next((pair for pair in zip(shown, wanted) if pair[0][:2] != pair[1][:2] or
                                      pair[1][2] not in (None, pair[0][2])), None)
                    checks.expect(differing is None, "khal", f"shows {differing and differing[0]!r} where the "
                                                             f"command has {differing and differing[1]!r}")
                    checks.expect(len(shown) == len(wanted) and wanted, "khal",
                                  f"lists {len(shown)} events for the command's {len(wanted)} of {first} to {last}")
                    checks.expect(len(stored(name)) == len(wanted), "vdirsyncer",
                                  f"{len(stored(name))} files for {len(wanted)} events")
            uids = {name: set(feed_events(name)) for name in SUBSCRIBED}
            clashing = set.intersection(*uids.values())
            checks.expect(not clashing, f"--today {today}", f"{len(clashing)} UIDs in both calendars: "
                                                            f"{sorted(clashing)[:1]}")
            return {name: (stored(name), feed_events(name)) for name in SUBSCRIBED}

        port = free_port()
        url = f"http://127.0.0.1:{port}/"
        first_today = datetime.date(2026, 12, 24)
        later_today = datetime.date(2027, 12, 24)
        site_server.build_site(rokuyo, site, url, first_today.isoformat())
        config = f'[general]\nstatus_path = "{work}/status/"\n' + "".join(
            PAIR_CONFIG.format(name=name, feed=url + file, folder=folders[name])
            for name, (file, _) in SUBSCRIBED.items())
        (work / "vdirsyncer.conf").write_text(config)
        vdirsyncer = [vdirsyncer_program, "-c", str(work / "vdirsyncer.conf")]
        with site_server.nginx_serving(site, port):
            run(*vdirsyncer, "discover")
            run(*vdirsyncer, "sync")
            before = check_listing(first_today)

            # A year later: each feed's range moves by a year.
            site_server.build_site(rokuyo, site, url, later_today.isoformat())
            run(*vdirsyncer, "sync")
            after = check_listing(later_today)

        old_first, old_last = feed_range(first_today)
        new_first, new_last = feed_range(later_today)
        day = datetime.timedelta(days=1)
        for name in SUBSCRIBED:
            with checks.within(name):
                (stored_before, served_before), (stored_after, served_after) = before[name], after[name]
                served_both = served_before.keys() & served_after.keys()
                checks.expect(all(served_before[uid] == served_after[uid] for uid in served_both), "feeds",
                              "an event of a day in both feeds differs between them")
                both = len(expected(name, new_first, old_last))
                checks.expect(len(served_both) == both, "feeds",
                              f"{len(served_both)} UIDs in both feeds for their {both} events of the same days")
                kept = stored_before.keys() & stored_after.keys()
                checks.expect(len(kept) == both, "vdirsyncer",
                              f"{len(kept)} events kept their file (UID) for the {both} of the days of both")
                changed = [file for file in kept if stored_before[file] != stored_after[file]]
                checks.expect(not changed, "vdirsyncer",
                              f"{len(changed)} events of days in both feeds changed, for one {changed[:1]}")
                gone = len(stored_before.keys() - stored_after.keys())
                came = len(stored_after.keys() - stored_before.keys())
                left, new = len(expected(name, old_first, new_first - day)), len(expected(name, old_last + day, new_last))
                checks.expect(gone == left and came == new, "vdirsyncer",
                              f"{gone} events left and {came} came, not the {left} of {old_first.year} and the "
                              f"{new} of {new_last.year}")
                print(f"vdirsyncer and khal, {name}: {len(stored_before)} events, then {len(stored_after)}: "
                      f"{len(kept)} kept, {gone} gone, {came} new")

    return checks.done()


if __name__ == "__main__":
    sys.exit(main())
