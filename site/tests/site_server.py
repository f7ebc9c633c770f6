"""What the site's tests share: the site built from the command into a
folder, and a real nginx serving it with the repository's configuration on
free ports of 127.0.0.1, started with its own prefix and folders and
stopped by its process id: over HTTPS with a certificate that the test
makes, beside the HTTP server that redirects to it, as a publisher serves
it; or the HTTPS server's every line but its TLS over plain HTTP, for the
clients (a browser, vdirsyncer) that have no way to trust the test's
certificate."""

import contextlib
import os
import pathlib
import re
import shutil
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
import urllib.request
from dataclasses import dataclass

from harness import Deadline, require_program

SITE = pathlib.Path(__file__).resolve().parent.parent
BUILD_SITE = SITE / "build_site.py"
NGINX_SITE_CONF = SITE / "nginx" / "rokuyo-site.conf"
# The name the configuration serves, as a publisher has it.
SERVER_NAME = "rokuyo.example.org"


def build_site(rokuyo, out, site_url, today):
    subprocess.run([sys.executable, str(BUILD_SITE), "--rokuyo", str(rokuyo), "--out", str(out),
                    "--site-url", site_url, "--today", today], check=True)


@dataclass
class Certificate:
    """A self-signed certificate of the server's name and of 127.0.0.1,
    made by openssl, and its key."""
    certificate: pathlib.Path
    key: pathlib.Path

    def client_context(self):
        """A TLS client that trusts this certificate alone."""
        return ssl.create_default_context(cafile=str(self.certificate))


def make_certificate(folder):
    openssl = require_program("openssl", "openssl")
    folder = pathlib.Path(folder)
    certificate, key = folder / "certificate.pem", folder / "key.pem"
    subprocess.run([openssl, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-days", "2", "-subj", f"/CN={SERVER_NAME}",
                    "-addext", f"subjectAltName=DNS:{SERVER_NAME},IP:127.0.0.1",
                    "-keyout", str(key), "-out", str(certificate)],
                   check=True, capture_output=True, stdin=subprocess.DEVNULL)
    return Certificate(certificate, key)


def server_blocks(text):
    """The configuration's top-level blocks (the map, the servers) as
    texts, and what lies between them."""
    return re.split(r"(?m)^(?=(?:server|map)\b[^\n]*\{\n)", text)


def substituted(text, pattern, replacement, count):
    """`text` with `pattern` (a line's regex) replaced, which the
    configuration has `count` times: a line that moved fails the test,
    not a client."""
    text, made = re.subn(pattern, replacement, text, flags=re.M)
    assert made == count, f"rokuyo-site.conf: {made} lines of {pattern!r}, not {count}"
    return text


def published_configuration(root, http_port, https_port, certificate, challenges):
    """The repository's configuration as a publisher has it, but for its
    addresses (127.0.0.1 and free ports), its folders and its certificate."""
    text = NGINX_SITE_CONF.read_text()
    text = substituted(text, r"^\s*listen \[::\]:\d+[^;]*;\n", "", 2)
    text = substituted(text, r"^(\s*)listen 80;", rf"\1listen 127.0.0.1:{http_port};", 1)
    text = substituted(text, r"^(\s*)listen 443 (ssl[^;]*);", rf"\1listen 127.0.0.1:{https_port} \2;", 1)
    text = substituted(text, r"^(\s*)root /var/www/rokuyo;", rf"\1root {root};", 1)
    text = substituted(text, r"^(\s*)root /var/www/letsencrypt;", rf"\1root {challenges};", 1)
    text = substituted(text, r"^(\s*)ssl_certificate [^;]+;", rf"\1ssl_certificate {certificate.certificate};", 1)
    text = substituted(text, r"^(\s*)ssl_certificate_key [^;]+;", rf"\1ssl_certificate_key {certificate.key};", 1)
    return text


def plain_configuration(root, port):
    """The repository's HTTPS server without its TLS, on plain HTTP: every
    header, type and location as published, for clients that cannot trust
    the test's certificate. No redirecting server."""
    blocks = server_blocks(NGINX_SITE_CONF.read_text())
    redirecting = [block for block in blocks if "return 301 https://" in block]
    assert len(redirecting) == 1, "rokuyo-site.conf has one server that redirects to HTTPS"
    text = "".join(block for block in blocks if block not in redirecting)
    text = substituted(text, r"^\s*listen \[::\]:443[^;]*;\n", "", 1)
    text = substituted(text, r"^(\s*)listen 443 ssl[^;]*;", rf"\1listen 127.0.0.1:{port};", 1)
    text = substituted(text, r"^\s*ssl_[a-z_]+ [^;]+;\n", "", 6)
    text = substituted(text, r"^(\s*)root /var/www/rokuyo;", rf"\1root {root};", 1)
    return text


