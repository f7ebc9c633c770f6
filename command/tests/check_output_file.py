"""rokuyo -o FILE with every kind of FILE, natively or rokuyo.exe under Wine
(in a prefix of its own). One table of targets: what each row leaves
behind (kind, mode, contents of every name in its folder, nothing more)
and the exit status and message; natively, as root, a file of another
owner keeps its owner. Then, natively, SIGTERM, SIGINT and SIGHUP
while the whole range is being written (the file's fsync held for a while
by strace, so that the signal lands with the temporary file whole beside
it), and at a few moments of an ordinary run: the old or the new whole
file, nothing beside it; under Wine SIGINT, which reaches the program as
Ctrl+C, at moments of the write. Then several writers of one file at once: each
succeeds or names the file as in use, and the file is one writer's whole
file; under Wine also a file held open by another program.
    check_output_file.py --years FIRST LAST [--wine WINE_RUN --hold-file HOLD_FILE_EXE] PROGRAM"""

import argparse
import os
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import threading
import time

from harness import Checks, Command, Deadline, japanese_locale, require_program

SHORT = ["ics", "--from", "2000-01-01", "--to", "2000-01-31"]
OLD = b"the old file\n"
UMASK = 0o022
NEW_FILE_MODE = 0o666 & ~UMASK
UNREAD_FIFO = "unread-pipe"  # a FIFO that no program opens for reading
# The command's fsync is first held this long by strace. A signal sent to
# it is delivered only when strace lets the fsync go, so the hold is what
# each case costs; on a machine too busy to see the file in that time the
# run is tried again with twice the hold.
FIRST_FSYNC_HOLD_SECONDS = 3
# Every wait lasts until what it awaits has come, or the test's time is up.
DEADLINE = Deadline()


def snapshot(folder):
    """Every name under `folder`: (kind, mode, contents or link target)."""
    found = {}
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(root, name)
            status = os.lstat(path)
            relative = os.path.relpath(path, folder)
            if stat.S_ISLNK(status.st_mode):
                found[relative] = ("link", None, os.readlink(path))
            elif stat.S_ISREG(status.st_mode):
                with open(path, "rb") as file:
                    found[relative] = ("file", stat.S_IMODE(status.st_mode), file.read())
            elif stat.S_ISDIR(status.st_mode):
                found[relative] = ("folder", None, None)
            elif stat.S_ISFIFO(status.st_mode):
                found[relative] = ("fifo", None, None)
            elif stat.S_ISCHR(status.st_mode):
                found[relative] = ("device", None, (os.major(status.st_rdev), os.minor(status.st_rdev)))
            else:
                found[relative] = ("other", None, None)
    return found


def described(found):
    return {name: (kind, oct(mode) if mode is not None else None,
                   value[:40] + b"..." if isinstance(value, bytes) and len(value) > 40 else value)
            for name, (kind, mode, value) in found.items()}


def old_file(folder, name, mode=0o644):
    path = os.path.join(folder, name)
    with open(path, "wb") as file:
        file.write(OLD)
    os.chmod(path, mode)


def make_device(folder, name, minor):
    """A character device of the memory driver (3: null, 7: full), or None
    where this test may not make one."""
    try:
        os.mknod(os.path.join(folder, name), 0o600 | stat.S_IFCHR, os.makedev(1, minor))
        return True
    except PermissionError:
        return False


