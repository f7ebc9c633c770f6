"""What the site's browser tests share: headless Chromium driven by Selenium
(with or without JavaScript, at desktop or phone width), waits bounded by
the test's own time limit that say what they waited for, and a server of
the test's own in front of the site's folder that breaks, drops or holds
the paths it is told to."""

import calendar
import contextlib
import http.server
import os
import socket
import threading
import time

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

from harness import Deadline, require_program

# The widths the pages are checked at: a desktop window and a phone's
# viewport (375 CSS pixels, an iPhone's since the 6).
DESKTOP = (900, 1000)
PHONE = (375, 812)


class Browser:
    """Headless Chromium in a profile folder of the test's own; with
    javascript=False the page's scripts are off by Chromium's content
    setting, as a user who turned them off has it (WebDriver's own
    commands still run)."""

    def __init__(self, profile, deadline, javascript=True, language="ja"):
        options = webdriver.ChromeOptions()
        options.binary_location = require_program("chromium", "chromium")
        for flag in ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                     f"--window-size={DESKTOP[0]},{DESKTOP[1]}", f"--lang={language}"]:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
        if not javascript:
            options.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        driver = require_program("chromedriver", "chromium-driver")
        self.driver = webdriver.Chrome(service=Service(driver), options=options)
        self.deadline = deadline
        self.javascript = javascript

    def close(self):
        self.driver.quit()

    def until(self, condition, awaited):
        """The first true value of condition(driver), waiting as long as the
        test's limit allows; past it, TimeoutError naming what was awaited."""
        seconds = self.deadline.left()
        try:
            return WebDriverWait(self.driver, seconds, poll_frequency=0.1).until(condition)
        except TimeoutException:
            raise TimeoutError(f"waited {seconds:.0f} s for {awaited}") from None

    def width(self, size):
        """The viewport at (width, height) CSS pixels; the phone's as a
        mobile device, so that the page's viewport meta applies."""
        width, height = size
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": size == PHONE})

    def page_and_viewport_widths(self):
        """The page's width and the viewport's, in CSS pixels: a page that
        fits is no wider than its viewport."""
        return self.driver.execute_script(
            "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")

    def drawn_html(self):
        """The page as the script left it, as a document a checker reads."""
        return "<!DOCTYPE html>\n" + self.driver.execute_script("return document.documentElement.outerHTML")

    def severe_console_entries(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]


@contextlib.contextmanager
def browser(profile, deadline, **options):
    opened = Browser(profile, deadline, **options)
    try:
        yield opened
    finally:
        opened.close()


class FaultyServer:
    """Serves a folder on a free port of 127.0.0.1, but for the paths in
    `faults`, each answered by its fault:
      "missing"  404 Not Found
      "broken"   200 with a body that is not JSON (an error page, say)
      "dropped"  the connection closed with no answer
      "held"     no answer until release() (or the server's end)
    `requests[path]` counts the requests of each path."""

    FAULTS = ("missing", "broken", "dropped", "held")

    def __init__(self, root):
        self.faults = {}
        self.requests = {}
        self.released = threading.Event()
        self.lock = threading.Lock()
        self.root = str(root)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), self._handler())
        self.server.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    def _handler(self):
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *arguments, **keywords):
                super().__init__(*arguments, directory=server.root, **keywords)

            def do_GET(self):
                path = self.path.split("?", 1)[0].lstrip("/")
                with server.lock:
                    server.requests[path] = server.requests.get(path, 0) + 1
                    fault = server.faults.get(path)
                if fault == "held":
                    server.released.wait()
                    fault = server.faults.get(path)
                if fault == "missing":
                    self.send_error(404)
                elif fault == "broken":
                    body = b"<html><body>Internal error</body></html>"
                    self.send_response(200)
                    self.send_header("Content-Type", "application/json")
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    self.wfile.write(body)
                elif fault == "dropped":
                    self.close_connection = True
                    self.connection.shutdown(socket.SHUT_RDWR)
                else:
                    super().do_GET()

            def end_headers(self):
                # Every load asks again, so that a fault set later is met.
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def handle(self):
                # A browser that gave up on a held answer has closed its side.
                with contextlib.suppress(ConnectionError):
                    super().handle()

            def log_message(self, *arguments):
                pass

        return Handler

    def set(self, path, fault):
        """Answers `path` with `fault` from now on (None: serves it again)."""
        assert fault is None or fault in self.FAULTS, fault
        with self.lock:
            if fault is None:
                self.faults.pop(path, None)
            else:
                self.faults[path] = fault
            if fault == "held":
                self.released.clear()

    def release(self):
        """Answers every held request, each as its path's fault now says."""
        self.released.set()

    def count(self, path):
        with self.lock:
            return self.requests.get(path, 0)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.released.set()
        self.server.shutdown()
        self.server.server_close()


def month_caption(language, year, month):
    """The month view's caption of a month, as each page writes it."""
    if language == "en":
        return f"{calendar.month_name[month]} {year}"
    return f"{year}年{month}月"


def site_tests_folder():
    return os.path.dirname(os.path.abspath(__file__))


def node_module(relative, what):
    """A file of the checkers that `npm ci` installed in site/tests, or
    stops saying how to get it."""
    path = os.path.join(site_tests_folder(), "node_modules", relative)
    if not os.path.isfile(path):
        raise SystemExit(f"no {path} ({what}): run `make node-deps`, which runs npm ci in site/tests")
    return path


def java():
    return require_program("java", "default-jre-headless")
