#!/usr/bin/env python3
"""Writes the static site: the pages, the month view's data (the command's
JSON, one file a year), the feeds and the per-year calendar files, each
.ics also gzipped for servers that send precompressed files.

    build_site.py --rokuyo PATH --out DIR [--site-url URL] [--today YYYY-MM-DD]

The folder is written beside DIR and put in its place when whole."""

import argparse
import datetime
import gzip
import html
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import urllib.parse

HERE = pathlib.Path(__file__).resolve().parent
SOURCES = HERE.parent
# Shown by the pages as what it is: an address to replace.
PLACEHOLDER_URL = "https://rokuyo.example.invalid/"
# What Google Calendar takes, a file or a subscribed feed.
GOOGLE_LIMIT = 1_000_000
STATIC_FILES = ["month.js", "style.css", "favicon.svg"]
PAGES = {"ja": "index.html", "en": "en.html"}


def run_command(rokuyo, *arguments):
    return subprocess.run([rokuyo, *arguments], check=True, stdout=subprocess.PIPE).stdout


def table_years(rokuyo):
    """The first and last year of the command's table, from --version."""
    version = run_command(rokuyo, "--version").decode()
    found = re.search(r"month-start table: (\d{4}) to (\d{4})", version)
    if not found:
        sys.exit(f"build_site.py: no table years in {rokuyo} --version: {version!r}")
    return int(found[1]), int(found[2])


def label_names(rokuyo):
    """(kanji, romaji) of the six labels in the command's order, as its
    --help lists them."""
    help_text = run_command(rokuyo, "--help").decode()
    pairs = list(dict.fromkeys(re.findall(r"([\u4e00-\u9fff]{2}) ([a-z]+)\b", help_text)))
    if len(pairs) != 6:
        sys.exit(f"build_site.py: not six labels in {rokuyo} --help: {pairs}")
    return pairs


def listing_last_year():
    """The last year of the long-standing table: later years are computed."""
    header = (SOURCES / "rokuyo" / "tables" / "listing.hpp").read_text(encoding="utf-8")
    return int(re.search(r"ListingLastYear = (\d{4});", header)[1])


def predicted_notes(calendar_text):
    """{date: {"ja": ..., "en": ...}} for the events whose description says
    more than the lunar date: the days that rest on a predicted month start."""
    unfolded = re.sub(r"\r\n[ \t]", "", calendar_text)
    notes = {}
    for event in unfolded.split("BEGIN:VEVENT")[1:]:
        start = re.search(r"^DTSTART;VALUE=DATE:(\d{4})(\d{2})(\d{2})\r$", event, re.M)
        description = re.search(r"^DESCRIPTION:(.*)\r$", event, re.M)
        text = description[1].replace("\\n", "\n").replace("\\,", ",").replace("\\;", ";").replace("\\\\", "\\")
        lines = text.split("\n")[1:]
        if not lines:
            continue
        date = f"{start[1]}-{start[2]}-{start[3]}"
        notes[date] = {
            # The Japanese lines, then the English ones (which start in ASCII).
            "ja": " ".join(line for line in lines if not line[:1].isascii()),
            "en": " ".join(line for line in lines if line[:1].isascii()),
        }
    return notes


def predicted_months(language):
    """The list of predicted months that the generator writes into the
    archive's notes, one line each."""
    note = (SOURCES / "package" / "windows" / f"extended-note-{language}.txt").read_text(encoding="utf-8")
    block = note.split("<!-- predicted months: written by make tables -->\n", 1)[1]
    block = block.split("<!-- end of predicted months -->", 1)[0]
    return [line.strip() for line in block.splitlines() if line.strip()]


def write_calendar(path, data):
    path.write_bytes(data)
    # mtime 0 and no name in the header: the same bytes for the same file.
    path.with_name(path.name + ".gz").write_bytes(gzip.compress(data, compresslevel=9, mtime=0))


def subscribe_links(feed_url, name):
    """The links that add a feed to each application."""
    webcal = "webcal://" + feed_url.split("://", 1)[1]
    quoted_url = urllib.parse.quote(feed_url, safe="")
    quoted_name = urllib.parse.quote(name, safe="")
    return {
        "google": "https://calendar.google.com/calendar/render?cid=" + urllib.parse.quote(webcal, safe=""),
        "apple": webcal,
        "outlook-personal": f"https://outlook.live.com/calendar/0/addfromweb?url={quoted_url}&name={quoted_name}",
        "outlook-work": f"https://outlook.office.com/calendar/0/addfromweb?url={quoted_url}&name={quoted_name}",
        "outlook-windows": webcal,
        "address": feed_url,
    }


