"""The users' README.txt as Windows' Notepad reads it, also before Windows 10
(1903): UTF-8 with a byte-order mark, every line ended by CRLF, nothing
left of the marker lines of the notes.
    check_readme_text.py README.txt"""

import sys

path = sys.argv[1]
data = open(path, "rb").read()
failures = []
if not data.startswith(b"\xef\xbb\xbf"):
    failures.append("no UTF-8 byte-order mark")
try:
    text = data.decode("utf-8-sig")
except UnicodeDecodeError as error:
    failures.append(f"not UTF-8: {error}")
    text = ""
body = data.removeprefix(b"\xef\xbb\xbf")
bare_lf = [n + 1 for n, line in enumerate(body.split(b"\n")[:-1]) if not line.endswith(b"\r")]
if bare_lf:
    failures.append(f"lines without CR before LF: {bare_lf[:10]}")
if b"\r" in body.replace(b"\r\n", b""):
    failures.append("a CR without LF")
if not body.endswith(b"\r\n"):
    failures.append("the last line has no CRLF")
if "<!--" in text:
    failures.append("a marker line of a note is left in it")
for failure in failures:
    print(f"{path}: {failure}")
print(f"{path}: {'FAILED' if failures else 'UTF-8 with a byte-order mark, CRLF throughout'}")
sys.exit(1 if failures else 0)
