"""What the site's tests share: the site built from the command into a
folder, and a real nginx serving it with the repository's configuration on
a free port of 127.0.0.1, started with its own prefix and folders and
stopped by its process id."""

import contextlib
import os
import pathlib
import re
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

SITE = pathlib.Path(__file__).resolve().parent.parent
BUILD_SITE = SITE / "build_site.py"
NGINX_SITE_CONF = SITE / "nginx" / "rokuyo-site.conf"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def build_site(rokuyo, out, site_url, today):
    subprocess.run([sys.executable, str(BUILD_SITE), "--rokuyo", str(rokuyo), "--out", str(out),
                    "--site-url", site_url, "--today", today], check=True)


def server_block(root, port):
    """The repository's server block, listening on 127.0.0.1:port only and
    serving `root`: every other line as a publisher has it."""
    text = NGINX_SITE_CONF.read_text()
    text = re.sub(r"^\s*listen \[::\]:80;\n", "", text, flags=re.M)
    text, listens = re.subn(r"^(\s*)listen 80;", rf"\1listen 127.0.0.1:{port};", text, flags=re.M)
    text, roots = re.subn(r"^(\s*)root [^;]+;", rf"\1root {root};", text, flags=re.M)
    assert listens == 1 and roots == 1, "rokuyo-site.conf has one listen 80 and one root line"
    return text


@contextlib.contextmanager
def nginx_serving(root, port):
    """nginx in the foreground (daemon off), its PID the child's."""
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
        (prefix / "site.conf").write_text(server_block(root, port))
        nginx = subprocess.Popen(["nginx", "-p", str(prefix), "-e", str(prefix / "error.log"),
                                  "-c", str(prefix / "nginx.conf")])
        try:
            wait_until_serving(port, nginx, prefix / "error.log")
            yield f"http://127.0.0.1:{port}/"
        finally:
            os.kill(nginx.pid, signal.SIGQUIT)  # graceful: finish, then exit
            try:
                nginx.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.kill(nginx.pid, signal.SIGKILL)
                nginx.wait()


def wait_until_serving(port, nginx, error_log):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if nginx.poll() is not None:
            raise RuntimeError(f"nginx exited with {nginx.returncode}: {error_log.read_text()}")
        with contextlib.suppress(OSError):
            with socket.create_connection(("127.0.0.1", port), timeout=1):
                return
        time.sleep(0.05)
    raise RuntimeError("nginx did not listen within 10 s")


def fetch(url, headers=None):
    """(status, headers, body) without following anything or raising on 304."""
    request = urllib.request.Request(url, headers=headers or {})
    try:
        with urllib.request.urlopen(request, timeout=10) as response:
            return response.status, response.headers, response.read()
    except urllib.error.HTTPError as error:
        return error.code, error.headers, error.read()