def target_rows(under_wine, new):
    """(name, make the target in FOLDER and give -o's value, status, message
    start, what the folder then holds). Under Wine a replaced file gets the
    mode of a new one: Wine keeps no mode through Windows' calls; and Wine
    shows Windows programs no dangling link, so rokuyo.exe replaces it."""
    replaced_mode = NEW_FILE_MODE if under_wine else 0o600
    long_name = "n" * 246 + ".ics"  # 250 bytes: any name that fits the folder

    def hard_linked(folder):
        old_file(folder, "cal.ics", 0o600)
        os.link(os.path.join(folder, "cal.ics"), os.path.join(folder, "other-name.ics"))
        return "cal.ics"

    def symlink(folder):
        os.mkdir(os.path.join(folder, "sub"))
        old_file(folder, "sub/target.ics", 0o640)
        os.symlink("sub/target.ics", os.path.join(folder, "link.ics"))
        return "link.ics"

    def dangling(folder):
        os.mkdir(os.path.join(folder, "sub"))
        os.symlink("sub/made.ics", os.path.join(folder, "link.ics"))
        return "link.ics"

    def fifo(folder):
        os.mkfifo(os.path.join(folder, "pipe"))
        return "pipe"

    def unread_fifo(folder):
        os.mkfifo(os.path.join(folder, UNREAD_FIFO))
        return UNREAD_FIFO

    def device(minor):
        def make(folder):
            return "dev" if make_device(folder, "dev", minor) else None
        return make

    def socket_file(folder):
        with socket.socket(socket.AF_UNIX) as listener:
            listener.bind(os.path.join(folder, "sock"))
        return "sock"

    def folder_in_the_way(folder):
        os.mkdir(os.path.join(folder, "cal.ics"))
        return "cal.ics"

    return [
        ("a file of mode 0600 with a second hard link", hard_linked, 0, None,
         {"cal.ics": ("file", replaced_mode, new), "other-name.ics": ("file", 0o600, OLD)}),
        ("a symbolic link to a file in another folder", symlink, 0, None,
         {"link.ics": ("link", None, "sub/target.ics"), "sub": ("folder", None, None),
          "sub/target.ics": ("file", NEW_FILE_MODE if under_wine else 0o640, new)}),
        ("a dangling symbolic link", dangling, 0, None,
         {"link.ics": ("file", NEW_FILE_MODE, new), "sub": ("folder", None, None)} if under_wine else
         {"link.ics": ("link", None, "sub/made.ics"), "sub": ("folder", None, None),
          "sub/made.ics": ("file", NEW_FILE_MODE, new)}),
        ("a FIFO with a reader", fifo, 0, None, {"pipe": ("fifo", None, None)}),
    ] + ([
        # Natively the write waits for a reader, as a shell's redirection does.
        ("a FIFO without a reader", unread_fifo, 1,
         f"rokuyo: cannot write {UNREAD_FIFO}: no program is reading from this FIFO; start the program",
         {UNREAD_FIFO: ("fifo", None, None)}),
    ] if under_wine else []) + [
        ("a device node (null)", device(3), 0, None, {"dev": ("device", None, (1, 3))}),
        ("a device node that is full", device(7), 1,
         "rokuyo: cannot write dev: " + ("Disk full." if under_wine else "No space left on device"),
         {"dev": ("device", None, (1, 7))}),
        ("a socket", socket_file, 1, "rokuyo: cannot write sock: " + (
            "it is not a file or a device that can be written" if under_wine else "No such device or address"),
         {"sock": ("other", None, None)}),
        ("- (standard output)", lambda folder: "-", 0, None, {}),
        # A folder in the way is said in the command's words on both systems.
        ("a folder", folder_in_the_way, 1, "rokuyo: cannot write cal.ics: it is a folder; give the name of a file\n",
         {"cal.ics": ("folder", None, None)}),
        ("a name of 250 bytes", lambda folder: long_name, 0, None, {long_name: ("file", NEW_FILE_MODE, new)}),
        ("a missing folder", lambda folder: "missing/cal.ics", 1, "rokuyo: cannot write missing/cal.ics: ", {}),
    ]


def check_targets(command, checks):
    new = command.run(SHORT).stdout
    for name, make, status, message, expected in target_rows(command.under_wine, new):
        with tempfile.TemporaryDirectory() as folder:
            target = make(folder)
            if target is None:
                print(f"skipped: {name}: this test may not make a device node (mknod)")
                continue
            read = {}
            reader = None
            path = os.path.join(folder, target)
            if target != UNREAD_FIFO and os.path.lexists(path) and stat.S_ISFIFO(os.lstat(path).st_mode):
                def read_fifo():
                    with open(path, "rb") as pipe:
                        read["bytes"] = pipe.read()
                reader = threading.Thread(target=read_fifo, daemon=True)
                reader.start()
            result = command.run(SHORT + ["-o", target], cwd=folder)
            if reader:
                reader.join(DEADLINE.left())
                checks.expect(read.get("bytes") == new, name,
                              f"the FIFO's reader got {read.get('bytes', b'')[:40]!r}..., not the calendar")
            error = result.error_text()
            checks.expect(result.status == status, name, f"exit status {result.status}, not {status}; {error!r}")
            if message is None:
                checks.expect(error == "", name, f"a message {error!r}")
            else:
                checks.expect(error.startswith(message) and error.count("\n") == 1, name,
                              f"message {error!r}, not {message}...")
            wanted_output = new if target == "-" else b""
            checks.expect(result.stdout == wanted_output, name, f"standard output {result.stdout[:40]!r}...")
            left = snapshot(folder)
            checks.expect(left == expected, name, f"the folder holds {described(left)}, not {described(expected)}")


