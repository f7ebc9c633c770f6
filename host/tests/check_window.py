"""The window host's window under Xvfb, read back from what Wine drew: it
opens on the month of its command line, keys and clicks sent as a user
would (xdotool) move the month, and at each step

- the title names the month;
- each cell's name area equals the label drawn from its UTF-16 text, which
  name-references.exe takes from Kelmora.dll's answers (an independent
  source), with DrawTextW in the same face;
- the whole window equals what --screenshot writes for that month.

Besides: tesseract reads the names of the first month back as the labels;
the face named is the first of the host's list that fontconfig knows; and,
under code page 1252, the same bytes drawn in a font of DEFAULT_CHARSET
(mojibake) fail the name check, which shows that the check sees that fault.

Needs a display and a Wine prefix of its own (cmake/run_in_private_prefix.sh --display).
  check_window.py WINE_RUN BIN_DIR FIRST_TABLE_YEAR LAST_TABLE_YEAR ARTIFACT_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

from PIL import Image, ImageOps

from calendar_pictures import differing_pixels, read_name_cells, read_png, read_xwd, wrong_names
from harness import Checks, Command, Deadline, require_program, windows_path

# The leap month 11 that runs over the turn of 2033 into 2034.
LEAP_MONTH_RUN = ((2033, 12), (2034, 1))


def walk_of(first_year, last_year):
    """The walk through the months for the build's years: the day taken as
    today, then each step (what is done, the month it must show). It holds
    the first and last months of the years and the months next to them
    outside, months of six weeks (1899-12, 2000-01), and, when the years
    hold them, December 2033 and January 2034, over which the leap month 11
    runs; today lies in January 2034 then, else in January 2000."""
    before, after = LEAP_MONTH_RUN
    has_leap_run = first_year <= before[0] and after[0] <= last_year
    if has_leap_run:
        today, today_month = "2034-01-10", after
        around_today = [("key Left", before), ("key Right", after)]
    else:
        today, today_month = "2000-01-15", (2000, 1)
        around_today = [("key Right", (2000, 2)), ("key Left", (2000, 1))]
    if not first_year <= today_month[0] <= last_year:
        raise SystemExit(f"the walk's today, {today}, lies outside the years {first_year} to {last_year}")
    return today, [
        (f"start {first_year} 1", (first_year, 1)),
        ("key Prior", (first_year - 1, 12)),
        ("key Next", (first_year, 1)),
        ("key Home", today_month),
        *around_today,
        (f"start {last_year} 12", (last_year, 12)),
        ("key Next", (last_year + 1, 1)),
        ("click previous", (last_year, 12)),
        ("click next", (last_year + 1, 1)),
        ("click today", today_month),
    ]


# tesseract's two usual confusions for these labels at this size.
OCR_CONFUSIONS = str.maketrans({"ロ": "口", "減": "滅"})
# Every wait lasts until what it awaits has come, or this test's time is up.
DEADLINE = Deadline()


@dataclass
class Programs:
    """What the test runs: the host's two programs under Wine, and the
    tools that drive and read the window."""
    window_host: Command
    name_references: Command
    xdotool: Command
    xwd: Command
    tesseract: Command
    fc_list: Command

    @classmethod
    def of(cls, wine_run, bin_dir):
        return cls(Command(os.path.join(bin_dir, "window-host.exe"), wine_run),
                   Command(os.path.join(bin_dir, "name-references.exe"), wine_run),
                   Command(require_program("xdotool", "xdotool")), Command(require_program("xwd", "x11-apps")),
                   Command(require_program("tesseract", "tesseract-ocr")),
                   Command(require_program("fc-list", "fontconfig")))


def run(program, *arguments, **options):
    """One run of a program to its end, within the test's time."""
    return program.run(arguments, timeout=DEADLINE.left(), **options)


def month_text(month):
    return f"{month[0]}年{month[1]}月"


