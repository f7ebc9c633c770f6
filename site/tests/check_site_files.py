"""The files of `make site` as built: every .ics (the feeds and the files
of every year) read by libical with no error, its restriction check
included, under 1,000,000 bytes, and its .gz the same bytes; each feed the
command's days of its labels over the feed's range, named after them, with
its own address; the data of every day for the month view; the pages'
subscribe links on the site's address, or the placeholder said plainly.
    check_site_files.py ROKUYO"""

import datetime
import gzip
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import urllib.parse

import gi

gi.require_version("ICalGLib", "3.0")
from gi.repository import ICalGLib  # noqa: E402

import site_server  # noqa: E402

TODAY = datetime.date(2030, 6, 15)
SITE_URL = "https://rokuyo.example.org/calendar/"
GOOGLE_LIMIT = 1_000_000


def libical_problems(text):
    """What libical finds wrong: nothing for a good calendar."""
    calendar = ICalGLib.Component.new_from_string(text)
    if calendar is None:
        return ["libical cannot parse it"]
    problems = []
    if not ICalGLib.restriction_check(calendar):
        problems.append("the restriction check fails")
    if calendar.count_errors():
        errors = re.findall(r"^X-LIC-ERROR[^\r\n]*(?:\r?\n [^\r\n]*)*", calendar.as_ical_string(), re.M)
        problems.append(f"{calendar.count_errors()} errors, the first {errors[:1]}")
    return problems


def event_dates(text):
    return [datetime.datetime.strptime(day, "%Y%m%d").date()
            for day in re.findall(r"^DTSTART;VALUE=DATE:(\d{8})\r$", text, re.M)]


def unfolded_property(text, name):
    found = re.search(rf"^{name}:(.*?)\r\n(?! )", re.sub(r"\r\n ", "", text), re.M | re.S)
    return found and found[1]