def check_japanese(command, checks):
    """Under ja_JP.UTF-8 the messages are the Japanese catalogue's
    (rokuyo.exe's in code page 932): a folder in the way, in the command's
    words (フォルダー, never the system's ディレクトリ), and under Wine also
    a socket."""
    rows = [("a folder", "cal.ics", lambda folder: os.mkdir(os.path.join(folder, "cal.ics")),
             "rokuyo: cal.ics に書き出せません（フォルダーです）。ファイル名を指定してください。\n")]
    if command.under_wine:
        def socket_file(folder):
            with socket.socket(socket.AF_UNIX) as listener:
                listener.bind(os.path.join(folder, "sock"))
        rows.append(("a socket", "sock", socket_file,
                     "rokuyo: sock に書き出せません（書き込めるファイルやデバイスではありません）。"
                     "書き込めるフォルダーのファイル名を指定してください。\n"))
    encoding = "cp932" if command.under_wine else "utf-8"
    with japanese_locale() as japanese:
        environment = {**os.environ, **japanese}
        for name, target, make, message in rows:
            with tempfile.TemporaryDirectory() as folder:
                make(folder)
                result = command.run(SHORT + ["-o", target], cwd=folder, env=environment)
                error = result.stderr.decode(encoding, errors="replace")
                checks.expect(result.status == 1 and error.startswith(message) and error.count("\n") == 1,
                              f"{name} in Japanese", f"status {result.status}, message {error!r}, not {message!r}...")


def check_owner(command, checks):
    """Natively, as root: a replaced file keeps its owner and group."""
    if os.geteuid() != 0:
        print("skipped: a file of another owner: only root may give one away")
        return
    new = command.run(SHORT).stdout
    with tempfile.TemporaryDirectory() as folder:
        old_file(folder, "cal.ics", 0o640)
        os.chown(os.path.join(folder, "cal.ics"), 65534, 65534)
        result = command.run(SHORT + ["-o", "cal.ics"], cwd=folder)
        status = os.stat(os.path.join(folder, "cal.ics"))
        checks.expect(result.status == 0 and (status.st_uid, status.st_gid) == (65534, 65534),
                      "a file of user and group 65534", f"status {result.status}, {result.error_text()!r}, owned by "
                      f"{status.st_uid}:{status.st_gid} afterwards")
        left = snapshot(folder)
        checks.expect(left == {"cal.ics": ("file", 0o640, new)}, "a file of another owner",
                      f"the folder holds {described(left)}")


NOBODY = 65534


