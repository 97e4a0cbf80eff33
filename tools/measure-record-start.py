#!/usr/bin/env python3
"""tools/measure-record-start.py OLD_BUILD [NEW_BUILD]: what a start does with
whatever lies under the saved-input file's name, two builds side by side.

For each case, velmora is started through `drive` (offscreen) in a fresh
folder holding that thing as LOM_V.DTA, with a script that dumps the window
and closes it. Reported per build: the time from process start to the
window's first dump line (or "no window" when none came within the limit,
after which the program is killed), its peak memory (VmHWM), the message
boxes it showed, and whether the file afterwards is the one that was there.

The cases: a plain record; a named pipe; a link to /dev/zero; a sparse
1 GiB file of NULs; a record with a 100 MB title; and, when run as root, a
colleague's record (mode 0600, root's) in a folder every user may write,
read by the user nobody. Then the minus and the point that the input
method commits (mestra Fb+ "−０．５", quorvel m2 "。３", Fb+ "ー。５" and I
"１え３"), through 計算; and velmora's header line before 終了 and after the
next start, with a title typed with the input method's minus.

Then each record that cannot be read (a colleague's 0600 record and one's
own record of mode 000, both read by nobody when run as root; a socket; a
loop of links) under another user's 終了 after typing Q: whether the file is
kept, its owner, mode and bytes, whether a lock file appeared, and the
box; the loop of links under each of the six programs' file names; and, on
Xvfb with openbox (when installed), where each program's box of that start
comes up: its centre less the main window's centre, and its title.
Build both first: tools/build.sh drive velmora drasin quorvel mestra
palwick soberin (and the same at the old commit)."""
import os
import pwd
import select
import shutil
import socket
import stat
import subprocess
import sys
import tempfile
import time

LIMIT_S = 15.0
RECORD = (" .06          200           .3            .016          .3            .1            .07           "
          "題\r\n").encode("cp932")


def drive_path(build):
    return os.path.join(os.path.abspath(build), "drive")


def peak_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def run(build, folder, program, script, as_nobody=False):
    """Returns (ms to the first line or None, peak MiB, message boxes, lines)."""
    with open(os.path.join(folder, "script.txt"), "w", encoding="utf-8") as f:
        f.write(script)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=folder)
    command = [drive_path(build), program, "script.txt"]
    if as_nobody:
        nobody = pwd.getpwnam("nobody")
        os.chmod(folder, 0o777)
        command = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups"] + command
    start = time.perf_counter()
    child = subprocess.Popen(command, cwd=folder, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    first_ms, peak, out = None, 0, b""
    while time.perf_counter() - start < LIMIT_S:
        peak = max(peak, peak_kib(child.pid))
        ready, _, _ = select.select([child.stdout], [], [], 0.05)
        if ready:
            chunk = os.read(child.stdout.fileno(), 65536)
            if first_ms is None and chunk:
                first_ms = (time.perf_counter() - start) * 1000.0
            out += chunk
            if not chunk:
                break
    if child.poll() is None:
        peak = max(peak, peak_kib(child.pid))
        child.kill()
    child.wait()
    lines = out.decode("utf-8", "replace").splitlines()
    boxes = [l[len("msgbox "):] for l in lines if l.startswith("msgbox ")]
    return first_ms, peak / 1024.0, boxes, lines


def place(case, folder):
    path = os.path.join(folder, "LOM_V.DTA")
    if case == "plain record":
        open(path, "wb").write(RECORD)
    elif case == "named pipe":
        os.mkfifo(path)
    elif case == "link to /dev/zero":
        os.symlink("/dev/zero", path)
    elif case == "1 GiB of NULs":
        with open(path, "wb") as f:
            f.truncate(1 << 30)
    elif case == "100 MB title":
        with open(path, "wb") as f:
            f.write(RECORD[:98])
            f.write(b"x" * (100 * 1000 * 1000))
            f.write(b"\r\n")
    elif case == "colleague's 0600 record":
        open(path, "wb").write(RECORD)
        os.chmod(path, 0o600)
    return path


def describe(path, before):
    try:
        st = os.lstat(path)
    except OSError:
        return "gone"
    kind = "file" if stat.S_ISREG(st.st_mode) else "no plain file"
    if before is not None and kind == "file" and st.st_size < 1 << 20:
        return "kept" if open(path, "rb").read() == before else "replaced"
    return kind


def record_cases(builds):
    cases = ["plain record", "named pipe", "link to /dev/zero", "1 GiB of NULs", "100 MB title"]
    if os.geteuid() == 0:
        cases.append("colleague's 0600 record")
    for case in cases:
        print(f"\n{case}")
        for name, build in builds:
            with tempfile.TemporaryDirectory() as folder:
                path = place(case, folder)
                before = RECORD if case in ("plain record", "colleague's 0600 record") else None
                ms, mib, boxes, _ = run(build, folder, "velmora", "dump\nclose\n",
                                        as_nobody=case.startswith("colleague"))
                shown = f"{ms:8.0f} ms" if ms is not None else f"no window in {LIMIT_S:.0f} s"
                print(f"  {name:4} window {shown:>16}  peak {mib:7.1f} MiB  file {describe(path, before):13}"
                      f"  boxes {boxes if boxes else 'none'}")


def typed_cases(builds):
    cases = [("mestra", "type EDIT14 −０．５\nmenu CALC\ndump\nclose\n", "TEXT29", "Fb+ −０．５"),
             ("quorvel", "type EDIT12 。３\nmenu CALC\ndump\nclose\n", "TEXT27", "m2 。３"),
             ("quorvel", "type EDIT14 ー。５\nmenu CALC\ndump\nclose\n", "TEXT29", "Fb+ ー。５"),
             ("quorvel", "type EDIT2 １え３\nmenu CALC\ndump\nclose\n", "TEXT17", "I １え３")]
    for program, script, label, what in cases:
        print(f"\n{program} {what}")
        for name, build in builds:
            with tempfile.TemporaryDirectory() as folder:
                _, _, boxes, lines = run(build, folder, program, script)
                used = next((l.split("=", 1)[1] for l in lines if l.startswith(label + "=")), "?")
                print(f"  {name:4} used {used:>7}  boxes {boxes if boxes else 'none'}")


def header_line(folder, pdf):
    text = subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-layout", os.path.join(folder, pdf), "-"],
                          capture_output=True, text=True).stdout
    return next((l.strip() for l in text.splitlines() if l.strip()), "?")


