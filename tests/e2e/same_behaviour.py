#!/usr/bin/env python3
"""Show that two engine builds behave the same on the same content.

Runs duskfold-sim seeded from every state (0-9) under a few input scripts, and saves PNG frames of
the loading screen and of each level, then compares the runs of two builds byte for byte. Both
builds read one snapshot of a content folder, so content changed meanwhile by others does not
count as a difference: only the engine does.

  same_behaviour.py record SIM OUT [--content DIR]    runs one build into OUT
  same_behaviour.py compare DIR_A DIR_B                  compares two recordings
  same_behaviour.py check REV SIM [--content DIR]      builds REV's duskfold-sim (cached under
                                                        $TMPDIR/duskfold-same/REV), records it
                                                        and SIM on one content snapshot, compares

Exit status: 0 identical, 1 different, 2 usage or build failure. Lines matching a pattern in
IGNORED (messages a newer build may add) are dropped from stdout before comparing.
"""
import argparse
import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
PASSES = 900
SEED = 7
STATES = range(10)
LEVELS = range(1, 6)
PNG_PASSES = (2, 300, 700)
# Messages a newer build may print that an older one did not; none so far.
IGNORED = []

SCRIPTS = {
    "idle": "",
    # Fire held, strafing, a mini wormhole, a bomb, a crossing and back, then the pause menu.
    "fight": """5 key DIK_SPACE down
5 key DIK_A down
60 key DIK_A up
60 key DIK_W down
90 key DIK_W up
90 key DIK_D down
200 key DIK_D up
220 key DIK_M down
226 key DIK_M up
300 key DIK_SLASH down
301 key DIK_SLASH up
360 key DIK_X down
361 key DIK_X up
420 key DIK_M down
520 key DIK_M up
600 key DIK_ESCAPE down
601 key DIK_ESCAPE up
640 key DIK_DOWN down
641 key DIK_DOWN up
660 key DIK_RETURN down
661 key DIK_RETURN up
700 key DIK_ESCAPE down
701 key DIK_ESCAPE up
""",
    # The mouse over the menus, clicks, focus lost and regained, screens skipped.
    "menus": """3 mouse 400 300
10 button 0 down
11 button 0 up
40 key DIK_RETURN down
41 key DIK_RETURN up
80 mouse 134 300
90 button 0 down
91 button 0 up
150 focus lost
200 focus gained
240 key DIK_ESCAPE down
241 key DIK_ESCAPE up
260 mouse 134 360
270 button 0 down
271 button 0 up
330 key DIK_SPACE down
331 key DIK_SPACE up
400 mouse 420 330
410 button 0 down
411 button 0 up
500 key DIK_ESCAPE down
501 key DIK_ESCAPE up
520 key DIK_UP down
521 key DIK_UP up
540 key DIK_RETURN down
541 key DIK_RETURN up
""",
    # A controller: stick, triggers, face buttons, start and the shoulder buttons.
    "pad": """2 pad connect
10 stick 20000 -8000
10 trigger 0 255
80 stick -30000 12000
140 stick 0 0
150 pad Y down
151 pad Y up
200 pad X down
280 pad X up
330 pad START down
331 pad START up
350 pad DOWN down
351 pad DOWN up
370 pad A down
371 pad A up
420 pad START down
421 pad START up
440 pad A down
441 pad A up
500 pad RB down
501 pad RB up
560 pad LB down
561 pad LB up
700 pad disconnect
""",
}


def run(sim, content, out, name, args):
    """One simulator run: its trace and PNGs in OUT, its stdout and status beside them."""
    result = subprocess.run([sim, "--content", content] + args, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, timeout=600)
    text = result.stdout.decode("utf-8", "replace") + "\n--- stderr\n" + result.stderr.decode(
        "utf-8", "replace")
    lines = [l for l in text.split("\n") if not any(re.search(p, l) for p in IGNORED)]
    with open(os.path.join(out, name + ".out"), "w") as f:
        f.write("\n".join(lines) + "\nstatus %d\n" % result.returncode)


