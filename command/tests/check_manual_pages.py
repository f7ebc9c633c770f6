"""The command's manual pages, one a language of its table, against the
command's own description of its vocabulary (rokuyo --describe): each page
lists every label in the table's order with exactly its spellings (and the
English page, for a terminal without kanji, exactly its romaji), --format
exactly the formats that list days, in order, with the JSON keys, and
--encoding exactly the encodings. As man shows them under the C locale and
under ja_JP.UTF-8: no warning from groff (man --warnings), the sections a
reader looks for, the default language's page readable in ASCII (its
romaji kept where the kanji cannot be shown), the others in their language
where they can be shown and pointing to the default's where they cannot;
the Japanese page spaced as Japanese text is (no space beside 、。（）「」,
one between a Latin word and Japanese).
The Japanese page's example of a calendar's name with --label is the
name the command writes. Each page lists --kind's kinds in their order (the default's page, for a
terminal without kanji, their keys), and the almanac's names that find
takes: every solar term, 雑節 and 選日 with its reading, the kanshi's first
and last, the words for every holiday, and each 選日's rule in the page's
language.
mandoc -Tlint finds nothing. The Japanese locale is made by localedef into
a folder of its own when the system has none.
    check_manual_pages.py --page CODE=PAGE... PROGRAM"""

import argparse
import os
import re
import subprocess
import sys

from harness import Checks, Command, japanese_locale


def shown(page, locale):
    environment = {key: value for key, value in os.environ.items() if not key.startswith(("LC_", "LANG"))}
    environment.update(locale)
    environment.update({"MANWIDTH": "80", "MANPAGER": "cat", "PAGER": "cat"})
    environment.pop("MAN_KEEP_FORMATTING", None)
    result = subprocess.run(["man", "--warnings", "-l", page], capture_output=True, env=environment)
    text = result.stdout.decode("utf-8", errors="replace")
    # A word that man hyphenated at a line's end, whole again.
    text = re.sub(r"[\u2010-](\n) *", "", text)
    return result.returncode, text, result.stderr.decode(errors="replace")


def plain(roff_line):
    """A line of roff as text: no escapes of minus, break or joining."""
    return re.sub(r"\\[:c&]", "", roff_line.replace("\\-", "-"))


def spelling_words(text):
    """The spellings in a page's list: parted by commas and semicolons, a
    note in parentheses left out."""
    text = re.sub(r"\s*[(（][^)）]*[)）]", "", text)
    return [word.strip() for word in re.split(r"[,;]", text) if word.strip()]


def entries_of(lines, tags):
    """{tag: the lines after it} for the .TP entries whose tag line is one
    of `tags`, in the page's order."""
    found = {}
    for index, line in enumerate(lines):
        if line in tags and index > 0 and lines[index - 1] == ".TP":
            body = []
            for following in lines[index + 1:]:
                if following.startswith("."):
                    break
                body.append(plain(following))
            found[line] = body
    return found


def option_body(lines, option):
    """The roff lines of an option's entry: from its .BI line to the next .TP."""
    start = next(index for index, line in enumerate(lines) if line.startswith(f".BI \\-\\-{option} "))
    end = next(index for index in range(start + 1, len(lines)) if lines[index] in (".TP", ".PP") or
               lines[index].startswith(".SH"))
    return lines[start + 1:end]


def bold_names(lines):
    """The names an option's list gives in bold, each at the start of its
    item's line (\\fBname\\fP)."""
    return [plain(found[1]) for line in lines if (found := re.match(r"^\\fB(.+?)\\fP", line))]


def joined_text(lines):
    """Roff text lines as the text they make: a line ended by \\c goes on
    without a space, any other with one."""
    text = ""
    for line in lines:
        ends_joined = line.endswith("\\c")
        text += plain(line[:-2] if ends_joined else line) + ("" if ends_joined else " ")
    return text.strip()


def section_lines(lines, titles):
    """The lines of the section headed by one of `titles`, to the next .SH."""
    start = next(index for index, line in enumerate(lines) if line.startswith(".SH ") and line[4:] in titles)
    end = next((index for index in range(start + 1, len(lines)) if lines[index].startswith(".SH ")), len(lines))
    return lines[start + 1:end]


def tagged_entries(lines):
    """{tag: its text} for each .TP entry of `lines` (the tag as plain text)."""
    entries = {}
    for index, line in enumerate(lines):
        if line == ".TP" and index + 1 < len(lines):
            body = []
            for following in lines[index + 2:]:
                if following.startswith("."):
                    break
                body.append(following)
            entries[plain(lines[index + 1])] = joined_text(body)
    return entries