@contextlib.contextmanager
def nginx_serving(root, port, tls=None, deadline=None):
    """nginx in the foreground (daemon off), its PID the child's, serving
    `root`: on plain HTTP at `port` (the HTTPS server's lines without TLS),
    or, with `tls` a TlsServing, as published, HTTPS at `port` and the
    redirect at tls.http_port. Yields the site's address."""
    deadline = deadline or Deadline()
    nginx_program = shutil.which("nginx", path="/usr/sbin")
    if nginx_program is None:
        raise SystemExit("no /usr/sbin/nginx: Debian's package nginx (scripts/install-deps.sh installs it)")
    with tempfile.TemporaryDirectory(prefix="rokuyo-nginx-") as prefix:
        prefix = pathlib.Path(prefix)
        temp = {name: prefix / name for name in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi")}
        for folder in temp.values():
            folder.mkdir()
        # As root nginx hands its workers to nobody, who could not read the
        # site's private folders: keep them under the user who runs the test.
        user = "user root root;\n" if os.geteuid() == 0 else ""
        (prefix / "nginx.conf").write_text(f"""{user}daemon off;
worker_processes 1;
pid {prefix}/nginx.pid;
error_log {prefix}/error.log warn;
events {{ worker_connections 64; }}
http {{
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log {prefix}/access.log;
    client_body_temp_path {temp['client_body']};
    proxy_temp_path {temp['proxy']};
    fastcgi_temp_path {temp['fastcgi']};
    uwsgi_temp_path {temp['uwsgi']};
    scgi_temp_path {temp['scgi']};
    include {prefix}/site.conf;
}}
""")
        if tls:
            site_conf = published_configuration(root, tls.http_port, port, tls.certificate, tls.challenges)
            ports, address = (port, tls.http_port), f"https://127.0.0.1:{port}/"
        else:
            site_conf = plain_configuration(root, port)
            ports, address = (port,), f"http://127.0.0.1:{port}/"
        (prefix / "site.conf").write_text(site_conf)
        nginx = subprocess.Popen([nginx_program, "-p", str(prefix), "-e", str(prefix / "error.log"),
                                  "-c", str(prefix / "nginx.conf")])
        try:
            for listening in ports:
                wait_until_serving(listening, nginx, prefix / "error.log", deadline)
            yield address
        finally:
            os.kill(nginx.pid, signal.SIGQUIT)  # graceful: finish, then exit
            try:
                nginx.wait(timeout=deadline.left())
            except subprocess.TimeoutExpired:
                os.kill(nginx.pid, signal.SIGKILL)
                nginx.wait()


@dataclass
class TlsServing:
    """How nginx_serving serves the site as published: the redirecting
    HTTP server's port, the certificate, the folder of certbot's challenge
    files."""
    http_port: int
    certificate: Certificate
    challenges: pathlib.Path


def wait_until_serving(port, nginx, error_log, deadline):
    def listening():
        if nginx.poll() is not None:
            raise RuntimeError(f"nginx exited with {nginx.returncode}: {error_log.read_text()}")
        with contextlib.suppress(OSError):
            with socket.create_connection(("127.0.0.1", port), timeout=deadline.left()):
                return True
        return False
    deadline.wait_for(listening, f"nginx listening on 127.0.0.1:{port}")


def fetch(url, headers=None, context=None, deadline=None):
    """(status, headers, body) without following anything or raising on
    an error status or a 304; `context` the TLS client for https://."""
    deadline = deadline or Deadline()
    request = urllib.request.Request(url, headers=headers or {})
    opener = urllib.request.build_opener(NoRedirect, urllib.request.HTTPSHandler(context=context))
    try:
        with opener.open(request, timeout=deadline.left()) as response:
            return response.status, response.headers, response.read()
    except urllib.error.HTTPError as error:
        return error.code, error.headers, error.read()


class NoRedirect(urllib.request.HTTPRedirectHandler):
    """A redirect as the answer it is, for the test to read."""

    def redirect_request(self, request, fp, code, message, headers, new_url):
        return None


def wait(process, deadline, what):
    """A process's exit status, waited for as long as the test may."""
    try:
        return process.wait(timeout=deadline.left())
    except subprocess.TimeoutExpired:
        process.kill()
        raise SystemExit(f"{what}: not ended within the test's time limit ({deadline.limit:.0f} s)")

