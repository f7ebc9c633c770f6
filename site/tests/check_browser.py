"""The site in a real browser: headless Chromium driven by Selenium, on the
site served by nginx. #2033-12 shows the 31 days with the labels and lunar
dates of the command's TSV (seen as 旧M/D, read aloud whole); next,
previous and today move the month (the next year's data fetched from the
site); each day's almanac as the command's JSON has it: its holiday by
name and in red (its number too, as Sunday's, on a Saturday as well), its
solar term with the term's time for screen readers and on hover, its 雑節,
the 選日 that the site offers a calendar of (the others not in the cell),
its kanshi; the month's holidays, terms with their times, 雑節 and every
選日 with its days listed under the month, and a legend of each look
(#2027-05: ゴールデンウィーク, 立夏, 天赦日); every note of every kind that
a month's data/YEAR.json gives is listed under the month, under its
kind's heading (a kind the site does not know under its key, and keys the
view does not show left alone: a year's file is given such a kind and a
key to come), and the days marked (※, ＊, ？) are those with a note of a
kind that has a mark, each with its kinds' marks, and no other; the first
and last months stop the buttons; what the
script adds (the month buttons, the choice of feed, the copy button, the
steps naming the chosen feed) shown, the list of feeds that stands in for
it without the script hidden, and the year's file that of the month shown;
the choice of feed in two groups, the labels' calendars and the
almanac's, each with its feeds in the site's order; choosing a feed (a
label's, the holidays') changes every link and every address, name and
file name in the steps; the English page; the page on the labels in both
languages;
no error in the browser's console; at phone width the table, the opened
steps and the page on the labels fit. Each wait lasts as long as the
test's own limit allows. Screenshots go to OUT_DIR.
    check_browser.py ROKUYO FIRST_YEAR LAST_YEAR OUT_DIR"""

import datetime
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

import build_site
import site_browser
import site_server
from harness import Checks, Command, free_port

SUNDAY_RED = "rgba(163, 21, 21, 1)"
SATURDAY_BLUE = "rgba(26, 74, 156, 1)"
# A year whose file is given what the command may add later: a kind of
# note the site does not know, and a key on every day.
FUTURE_YEAR, FUTURE_MONTH = 2040, 3
FUTURE_KIND = "kind_to_come"
FUTURE_NOTES = {"2040-03-05": "未知の種類の注記です。", "2040-03-20": "未知の種類の注記です。"}
FUTURE_KEYS = {"key_to_come": {"name": "未知の値", "days": [1, 2]}}
# A month with holidays (ゴールデンウィーク), a solar term and a 天赦日.
ALMANAC_YEAR, ALMANAC_MONTH = 2027, 5
# The almanac's keys of a day that are shown in its cell by name (one name
# or a list of names), each by the class of its element.
CELL_NAMES = {"holiday": "holiday-name", "sekki": "sekki", "zassetsu": "zassetsu"}


def rgba(colour):
    """A computed colour as Selenium gives it: rgb(…) as rgba(…, 1)."""
    return re.sub(r"^rgb\((.*)\)$", r"rgba(\1, 1)", colour)


def term_time(time, language):
    """A term's HH:MM as the page says it."""
    hour, minute = map(int, time.split(":"))
    return f"{time} JST" if language == "en" else f"{hour}時{minute}分"


def lunar_texts(leap, month, day, language):
    """A lunar date as a cell shows it, and as it is read aloud."""
    mark = "閏" if leap else ""
    spoken = (f"lunar date: {'leap ' if leap else ''}month {month}, day {day}" if language == "en" else
              f"旧暦{mark}{month}月{day}日")
    return f"旧{mark}{month}/{day}", spoken


def give_future_keys(path):
    """data/YEAR.json with FUTURE_KEYS on every day and FUTURE_NOTES."""
    days = json.loads(path.read_text())
    for day in days:
        day.update(FUTURE_KEYS)
        if day["date"] in FUTURE_NOTES:
            text = FUTURE_NOTES[day["date"]]
            day["notes"].append({"kind": FUTURE_KIND, "ja": text, "en": f"English {text}"})
    path.write_text(json.dumps(days, ensure_ascii=False))