def build(rokuyo, out, site_url, today):
    first_year, last_year = table_years(rokuyo)
    labels = label_names(rokuyo)
    every_label = [romaji for _, romaji in labels]
    work = out.with_name(out.name + ".new")
    shutil.rmtree(work, ignore_errors=True)
    (work / "data").mkdir(parents=True)
    (work / "calendars").mkdir()

    today_arguments = ["--today", today] if today else []
    feeds = [("rokuyo.ics", "六曜", [])] + [
        (f"rokuyo-{romaji}.ics", f"六曜（{kanji}）", ["--label", kanji]) for kanji, romaji in labels]
    feed_sizes = {}
    feed_range = None
    for file_name, name, label_arguments in feeds:
        data = run_command(rokuyo, "feed", "--url", site_url + file_name, *today_arguments,
                           *label_arguments)
        write_calendar(work / file_name, data)
        feed_sizes[file_name] = len(data)
        if not label_arguments:
            feed_range = first_and_last_day(data.decode())

    notes = {}
    year_sizes = []
    for year in range(first_year, last_year + 1):
        span = ["--from", f"{year}-01-01", "--to", f"{year}-12-31"]
        calendar = run_command(rokuyo, "ics", *span)
        write_calendar(work / "calendars" / f"rokuyo-{year}.ics", calendar)
        year_sizes.append(len(calendar))
        notes.update(predicted_notes(calendar.decode()))
        (work / "data" / f"{year}.json").write_bytes(
            run_command(rokuyo, "find", *every_label, *span, "--format", "json"))
    (work / "data" / "predicted.json").write_text(
        json.dumps(notes, ensure_ascii=False, indent=1, sort_keys=True) + "\n", encoding="utf-8")

    for name in STATIC_FILES:
        shutil.copyfile(HERE / name, work / name)
    for language, page in PAGES.items():
        text = (HERE / f"page.{language}.html").read_text(encoding="utf-8")
        text = fill_page(text, language, site_url, feeds, feed_sizes, labels, first_year, last_year)
        text = fill(text, {
            "FEED_FIRST": japanese_date(feed_range[0]), "FEED_LAST": japanese_date(feed_range[1]),
            "FEED_FIRST_EN": feed_range[0].isoformat(), "FEED_LAST_EN": feed_range[1].isoformat(),
            # Google's limit over the mean size of a year.
            "YEARS_IN_1MB": str(int(GOOGLE_LIMIT * len(year_sizes) // sum(year_sizes))),
        })
        left = re.findall(r"@[A-Z_0-9]+@", text)
        if left:
            sys.exit(f"build_site.py: page.{language}.html: nothing to put in for {left}")
        (work / page).write_text(text, encoding="utf-8")

    old = out.with_name(out.name + ".old")
    shutil.rmtree(old, ignore_errors=True)
    if out.exists():
        out.rename(old)
    work.rename(out)
    shutil.rmtree(old, ignore_errors=True)


def fill_page(text, language, site_url, feeds, feed_sizes, labels, first_year, last_year):
    english = language == "en"
    options = []
    for (file_name, name, _), (kanji, romaji) in zip(feeds, [("", "")] + labels):
        shown = ("Every label" if english else "すべての六曜") if not kanji else (
            f"{kanji} ({romaji}) only" if english else f"{kanji}の日だけ")
        links = json.dumps(subscribe_links(site_url + file_name, name), ensure_ascii=False)
        size = f"{feed_sizes[file_name] / 1000:.0f} KB"
        options.append(f'<option value="{file_name}" data-links="{html.escape(links)}" data-size="{size}">'
                       f'{html.escape(shown)}</option>')
    years = "\n".join(f'<a href="calendars/rokuyo-{year}.ics">{year}</a>'
                      for year in range(first_year, last_year + 1))
    links = subscribe_links(site_url + "rokuyo.ics", "六曜")
    placeholder = ""
    if site_url == PLACEHOLDER_URL:
        placeholder = (
            '<p class="placeholder" role="alert">This copy was built without its address: the subscribe links '
            f'below point to the placeholder {html.escape(site_url)}. Build it with '
            '<code>make site SITE_URL=https://…/</code>.</p>' if english else
            '<p class="placeholder" role="alert">このページはサイトのアドレスなしで作られたため、下の購読用のリンクは'
            f'仮のアドレス {html.escape(site_url)} を指しています。公開するときは '
            '<code>make site SITE_URL=https://…/</code> で作り直してください。</p>')
    months = "\n".join(f"<li>{html.escape(line)}</li>" for line in predicted_months(language))
    values = {
        "PLACEHOLDER_NOTE": placeholder,
        "FEED_OPTIONS": "\n".join(options),
        "FEED_SIZE": f"{feed_sizes['rokuyo.ics'] / 1000:.0f} KB",
        "YEAR_LINKS": years,
        "PREDICTED_MONTHS": months,
        "FIRST_YEAR": str(first_year),
        "LAST_YEAR": str(last_year),
        "LISTING_LAST_YEAR": str(listing_last_year()),
        "FIRST_COMPUTED_YEAR": str(listing_last_year() + 1),
    }
    for key, link in links.items():
        values["LINK_" + key.upper().replace("-", "_")] = html.escape(link)
    return fill(text, values)


def fill(text, values):
    """Replaces @NAME@ by the value of NAME, where one is given."""
    return re.sub(r"@([A-Z_0-9]+)@", lambda found: values.get(found[1], found[0]), text)


def first_and_last_day(calendar_text):
    starts = re.findall(r"^DTSTART;VALUE=DATE:(\d{8})\r$", calendar_text, re.M)
    return (datetime.datetime.strptime(starts[0], "%Y%m%d").date(),
            datetime.datetime.strptime(starts[-1], "%Y%m%d").date())


def japanese_date(date):
    return f"{date.year}年{date.month}月{date.day}日"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rokuyo", required=True, help="the extended build's rokuyo command")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--site-url", default="", help="where the folder is served, ending in /")
    parser.add_argument("--today", help="the day the feeds' range is taken from (YYYY-MM-DD)")
    options = parser.parse_args()
    site_url = options.site_url or PLACEHOLDER_URL
    if not re.fullmatch(r"https?://[!-~]+/", site_url):
        sys.exit(f"build_site.py: SITE_URL must be an http:// or https:// address ending in /, got {site_url!r}")
    if options.today:
        datetime.date.fromisoformat(options.today)
    build(options.rokuyo, options.out.resolve(), site_url, options.today)


if __name__ == "__main__":
    main()
