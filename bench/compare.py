#!/usr/bin/env python3
"""The performance figures of two builds side by side, measured in one run, medians.

    bench/compare.py BEFORE_BUILD AFTER_BUILD

Each build is a CMake build directory (with Google Benchmark found). The window's figures
need Xvfb (xvfb-run); without it they are left out. Runs take turns between the builds so
that the machine's load falls on both alike.
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TOOLS = ["customizer", "tileedit", "lineedit", "listedit", "converter", "pc98vdemo"]
TURNS = 5
CROWD = 20000  # the other entries beside the crowded set
SETS = ("ordinary", "large", "crowded")


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def child_cpu_ms(cmd, cwd=None, env=None):
    """Wall and CPU milliseconds of one whole process."""
    before = os.times()
    start = time.perf_counter()
    subprocess.run(cmd, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = (time.perf_counter() - start) * 1e3
    after = os.times()
    cpu = (after.children_user - before.children_user +
           after.children_system - before.children_system) * 1e3
    return wall, cpu


def bench_medians(binary, filt):
    """Google Benchmark's medians (process CPU time, ms) by benchmark name."""
    out = run([binary, "--benchmark_filter=" + filt, "--benchmark_repetitions=%d" % TURNS,
               "--benchmark_report_aggregates_only=true"]).stdout
    units = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    found = {}
    for line in out.splitlines():
        m = re.match(r"(\S+)/process_time_median\s+\S+ \S+\s+([\d.]+) (\w+)", line)
        if m:
            found[m.group(1)] = float(m.group(2)) * units[m.group(3)]
    return found


def startup(build, window):
    """Median CPU ms, wall ms and peak MiB of each tool started to its first input wait."""
    args = [os.path.join(build, "bin", "startup_bench")]
    if window:
        args = ["xvfb-run", "-a"] + args + ["--window"]
    args += [os.path.join(build, "bin", t) for t in TOOLS]
    rows = {}
    for line in run(args).stdout.splitlines()[1:]:
        f = line.split()
        if len(f) == 5:
            rows[os.path.basename(f[0])] = (float(f[1]), float(f[2]), float(f[3]), int(f[4]))
    return rows


def idle(build, seconds=5):
    out = run(["xvfb-run", "-a", os.path.join(build, "bin", "pc98_window_idle_bench"),
               str(seconds)]).stdout
    m = re.search(r"([\d.]+)% of one core", out)
    return float(m.group(1)) if m else float("nan")


def convert_vs_cp(build, sets):
    """Median wall ms of the converter's whole process and of cp, per set."""
    env = dict(os.environ, PC98_VIDEO="none")
    result = {}
    for name in SETS:
        d = os.path.join(sets, name)
        conv, cp = [], []
        for _ in range(21):
            conv.append(child_cpu_ms([os.path.join(build, "bin", "converter"), "DATA", "OUT"],
                                     cwd=d, env=env)[0])
            cp.append(child_cpu_ms(["cp", "DATA.KVE", "DATA.KVT", "DATA.KVG", "copy"], cwd=d)[0])
        result[name] = (statistics.median(conv), statistics.median(cp))
    return result


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    builds = [os.path.abspath(b) for b in sys.argv[1:]]
    have_x = shutil.which("xvfb-run") is not None
    figures = {b: {} for b in builds}
    sets = tempfile.mkdtemp(prefix="compare.")
    try:
        run([os.path.join(builds[1], "bin", "converter_bench"), "--write-sets", sets])
        # The ordinary set once more, among many other files.
        crowded = os.path.join(sets, "crowded")
        shutil.copytree(os.path.join(sets, "ordinary"), crowded)
        for i in range(CROWD):
            open(os.path.join(crowded, "f%d.dat" % i), "w").close()
        for name in SETS:
            os.makedirs(os.path.join(sets, name, "copy"))
        for turn in range(TURNS):
            for b in builds:
                f = figures[b]
                if have_x:
                    f.setdefault("idle", []).append(idle(b))
                if turn > 0:
                    continue  # the rest take their own medians
                f["start"] = startup(b, False)
                if have_x:
                    f["window"] = startup(b, True)
                f["files"] = bench_medians(os.path.join(b, "bin", "files_bench"), ".")
                f["convert"] = bench_medians(os.path.join(b, "bin", "converter_bench"), ".")
                f["cp"] = convert_vs_cp(b, sets)
    finally:
        shutil.rmtree(sets)

    def row(label, values, target):
        print("| %s | %s | %s | %s |" % (label, values[0], values[1], target))

    print("| figure | before | after | target |")
    print("| --- | --- | --- | --- |")
    if have_x:
        row("idle in a window, % of a core",
            ["%.2f" % statistics.median(figures[b]["idle"]) for b in builds], "< 0.5")
    for t in TOOLS:
        row("headless start, CPU ms: " + t,
            ["%.2f" % figures[b]["start"].get(t, (float("nan"),))[0] for b in builds], "< 10")
    if have_x:
        for t in TOOLS:
            row("window start, wall ms / CPU ms / peak MiB: " + t,
                ["%.0f / %.0f / %.1f" % (figures[b]["window"][t][1], figures[b]["window"][t][0],
                                         figures[b]["window"][t][2])
                 if t in figures[b]["window"] else "-" for b in builds], "< 150 / < 40")
    for b in builds:
        s = figures[b]["files"]
        figures[b]["save"] = s.get("BM_Save/20000", 0) / max(s.get("BM_Save/0", 1), 1e-9)
    row("save, 20,000 entries / empty (CPU)",
        ["%.2fx (%.3f / %.3f ms)" % (figures[b]["save"], figures[b]["files"].get("BM_Save/20000", 0),
                                      figures[b]["files"].get("BM_Save/0", 0)) for b in builds],
        "<= 1.3x")
    def extra(f, name):
        return f.get(name + "/20000", 0) - f.get(name + "/0", 0)

    row("new file's save, 20,000 entries less empty, in readings of the directory",
        ["%.2f (%.3f / %.3f ms)" % (extra(figures[b]["files"], "BM_SaveNew") /
                                    max(extra(figures[b]["files"], "BM_MissingName"), 1e-9),
                                    extra(figures[b]["files"], "BM_SaveNew"),
                                    extra(figures[b]["files"], "BM_MissingName"))
         for b in builds], "<= 1")
    row("browser listing, 20,000 entries, CPU ms",
        ["%.1f" % figures[b]["files"].get("BM_BrowserListing/20000", 0) for b in builds], "< 30")
    labels = {"ordinary": "largest ordinary set", "large": "1 MiB cell set",
              "crowded": "ordinary set among 20,000 files"}
    for name in SETS:
        row("converter / cp, whole processes, wall ms: " + labels[name],
            ["%.2fx (%.1f / %.1f)" % (figures[b]["cp"][name][0] / figures[b]["cp"][name][1],
                                      *figures[b]["cp"][name]) for b in builds], "<= 2x")
    for name, cells in (("ordinary", "2000"), ("large", "131072")):
        label = labels[name]
        row("converter in the process, CPU ms: " + label,
            ["%.2f (copy %.2f)" % (figures[b]["convert"].get("BM_Convert/" + cells, 0),
                                   figures[b]["convert"].get("BM_PlainCopy/" + cells, 0))
             for b in builds], "")


if __name__ == "__main__":
    main()