def check_almanac_lists(lines, code, default_code, description, checks):
    """--kind's kinds, and the almanac's names with each 選日's rule."""
    where = f"the {code} page"
    kinds = [kind["key"] for kind in description["kinds"]]
    start = next(index for index, line in enumerate(lines) if line.startswith(".BI \\-\\-kind "))
    end = next(index for index, line in enumerate(lines) if line.startswith(".BI \\-\\-label "))
    kind_lines = lines[start:end]
    listed = [line[3:] for index, line in enumerate(kind_lines) if line.startswith(".B ") and kind_lines[index - 1] == ".TP"]
    checks.expect(listed == kinds, f"{where}, --kind", f"lists the kinds {listed}, not {kinds}")
    if code == default_code:
        # For a terminal without kanji, the keys alone.
        branch = kind_lines.index(".el \\{\\")
        keys = joined_text(kind_lines[branch + 1:kind_lines.index(".\\}", branch)])
        checks.expect(keys == ", ".join(kinds) + ".", f"{where} in ASCII, --kind", f"lists {keys!r}")

    almanac = section_lines(lines, ("ALMANAC", "暦注"))
    text = " ".join(plain(line) for line in almanac)
    by_key = {kind["key"]: kind for kind in description["kinds"]}
    names = [(note["name"], note["reading"]) for key in ("sekki", "senjitsu") for note in by_key[key]["notes"]]
    kanshi = description["almanac"]["kanshi"]
    names += [(kanshi[0]["name"], kanshi[0]["reading"]), (kanshi[-1]["name"], kanshi[-1]["reading"])]
    names += [(word["name"], word["reading"]) for word in description["almanac"]["holiday_words"]]
    for name, reading in names:
        checks.expect(re.search(rf"{re.escape(name)}\s*[(（]{re.escape(reading)}[)）]", text), f"{where}, ALMANAC",
                      f"does not name {name} with its reading {reading}")
    entries = tagged_entries(almanac)
    for note in by_key["senjitsu"]["notes"]:
        wanted = note["rule"]["ja" if code == "ja" else "en"]
        shown = entries.get(note["name"])
        checks.expect(shown == wanted, f"{where}, the rule of {note['name']}", f"says {shown!r}, not {wanted!r}")


def check_lists(page, code, description, checks):
    """The page's generated lists against the command's tables."""
    lines = open(page, encoding="utf-8").read().splitlines()
    where = f"the {code} page"
    labels = description["labels"]
    tags = [f"{label['kanji']} {label['romaji']}" for label in labels]
    entries = entries_of(lines, set(tags))
    checks.expect(list(entries) == tags, where, f"lists the labels {list(entries)}, not {tags}")
    for label, tag in zip(labels, tags):
        if tag not in entries:
            continue
        spellings = set(label["spellings"]["kanji"] + label["spellings"]["kana"] + label["spellings"]["romaji"])
        listed = set(tag.split()) | set(spelling_words(" ".join(entries[tag])))
        checks.expect(listed == spellings, f"{where}, {tag}",
                      f"lists {sorted(listed - spellings)} that the command does not take and not "
                      f"{sorted(spellings - listed)} that it does")

    if code == next(language["code"] for language in description["languages"] if language["default"]):
        # The list in romaji alone: "sensho: senshou, sakigachi, ...", one a label.
        branch = lines.index(".el \\{\\")
        start = lines.index(".RS", branch)
        # One entry a label, parted by .br, its text on as many lines as it takes.
        block = "\n".join(plain(line) for line in lines[start + 1:lines.index(".RE", start)])
        romaji_lines = [" ".join(entry.split()) for entry in block.split(".br")]
        wanted = [label["romaji"] + (": " + ", ".join(label["spellings"]["romaji"][1:])
                                     if label["spellings"]["romaji"][1:] else "") for label in labels]
        checks.expect(romaji_lines == wanted, f"{where} in ASCII", f"lists {romaji_lines}, not {wanted}")

    formats = bold_names(option_body(lines, "format"))
    wanted = [entry["name"] for entry in description["formats"] if entry["lists_days"]]
    checks.expect(formats == wanted, f"{where}, --format", f"lists {formats}, not {wanted}")
    keyed = " ".join(plain(line) for line in option_body(lines, "format"))
    for key in description["fields"] + ["notes"] + description["note_kinds"]:
        checks.expect(re.search(rf"\b{key}\b", keyed), f"{where}, --format", f"does not name the JSON key {key}")
    encodings = bold_names(option_body(lines, "encoding"))
    wanted = [entry["name"] for entry in description["encodings"]]
    checks.expect(encodings == wanted, f"{where}, --encoding", f"lists {encodings}, not {wanted}")
    default_code = next(language["code"] for language in description["languages"] if language["default"])
    check_almanac_lists(lines, code, default_code, description, checks)