def record(sim, content, out):
    os.makedirs(out, exist_ok=True)
    sim = os.path.abspath(sim)
    for script, text in SCRIPTS.items():
        path = os.path.join(out, script + ".input")
        with open(path, "w") as f:
            f.write(text)
        for state in STATES:
            name = "s%d-%s" % (state, script)
            args = ["--passes", str(PASSES), "--seed", str(SEED), "--state", str(state),
                    "--trace", os.path.join(out, name + ".jsonl")]
            if text:
                args += ["--input", path]
            run(sim, content, out, name, args)
    # The intro start (no --state) with the loading screen's frame, and frames of each level.
    run(sim, content, out, "intro", ["--passes", "400", "--seed", str(SEED), "--trace",
                                     os.path.join(out, "intro.jsonl"), "--png",
                                     "0:" + os.path.join(out, "loading.png"), "--png",
                                     "200:" + os.path.join(out, "intro200.png")])
    for level in LEVELS:
        name = "level%d" % level
        args = ["--passes", str(max(PNG_PASSES)), "--seed", str(SEED), "--state", str(level),
                "--input", os.path.join(out, "fight.input")]
        for p in PNG_PASSES:
            args += ["--png", "%d:%s" % (p, os.path.join(out, "%s-%d.png" % (name, p)))]
        run(sim, content, out, name + "-png", args)
    print("recorded %d files in %s" % (len(os.listdir(out)), out))


def compare(a, b):
    names = sorted(set(os.listdir(a)) | set(os.listdir(b)))
    same, different = 0, []
    for n in names:
        pa, pb = os.path.join(a, n), os.path.join(b, n)
        if os.path.exists(pa) and os.path.exists(pb) and filecmp.cmp(pa, pb, shallow=False):
            same += 1
        else:
            different.append(n)
    for n in different:
        print("different: %s" % n)
    pngs = len([n for n in names if n.endswith(".png")])
    traces = len([n for n in names if n.endswith(".jsonl")])
    print("same_behaviour: %d identical, %d different (%d traces, %d PNGs)" %
          (same, len(different), traces, pngs))
    return 0 if not different else 1


def build(rev):
    """duskfold-sim of REV, built once in a cached worktree-free export."""
    sha = subprocess.check_output(["git", "-C", REPO, "rev-parse", "--short=12", rev],
                                  text=True).strip()
    root = os.path.join(tempfile.gettempdir(), "duskfold-same", sha)
    sim = os.path.join(root, "build", "duskfold-sim")
    if os.path.exists(sim):
        return sim
    src = os.path.join(root, "src")
    os.makedirs(src, exist_ok=True)
    archive = subprocess.Popen(["git", "-C", REPO, "archive", sha], stdout=subprocess.PIPE)
    subprocess.check_call(["tar", "-x", "-C", src], stdin=archive.stdout)
    archive.wait()
    subprocess.check_call(["cmake", "-S", src, "-B", os.path.join(root, "build"),
                           "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DDUSKFOLD_TESTS=OFF",
                           "-DDUSKFOLD_BENCHMARKS=OFF"], stdout=subprocess.DEVNULL)
    subprocess.check_call(["cmake", "--build", os.path.join(root, "build"), "-j4", "--target",
                           "duskfold-sim"], stdout=subprocess.DEVNULL)
    return sim


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    r = sub.add_parser("record")
    r.add_argument("sim")
    r.add_argument("out")
    r.add_argument("--content", default=os.path.join(REPO, "content"))
    c = sub.add_parser("compare")
    c.add_argument("a")
    c.add_argument("b")
    k = sub.add_parser("check")
    k.add_argument("rev")
    k.add_argument("sim")
    k.add_argument("--content", default=os.path.join(REPO, "content"))
    k.add_argument("--keep", action="store_true", help="keep the recordings")
    args = parser.parse_args()

    if args.command == "compare":
        return compare(args.a, args.b)
    work = tempfile.mkdtemp(prefix="duskfold-same-")
    try:
        # One snapshot of the content for both builds.
        content = os.path.join(work, "content")
        shutil.copytree(os.path.realpath(args.content), content)
        if args.command == "record":
            record(args.sim, content, os.path.abspath(args.out))
            return 0
        try:
            reference = build(args.rev)
        except subprocess.CalledProcessError as e:
            print("same_behaviour: cannot build %s: %s" % (args.rev, e), file=sys.stderr)
            return 2
        record(reference, content, os.path.join(work, "before"))
        record(args.sim, content, os.path.join(work, "after"))
        status = compare(os.path.join(work, "before"), os.path.join(work, "after"))
        if args.keep:
            print("recordings kept in %s" % work)
        return status
    finally:
        if not getattr(args, "keep", False):
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