def month_span(year, month):
    first = datetime.date(year, month, 1)
    return first, (first + datetime.timedelta(days=32)).replace(day=1) - datetime.timedelta(days=1)


def main():
    rokuyo, out_dir = sys.argv[1], pathlib.Path(sys.argv[4])
    first_year, last_year = int(sys.argv[2]), int(sys.argv[3])
    out_dir.mkdir(parents=True, exist_ok=True)
    checks = Checks("browser")
    labels = [label["romaji"] for label in Command(rokuyo).describe()["labels"]]

    def month_days(year, month, language):
        """{date: (label, lunar date as shown, as read aloud)} from the command's TSV."""
        first, last = month_span(year, month)
        tsv = subprocess.run([rokuyo, "find", *labels, "--from", first.isoformat(), "--to", last.isoformat(),
                              "--format", "tsv"], check=True, capture_output=True, text=True).stdout
        days = {}
        for line in tsv.splitlines():
            date, label, _, lunar_month, leap, lunar_day = line.split("\t")[:6]
            days[date] = (label, *lunar_texts(leap == "1", int(lunar_month), int(lunar_day), language))
        return days

    def month_json(year, month):
        """The month's days as the command's JSON has them."""
        first, last = month_span(year, month)
        return json.loads(subprocess.run([rokuyo, "find", *labels, "--from", first.isoformat(), "--to",
                                          last.isoformat(), "--format", "json"], check=True,
                                         capture_output=True).stdout)

    def predicted_days(year, month):
        """The days whose notes in the command's JSON include a prediction."""
        return {day["date"] for day in month_json(year, month)
                if any(note["kind"] == "prediction" for note in day["notes"])}

    description = Command(rokuyo).describe()
    feeds = build_site.feeds_of(description)
    cell_selected = build_site.cell_selected_days(description)
    every_selected = build_site.selected_day_names(description)
    with tempfile.TemporaryDirectory(prefix="rokuyo-browser-") as work:
        work = pathlib.Path(work)
        port = free_port()
        site_server.build_site(rokuyo, work / "site", f"http://127.0.0.1:{port}/", "2026-12-24")
        give_future_keys(work / "site" / "data" / f"{FUTURE_YEAR}.json")
        deadline = site_browser.Deadline()
        with site_server.nginx_serving(work / "site", port) as url, \
                site_browser.browser(work / "profile", deadline) as opened:
            browser = opened.driver

            def shown_caption(caption):
                opened.until(lambda _: browser.find_elements(By.CSS_SELECTOR, "#month caption") and
                             browser.find_element(By.CSS_SELECTOR, "#month caption").text == caption,
                             f"the caption {caption!r}")

            def check_month(year, month, caption, page, language="ja"):
                try:
                    shown_caption(caption)
                except TimeoutError as waited:
                    shown = browser.find_elements(By.CSS_SELECTOR, "#month caption")
                    checks.fail(page, f"{waited}; shown: {shown and shown[0].text!r}")
                    return
                wanted = month_days(year, month, language)
                cells = browser.find_elements(By.CSS_SELECTOR, "#month td[data-date]")
                # What is seen of the lunar date is hidden from screen readers, which read its whole text.
                shown = {date: tuple(texts) for date, *texts in browser.execute_script("""
                    return [...document.querySelectorAll('#month td[data-date]')].map(cell => [
                      cell.dataset.date, cell.querySelector('.label').textContent,
                      cell.querySelector('.lunar [aria-hidden="true"]').textContent,
                      cell.querySelector('.lunar .visually-hidden').textContent]);""")}
                checks.expect(shown == wanted, f"{page} {caption}: {len(shown)} days, the first differing "
                       f"{next((d, shown.get(d), wanted[d]) for d in wanted if shown.get(d) != wanted[d]) if shown != wanted else ''}")
                numbers = [int(cell.find_element(By.CLASS_NAME, "number").text) for cell in cells]
                checks.expect(numbers == list(range(1, len(wanted) + 1)), f"{page} {caption}: day numbers {numbers}")
                for cell in cells:
                    weekday = datetime.date.fromisoformat(cell.get_attribute("data-date")).isoweekday() % 7
                    column = len(cell.find_elements(By.XPATH, "preceding-sibling::td"))
                    if column != weekday:
                        checks.fail(page, f"{cell.get_attribute('data-date')} in column {column}")
                        break
                check_notes(year, month, f"{page} {caption}", language)
                check_almanac(year, month, f"{page} {caption}", language)

            def check_almanac(year, month, case, language):
                """Each day's almanac in its cell, and the month's under the
                table, as the command's JSON has them; the colours of the
                day numbers."""
                days = month_json(year, month)
                shown = {entry["date"]: entry for entry in browser.execute_script("""
                    const texts = (cell, selector) => [...cell.querySelectorAll(selector)].map(e => e.textContent);
                    const own = e => e ? [...e.childNodes].filter(n => n.nodeType === 3).map(n => n.textContent).join('') : null;
                    return [...document.querySelectorAll('#month td[data-date]')].map(cell => {
                      const term = cell.querySelector('.sekki');
                      return { date: cell.dataset.date, holiday: texts(cell, '.holiday-name'), sekki: term ? [own(term)] : [],
                        sekki_heard: term ? term.textContent : null, sekki_title: term ? term.title : null,
                        zassetsu: texts(cell, '.zassetsu'), senjitsu: texts(cell, '.senjitsu'),
                        kanshi: texts(cell, '.kanshi'), marks: texts(cell, '.mark'),
                        holiday_class: cell.classList.contains('holiday'), marked: cell.classList.contains('marked'),
                        number: getComputedStyle(cell.querySelector('.number')).color };
                    });""")}
                marks_of = {kind: texts["mark"] for kind, texts in build_site.NOTE_KIND_TEXTS.items() if texts["mark"]}
                faults = []
                for day in days:
                    cell = shown.get(day["date"])
                    if cell is None:
                        faults.append(f"{day['date']}: no cell")
                        continue
                    marks = list(dict.fromkeys(marks_of[note["kind"]] for note in day["notes"] if note["kind"] in marks_of))
                    wanted = {"holiday": [day["holiday"]] if day["holiday"] else [],
                              "sekki": [day["sekki"]] if day["sekki"] else [], "zassetsu": day["zassetsu"],
                              "senjitsu": [name for name in day["senjitsu"] if name in cell_selected],
                              "kanshi": [day["kanshi"]], "marks": marks, "marked": bool(marks),
                              "holiday_class": day["holiday"] is not None}
                    weekday = datetime.date.fromisoformat(day["date"]).isoweekday() % 7
                    wanted["number"] = "red" if weekday == 0 or day["holiday"] else "blue" if weekday == 6 else "other"
                    cell["number"] = {SUNDAY_RED: "red", SATURDAY_BLUE: "blue"}.get(rgba(cell["number"]), "other")
                    wrong = {key: (cell[key], value) for key, value in wanted.items() if cell[key] != value}
                    if day["sekki_time"]:
                        time = term_time(day["sekki_time"], language)
                        if not (time in cell["sekki_heard"] and time in cell["sekki_title"]):
                            wrong["sekki's time"] = ((cell["sekki_heard"], cell["sekki_title"]), time)
                    if wrong:
                        faults.append(f"{day['date']}: (shown, the command's) {wrong}")
                checks.expect(not faults, case, f"{len(faults)} days' almanac, the first {faults[:1]}")

                # Under the month: the holidays, the terms with their times
                # and the 雑節 by day, each 選日 with its days.
                listed = browser.execute_script("""
                    const rows = {};
                    document.querySelectorAll('#month dd[data-almanac]').forEach(dd => {
                      rows[dd.dataset.almanac] = [...dd.querySelectorAll('li')].map(li =>
                        [li.dataset.date || li.dataset.name, li.dataset.dates || null, li.textContent]);
                    });
                    return rows;""")
                wanted_rows = {
                    "holidays": [(day["date"], None, [day["holiday"]]) for day in days if day["holiday"]],
                    "sekki": [entry for day in days for entry in
                              ([(day["date"], None, [day["sekki"], term_time(day["sekki_time"], language)])]
                               if day["sekki"] else []) + [(day["date"], None, [name]) for name in day["zassetsu"]]],
                    "senjitsu": [(name, " ".join(day["date"] for day in days if name in day["senjitsu"]), [name])
                                 for name in every_selected if any(name in day["senjitsu"] for day in days)],
                }
                for row, wanted in wanted_rows.items():
                    got = listed.get(row, [])
                    matching = [key == key_wanted and dates == dates_wanted and all(part in text for part in parts)
                                for (key, dates, text), (key_wanted, dates_wanted, parts) in zip(got, wanted)]
                    checks.expect(len(got) == len(wanted) and all(matching), f"{case} the month's {row}",
                                  f"listed {got}, the command's {wanted}")

            def check_notes(year, month, case, language):
                """Every note of the month in the data the page read, each in
                its kind's list: the kind's shared start, then the day's rest,
                without the kind's mark (※), which heads the list once."""
                data = json.loads((work / "site" / "data" / f"{year}.json").read_text())
                prefix = f"{year}-{month:02d}-"
                wanted = {}  # kind -> {date: text}
                for day in data:
                    for note in day["notes"] if day["date"].startswith(prefix) else []:
                        mark = build_site.NOTE_KIND_TEXTS.get(note["kind"], {}).get("mark", "")
                        text = note[language]
                        wanted.setdefault(note["kind"], {})[day["date"]] = \
                            text[len(mark):] if mark and text.startswith(mark) else text
                shown = browser.execute_script("""
                    return [...document.querySelectorAll('#month details.notes')].map(list => {
                      const shared = list.querySelector('.note-shared');
                      return [list.dataset.kind, list.querySelector('summary').textContent,
                              [...list.querySelectorAll('li[data-date]')].map(item => [item.dataset.date,
                                (shared ? shared.textContent : '') + item.querySelector('.note-text').textContent])];
                    });""")
                got = {kind: dict(items) for kind, _, items in shown}
                checks.expect(got == wanted, case, f"the notes' lists {[(kind, len(items)) for kind, items in got.items()]}"
                              f", the data's {[(kind, len(items)) for kind, items in wanted.items()]}; the first differing: "
                              f"{next(((k, d) for k in wanted for d in wanted[k] if got.get(k, {}).get(d) != wanted[k][d]), None)}")
                for kind, summary, items in shown:
                    heading = build_site.NOTE_KIND_TEXTS.get(kind, {}).get(language) or kind
                    checks.expect(heading in summary and str(len(items)) in summary, case,
                                  f"the list of {kind} headed {summary!r}, not naming {heading!r} and its {len(items)} days")
                kinds = browser.execute_script("""return Object.fromEntries([...document.querySelectorAll(
                    '#month td[data-notes]')].map(cell => [cell.dataset.date, cell.dataset.notes]));""")
                checks.expect(kinds == {day["date"]: " ".join(note["kind"] for note in day["notes"])
                                        for day in data if day["date"].startswith(prefix) and day["notes"]},
                              case, f"the days' kinds of note {kinds}")

            def click(button):
                browser.find_element(By.ID, button).click()

            browser.get(url + "index.html#2033-12")
            check_month(2033, 12, "2033年12月", "index.html")
            # What the script adds, shown; what stands in for it without the script, not.
            for element_id, shown in [("month-buttons", True), ("feed-choice", True), ("copy", True),
                                      ("feed-list", False)]:
                found = browser.find_elements(By.ID, element_id)
                checks.expect(found and found[0].is_displayed() == shown, "index.html",
                              f"#{element_id} {'hidden' if shown else 'shown'} with the script on" if found else
                              f"no #{element_id}")
            checks.expect(not [found for found in browser.find_elements(By.CSS_SELECTOR, "noscript p")
                               if found.is_displayed()], "index.html", "a noscript text shown with the script on")
            year_file = browser.find_element(By.ID, "year-file").get_attribute("href")
            checks.expect(year_file == url + "calendars/rokuyo-2033.ics", "index.html",
                          f"the year's file at #2033-12: {year_file}")
            table = browser.find_element(By.CSS_SELECTOR, "#month table")
            headers = table.find_elements(By.CSS_SELECTOR, "thead th[scope=col]")
            checks.expect(table.get_attribute("lang") == "ja" and [h.text for h in headers] == list("日月火水木金土"),
                   f"the table's lang {table.get_attribute('lang')!r}, headers {[h.text for h in headers]}")
            day_22 = browser.find_element(By.CSS_SELECTOR, 'td[data-date="2033-12-22"]')
            checks.expect(day_22.text.split()[:3] == ["22", "大安", "旧閏11/1"], f"2033-12-22 shows {day_22.text!r}")
            legend = browser.find_elements(By.CSS_SELECTOR, "#month .legend")
            checks.expect(legend and "旧9/28 は旧暦9月28日" in legend[0].text, "index.html",
                          f"no legend of the lunar dates: {legend and legend[0].text!r}")
            colours = {name: browser.find_element(By.CSS_SELECTOR, f'td[data-date="{date}"] .number')
                       .value_of_css_property("color") for name, date in
                       [("sunday", "2033-12-04"), ("saturday", "2033-12-03"), ("monday", "2033-12-05")]}
            checks.expect(colours["sunday"] == SUNDAY_RED and colours["saturday"] == SATURDAY_BLUE
                   and colours["monday"] not in (SUNDAY_RED, SATURDAY_BLUE), f"day number colours {colours}")
            browser.save_screenshot(str(out_dir / "site-top.png"))
            browser.execute_script("document.getElementById('calendar').scrollIntoView()")
            browser.save_screenshot(str(out_dir / "site-2033-12.png"))

            click("next")
            check_month(2034, 1, "2034年1月", "next")
            fetched = browser.execute_script(
                "return performance.getEntriesByType('resource').map(entry => entry.name)")
            checks.expect(url + "data/2034.json" in fetched, f"next to 2034 without fetching data/2034.json: {fetched}")
            checks.expect(all(name.startswith(url) for name in fetched), f"fetched from elsewhere: {fetched}")
            click("previous")
            click("previous")
            check_month(2033, 11, "2033年11月", "previous twice")

            today = datetime.date.today()  # the browser's clock is this machine's
            click("today")
            check_month(today.year, today.month, f"{today.year}年{today.month}月", "today")
            marked = browser.find_elements(By.CSS_SELECTOR, '#month td[aria-current="date"]')
            checks.expect([cell.get_attribute("data-date") for cell in marked] == [today.isoformat()],
                   f"today marked: {[cell.get_attribute('data-date') for cell in marked]}")

            # Months of predicted days, the ends of the range, a fragment outside it.
            browser.get(url + "index.html#2051-11")
            check_month(2051, 11, "2051年11月", "#2051-11")
            checks.expect(predicted_days(2051, 11), "no predicted day in the .ics of 2051-11")
            browser.execute_script("document.querySelectorAll('#month details').forEach(d => { d.open = true; });"
                                   "document.getElementById('month').scrollIntoView()")
            browser.save_screenshot(str(out_dir / "site-2051-11.png"))
            # A kind of note and keys of a day that the view does not know yet.
            for page, language, caption in [("index.html", "ja", "2040年3月"), ("en.html", "en", "March 2040")]:
                browser.get(url + f"{page}#{FUTURE_YEAR}-{FUTURE_MONTH:02d}")
                check_month(FUTURE_YEAR, FUTURE_MONTH, caption, f"{page} with a kind to come", language)
            first, last = f"{first_year}-01", f"{last_year}-12"
            browser.get(url + f"index.html#{first}")
            check_month(first_year, 1, f"{first_year}年1月", f"#{first}")
            checks.expect(not browser.find_element(By.ID, "previous").is_enabled(), f"previous enabled at {first}")
            browser.get(url + f"index.html#{last}")
            check_month(last_year, 12, f"{last_year}年12月", f"#{last}")
            checks.expect(not browser.find_element(By.ID, "next").is_enabled(), f"next enabled at {last}")
            click("next")
            check_month(last_year, 12, f"{last_year}年12月", f"next at {last}")
            browser.get(url + f"index.html#{last_year + 1}-01")
            check_month(today.year, today.month, f"{today.year}年{today.month}月", f"#{last_year + 1}-01")

            # The choice of feed: the labels' calendars and the almanac's, apart.
            groups = browser.execute_script("""return [...document.querySelectorAll('#feed > *')].map(group =>
                [group.tagName, group.label, [...group.querySelectorAll('option')].map(option => option.value)]);""")
            wanted_groups = [["OPTGROUP", build_site.FEED_GROUPS[group]["ja"],
                              [feed.file for feed in feeds if feed.group == group]] for group in build_site.FEED_GROUPS]
            checks.expect(groups == wanted_groups, "index.html's choice of feed", f"{groups}, not {wanted_groups}")
            # Choosing a feed changes every subscribe link, and the steps
            # name it: its address, its name, its file.
            for file in ("rokuyo-taian.ics", "rokuyo-holidays.ics"):
                chosen = next(feed for feed in feeds if feed.file == file)
                Select(browser.find_element(By.ID, "feed")).select_by_value(file)
                apple = browser.find_element(By.ID, "link-apple").get_attribute("href")
                address = browser.find_element(By.ID, "address").get_attribute("value")
                checks.expect(apple == f"webcal://127.0.0.1:{port}/{file}" and address == f"{url}{file}",
                              f"after choosing {file}: {apple}, {address}")
                name = build_site.calendar_property((work / "site" / file).read_bytes().decode(), "X-WR-CALNAME")
                named = browser.execute_script("""
                    const texts = selector => [...new Set([...document.querySelectorAll(selector)].map(e => e.textContent))];
                    return [texts('.feed-address'), texts('.feed-name'), texts('.feed-file-stem'),
                            [...document.querySelectorAll('.with-script')].every(e => !e.hidden),
                            [...document.querySelectorAll('.without-script')].every(e => e.hidden)];""")
                checks.expect(named == [[url + file], [name], [chosen.file_stem()], True, True],
                              f"the steps after choosing {file}", f"{named}")

            # A month of holidays, a term and a 天赦日, in both languages: the
            # legend says what each look stands for, beside a sample of it.
            for page, language, caption in [("index.html", "ja", "2027年5月"), ("en.html", "en", "May 2027")]:
                browser.get(url + f"{page}#{ALMANAC_YEAR}-{ALMANAC_MONTH:02d}")
                check_month(ALMANAC_YEAR, ALMANAC_MONTH, caption, f"{page} the almanac", language)
                days = month_json(ALMANAC_YEAR, ALMANAC_MONTH)
                checks.expect(any(day["holiday"] for day in days) and any(day["sekki"] for day in days) and
                              any("天赦日" in day["senjitsu"] for day in days), f"#{ALMANAC_YEAR}-{ALMANAC_MONTH:02d}",
                              "the command's month has no holiday, term or 天赦日 to show")
                samples = browser.execute_script("""return [...document.querySelectorAll('#month .legend li')].map(
                    item => [...item.querySelectorAll('span[class]')].map(e => e.className));""")
                for look in ("holiday-name", "sekki", "senjitsu"):
                    checks.expect(any(look in item for item in samples), f"{page} {caption}",
                                  f"the legend shows no sample of .{look}: {samples}")
                colour = browser.execute_script("const name = document.querySelector('#month td .holiday-name');"
                                                "return name && getComputedStyle(name).color;")
                checks.expect(colour and rgba(colour) == SUNDAY_RED, f"{page} {caption}",
                              f"a holiday's name in {colour}, not red")
                if language == "ja":
                    browser.execute_script("document.getElementById('calendar').scrollIntoView()")
                    browser.save_screenshot(str(out_dir / f"site-{ALMANAC_YEAR}-{ALMANAC_MONTH:02d}.png"))  # docs/site.png

            browser.get(url + "en.html#2033-12")
            check_month(2033, 12, "December 2033", "en.html", "en")

            # Phone width: the month's table within the page's width.
            browser.get(url + "index.html#2033-12")
            browser.set_window_size(375, 900)
            check_month(2033, 12, "2033年12月", "phone width")
            fits = browser.execute_script("""
                const table = document.querySelector('#month table');
                return [table.getBoundingClientRect().right, document.documentElement.clientWidth,
                        document.documentElement.scrollWidth];""")
            checks.expect(fits[0] <= fits[1] and fits[2] <= fits[1], f"at 375 px the table ends at {fits[0]}, the "
                                                              f"page is {fits[2]} wide for {fits[1]}")
            browser.execute_script("document.getElementById('calendar').scrollIntoView()")
            browser.save_screenshot(str(out_dir / "site-2033-12-phone.png"))
            # The month of holidays at phone width: the cells' names within it.
            browser.get(url + f"index.html#{ALMANAC_YEAR}-{ALMANAC_MONTH:02d}")
            check_month(ALMANAC_YEAR, ALMANAC_MONTH, "2027年5月", "the almanac at phone width")
            fits = browser.execute_script("""
                const right = Math.max(...[...document.querySelectorAll('#month td *')].map(
                  e => e.getBoundingClientRect().right));
                return [right, document.documentElement.clientWidth, document.documentElement.scrollWidth];""")
            checks.expect(fits[0] <= fits[1] and fits[2] <= fits[1], f"at 375 px the cells' texts end at {fits[0]}, "
                                                                     f"the page is {fits[2]} wide for {fits[1]}")
            browser.execute_script("document.getElementById('calendar').scrollIntoView()")
            browser.save_screenshot(str(out_dir / f"site-{ALMANAC_YEAR}-{ALMANAC_MONTH:02d}-phone.png"))  # docs/site-phone.png
            # Each application's steps opened, the longest lines (the addresses) within the phone's width.
            for page in ("index.html", "en.html"):
                browser.get(url + page)
                browser.execute_script("document.querySelectorAll('.app-steps details').forEach(d => { d.open = true; })")
                widths = opened.page_and_viewport_widths()
                checks.expect(widths[0] <= widths[1], f"{page} at 375 px with its steps open",
                              f"the page is {widths[0]} px wide for {widths[1]}")
                browser.execute_script("document.getElementById('app-thunderbird').scrollIntoView()")
                browser.save_screenshot(str(out_dir / f"site-steps-phone-{page.split('.')[0]}.png"))

            # The page on the labels, at phone width and on a desktop.
            for page in ("meaning.html", "meaning.en.html"):
                name = page.removesuffix(".html").replace(".", "-")
                browser.get(url + page)
                sections = browser.execute_script("return [...document.querySelectorAll('section')].map(s => s.id)")
                checks.expect(sections == [label["romaji"] for label in description["labels"]] + ["cycle"], page,
                              f"its sections {sections}")
                widths = opened.page_and_viewport_widths()
                checks.expect(widths[0] <= widths[1], f"{page} at 375 px", f"the page is {widths[0]} px wide for {widths[1]}")
                browser.save_screenshot(str(out_dir / f"{name}-phone.png"))
            browser.set_window_size(900, 1000)
            for page in ("meaning.html", "meaning.en.html"):
                browser.get(url + page)
                browser.save_screenshot(str(out_dir / f"{page.removesuffix('.html').replace('.', '-')}.png"))
            browser.get(url + "index.html")
            browser.execute_script("document.querySelectorAll('.app-steps details').forEach((d, i) => { d.open = i < 2; });"
                                   "document.getElementById('apps-heading').scrollIntoView()")
            browser.save_screenshot(str(out_dir / "site-steps.png"))

            errors = [entry for entry in browser.get_log("browser") if entry["level"] == "SEVERE"]
            checks.expect(not errors, f"the console: {errors}")

    return checks.done(f"screenshots in {out_dir}")


if __name__ == "__main__":
    sys.exit(main())
