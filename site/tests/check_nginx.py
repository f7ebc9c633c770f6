"""The site served by a real nginx with the repository's configuration
(site/nginx/rokuyo-site.conf, only its addresses, folders and certificate
changed) over HTTPS, with a self-signed certificate that the test makes
with openssl: HTTP redirected to HTTPS (301) but for certbot's challenge;
on every kind of file, and on the errors, each header as it must be (HSTS,
the Content-Security-Policy that forbids framing, nosniff, the referrer
policy, Cache-Control by kind, which nginx's add_header inheritance would
drop in a location of its own); dot files refused; the .ics files as
text/calendar in UTF-8, gzip (the precompressed file) when the client takes
it and the plain file otherwise, Vary: Accept-Encoding on every gzipped
answer, 304 on If-None-Match and on If-Modified-Since; a rebuild with the
same --today answering 304 to the old ETags, and one a year later changing
the feeds' ETags but not those of the year files. And the pages hold
nothing that their Content-Security-Policy forbids.
    check_nginx.py ROKUYO"""

import gzip
import html.parser
import pathlib
import re
import sys
import tempfile

import site_server
from harness import Checks, Deadline, free_port

CALENDAR = "text/calendar; charset=utf-8"
TODAY = "2026-12-24"
A_YEAR_LATER = "2027-12-24"

# Cache-Control by kind: the pages are asked again every time; the rest
# may be kept for a while.
REVALIDATED = "revalidated"
KEPT = "kept"

# path, its type, whether a gzip copy of it lies beside it, its caching
FILES = [
    ("", "text/html; charset=utf-8", False, REVALIDATED),
    ("index.html", "text/html; charset=utf-8", False, REVALIDATED),
    ("en.html", "text/html; charset=utf-8", False, REVALIDATED),
    ("month.js", "application/javascript; charset=utf-8", False, KEPT),
    ("style.css", "text/css; charset=utf-8", False, KEPT),
    ("favicon.svg", "image/svg+xml", False, KEPT),
    ("data/2033.json", "application/json; charset=utf-8", False, KEPT),
    ("rokuyo.ics", CALENDAR, True, KEPT),
    ("rokuyo-taian.ics", CALENDAR, True, KEPT),
    ("calendars/rokuyo-2033.ics", CALENDAR, True, KEPT),
]

# Files that a careless copy leaves in the served folder.
DOT_FILES = {".git/HEAD": "ref: refs/heads/main\n", ".env": "SECRET=1\n", ".git/config.ics": "[core]\n",
             "data/.draft.json": "[]\n", "calendars/.rokuyo-2033.ics.swp": "an editor's swap file\n"}


def security_problems(headers):
    """What is wrong with the headers that every HTTPS answer carries."""
    problems = []
    hsts = headers["Strict-Transport-Security"] or ""
    age = re.search(r"max-age=(\d+)", hsts)
    if not age or int(age[1]) < 31_536_000:
        problems.append(f"Strict-Transport-Security {hsts!r}: not a year or more")
    policy = {directive.split()[0]: directive.split()[1:]
              for directive in (headers["Content-Security-Policy"] or "").split(";") if directive.strip()}
    for directive, sources in [("default-src", ["'self'"]), ("script-src", ["'self'"]), ("style-src", ["'self'"]),
                               ("frame-ancestors", ["'none'"]), ("object-src", ["'none'"])]:
        if policy.get(directive) != sources:
            problems.append(f"Content-Security-Policy {directive} {policy.get(directive)}, not {sources}")
    for name, wanted in [("X-Content-Type-Options", {"nosniff"}), ("X-Frame-Options", {"DENY"}),
                         ("Referrer-Policy", {"no-referrer", "strict-origin-when-cross-origin", "same-origin"})]:
        if headers[name] not in wanted:
            problems.append(f"{name} {headers[name]!r}, not one of {sorted(wanted)}")
    if headers["Server"] != "nginx":
        problems.append(f"Server {headers['Server']!r}: names the version")
    return problems