def check_unlistable_folder(command, checks):
    """Natively: -o into a folder of mode 0333 (written into and entered,
    never listed or opened) by its owner, not root (root may open it): the
    file is made and replaced, status 0, no message, nothing beside it."""
    new = command.run(SHORT).stdout
    with tempfile.TemporaryDirectory() as top:
        # The program from a folder its user may enter; the test's own
        # folders above may be closed to other users.
        program = os.path.join(top, "rokuyo")
        shutil.copy(command.prefix[-1], program)
        os.chmod(top, 0o755)
        folder = os.path.join(top, "unlistable")
        os.mkdir(folder)
        as_user = []
        if os.geteuid() == 0:
            as_user = [require_program("setpriv", "util-linux"), f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
            os.chown(folder, NOBODY, NOBODY)
        os.chmod(folder, 0o333)
        for step in ("made", "replaced"):
            result = subprocess.run(as_user + [program] + SHORT + ["-o", "cal.ics"], cwd=folder,
                                    capture_output=True, check=False)
            checks.expect(result.returncode == 0 and result.stderr == b"", f"-o into a 0333 folder: {step}",
                          f"status {result.returncode}, {result.stderr.decode(errors='replace')!r}")
        os.chmod(folder, 0o755)
        left = snapshot(folder)
        checks.expect(left == {"cal.ics": ("file", NEW_FILE_MODE, new)}, "-o into a 0333 folder",
                      f"the folder holds {described(left)}")


def whole_range(years):
    return ["ics", "--from", f"{years[0]}-01-01", "--to", f"{years[1]}-12-31"]


def temporaries(folder):
    return [name for name in os.listdir(folder) if name != "cal.ics"]


def held_at_fsync(strace, command_line, folder, size):
    """The command run under strace with its fsync held until its
    temporary file, of `size` bytes, is seen whole beside cal.ics: the
    running strace and the temporary file's name (none if the time is up).
    A run that ends before the file was seen is run again with twice the
    hold, from the same old file."""
    old_mode = os.stat(os.path.join(folder, "cal.ics")).st_mode & 0o777
    hold = FIRST_FSYNC_HOLD_SECONDS
    while True:
        held = subprocess.Popen([strace, "-qq", "-o", os.devnull, "-e", "trace=fsync",
                                 "-e", f"inject=fsync:delay_enter={int(hold * 1_000_000)}", *command_line],
                                cwd=folder, stdin=subprocess.DEVNULL, stderr=subprocess.PIPE)
        while DEADLINE.left() > 1 and held.poll() is None:
            seen = temporaries(folder)
            if seen and os.path.getsize(os.path.join(folder, seen[0])) == size:
                return held, seen
            time.sleep(0.01)
        if held.poll() is None:
            return held, []
        held.communicate()
        old_file(folder, "cal.ics", old_mode)
        hold *= 2


def check_signals(command, years, strace, checks):
    """Natively: a signal while the whole range is written, with the
    temporary file whole beside the old one (its fsync held by strace),
    and at fixed moments of an ordinary run."""
    traced = subprocess.run([strace, "-qq", "-o", os.devnull, "true"], capture_output=True, text=True)
    if not checks.expect(traced.returncode == 0, "strace",
                         f"it cannot trace a program here (ptrace): {traced.stderr.strip()}"):
        return
    arguments = whole_range(years) + ["-o", "cal.ics"]
    new = command.run(whole_range(years)).stdout
    for signal_number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        name = signal.Signals(signal_number).name
        with tempfile.TemporaryDirectory() as folder:
            old_file(folder, "cal.ics", 0o600)
            held, seen = held_at_fsync(strace, command.prefix + arguments, folder, len(new))
            if not checks.expect(len(seen) == 1, name, "no whole temporary file beside cal.ics while its fsync is "
                                                       f"held (the folder holds {os.listdir(folder)})"):
                held.kill()
                held.wait()
                continue
            checks.expect(seen[0].startswith(".rokuyo-") and len(seen[0]) <= 16, name,
                          f"a temporary file named {seen[0]}")
            # To the command itself, strace's only child.
            with open(f"/proc/{held.pid}/task/{held.pid}/children") as children:
                os.kill(int(children.read().split()[0]), signal_number)
            _, errors = held.communicate(timeout=DEADLINE.left())
            checks.expect(held.returncode in (-signal_number, 128 + signal_number), name,
                          f"the command ended with {held.returncode}, not by the signal; {errors!r}")
            left = snapshot(folder)
            checks.expect(left == {"cal.ics": ("file", 0o600, OLD)}, name,
                          f"the folder holds {described(left)}, not the old cal.ics alone")

    # At fixed moments of an ordinary run, whatever it was doing then.
    for delay in (0.0, 0.002, 0.005, 0.01, 0.02, 0.04, 0.08):
        with tempfile.TemporaryDirectory() as folder:
            old_file(folder, "cal.ics", 0o600)
            running = subprocess.Popen(command.prefix + arguments, cwd=folder, stdin=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            time.sleep(delay)
            running.send_signal(signal.SIGTERM)
            running.wait(timeout=DEADLINE.left())
            left = snapshot(folder)
            checks.expect(left in ({"cal.ics": ("file", 0o600, OLD)}, {"cal.ics": ("file", 0o600, new)}),
                          f"SIGTERM after {delay} s",
                          f"the folder holds {described(left)}, not the old or new cal.ics alone")


def check_ctrl_c(command, years, checks):
    """Under Wine: SIGINT, which Wine hands to the program as Ctrl+C, at
    moments after the temporary file appears: the old or the new whole
    file, nothing beside it. (Wine runs the program's handler in a thread
    of its own, so which moment finds what varies; what is left must not.)"""
    arguments = whole_range(years) + ["-o", "cal.ics"]
    new = command.run(whole_range(years)).stdout
    kept = 0
    for delay in range(0, 24, 2):
        with tempfile.TemporaryDirectory() as folder:
            old_file(folder, "cal.ics")
            running = subprocess.Popen(command.prefix + arguments, cwd=folder, stdin=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            while not temporaries(folder) and running.poll() is None and DEADLINE.left() > 1:
                time.sleep(0.001)
            time.sleep(delay / 1000)
            running.send_signal(signal.SIGINT)
            running.wait(timeout=DEADLINE.left())
            left = snapshot(folder)
            kept += left == {"cal.ics": ("file", 0o644, OLD)}
            checks.expect(left in ({"cal.ics": ("file", 0o644, OLD)}, {"cal.ics": ("file", NEW_FILE_MODE, new)}),
                          f"Ctrl+C {delay} ms after the temporary file appeared",
                          f"the folder holds {described(left)}, not the old or new cal.ics alone")
    print(f"Ctrl+C at 12 moments of the write: the old file kept {kept} times, the new one written {12 - kept}")


def check_writers(command, checks):
    """Sixteen writers of one file at once, each of another ten years (files
    large enough that their replaces meet)."""
    ranges = [["ics", "--from", f"2000-01-{day:02}", "--to", "2009-12-31"] for day in range(1, 17)]
    wholes = {command.run(arguments).stdout for arguments in ranges}
    in_use = "rokuyo: cannot replace cal.ics: it is in use by another program; close it in that program and try again\n"
    with tempfile.TemporaryDirectory() as folder:
        old_file(folder, "cal.ics")
        outcomes = [None] * len(ranges)

        def write(at):
            outcomes[at] = command.run(ranges[at] + ["-o", "cal.ics"], cwd=folder)

        writers = [threading.Thread(target=write, args=(at,)) for at in range(len(ranges))]
        for writer in writers:
            writer.start()
        for writer in writers:
            writer.join()
        for at, result in enumerate(outcomes):
            checks.expect((result.status, result.error_text()) in ((0, ""), (1, in_use)),
                          f"writer {at + 1} of {len(ranges)}", f"status {result.status}, {result.error_text()!r}")
        left = snapshot(folder)
        checks.expect(set(left) == {"cal.ics"} and left["cal.ics"][2] in wholes, f"after {len(ranges)} writers",
                      f"the folder holds {described(left)}, not one writer's whole cal.ics")
        print(f"{len(ranges)} writers at once: {sum(r.status == 0 for r in outcomes)} wrote the file")


def check_held_open(command, wine_run, hold_file, checks):
    """A file that another program holds open (without sharing it): the
    replace waits for it for a while, then names the file as in use."""
    in_use = "rokuyo: cannot replace cal.ics: it is in use by another program; close it in that program and try again\n"
    # Held for longer than any wait (and let go once the command is done),
    # or for a moment, well within the command's 2 s of patience even on a
    # busy machine.
    for hold_seconds, outcome in ((120, "in use"), (0.3, "written")):
        with tempfile.TemporaryDirectory() as folder:
            old_file(folder, "cal.ics")
            holder = subprocess.Popen([wine_run, hold_file, "cal.ics", str(int(hold_seconds * 1000))], cwd=folder,
                                      stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            ready = holder.stdout.readline()
            if not checks.expect(ready.rstrip() == b"held", "hold-file.exe", f"it did not hold cal.ics: {ready!r}"):
                holder.kill()
                holder.wait()
                continue
            started = time.monotonic()
            result = command.run(SHORT + ["-o", "cal.ics"], cwd=folder)
            took = time.monotonic() - started
            if outcome == "in use":
                holder.kill()
            holder.wait(timeout=DEADLINE.left())
            holder.stdout.close()
            left = snapshot(folder)
            if outcome == "in use":
                checks.expect(result.status == 1 and result.error_text() == in_use and took >= 2,
                              f"held for {hold_seconds} s",
                              f"status {result.status} after {took:.1f} s, {result.error_text()!r}")
                checks.expect(left == {"cal.ics": ("file", 0o644, OLD)}, f"held for {hold_seconds} s",
                              f"the folder holds {described(left)}")
            else:
                written = {"cal.ics": ("file", NEW_FILE_MODE, command.run(SHORT).stdout)}
                checks.expect(result.status == 0 and left == written, f"held for {hold_seconds} s",
                              f"status {result.status}, {result.error_text()!r}, the folder holds {described(left)}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--years", type=int, nargs=2, required=True)
    parser.add_argument("--wine")
    parser.add_argument("--hold-file")
    parser.add_argument("program")
    options = parser.parse_args()
    os.umask(UMASK)
    command = Command(options.program, options.wine)
    strace = None if command.under_wine else require_program("strace", "strace")
    checks = Checks("-o FILE")
    if command.under_wine:
        os.environ["LC_ALL"] = "C.UTF-8"
    check_targets(command, checks)
    check_japanese(command, checks)
    if command.under_wine:
        check_ctrl_c(command, options.years, checks)
    else:
        check_owner(command, checks)
        check_unlistable_folder(command, checks)
        check_signals(command, options.years, strace, checks)
    check_writers(command, checks)
    if command.under_wine:
        check_held_open(command, os.path.abspath(options.wine), os.path.abspath(options.hold_file), checks)
    return checks.done()


if __name__ == "__main__":
    sys.exit(main())
