"""The pages with JavaScript off (Chromium's content setting), as a reader
who turned it off gets them: a noscript text says what needs the script;
the ".ics of this year" link is the file of the build's --today (2031
here, neither the table's first year nor this machine's); the month
buttons, the choice of feed and the copy button, which do nothing without
the script, are not shown; every feed of the site's feed table is a plain
link to its address, in the table's order, named as the page names it, in
two lists, the labels' calendars and the almanac's, each under its
group's name;
the subscribe buttons add the feed of every label; every one of these
links answers with a calendar; and at a phone's width nothing is wider than
the screen.
Screenshots of both pages go to OUT_DIR.
    check_page_without_script.py ROKUYO OUT_DIR"""

import pathlib
import sys
import tempfile
import urllib.request

import build_site
import site_browser
import site_server
from harness import Checks, Command

PAGES = {"ja": "index.html", "en": "en.html"}
TODAY = "2031-05-05"


def fetched(url, deadline):
    with urllib.request.urlopen(url, timeout=deadline.left()) as response:
        return response.status, response.read(64)


def main():
    rokuyo, out_dir = sys.argv[1], pathlib.Path(sys.argv[2])
    out_dir.mkdir(parents=True, exist_ok=True)
    checks = Checks("page without script")
    deadline = site_browser.Deadline()
    description = Command(rokuyo).describe()
    feeds = build_site.feeds_of(description)
    this_year = int(TODAY[:4])

    with tempfile.TemporaryDirectory(prefix="rokuyo-without-script-") as work:
        work = pathlib.Path(work)
        with site_browser.FaultyServer(work / "site") as server:
            site_server.build_site(rokuyo, work / "site", server.url, TODAY)
            with site_browser.browser(work / "profile", deadline, javascript=False) as browser:
                driver = browser.driver

                def shown(selector):
                    return [found for found in driver.find_elements("css selector", selector) if found.is_displayed()]

                def calendar_at(case, url):
                    status, start = fetched(url, deadline)
                    checks.expect(status == 200 and start.startswith(b"BEGIN:VCALENDAR"), case,
                                  f"{url} answers {status} {start[:20]!r}")

                driver.get("data:text/html,<title>off</title><script>document.title = 'on'</script>")
                if driver.title != "off":
                    raise SystemExit("Chromium ran a page's script with JavaScript off by its content setting")
                for language, page in PAGES.items():
                    driver.get(server.url + page + "#2033-12")
                    notes = [found.text for found in shown("noscript p")]
                    checks.expect(len(notes) == 2 and all("JavaScript" in note for note in notes), page,
                                  f"the noscript texts shown: {notes}")
                    checks.expect(not driver.find_elements("css selector", "#month table"), page,
                                  "a month drawn with the script off")

                    year_file = driver.find_element("id", "year-file")
                    href = year_file.get_attribute("href")
                    checks.expect(href == f"{server.url}calendars/rokuyo-{this_year}.ics" and
                                  str(this_year) in year_file.text, f"{page} year file",
                                  f"{href} {year_file.text!r}, not the file of {this_year}")
                    calendar_at(f"{page} year file", href)

                    for needs_script in ("previous", "today", "next", "feed", "copy"):
                        checks.expect(not shown(f"#{needs_script}"), page, f"#{needs_script} shown, which needs the script")

                    links = shown("#feed-list li a")
                    items = [item.text for item in shown("#feed-list li")]
                    wanted = [server.url + feed.file for feed in feeds]
                    checks.expect([link.get_attribute("href") for link in links] == wanted and
                                  [link.text for link in links] == wanted, f"{page} feed list",
                                  f"{[link.get_attribute('href') for link in links]}, not {wanted}")
                    for feed, item in zip(feeds, items):
                        checks.expect(item.startswith(feed.shown[language]), f"{page} feed list",
                                      f"{item!r} does not name {feed.shown[language]!r}")
                    groups = driver.execute_script("""return [...document.querySelectorAll('#feed-list ul.feeds')].map(
                        list => [list.previousElementSibling.textContent,
                                 [...list.querySelectorAll('a')].map(link => link.getAttribute('href'))]);""")
                    wanted_groups = [[build_site.FEED_GROUPS[group][language],
                                      [server.url + feed.file for feed in feeds if feed.group == group]]
                                     for group in build_site.FEED_GROUPS]
                    checks.expect([[heading.rstrip(":："), links] for heading, links in groups] == wanted_groups,
                                  f"{page} feed list", f"the lists {groups}, not {wanted_groups}")
                    for url in wanted:
                        calendar_at(f"{page} feed list", url)

                    for section in ("subscribe", "calendar"):
                        driver.execute_script(f"document.getElementById('{section}').scrollIntoView()")
                        driver.save_screenshot(str(out_dir / f"without-script-{section}-{language}.png"))

                    # At a phone's width the list of addresses, the longest lines, fits.
                    browser.width(site_browser.PHONE)
                    widths = browser.page_and_viewport_widths()
                    checks.expect(widths[0] <= widths[1], f"{page} at {site_browser.PHONE[0]} px",
                                  f"the page is {widths[0]} px wide for {widths[1]}")
                    driver.execute_script("document.getElementById('feed-list').scrollIntoView()")
                    driver.save_screenshot(str(out_dir / f"without-script-phone-{language}.png"))
                    browser.width(site_browser.DESKTOP)

                    every = server.url + feeds[0].file
                    apple = driver.find_element("id", "link-apple").get_attribute("href")
                    address = driver.find_element("id", "address").get_attribute("value")
                    checks.expect(apple == "webcal://" + every.split("://", 1)[1] and address == every,
                                  f"{page} subscribe buttons", f"{apple}, {address}: not the feed of every label")

    return checks.done()


if __name__ == "__main__":
    sys.exit(main())