def caching_problem(headers, caching):
    control = headers["Cache-Control"] or ""
    age = re.search(r"max-age=(\d+)", control)
    if caching == REVALIDATED:
        if "no-cache" not in control and not (age and int(age[1]) == 0):
            return f"Cache-Control {control!r}: the page is not asked for again"
    elif not ("public" in control and age and int(age[1]) > 0):
        return f"Cache-Control {control!r}: not kept for a while"
    return None


class InlineFinder(html.parser.HTMLParser):
    """What a page holds that a Content-Security-Policy of script-src and
    style-src 'self' forbids: inline scripts, styles and event handlers,
    and anything loaded from elsewhere."""

    def __init__(self):
        super().__init__()
        self.forbidden = []

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if tag == "script" and "src" not in attributes:
            self.forbidden.append("an inline <script>")
        if tag == "style":
            self.forbidden.append("a <style> element")
        for name, value in attributes.items():
            if name == "style":
                self.forbidden.append(f"a style attribute on <{tag}>")
            if name.startswith("on"):
                self.forbidden.append(f"an event handler {name} on <{tag}>")
        # What the page loads: a source, or a link the browser fetches (a
        # stylesheet, an icon); an alternate page (hreflang) is only named.
        fetched_link = tag == "link" and "alternate" not in (attributes.get("rel") or "").split()
        loaded = attributes.get("src") or (attributes.get("href") if fetched_link else None)
        if loaded and re.match(r"(?i)[a-z][a-z0-9+.-]*:|//", loaded):
            self.forbidden.append(f"<{tag}> loading {loaded}")