class WindowHost:
    """One run of window-host.exe with its window."""

    def __init__(self, programs, today, month, work):
        self.xdotool, self.xwd = programs.xdotool, programs.xwd
        self.output = open(os.path.join(work, f"window-{month[0]}-{month[1]}.out"), "w+")
        command = programs.window_host.prefix + ["--today", today, str(month[0]), str(month[1])]
        self.process = subprocess.Popen(command, stdout=self.output, stderr=subprocess.STDOUT)
        self.window = self._find_window()

    def _find_window(self):
        """The window once it is shown; None if the host ends without one."""
        def shown_or_ended():
            found = run(self.xdotool, "search", "--onlyvisible", "--classname", "window-host.exe").text().split()
            return found or self.process.poll() is not None
        found = DEADLINE.wait_for(shown_or_ended, "window-host.exe's window", interval=0.1)
        return found[0] if isinstance(found, list) else None

    def title(self):
        return run(self.xdotool, "getwindowname", self.window).text().rstrip("\n")

    def wait_for_title(self, heading):
        """The title once it begins with the heading, or the last one seen
        when the test's time is up."""
        while not (title := self.title()).startswith(heading + " ") and DEADLINE.left() > 1:
            time.sleep(0.05)
        return title

    def capture(self, path):
        run(self.xwd, "-id", self.window, "-silent", "-out", path)
        return read_xwd(path)

    def key(self, name):
        run(self.xdotool, "windowfocus", "--sync", self.window)
        run(self.xdotool, "key", name)

    def click(self, box):
        x, y, w, h = box
        run(self.xdotool, "mousemove", "--window", self.window, str(x + w // 2), str(y + h // 2), "click", "1")

    def status(self):
        self.output.seek(0)
        return self.output.read()

    def close(self):
        if self.window:
            self.key("alt+F4")
        try:
            self.process.wait(timeout=DEADLINE.left())
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        return self.process.returncode


def expected_face(programs):
    """The first face of the host's list (its --help) that fontconfig knows,
    and the face its help says it chose."""
    help_text = run(programs.window_host, "--help").text().splitlines()
    at = help_text.index("The day names are drawn in the first installed of these Japanese fonts:")
    preferences = [face.strip() for face in help_text[at + 1].split(",")]
    chosen = help_text[at + 2].removeprefix("here: ")
    installed = set()
    for line in run(programs.fc_list, ":lang=ja", "family").text().splitlines():
        installed.update(name.strip() for name in line.split(","))
    return next((face for face in preferences if face in installed), None), chosen


def read_names_by_ocr(tesseract, picture, cells, work):
    """tesseract's reading of each cell's name area (grey, full contrast,
    scaled up twice, with a white margin), one line each (--psm 7), in one
    run over a list of the crops."""
    crops = []
    for i, cell in enumerate(cells):
        x, y, w, h = cell.box
        crop = ImageOps.autocontrast(picture.crop((x, y, x + w, y + h)).convert("L"))
        crop = ImageOps.expand(crop.resize((2 * w, 2 * h), Image.BICUBIC), border=20, fill=255)
        crops.append(os.path.join(work, f"ocr-{i:02}.png"))
        crop.save(crops[-1])
    listing = os.path.join(work, "ocr.txt")
    with open(listing, "w") as paths:
        paths.write("\n".join(crops) + "\n")
    environment = dict(os.environ, OMP_THREAD_LIMIT="1")
    result = run(tesseract, listing, "stdout", "-l", "jpn", "--psm", "7", env=environment)
    pages = result.text().split("\f")
    return [page.strip().replace(" ", "").translate(OCR_CONFUSIONS) for page in pages[:len(cells)]]


def check_walk(programs, today, walk, work, artifacts, checks):
    """The references, the screenshots and the face; then the walk through
    the months in the window; under code page 1252 the mojibake check."""
    months = sorted({month for _, month in walk})
    month_arguments = [str(part) for month in months for part in month]
    references = run(programs.name_references, "--today", today, windows_path(work), *month_arguments)
    if not checks.expect(references.status == 0, "name-references.exe", references.error_text().strip()):
        return
    # Wine takes the ANSI code page from LC_ALL: 1252 for C, 932 for ja_JP.
    code_page = references.text().split("ANSI code page ")[-1].split()[0]
    wanted_code_page = "932" if os.environ.get("LC_ALL", "").startswith("ja_JP") else "1252"
    if not checks.expect(code_page == wanted_code_page, "code page",
                         f"Wine runs under code page {code_page}, not {wanted_code_page} as "
                         f"LC_ALL={os.environ.get('LC_ALL')} should give"):
        return
    print(f"ANSI code page {code_page}")
    controls = {}
    with open(os.path.join(work, "controls.tsv")) as listing:
        for line in listing:
            name, *box = line.split("\t")
            controls[name] = tuple(int(v) for v in box)
    cells = {month: read_name_cells(os.path.join(work, f"names-{month[0]:04}-{month[1]:02}.tsv"))
             for month in months}
    names = {month: read_png(os.path.join(work, f"names-{month[0]:04}-{month[1]:02}.png")) for month in months}
    screenshots = {}
    for month in months:
        path = os.path.join(work, f"screenshot-{month[0]}-{month[1]}.png")
        made = run(programs.window_host, "--today", today, "--screenshot", windows_path(path), str(month[0]),
                   str(month[1]))
        checks.expect(made.status == 0, f"--screenshot of {month_text(month)}", f"{made.output_lines()!r}")
        screenshots[month] = read_png(path) if made.status == 0 else None

    face, chosen = expected_face(programs)
    checks.expect(face is not None, "face", "no face of the host's list is known to fontconfig (fonts-ipafont-gothic)")
    checks.expect(chosen == face, "face", f"--help says the face is {chosen}, the first installed of its list is {face}")

    window = None
    try:
        for step, (action, month) in enumerate(walk):
            verb, argument = action.split(" ", 1)
            if verb == "start":
                if window:
                    window.close()
                window = WindowHost(programs, today, month, work)
                if not checks.expect(window.window, action, f"no window appeared; its output: {window.status()}"):
                    return
            elif verb == "key":
                window.key(argument)
            else:
                window.click(controls[argument])
            title = window.wait_for_title(month_text(month))
            checks.expect(title.startswith(month_text(month) + " "), action,
                          f"title {title!r}, not {month_text(month)}")

            # Wine copies the window's drawing to the X server a moment
            # after it paints, later on a busy machine: read it again until
            # it is right, or until the test's time is up.
            capture_path = os.path.join(work, "capture.xwd")
            while True:
                picture = window.capture(capture_path)
                wrong = wrong_names(picture, names[month], cells[month])
                whole = differing_pixels(picture, screenshots[month]) if screenshots[month] else -1
                if (not wrong and whole == 0) or DEADLINE.left() <= 1:
                    break
                time.sleep(0.05)
            if wrong or whole:
                kept = os.path.join(artifacts, f"step-{step:02}-{month[0]}-{month[1]}.png")
                picture.save(kept)
                labels = " ".join(f"{i}:{cells[month][i].label or '(none)'}" for i in wrong)
                checks.expect(not wrong, action, f"{month_text(month)}: {len(wrong)} cells do not show their "
                                                 f"labels (cell:label) {labels}; the window is in {kept}")
                checks.expect(whole == 0, action, f"the window differs from --screenshot of {month_text(month)} "
                                                  f"in {whole} pixels; the window is in {kept}")
            if step == 0:
                named = [cell for cell in cells[month] if cell.in_month and cell.label]
                read = read_names_by_ocr(programs.tesseract, picture, named, work)
                misread = [(cell.label, text) for cell, text in zip(named, read) if cell.label != text]
                checks.expect(len(named) >= 28 and not misread, f"OCR of {month_text(month)}",
                              f"{len(named)} names, read wrong (label, read): {misread}")
                print(f"OCR read {len(named) - len(misread)} of {len(named)} names of {month_text(month)}")
        status = window.status()
        checks.expect(f"Day names in {face}," in status, "status line", f"it names no {face}: {status!r}")
    finally:
        if window:
            code = window.close()
            checks.expect(code == 0, "window-host.exe", f"it ended with {code}")

    if code_page == "1252":
        wrong_work = os.path.join(work, "mojibake")
        os.makedirs(wrong_work)
        run(programs.name_references, "--mojibake", "--today", today, windows_path(wrong_work),
            *month_arguments)
        missed = 0
        for month in months:
            mojibake = read_png(os.path.join(wrong_work, f"names-{month[0]:04}-{month[1]:02}.png"))
            named = {i for i, cell in enumerate(cells[month]) if cell.label}
            caught = named & set(wrong_names(mojibake, names[month], cells[month]))
            missed += not checks.expect(named and caught == named, f"mojibake in {month_text(month)}",
                                        f"the check passes {len(named - caught)} of {len(named)} names drawn as "
                                        f"mojibake (DEFAULT_CHARSET, code page 1252)")
        print(f"the label bytes in a DEFAULT_CHARSET font: caught in {len(months) - missed} of {len(months)} months")


def main():
    wine_run, bin_dir, artifacts = sys.argv[1], sys.argv[2], sys.argv[5]
    first_year, last_year = int(sys.argv[3]), int(sys.argv[4])
    programs = Programs.of(wine_run, bin_dir)
    if not os.environ.get("DISPLAY"):
        print("no DISPLAY: run under cmake/run_in_private_prefix.sh --display")
        return 1
    today, walk = walk_of(first_year, last_year)
    print(f"LC_ALL={os.environ.get('LC_ALL')}, today {today}, {len(walk)} steps")
    shutil.rmtree(artifacts, ignore_errors=True)
    os.makedirs(artifacts)
    checks = Checks("the window host's window")
    work = tempfile.mkdtemp()
    try:
        check_walk(programs, today, walk, work, artifacts, checks)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if not checks.failures:
        shutil.rmtree(artifacts, ignore_errors=True)
    return checks.done(f"{len(walk)} steps")


if __name__ == "__main__":
    sys.exit(main())