def header_cases(builds):
    # velmora's header before 終了 and after the next start, the title typed
    # with the input method's minus and a double bar.
    print("\nvelmora header of 県道−７号線‖, before and after a restart")
    first = "type EDIT7 県道−７号線‖\ncheck CHECK1 1\nmenu CALC\nprint-to a.pdf\nmenu J_YOYU_ARI\nend\n"
    again = "check CHECK1 1\nmenu CALC\nprint-to b.pdf\nmenu J_YOYU_ARI\nclose\n"
    for name, build in builds:
        with tempfile.TemporaryDirectory() as folder:
            run(build, folder, "velmora", first)
            run(build, folder, "velmora", again)
            print(f"  {name:4} before {header_line(folder, 'a.pdf')}   after {header_line(folder, 'b.pdf')}")


PROGRAMS = [("velmora", "LOM_V.DTA", "Kelbrin(台形断面)"), ("drasin", "LOM_U.DTA", "Kelbrin(矩形断面)"),
            ("quorvel", "LOM_FV.DTA", "Morvath(台形断面)"), ("mestra", "LOM_FU.DTA", "Morvath(矩形断面)"),
            ("palwick", "LOM_O.DTA", "Kelbrin(管渠断面)"), ("soberin", "LOM_O_RYU.DTA", "Pravoth(管渠断面)")]


def place_unreadable(case, folder, name):
    path = os.path.join(folder, name)
    if case in ("colleague's 0600 record", "own record, mode 000"):
        open(path, "wb").write(RECORD)
        if case.startswith("own"):
            if os.geteuid() == 0:
                nobody = pwd.getpwnam("nobody")
                os.chown(path, nobody.pw_uid, nobody.pw_gid)
            os.chmod(path, 0)
        else:
            os.chmod(path, 0o600)
    elif case == "socket":
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.bind(path)
        s.close()
    elif case == "loop of links":
        os.symlink(name, path)
    return path


def file_facts(path):
    """Kind, owner, mode and size (or link target) of what stands at path."""
    st = os.lstat(path)
    owner = pwd.getpwuid(st.st_uid).pw_name
    if stat.S_ISLNK(st.st_mode):
        return f"link to {os.readlink(path)}, {owner}"
    if stat.S_ISSOCK(st.st_mode):
        return f"socket, {owner}"
    return f"{st.st_size} bytes, {owner}, {stat.S_IMODE(st.st_mode):04o}"


def file_bytes(path):
    try:
        return open(path, "rb").read() if stat.S_ISREG(os.lstat(path).st_mode) else None
    except OSError:
        return None


