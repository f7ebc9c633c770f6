"""The users' texts (README.txt, LICENSE.txt) as Windows' Notepad reads
them, also before Windows 10 (1903): UTF-8 with a byte-order mark, every
line ended by CRLF and within 80 columns (a kanji or kana taking two, as
Notepad and a console show them), a space between a Latin word and
Japanese text, each heading's underline of dashes as wide as the heading,
nothing left of the marker lines of the notes, and none of the wordings
that the native reader's review of the Japanese texts found wrong (the
text read with its line breaks taken out, as Japanese reads across them).
    check_readme_text.py TEXT..."""

import re
import sys
import unicodedata

from harness import Checks


LATIN_TOUCHING_JAPANESE = re.compile("[\u3040-\u30ff\u4e00-\u9fff][A-Za-z]|[A-Za-z][\u3040-\u30ff\u4e00-\u9fff]")

# What the review found wrong or inconsistent, and why each must not come
# back: (what the text must not say, why).
RETIRED_WORDINGS = [
    ("次の朔", "reads as 'the next new moon': 以下の月は、朔（新月）の時刻が…"),
    ("冬至を含む月から次の冬至を含む月まで", "counts 13 months in every year: 冬至を含む月の翌月から、次に冬至を含む月まで"),
    ("従来の表", "names no table the reader knows: the table of the 1900-2020 variant"),
    ("十一月", "a month in kanji beside 旧暦10月1日: 旧暦11月"),
    ("アプリケーション", "アプリ throughout"),
]
# Words spelled with their long vowel mark, as Windows' Japanese texts
# spell them today (フォルダー, ブラウザー, ユーザー).
LONG_VOWEL_WORDS = re.compile("(フォルダ|ブラウザ|ユーザ)(?!ー)")


def columns_of(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


def check_text(path, checks):
    with checks.within(path):
        data = open(path, "rb").read()
        checks.expect(data.startswith(b"\xef\xbb\xbf"), "byte-order mark", "no UTF-8 byte-order mark")
        try:
            text = data.decode("utf-8-sig")
        except UnicodeDecodeError as error:
            checks.fail("encoding", f"not UTF-8: {error}")
            text = ""
        body = data.removeprefix(b"\xef\xbb\xbf")
        bare_lf = [n + 1 for n, line in enumerate(body.split(b"\n")[:-1]) if not line.endswith(b"\r")]
        checks.expect(not bare_lf, "line ends", f"lines without CR before LF: {bare_lf[:10]}")
        checks.expect(b"\r" not in body.replace(b"\r\n", b""), "line ends", "a CR without LF")
        checks.expect(body.endswith(b"\r\n"), "line ends", "the last line has no CRLF")
        checks.expect("<!--" not in text, "marker lines", "a marker line of a note is left in it")
        lines = text.splitlines()
        for number, line in enumerate(lines, 1):
            columns = columns_of(line)
            checks.expect(columns <= 80, f"line {number}", f"{columns} columns: {line}")
            if number > 1 and line and set(line) == {"-"}:
                heading = columns_of(lines[number - 2])
                checks.expect(columns == heading, f"line {number}",
                              f"an underline of {columns} columns under a heading of {heading}: {lines[number - 2]}")
            # A Latin word beside Japanese text has a space on that side.
            checks.expect(not LATIN_TOUCHING_JAPANESE.search(line), f"line {number}",
                          f"a Latin word without its space beside Japanese text: {line}")
            found = LONG_VOWEL_WORDS.search(line)
            checks.expect(not found, f"line {number}", f"{found.group() if found else ''} without ー: {line}")
        read = "".join(line.strip() for line in lines)
        for wording, why in RETIRED_WORDINGS:
            checks.expect(wording not in read, "the review's wordings", f"says {wording}, which {why}")


checks = Checks("the users' texts")
for path in sys.argv[1:]:
    check_text(path, checks)
sys.exit(checks.done(f"{len(sys.argv) - 1} files as Notepad reads them (byte-order mark, line ends, widths, underlines, marker lines) and as the review reads them"))
