#!/usr/bin/env python3
"""Prints the benchmark medians beside their targets.

Usage: bench_summary.py RESULTS_DIR BENCH_DIR
RESULTS_DIR holds one Google Benchmark JSON file per program (<program>.json); BENCH_DIR is
where the programs are built, so that a program that is not there shows as "not built".
"""
import json
import os
import re
import sys

US = 1e3
MS = 1e6

# (program, benchmark name pattern, what it measures, limit in ns)
TIMES = [
    ("bench_optics", r"BM_TraceRays$", "one trace", 100),
    ("bench_optics", r"BM_SolveFailing", "failing search (model)", 100 * US),
    ("bench_lab", r"BM_ZoomStepCore", "zoom step (core, no drawing)", 50 * US),
    ("bench_lab", r"BM_StartDecision", "Start decision (core)", 10 * US),
    ("bench_canvas", r"BM_Canvas$", "drag-step drawing (canvas)", 20 * US),
    ("bench_drawing", r"BM_DragStep/ratio:1$", "drag-step drawing", 20 * US),
    ("bench_mainwindow", r"BM_DragStep$", "drag step (window)", 50 * US),
    ("bench_mainwindow", r"BM_Enter", "page entry", 2 * MS),
    ("bench_experiment", r"(?i)zoom.*step|step.*zoom", "zoom step", 16 * MS),
    ("bench_experiment", r"(?i)fail", "failing search with repaints", 300 * MS),
    # The page's refit to a window of a new size, from its resize event to the end of the frame
    # that shows the new zoom: within two frames on this machine. A new CSS zoom alone costs
    # the browser about a frame to lay out and paint a 1920 x 1080 page (measured: 12 to 26 ms
    # with the pictures left as they were), and drawing the five pictures afresh at the new
    # ratio about another (8 to 16 ms). On a CPU throttled 4x and 6x (DevTools' emulation of a
    # school laptop or a phone) the same work takes four and six times as long.
    ("bench_web", r"WEB_Refit/cpu:1$", "refit after a window resize (page)", 2 * 16.7 * MS),
    ("bench_web", r"WEB_Refit/cpu:4$", "refit after a window resize, CPU 4x slower (page)", 4 * 2 * 16.7 * MS),
    ("bench_web", r"WEB_Refit/cpu:6$", "refit after a window resize, CPU 6x slower (page)", 6 * 2 * 16.7 * MS),
]

# (program, numerator pattern, denominator pattern, what it compares, lowest ratio or None,
#  highest ratio or None)
RATIOS = [
    ("bench_drawing", r"BM_FreshScene/ratio:1$", r"BM_DragStep/ratio:1$",
     "fresh scene / drag step", 10, None),
    ("bench_drawing", r"BM_FreshScene/ratio:2$", r"BM_DragStep/ratio:2$",
     "fresh scene / drag step at ratio 2", 10, None),
    ("bench_drawing", r"BM_DragStep/ratio:2$", r"BM_DragStep/ratio:1$",
     "drag step at ratio 2 / ratio 1", None, 2.5),
    ("bench_drawing", r"BM_DragStepQPainter$", r"BM_DragStep/ratio:1$",
     "QPainter step / drag step", None, None),
    ("bench_canvas", r"BM_QPainter$", r"BM_Canvas$", "QPainter / canvas", None, None),
]

# Ratios across programs: the browser edition (bench_web, written by the benchmark page that
# Playwright runs) held to the desktop's and the native figures, and the desktop's drag step
# on a 200 % screen (bench_mainwindow_ratio2).
# (numerator program, pattern, denominator program, pattern, what it compares, highest ratio
#  or None)
CROSS_RATIOS = [
    ("bench_web", r"WEB_DragStep/ratio:2$", "bench_mainwindow_ratio2", r"BM_DragStep$",
     "page drag step / desktop drag step, ratio 2", 3),
    # Shown beside it, the two parts of the page's step that no page can leave out, each
    # against the desktop's whole step: the module drawing the pictures in WebAssembly (no
    # event, nothing written to the page), and the copy of the changed pixels to the canvases.
    ("bench_web", r"WEB_DragDraw/ratio:2$", "bench_mainwindow_ratio2", r"BM_DragStep$",
     "page's drawing alone (WebAssembly) / desktop drag step, ratio 2", None),
    ("bench_web", r"WEB_DragCopy/ratio:2$", "bench_mainwindow_ratio2", r"BM_DragStep$",
     "page's copy of the changed pixels alone / desktop drag step, ratio 2", None),
    ("bench_web", r"WEB_TraceRays$", "bench_optics", r"BM_TraceRays$",
     "trace in WebAssembly / native trace", 3),
    # The page's start-up (to a working status line) held to its floor: a page that fetches
    # the same files from the same server, compiles the same WebAssembly module, loads the same
    # faces and runs nothing else. At CPU 1x and 4x (a school's laptop), measured in turn in
    # one run; both figures are shown under the ratio with their parts (the time each part
    # was done, from the navigation's start).
    ("bench_web", r"WEB_StartUp/cpu:1$", "bench_web", r"WEB_Floor/cpu:1$",
     "page start-up / floor page, CPU 1x", 1.5),
    ("bench_web", r"WEB_StartUp/cpu:4$", "bench_web", r"WEB_Floor/cpu:4$",
     "page start-up / floor page, CPU 4x slower", 1.5),
]