def main():
    rokuyo = sys.argv[1]
    checks = Checks("nginx")
    deadline = Deadline()

    with tempfile.TemporaryDirectory(prefix="rokuyo-nginx-site-") as work:
        work = pathlib.Path(work)
        site = work / "site"
        https_port, http_port = free_port(), free_port()
        certificate = site_server.make_certificate(work)
        challenges = work / "challenges"
        (challenges / ".well-known" / "acme-challenge").mkdir(parents=True)
        (challenges / ".well-known" / "acme-challenge" / "token").write_text("token.key\n")
        site_url = f"https://127.0.0.1:{https_port}/"
        site_server.build_site(rokuyo, site, site_url, TODAY)
        for path, text in DOT_FILES.items():
            (site / path).parent.mkdir(exist_ok=True)
            (site / path).write_text(text)
        tls = site_server.TlsServing(http_port, certificate, challenges)
        context = certificate.client_context()

        def fetch(path, headers=None, base=site_url):
            return site_server.fetch(base + path, headers, context, deadline)

        with site_server.nginx_serving(site, https_port, tls, deadline) as url:
            checks.expect(url == site_url, "nginx", f"serves {url}, not {site_url}")

            # HTTP: everything redirected to the same path over HTTPS, by the
            # server's name; certbot's challenge files answered as they are.
            http = f"http://127.0.0.1:{http_port}/"
            for path in ["", "rokuyo.ics", "index.html?from=1#x", ".env", "calendars/rokuyo-2033.ics"]:
                status, headers, _ = fetch(path, base=http)
                wanted = f"https://{site_server.SERVER_NAME}/{path.split('#')[0]}"
                checks.expect(status == 301 and headers["Location"] == wanted, f"http://…/{path}",
                              f"{status} to {headers['Location']!r}, not 301 to {wanted!r}")
            status, _, body = fetch(".well-known/acme-challenge/token", base=http)
            checks.expect(status == 200 and body == b"token.key\n", "http://…/.well-known/acme-challenge/token",
                          f"{status}: certbot's challenge not served")

            etags = {}
            for path, content_type, precompressed, caching in FILES:
                name = path or "/"
                file_bytes = (site / (path or "index.html")).read_bytes()
                status, headers, body = fetch(path)
                checks.expect(status == 200 and body == file_bytes, name, f"{status}, {len(body)} bytes")
                checks.expect(headers["Content-Type"] == content_type, name,
                              f"Content-Type {headers['Content-Type']!r}, not {content_type!r}")
                checks.expect(headers["Content-Encoding"] is None, name, f"{headers['Content-Encoding']} unasked")
                for name_of_header in ("ETag", "Last-Modified"):
                    checks.expect(headers[name_of_header], name, f"no {name_of_header}")
                for problem in security_problems(headers) + [caching_problem(headers, caching)]:
                    if problem:
                        checks.fail(name, problem)
                etags[path] = headers

                status, zipped_headers, zipped = fetch(path, {"Accept-Encoding": "gzip"})
                checks.expect(status == 200 and zipped_headers["Content-Encoding"] == "gzip"
                              and gzip.decompress(zipped) == file_bytes, name, f"not gzip when asked ({status})")
                checks.expect(zipped_headers["Content-Type"] == content_type, name, "gzip changes the type")
                checks.expect("Accept-Encoding" in (zipped_headers["Vary"] or ""), name,
                              f"gzipped without Vary: Accept-Encoding ({zipped_headers['Vary']!r})")
                for problem in security_problems(zipped_headers) + [caching_problem(zipped_headers, caching)]:
                    if problem:
                        checks.fail(f"{name} gzipped", problem)
                if precompressed:
                    checks.expect(zipped == (site / (path + ".gz")).read_bytes(), name, "gzip is not the .gz file")
                    # A client polling with what it got: nothing new until the site is rebuilt.
                    for etag_headers, asked in [(headers, {}), (zipped_headers, {"Accept-Encoding": "gzip"})]:
                        status, _, body = fetch(path, {"If-None-Match": etag_headers["ETag"], **asked})
                        checks.expect(status == 304 and body == b"", f"{name} {asked}", f"{status} on If-None-Match")
                    status, _, _ = fetch(path, {"If-Modified-Since": headers["Last-Modified"]})
                    checks.expect(status == 304, name, f"{status} on If-Modified-Since")
                    status, _, body = fetch(path, {"If-None-Match": '"another"'})
                    checks.expect(status == 200 and body == file_bytes, name, f"{status} on another ETag")

            # What is not the site: refused, with the headers of every answer.
            for path in [*DOT_FILES, ".well-known/acme-challenge/token", "rokuyo-nothing.ics"]:
                status, headers, body = fetch(path)
                checks.expect(status in (403, 404) and DOT_FILES.get(path, "\0").encode() not in body, path,
                              f"{status}: served")
                for problem in security_problems(headers):
                    checks.fail(f"{path} ({status})", problem)

            # A rebuild of the same bytes: every ETag as before, so every
            # client polling gets 304. A year later: the feeds and the pages
            # change, the file of a year does not.
            for today, changed in [(TODAY, set()), (A_YEAR_LATER, {"", "index.html", "en.html", "rokuyo.ics",
                                                                  "rokuyo-taian.ics"})]:
                site_server.build_site(rokuyo, site, site_url, today)
                for path, *_ in FILES:
                    status, headers, _ = fetch(path, {"If-None-Match": etags[path]["ETag"]})
                    wanted = 200 if path in changed else 304
                    checks.expect(status == wanted, f"{path or '/'} rebuilt with --today {today}",
                                  f"{status} to the old ETag {etags[path]['ETag']}, not {wanted}")

        # The pages' policy keeps what they need.
        for page in ("index.html", "en.html"):
            finder = InlineFinder()
            finder.feed((site / page).read_text(encoding="utf-8"))
            for forbidden in finder.forbidden:
                checks.fail(page, f"{forbidden}, which its Content-Security-Policy forbids")

    return checks.done()


if __name__ == "__main__":
    sys.exit(main())