def main():
    rokuyo, first_year, last_year = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    problems = []

    def expect(condition, message):
        if not condition:
            problems.append(message)

    with tempfile.TemporaryDirectory(prefix="rokuyo-site-") as work:
        site = pathlib.Path(work) / "site"
        site_server.build_site(rokuyo, site, SITE_URL, TODAY.isoformat())

        # Every calendar file: libical, the size, the precompressed copy.
        calendars = sorted(site.glob("*.ics")) + sorted((site / "calendars").glob("*.ics"))
        for path in calendars:
            data = path.read_bytes()
            name = path.relative_to(site)
            expect(len(data) < GOOGLE_LIMIT, f"{name}: {len(data)} bytes")
            expect(gzip.decompress(path.with_name(path.name + ".gz").read_bytes()) == data,
                   f"{name}.gz is not {name}")
            for problem in libical_problems(data.decode()):
                problems.append(f"{name}: {problem}")
        years = sorted(int(path.stem[len("rokuyo-"):]) for path in (site / "calendars").glob("*.ics"))
        expect(years == list(range(first_year, last_year + 1)),
               f"year files of {years[:1]} to {years[-1:]}, not {first_year} to {last_year}")

        # The check sees what it is there for: a METHOD:PUBLISH without an
        # ORGANIZER fails it.
        feed = (site / "rokuyo.ics").read_bytes().decode()
        with_method = feed.replace("CALSCALE:GREGORIAN\r\n", "CALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\n", 1)
        expect(libical_problems(with_method), "libical's check passes a METHOD:PUBLISH without ORGANIZER")

        # Each feed: the days of its labels from 1 January of last year to
        # 31 December of the tenth year ahead, as the command's TSV has them.
        first, last = datetime.date(TODAY.year - 1, 1, 1), datetime.date(TODAY.year + 10, 12, 31)
        tsv = subprocess.run([rokuyo, "find", "sensho", "tomobiki", "senbu", "butsumetsu", "taian", "shakko",
                              "--from", first.isoformat(), "--to", last.isoformat(), "--format", "tsv"],
                             check=True, capture_output=True, text=True).stdout
        days = [line.split("\t") for line in tsv.splitlines()]
        labels = list(dict.fromkeys((fields[1], fields[2]) for fields in days))
        expect(len(labels) == 6, f"labels in the TSV: {labels}")
        feeds = [("rokuyo.ics", "六曜", None)] + [(f"rokuyo-{romaji}.ics", f"六曜（{kanji}）", kanji)
                                                for kanji, romaji in labels]
        for file_name, name, label in feeds:
            text = (site / file_name).read_bytes().decode()
            wanted = [datetime.date.fromisoformat(fields[0]) for fields in days if label in (None, fields[1])]
            got = event_dates(text)
            expect(got == wanted, f"{file_name}: {len(got)} days from {got[:1]} to {got[-1:]}, not the "
                                  f"{len(wanted)} of {first} to {last}")
            for key, value in [("NAME", name), ("X-WR-CALNAME", name), ("URL", SITE_URL + file_name),
                               ("SOURCE;VALUE=URI", SITE_URL + file_name),
                               ("REFRESH-INTERVAL;VALUE=DURATION", "P1W")]:
                expect(unfolded_property(text, key) == value,
                       f"{file_name}: {key} {unfolded_property(text, key)!r}, not {value!r}")

        # The month view's data: every day of every year, one file a year.
        for year in years:
            dates = [day["date"] for day in json.loads((site / "data" / f"{year}.json").read_text())]
            start = datetime.date(year, 1, 1)
            every = [(start + datetime.timedelta(days=n)).isoformat()
                     for n in range((datetime.date(year + 1, 1, 1) - start).days)]
            expect(dates == every, f"data/{year}.json: {len(dates)} days, not every day of {year}")
        notes = json.loads((site / "data" / "predicted.json").read_text())
        expect("2051-11-03" in notes and all(note["ja"] and note["en"] for note in notes.values()),
               f"predicted.json: {len(notes)} days, 2051-11-03 {'in' if '2051-11-03' in notes else 'missing'}")

        # The pages: each application's link on the site's address.
        feed_url = SITE_URL + "rokuyo.ics"
        webcal = "webcal://" + feed_url.split("://", 1)[1]
        links = {
            "link-google": "https://calendar.google.com/calendar/render?cid=" + urllib.parse.quote(webcal, safe=""),
            "link-apple": webcal,
            "link-outlook-windows": webcal,
            "link-outlook-personal": "https://outlook.live.com/calendar/0/addfromweb?url="
                                     + urllib.parse.quote(feed_url, safe="") + "&name=%E5%85%AD%E6%9B%9C",
        }
        for page in ("index.html", "en.html"):
            text = (site / page).read_text()
            for anchor, link in links.items():
                found = re.search(rf'id="{anchor}" href="([^"]*)"', text)
                shown = found and found[1].replace("&amp;", "&")
                expect(shown == link, f"{page}: {anchor} is {shown!r}, not {link!r}")
            expect(f'value="{feed_url}"' in text, f"{page}: the address to copy is not {feed_url}")
            expect('class="placeholder"' not in text, f"{page}: the placeholder note with a SITE_URL given")

        # Without SITE_URL the pages say that their address is a placeholder.
        bare = pathlib.Path(work) / "bare"
        subprocess.run([sys.executable, str(site_server.BUILD_SITE), "--rokuyo", rokuyo, "--out", str(bare),
                        "--today", TODAY.isoformat()], check=True)
        for page in ("index.html", "en.html"):
            text = (bare / page).read_text()
            placeholder = re.search(r'id="address" type="url" readonly value="([^"]*)rokuyo.ics"', text)[1]
            expect('class="placeholder"' in text and placeholder in text.split('class="placeholder"')[1][:400],
                   f"{page} built without SITE_URL does not name its placeholder {placeholder}")

    for problem in problems:
        print(problem)
    print(f"{len(calendars)} calendar files, {len(feeds)} feeds, {len(years)} years of data: "
          f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