# Japanese text as it is set: no space beside a mark (、。（）「」), and a
# space between a Latin word (ΔT too) and the Japanese beside it
# (「utf-8 では」, 「天体暦や ΔT」); digits touch Japanese (1月1日).
JAPANESE = "\u3040-\u30fa\u30fc-\u30ff\u4e00-\u9fff"  # kana and kanji, not ・
JAPANESE_SPACING_FAULTS = [
    ("a space beside a Japanese mark", re.compile(r"\S [、。（）「」]|[、。（「] \S")),
    ("a Latin word without its space beside Japanese",
     re.compile(rf"[{JAPANESE}][A-Za-zΔ]|[A-Za-z][A-Za-z0-9.\-]*[{JAPANESE}]")),
]


def check_japanese_spacing(text, where, checks):
    for line in text.splitlines():
        for fault, pattern in JAPANESE_SPACING_FAULTS:
            found = pattern.search(line.strip())
            checks.expect(not found, where, f"{fault} ({found.group() if found else ''!r}): {line.strip()}")


def check_shown(page, code, default_code, description, checks):
    """The page as man shows it under C and under ja_JP.UTF-8."""
    kanji = [label["kanji"] for label in description["labels"]]
    romaji = [spelling for label in description["labels"] for spelling in label["spellings"]["romaji"]]
    with japanese_locale() as japanese:
        for locale_name, locale in (("C", {"LC_ALL": "C"}), ("ja_JP.UTF-8", japanese)):
            status, text, warnings = shown(page, locale)
            where = f"the {code} page under {locale_name}"
            checks.expect(status == 0 and not warnings, where, f"status {status}, warnings {warnings.strip()!r}")
            if locale_name == "C":
                checks.expect(text.isascii(), where, "characters outside ASCII")
            elif code == "ja":
                check_japanese_spacing(text, where, checks)
            wanted = ["cal(1), khal(1)"]
            if code == default_code:
                wanted += ["SEE ALSO", "ENVIRONMENT", "TZ", "LC_ALL, LC_MESSAGES, LANG", *romaji]
                if locale_name != "C":
                    wanted += kanji
            elif locale_name == "C":
                wanted += ["rokuyo(1)", "SEE ALSO"]
            else:
                wanted += ["TZ", "LC_ALL、LC_MESSAGES、LANG", *kanji]
            for word in wanted:
                checks.expect(word in text, where, f"no {word!r}")
            # Every language the command speaks, by its code: the page in
            # the page's own language lists them.
            if code == default_code or locale_name != "C":
                unfilled = re.sub(r"\s+", "", text)
                for language in description["languages"]:
                    named = re.search(rf"[(（]{language['code']}[)）]", unfilled)
                    checks.expect(named, where, f"does not name the language {language['code']}")


def check_named_calendar(page, command, description, checks):
    """The Japanese page's example of a calendar's name with --label is the
    name the command writes: the labels in the table's order, whatever
    order they were given in (六曜（友引・大安） for --label 大安 友引)."""
    kanji = [label["kanji"] for label in description["labels"]]
    given = [kanji[4], kanji[1]]
    result = command.run(["ics", "--from", "2000-01-01", "--to", "2000-01-31", "--label", *given])
    names = re.findall(r"^NAME:(.*?)\r?$", result.stdout.decode("utf-8"), re.M)
    checks.expect(result.status == 0 and len(names) == 1, "the calendar's name",
                  f"status {result.status}, NAME lines {names}")
    if not names:
        return
    with japanese_locale() as japanese:
        _, text, _ = shown(page, japanese)
    unfilled = re.sub(r"\s+", "", text)
    checks.expect(names[0] in unfilled, "the ja page's --label", f"does not show the name the file has, {names[0]}")
    as_given = names[0].replace(kanji[1], "\0").replace(kanji[4], kanji[1]).replace("\0", kanji[4])
    checks.expect(as_given not in unfilled, "the ja page's --label", f"shows {as_given}, the labels as given")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", action="append", required=True, help="CODE=PAGE, one a language")
    parser.add_argument("program")
    options = parser.parse_args()
    pages = dict(entry.split("=", 1) for entry in options.page)
    description = Command(options.program).describe()
    checks = Checks("manual pages")
    codes = [language["code"] for language in description["languages"]]
    checks.expect(sorted(pages) == sorted(codes), "the pages", f"of {sorted(pages)}, the languages {codes}")
    default_code = codes[0]

    for code, page in pages.items():
        check_lists(page, code, description, checks)
        check_shown(page, code, default_code, description, checks)
        if code == "ja":
            check_named_calendar(page, Command(options.program), description, checks)
        lint = subprocess.run(["mandoc", "-Tlint", page], capture_output=True, text=True)
        checks.expect(lint.returncode == 0 and not lint.stdout and not lint.stderr, f"mandoc -Tlint {page}",
                      f"status {lint.returncode}: {(lint.stdout + lint.stderr).strip()}")
    return checks.done(f"{len(pages)} pages against the command's tables, shown under C and ja_JP.UTF-8")


if __name__ == "__main__":
    sys.exit(main())