# (program, benchmark name pattern, what it measures, limit in bytes): sizes from a
# benchmark's "bytes" field.
SIZES = [
    ("bench_web", r"WEB_TransferSize$", "page transfer at start, gzip, without help", 400 * 1024),
]

# (program, benchmark name pattern, what it measures, lowest or None, highest or None): scores
# from a benchmark's "score" field, one row per page measured. Lighthouse's figures for the
# page on a phone (tests/web/lighthouse.mjs): its categories from 0 to 100, and the layout
# shift; its paint and blocking times are shown with the other times.
SCORES = [
    ("bench_lighthouse", r"^WEB_LighthousePerformance/", "Lighthouse performance (phone)", 95, None),
    ("bench_lighthouse", r"^WEB_LighthouseAccessibility/", "Lighthouse accessibility", 100, None),
    ("bench_lighthouse", r"^WEB_LighthouseBestPractices/", "Lighthouse best practices", 100, None),
    ("bench_lighthouse", r"^WEB_LighthouseSEO/", "Lighthouse SEO", 100, None),
    ("bench_lighthouse", r"^WEB_LighthouseCLS/", "Lighthouse cumulative layout shift", None, None),
]

# (program, benchmark name pattern, what it measures): the time per pixel written, from the
# benchmark's "pixels" counter (pixels written per iteration).
PER_PIXEL = [
    ("bench_drawing", r"BM_DragStep/ratio:1$", "drag step per pixel written"),
    ("bench_drawing", r"BM_DragStep/ratio:2$", "drag step per pixel written at ratio 2"),
]

TO_NS = {"ns": 1, "us": US, "ms": MS, "s": 1e9}


def load(results_dir, program):
    """Median (or single-run) real and CPU times in ns by benchmark name, or None.

    Also fills PIXELS[(program, name)] from a benchmark's "pixels" counter, SIZE_OF from its
    "bytes" field and PARTS from its "parts" field."""
    path = os.path.join(results_dir, program + ".json")
    SIZE_OF.pop(program, None)
    SCORE_OF.pop(program, None)
    if not os.path.exists(path):
        return None
    try:
        with open(path) as f:
            data = json.load(f)
    except (OSError, ValueError):
        return None
    times = {}
    for b in data.get("benchmarks", []):
        if b.get("error_occurred"):
            continue
        name = b.get("run_name", b["name"])
        aggregate = b.get("aggregate_name", "")
        if aggregate not in ("", "median"):
            continue
        if aggregate == "" and name in times:
            continue  # a median seen first wins over the single runs
        scale = TO_NS.get(b.get("time_unit", "ns"), 1)
        times[name] = (b["real_time"] * scale, b["cpu_time"] * scale)
        if "pixels" in b:
            PIXELS[(program, name)] = b["pixels"]
        if "bytes" in b:
            SIZE_OF.setdefault(program, {})[name] = b["bytes"]
        if isinstance(b.get("parts"), dict):
            PARTS[(program, name)] = b["parts"]
        if "score" in b:
            SCORE_OF.setdefault(program, {})[name] = b["score"]
    return times


PIXELS = {}
SIZE_OF = {}
# A benchmark's parts, from its "parts" field: the time in ms each part was done.
PARTS = {}
SCORE_OF = {}