def kept_cases(builds):
    """Another user's 終了 after a start that could not read the record."""
    cases = ["socket", "loop of links"]
    if os.geteuid() == 0:
        cases = ["colleague's 0600 record", "own record, mode 000"] + cases
    for case in cases:
        print(f"\n終了 over: {case}")
        for name, build in builds:
            with tempfile.TemporaryDirectory() as folder:
                path = place_unreadable(case, folder, "LOM_V.DTA")
                before_facts, before_bytes = file_facts(path), file_bytes(path)
                _, _, boxes, _ = run(build, folder, "velmora", "type EDIT1 0.5\nend\n",
                                     as_nobody=os.geteuid() == 0)
                after_facts, after_bytes = file_facts(path), file_bytes(path)
                kept = "kept" if (after_facts, after_bytes) == (before_facts, before_bytes) else "REPLACED"
                lock = "lock made" if os.path.exists(path + ".lock") else "no lock"
                print(f"  {name:4} {kept:8} {before_facts} -> {after_facts}; {lock}")
                for box in boxes:
                    print(f"       box {box}")


def six_programs(builds):
    print("\n終了 over a loop of links, each program")
    for program, file, _ in PROGRAMS:
        for name, build in builds:
            with tempfile.TemporaryDirectory() as folder:
                path = place_unreadable("loop of links", folder, file)
                _, _, boxes, _ = run(build, folder, program, "end\n")
                kept = "kept" if os.path.islink(path) and os.readlink(path) == file else "REPLACED"
                titles = [b.split(":", 1)[0] for b in boxes]
                print(f"  {program:8} {name:4} {kept:8} boxes {titles}")


def window_geometry(display, window):
    """(x, y, width, height) of a window's inside on the screen, from xwininfo."""
    out = subprocess.run(["xwininfo", "-display", display, "-id", window], capture_output=True, text=True).stdout
    values = {}
    for line in out.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def window_title(display, window):
    return subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True,
                          env=dict(os.environ, DISPLAY=display)).stdout.strip()


def box_on_screen(build, display, program, file, caption):
    """Where the start's box comes up: (title, box centre less window centre) or None."""
    with tempfile.TemporaryDirectory() as folder:
        place_unreadable("loop of links", folder, file)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=folder, HOME=folder,
                   QT_IM_MODULE="", XMODIFIERS="")
        child = subprocess.Popen([os.path.join(os.path.abspath(build), program)], cwd=folder, env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        found = None
        try:
            start = time.perf_counter()
            while time.perf_counter() - start < LIMIT_S and found is None:
                time.sleep(0.1)
                listed = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(child.pid)],
                                        capture_output=True, text=True, env=env).stdout.split()
                titled = {window_title(display, w): w for w in listed}
                boxes = [t for t in titled if t and t != caption]
                if caption in titled and boxes:
                    time.sleep(0.3)  # let the window manager finish placing it
                    wx, wy, ww, wh = window_geometry(display, titled[caption])
                    bx, by, bw, bh = window_geometry(display, titled[boxes[0]])
                    found = (boxes[0], (bx + bw // 2) - (wx + ww // 2), (by + bh // 2) - (wy + wh // 2),
                             (bx, by), (wx, wy))
        finally:
            child.kill()
            child.wait()
        return found


def box_positions(builds):
    if not all(shutil.which(t) for t in ("Xvfb", "openbox", "xdotool", "xwininfo")):
        print("\n(no Xvfb, openbox, xdotool or xwininfo: the box's place is not measured)")
        return
    read_end, write_end = os.pipe()
    home = tempfile.mkdtemp()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    display = ":" + os.read(read_end, 16).decode().strip()
    os.close(read_end)
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=display, HOME=home),
                          stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.0)
        print("\nthe start's box on Xvfb + openbox (1600x1200): its centre less the main window's, its title")
        for program, file, caption in PROGRAMS:
            for name, build in builds:
                found = box_on_screen(build, display, program, file, caption)
                if found is None:
                    print(f"  {program:8} {name:4} no box")
                    continue
                title, dx, dy, box_at, window_at = found
                print(f"  {program:8} {name:4} centre off by ({dx:+4d},{dy:+4d})  box at {box_at}, "
                      f"window at {window_at}  title {title}")
    finally:
        wm.kill()
        xvfb.kill()
        wm.wait()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    builds = [("old", sys.argv[1]), ("new", sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "build"))]
    record_cases(builds)
    typed_cases(builds)
    header_cases(builds)
    kept_cases(builds)
    six_programs(builds)
    box_positions(builds)


main()