def show_time(ns):
    for unit, scale in (("s", 1e9), ("ms", MS), ("us", US)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def find(times, pattern):
    return next((n for n in sorted(times) if re.search(pattern, n)), None)


def main():
    results_dir, bench_dir = sys.argv[1], sys.argv[2]
    programs = sorted({p for p, *_ in TIMES} | {p for p, *_ in RATIOS} | {p for p, *_ in SCORES} |
                      {r[0] for r in CROSS_RATIOS} | {r[2] for r in CROSS_RATIOS} |
                      {f[:-5] for f in os.listdir(results_dir) if f.endswith(".json")})
    results = {p: load(results_dir, p) for p in programs}

    def state(program):
        if results[program] is not None:
            return None  # results of a run without a program of its own (the page, a rerun)
        path = os.path.join(bench_dir, program)
        if not (os.path.isfile(path) and os.access(path, os.X_OK)):
            return "not built"
        return "no result" if results[program] is None else None

    rows = [("benchmark", "median", "CPU", "target", "")]
    targeted = set()
    for program, pattern, what, limit in TIMES:
        label = f"{program} {what}"
        missing = state(program)
        names = [] if missing else [n for n in sorted(results[program]) if re.search(pattern, n)]
        if not names:
            rows.append((label, missing or "not found", "", f"< {show_time(limit)}", ""))
        for name in names:  # one row per argument of the benchmark
            targeted.add((program, name))
            real, cpu = results[program][name]
            rows.append((f"{program} {name}", show_time(real), show_time(cpu),
                         f"< {show_time(limit)}", "ok" if real < limit else "OVER"))
    for program, num, den, what, least, most in RATIOS:
        label = f"{program} {what}"
        missing = state(program)
        times = {} if missing else results[program]
        a, b = find(times, num), find(times, den)
        target = f">= {least}" if least else f"<= {most}" if most else "(shown)"
        if a is None or b is None or times[b][0] <= 0 or times[b][1] <= 0:
            rows.append((label, missing or "not found", "", target, ""))
            continue
        real, cpu = times[a][0] / times[b][0], times[a][1] / times[b][1]
        verdict = ""
        if least is not None:
            verdict = "ok" if real >= least else "UNDER"
        elif most is not None:
            verdict = "ok" if real <= most else "OVER"
        rows.append((label, f"{real:.2f}x", f"{cpu:.2f}x", target, verdict))
    for num_program, num, den_program, den, what, most in CROSS_RATIOS:
        label = what
        missing = state(num_program) or state(den_program)
        a = None if missing else find(results[num_program], num)
        b = None if missing else find(results[den_program], den)
        target = f"<= {most}" if most is not None else "(shown)"
        if a is None or b is None or results[den_program][b][0] <= 0:
            rows.append((label, missing or "not found", "", target, ""))
            continue
        real = results[num_program][a][0] / results[den_program][b][0]
        cpu = results[num_program][a][1] / results[den_program][b][1]
        verdict = "" if most is None else "ok" if real <= most else "OVER"
        rows.append((label, f"{real:.2f}x", f"{cpu:.2f}x", target, verdict))
        # Figures with parts are shown under their ratio, each part in the order it was done.
        for program, name in ((num_program, a), (den_program, b)):
            if (program, name) not in PARTS:
                continue
            targeted.add((program, name))
            real, cpu = results[program][name]
            rows.append((f"  {program} {name}", show_time(real), show_time(cpu), "", ""))
            parts = PARTS[(program, name)]
            for part in sorted(parts, key=lambda part: parts[part]):
                rows.append((f"    {part}", f"at {parts[part]:.1f} ms", "", "", ""))
    for program, pattern, what, limit in SIZES:
        label = f"{program} {what}"
        missing = state(program)
        sizes = SIZE_OF.get(program, {})
        name = None if missing else find(sizes, pattern)
        if name is None:
            rows.append((label, missing or "not found", "", f"< {limit // 1024} KiB", ""))
            continue
        targeted.add((program, name))
        size = sizes[name]
        rows.append((label, f"{size / 1024:.1f} KiB", "", f"< {limit // 1024} KiB",
                     "ok" if size < limit else "OVER"))
    for program, pattern, what, least, most in SCORES:
        missing = state(program)
        scores = SCORE_OF.get(program, {})
        target = f">= {least}" if least is not None else f"<= {most}" if most is not None else "(shown)"
        names = [] if missing else [n for n in sorted(scores) if re.search(pattern, n)]
        if not names:
            rows.append((f"{program} {what}", missing or "not found", "", target, ""))
        for name in names:
            targeted.add((program, name))
            score = scores[name]
            verdict = ""
            if least is not None:
                verdict = "ok" if score >= least else "UNDER"
            elif most is not None:
                verdict = "ok" if score <= most else "OVER"
            rows.append((f"{program} {name}", f"{score:.3g}", "", target, verdict))
    for program, pattern, what in PER_PIXEL:
        label = f"{program} {what}"
        missing = state(program)
        times = {} if missing else results[program]
        name = find(times, pattern)
        pixels = PIXELS.get((program, name), 0)
        if name is None or pixels <= 0:
            rows.append((label, missing or "not found", "", "(shown)", ""))
            continue
        real, cpu = times[name]
        rows.append((label, f"{real / pixels:.2f} ns", f"{cpu / pixels:.2f} ns",
                     f"({pixels:.0f} pixels)", ""))
    # Everything else that ran, without a target.
    for program in programs:
        for name in sorted(results[program] or {}):
            if (program, name) not in targeted:
                real, cpu = results[program][name]
                rows.append((f"{program} {name}", show_time(real), show_time(cpu), "", ""))

    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    for i, row in enumerate(rows):
        print("  ".join(c.ljust(w) for c, w in zip(row, widths)).rstrip())
        if i == 0:
            print("  ".join("-" * w for w in widths))


if __name__ == "__main__":
    main()
