#!/usr/bin/env python3
"""Prints every benchmark table from the JSON and TSV files the programs of
bench/ wrote, with the ratios to the peers measured in the same run, their
geometric means and worst cases, and a goal line under each table.

Usage: report.py OUT_DIR   (the folder bench/run.sh wrote its files to)
"""
import json
import math
import os
import sys

SCALE = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def load(out, name):
    path = os.path.join(out, name)
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def rows(data):
    """The median row of every benchmark (the only row when not repeated)."""
    result = {}
    for b in (data or {}).get("benchmarks", []):
        if b.get("aggregate_name", "median") != "median":
            continue
        result[b.get("run_name", b["name"]).replace("_median", "")] = b
    return result


def micros(row):
    return row["real_time"] * SCALE[row["time_unit"]]


def geomean(values):
    return math.exp(sum(math.log(v) for v in values) / len(values)) if values else float("nan")


def goal(text, met):
    print(f"Goal: {text} -> {'met' if met else 'MISSED'}")


def read_checks(out):
    path = os.path.join(out, "checks.tsv")
    checks = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.strip():
                    cells = line.rstrip("\n").split("\t")
                    checks[cells[0]] = cells
    return checks


def ratio_text(r, fair):
    return f"{r:6.2f}{' ' if fair else '*'}" if r == r else f"{'-':>6} "


def algebra(out):
    times = rows(load(out, "algebra.json"))
    sympy = load(out, "sympy.json") or {}
    checks = read_checks(out)
    cases = [n[5:] for n in times if n.startswith("ours/")]
    if not cases:
        return
    print(f"Algebra kernel ({len(cases)} cases; median microseconds, text -> result -> LaTeX)")
    print(f"{'case':40} {'ours':>8} {'GiNaC':>8} {'/GiNaC':>7} {'Giac':>8} {'/Giac':>7} {'SymPy':>8} {'/SymPy':>7}")
    fair = {"ginac": [], "giac": [], "sympy": []}
    every = {"ginac": [], "giac": []}
    for case in cases:
        t = micros(times["ours/" + case])
        check = checks.get(case, [case, "?", "?", "?", "?", "?"])
        cells = []
        for side, column in (("ginac", 2), ("giac", 3)):
            peer = times.get(f"{side}/{case}")
            r = t / micros(peer) if peer else float("nan")
            like = check[column] == "ok"
            if peer:
                every[side].append((r, case))
                if like:
                    fair[side].append((r, case))
            cells.append((micros(peer) if peer else float("nan"), r, like))
        s = sympy.get(case, {}).get("us")
        sr = t / s if s else float("nan")
        if s:
            fair["sympy"].append((sr, case))
        line = f"{case:40} {t:8.2f}"
        for peer_t, r, like in cells:
            line += f" {peer_t:8.2f} {ratio_text(r, like)}"
        line += f" {s:8.0f} {sr:7.4f}" if s else f" {'-':>8} {'-':>7}"
        print(line)
    for label, table in (("like for like", fair), ("all cases", every)):
        means = [geomean([r for r, _ in table[side]]) for side in ("ginac", "giac")]
        print(f"{'geometric mean, ' + label:40} {'':8} {'':8} {means[0]:6.2f}  {'':8} {means[1]:6.2f}")
    for side, name in (("ginac", "GiNaC"), ("giac", "Giac")):
        if fair[side]:
            r, case = max(fair[side])
            print(f"worst case against {name} (like for like): {case}, {r:.2f}x")
    print("* the peer's result does not take the case's form (it does less of the work); left out of the"
          " like-for-like means")
    failed = [c for c in checks.values() if c[1] != "ok" or c[4] != "equal" or c[5] != "equal"]
    print(f"Checks before timing: {len(checks) - len(failed)} of {len(checks)} cases: our result in form and"
          " equal in value to GiNaC's and Giac's")
    for c in failed:
        print(f"  {c[0]}: ours {c[1]}; GiNaC {c[4]}; Giac {c[5]}")
    rejected = os.path.join(out, "algebra-check.txt")
    if os.path.exists(rejected):
        with open(rejected, encoding="utf-8") as f:
            for line in f:
                if line.startswith("Inputs handed back"):
                    print(line.rstrip())
    ginac = [r for r, _ in fair["ginac"]]
    slow = [c for r, c in fair["ginac"] if r > 1.0]
    goal(f"every case at most 1.0x GiNaC's time ({len(slow)} above" + (": " + ", ".join(slow) if slow else "")
         + ")", not slow and bool(ginac))
    goal("geometric mean at most 0.5x GiNaC's", geomean(ginac) <= 0.5)


def typesetting(out):
    times = rows(load(out, "typeset.json"))
    katex = {m: load(out, f"katex-{m}.json") for m in ("html", "layout")}
    cold = {m: load(out, f"typeset-cold-{m}.json") for m in ("pdf", "layout")}
    if not times or not katex["html"]:
        return
    n = katex["html"]["expressions"]
    print()
    print(f"Typesetting ({n} expressions; median microseconds per expression; cold first round, ms)")
    print(f"{'':52} {'ours':>8} {'KaTeX':>8} {'ratio':>7} {'ours cold':>10} {'KaTeX cold':>11}")
    pairs = (("text to finished page: PDF / renderToString html", "ours/pdf", "html", "pdf"),
             ("layout alone: parse+measure / HTML tree", "ours/layout", "layout", "layout"))
    # The like-for-like goal: layout against layout, and our page against the
    # peer's page when the browser printed one; renderToString gives markup,
    # not a page, so that line counts only when there is no browser figure.
    browser = load(out, "katex-browser.json")
    ratios = []
    for label, ours_name, peer, cold_name in pairs:
        if ours_name not in times or not katex[peer]:
            continue
        per = micros(times[ours_name]) / n
        theirs = katex[peer]["us"]
        if peer == "layout" or not browser:
            ratios.append(per / theirs)
        ours_cold = cold[cold_name]["cold_ms"] if cold[cold_name] else float("nan")
        print(f"{label:52} {per:8.1f} {theirs:8.1f} {per / theirs:7.2f} {ours_cold:10.1f} "
              f"{katex[peer]['cold_ms']:11.1f}")
    if browser and "ours/pdf" in times:
        # The browser's own start-up (an empty page printed) is taken off its time.
        per = (browser["page_ms"] - browser["empty_ms"]) * 1e3 / n
        ours = micros(times["ours/pdf"]) / n
        if per > 0:
            ratios.append(ours / per)
        print(f"{'finished page both sides: PDF / KaTeX + browser print':52} {ours:8.1f} {per:8.1f} "
              f"{ours / per if per > 0 else float('nan'):7.2f}   ({browser['pages']} pages; browser "
              f"{browser['page_ms']:.0f} ms, empty page {browser['empty_ms']:.0f} ms)")
        print("  (the first line puts our page against the peer's markup: ours does more there,"
              " and the goal takes the page both sides)")
    else:
        print("  (renderToString gives markup, not a laid-out page: ours does more on the first line)")
    goal("at most KaTeX's time per expression, layout alone and the finished page both sides",
         bool(ratios) and max(ratios) <= 1.0)


def worksheet(out):
    times = rows(load(out, "worksheet.json"))
    latex = load(out, "pdflatex.json")
    process = load(out, "worksheet-process.json")
    pdf = times.get("worksheet/pdf40")
    if not pdf:
        return
    print()
    print(f"Worksheet to PDF ({pdf.get('questions', 0):.0f} questions with graphs, {pdf.get('pages', 0):.0f} pages"
          " with the key; median ms)")
    print(f"{'ours, in process: MDocument printing into QPdfWriter':60} {micros(pdf) / 1e3:8.1f}")
    if process:
        print(f"{'ours, a process: load the saved sheet, print the PDF':60} {process['ours_ms']:8.1f}")
    if latex:
        print(f"{'pdflatex, exam class + pgfplots, one pass':60} {latex['one_pass_ms']:8.1f}")
        print(f"{'pdflatex, exam class + pgfplots, two passes':60} {latex['two_pass_ms']:8.1f}")
    if process and latex:
        r = process["ours_ms"] / latex["one_pass_ms"]
        print(f"{'ratio ours (process) / pdflatex one pass':60} {r:8.3f}")
        goal("process against process at most 0.3x pdflatex's single pass", r <= 0.3)
    versions = load(out, "versions.json")
    if versions:
        print()
        print(f"30 scrambled versions of {versions['questions']} multiple-choice questions with their keys"
              " (processes; median ms)")
        print(f"{'ours: load the sheet, print 30 versions and keys to one PDF':60} {versions['ours_ms']:8.1f}"
              f"   ({versions.get('ours_pages', 0)} pages)")
        amc_s, amc_k = versions.get("amc_s_ms"), versions.get("amc_k_ms")
        if amc_s:
            print(f"{'auto-multiple-choice prepare --mode s (copies, one solution)':60} {amc_s:8.1f}"
                  f"   ({versions.get('amc_subject_pages', 0)} pages)")
        if amc_k:
            print(f"{'auto-multiple-choice prepare --mode k (the key of every copy)':60} {amc_k:8.1f}"
                  f"   ({versions.get('amc_key_pages', 0)} pages)")
        if amc_s:
            r = versions["ours_ms"] / amc_s
            print(f"{'ratio ours / --mode s':60} {r:8.3f}")
            if amc_k:
                both = versions["ours_ms"] / (amc_s + amc_k)
                print(f"{'ratio ours / (--mode s + --mode k)':60} {both:8.3f}")
                # Ours makes the versions and their keys: the same work as both modes together.
                goal("at most 0.05x auto-multiple-choice's --mode s + --mode k (versions and keys both)",
                     both <= 0.05)


def loop(out):
    times = rows(load(out, "worksheet.json"))
    names = [("regenerate_set", "regenerate a graph set on the pool (10)"), ("scramble", "scramble all questions"),
             ("move_set", "move a set"), ("undo", "undo")]
    found = [(label, b) for key, label in names for n, b in times.items() if n.startswith("interactive/" + key)]
    if not found:
        return
    print()
    print("Interactive loop, worksheet of 40 questions; ms, p50/p95 over the commands")
    phases = ("command", "relayout", "snapshot", "repaint")
    print(f"{'':36} {'whole p50':>9} {'p95':>7}" + "".join(f" {p + ' p95':>13}" for p in phases))
    worst = 0.0
    for label, b in found:
        worst = max(worst, b.get("p95_ms", 0.0))
        print(f"{label:36} {b.get('p50_ms', 0):9.1f} {b.get('p95_ms', 0):7.1f}"
              + "".join(f" {b.get(p + '_p95_ms', 0):13.1f}" for p in phases)
              + f"   ({b.get('pages', 0):.1f} pages at the end)")
    goal("p95 at most 30 ms for each command with its repaint", worst <= 30.0)


def read_generate_checks(out):
    path = os.path.join(out, "generate-check.tsv")
    result = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            next(f, None)
            for line in f:
                cells = line.rstrip("\n").split("\t")
                if len(cells) >= 7:
                    result[cells[0]] = cells
    return result


def generation(out):
    times = rows(load(out, "generate.json"))
    checks = read_generate_checks(out)
    topics = [(n.split("/")[1], b) for n, b in times.items() if n.startswith("generate30/")]
    if not topics:
        return
    print()
    print("Generating sets of 30 (wall ms per question made, one thread and pool; questions a second; check pass"
          " from one random stream)")
    print(f"{'topic':44} {'1 thread':>9} {'pool':>8} {'pool q/s':>9} {'chi-sq (df)':>12} {'equal':>6}")
    one, pool = [], []
    for name, b in topics:
        t1 = b.get("per_question", 0.0) * 1e3
        tp = b.get("pool_per_question", 0.0) * 1e3
        one.append(t1)
        pool.append((tp, name))
        c = checks.get(name)
        chi = f"{float(c[5]):6.2f} ({c[6]})" if c else "-"
        equal = c[3] if c else "-"
        rate = 1e3 / tp if tp > 0 else float("nan")
        print(f"{name:44} {t1:9.3f} {tp:8.3f} {rate:9.0f} {chi:>12} {equal:>6}")
    mean_pool = sum(t for t, _ in pool) / len(pool)
    mean_one = sum(one) / len(one)
    print(f"{'mean time (and the rate of the mean)':44} {mean_one:9.3f} {mean_pool:8.3f} {1e3 / mean_pool:9.0f}")
    rates = [1e3 / t for t, _ in pool if t > 0]
    if rates:
        print(f"{'mean of the topics rates on the pool':44} {'':9} {'':8} {sum(rates) / len(rates):9.0f}")
    slowest = sorted(pool, reverse=True)[:5]
    print("slowest on the pool: " + ", ".join(f"{n} {1e3 / t:.0f}/s" for t, n in slowest))
    short_names = {n for n, b in topics if b.get("made_per_set", 30) < 29.5 or 0 < b.get("pool_made", 30) < 30}
    below = [n for t, n in pool if (t <= 0 or 1e3 / t < 3600) and n not in short_names]
    slower = [n for (t, n), t1 in zip(pool, one) if t > t1 and n not in short_names]
    counted = len(pool) - len(short_names)
    goal(f"every topic that fills its set at least 3,600 questions a second on the pool ({len(below)} of "
         f"{counted} below)", not below)
    goal(f"a set on the pool no slower than on one thread ({len(slower)} of {counted} topics slower)", not slower)
    duplicates = sum(int(c[3]) for c in checks.values())
    goal(f"no question with two equal shown choices ({duplicates})", duplicates == 0)
    short = [(n, b) for n, b in topics if b.get("made_per_set", 30) < 29.5 or 0 < b.get("pool_made", 30) < 30]
    if short:
        print("Topics that cannot fill a set of 30 under their defaults (times above are per question made):")
        print(f"{'topic':44} {'1 thread':>9} {'pool':>6} {'pool set ms':>12}")
        for name, b in short:
            print(f"{name:44} {b.get('made_per_set', 0):9.1f} {b.get('pool_made', 0):6.0f}"
                  f" {b.get('pool_set_seconds', 0) * 1e3:12.1f}")
        print("  (a pool set of such a topic ends after 2,000 ms without a new question: the give-up wait)")
    failed = [(n, int(c[2]), int(c[1])) for n, c in checks.items() if int(c[2]) > 0]
    print(f"Check pass: {sum(int(c[1]) for c in checks.values())} questions made, "
          f"{sum(f for _, f, _ in failed)} failed")
    for name, count, made in failed:
        print(f"  failed: {name} {count} (of {count + made} asked for)")
    goal(f"every question of the check pass made, multiple choice ({len(failed)} topics failed)", not failed)


def startup(out):
    data = load(out, "startup.json")
    if not data:
        return
    print()
    print("Start-up to the first painted main window under a virtual X server (ms, median of 5)")
    for key, label, limit in (("warm_ms", "warm page cache", 150), ("cold_ms", "cold page cache", 250)):
        if key in data:
            print(f"{label:40} {data[key]:8.1f}")
            goal(f"{label} at most {limit} ms", data[key] <= limit)
    if "sheet_painted_ms" in data:
        painted, shown = data["sheet_painted_ms"], data["sheet_shown_ms"]
        print(f"Opening a saved sheet of {data.get('sheet_questions', 0)} questions from the command line (warm)")
        print(f"{'first painted window':40} {painted:8.1f}")
        print(f"{'worksheet shown':40} {shown:8.1f}")
        goal("the window painted at once (at most 150 ms) and before the worksheet is shown",
             0 <= painted <= 150 and painted < shown)


def quits(out):
    """The quitting of the program itself (startup.sh's runs): closed window to the end of the process."""
    data = load(out, "startup.json")
    if not data or not data.get("quit_ms"):
        return []
    return [q for q in data["quit_ms"] if q >= 0]


def teacher(out):
    data = load(out, "teacher.json")
    if not data:
        return
    where = "under a virtual X server" if data.get("x_server") else "offscreen"
    print()
    print(f"The teacher's waits in the program's own window ({where}; ms)")
    if "set_p95_ms" in data:
        print(f"Sets of 30 of the ten slowest topics added on a sheet of {data.get('sheet_questions', 0):.0f} questions,"
              f" {data.get('set_count', 0):.0f} adds (OK in the options dialog to the painted page), each undone")
        print(f"{'':44} {'p50':>8} {'p95':>8} {'max':>8}")
        for key, label in (("set", "add a set"), ("undo", "undo it")):
            print(f"{label:44} {data[key + '_p50_ms']:8.1f} {data[key + '_p95_ms']:8.1f} {data[key + '_max_ms']:8.1f}")
        goal("a set added in at most 100 ms (p95)", data["set_p95_ms"] <= 100)
    for key, label in (("print", "Print to PDF of that sheet with its key"),
                       ("versions", "the versions sheet, 30 versions through the print command")):
        if key + "_ms" in data:
            shown = data[key + "_progress_ms"]
            cpu = (f"   processor {data[key + '_cpu_ms']:.0f} ms, window's thread {data[key + '_thread_cpu_ms']:.0f} ms"
                   if key + "_cpu_ms" in data else "")
            print(f"{label + ' (' + str(int(data[key + '_pages'])) + ' pages)':60} {data[key + '_ms']:8.1f}"
                  + (f"   progress shown at {shown:.0f} ms" if shown >= 0 else "   no progress shown") + cpu)
    if "print_ms" in data:
        shown = data["print_progress_ms"]
        goal("a print of more than half a second shows its progress within half a second of the file dialog",
             data["print_ms"] <= 500 or 0 <= shown <= 500)
    if "open_ms" in data:
        shown = data["open_progress_ms"]
        print(f"{'opening the saved sheet (' + str(int(data['open_questions'])) + ' questions)':60} {data['open_ms']:8.1f}"
              + (f"   progress shown at {shown:.0f} ms" if shown >= 0 else "   no progress shown"))
        goal("an opening of more than half a second shows its progress within half a second",
             data["open_ms"] <= 500 or 0 <= shown <= 500)
    versions = load(out, "versions.json")
    if "versions_ms" in data and versions and versions.get("amc_s_ms") and versions.get("amc_k_ms"):
        both = data["versions_ms"] / (versions["amc_s_ms"] + versions["amc_k_ms"])
        print(f"{'ratio, the print command / (--mode s + --mode k)':60} {both:8.3f}")
        goal("versions through the print command at most 0.05x auto-multiple-choice's --mode s + --mode k",
             both <= 0.05)
    program = quits(out)
    print(f"{'quitting after this work: closed window to process end':60} {data.get('quit_ms', -1):8.1f}")
    if program:
        print(f"{'quitting the program itself (' + str(len(program)) + ' runs): median / max':60}"
              f" {sorted(program)[len(program) // 2]:8.1f} / {max(program):.1f}")
    goal("the process ends within 300 ms of its window closing",
         0 <= data.get("quit_ms", -1) <= 300 and all(q <= 300 for q in program))


def sheets(out):
    """One JSON line a size, from the open/undo/redo benchmark of large sheets."""
    path = os.path.join(out, "scrambled-sheet.jsonl")
    if not os.path.exists(path):
        return
    with open(path, encoding="utf-8") as f:
        lines = [json.loads(line) for line in f if line.strip().startswith("{")]
    if not lines:
        return
    print()
    sizes = ", ".join(str(line.get("questions", 0)) for line in lines)
    print(f"Large scrambled sheets in the program's window (bench_scrambled_sheet --questions={sizes.replace(' ', '')})")
    print("questions / sets before -> after scramble: " + ", ".join(
        f"{line.get('questions', 0)} / {line.get('sets', 0)} -> {line.get('scrambled_sets', 0)}" for line in lines))
    steps = [("open", "open (sheet before scramble)"), ("scramble", "scramble all questions"),
             ("save_scrambled", "save scrambled"), ("undo1", "undo 1"), ("redo1", "redo 1"),
             ("undo2", "undo 2"), ("redo2", "redo 2"), ("open_scrambled", "open scrambled (command line)")]
    width = 22
    print(f"{'step':40}" + "".join(f"{str(line.get('questions', 0)) + ' questions':>{width}}" for line in lines))
    print(f"{'':40}" + "".join(f"{'wall / cpu ms':>{width}}" for _ in lines))
    for key, name in steps:
        print(f"{name:40}" + "".join(
            f"{line.get(key + '_ms', -1):>{width - 8}.0f} / {line.get(key + '_cpu_ms', -1):<5.0f}" for line in lines))
    print(f"{'open scrambled: painted at ms':40}" + "".join(
        f"{line.get('open_scrambled_painted_ms', -1):>{width}.0f}" for line in lines))
    print(f"{'memory, MB':40}" + "".join(f"{'peak / rss / heap':>{width}}" for _ in lines))
    for key, name in steps:
        print(f"{name:40}" + "".join(
            f"{line.get(key + '_peak_mb', -1):>{width - 10}.0f} / {line.get(key + '_rss_mb', -1):.0f} / "
            f"{line.get(key + '_heap_mb', -1):<3.0f}" for line in lines))
    largest = max(lines, key=lambda line: line.get("questions", 0))
    smallest = min(lines, key=lambda line: line.get("questions", 0))
    q = largest.get("questions", 0)
    if q >= 5000:
        goal(f"the scrambled {q}-question sheet opens in at most 3 s",
             0 <= largest.get("open_scrambled_ms", -1) <= 3000)
        goal(f"each undo and redo at {q} questions in at most 2 s",
             all(0 <= largest.get(k + "_ms", -1) <= 2000 for k in ("undo1", "redo1", "undo2", "redo2")))
        held = largest.get("open_scrambled_rss_mb", -1)
        peak = max(largest.get(k + "_peak_mb", -1) for k in ("undo1", "redo1", "undo2", "redo2"))
        goal(f"peak memory of undo and redo at most 2x what the open sheet holds ({peak:.0f} MB against "
             f"{held:.0f} MB)", 0 < held and peak <= 2 * held)
    # The sheets of each size hold other topics (sets of every topic in turn), so their bytes, not their
    # question counts, are what the work is measured against: the open reads the sheet before the scramble,
    # every other step the scrambled one.
    def per_mb(line, key):
        size = line.get("bytes" if key == "open" else "scrambled_bytes", 0) / 1e6
        return line.get(key + "_cpu_ms", -1) / size if size > 0 else -1
    print(f"{'processor ms per MB of the saved sheet':40}" + "".join(
        f"{str(line.get('questions', 0)) + ' questions':>{width}}" for line in lines))
    for key, name in steps:
        print(f"{name:40}" + "".join(f"{per_mb(line, key):>{width}.0f}" for line in lines))
    if largest is not smallest:
        goal(f"every step costs no more per byte of the sheet at {q} questions than at {smallest.get('questions', 0)}",
             all(0 <= per_mb(largest, k) <= per_mb(smallest, k) for k, _ in steps))


def memory(out):
    program = load(out, "memory-program.json")
    bare = load(out, "memory.json")
    if not program and not bare:
        return
    print()
    if program:
        print(f"Memory: {program['questions']} questions made in the program's process and printed with their key "
              f"to PDF ({program['pages']} pages)")
        print("  (main window shown; sets of 30 added from the topic list in the course's order, each made on the")
        print("  pool behind its progress dialog and stored as one undo step; then Print to PDF; VmHWM)")
        print(f"{'peak resident set (MB)':44} {program['peak_mb']:8.1f}")
        print(f"{'  started application / window shown (MB)':44} {program['start_mb']:8.1f} / {program['window_mb']:.1f}")
        print(f"{'  peak before printing (MB)':44} {program['generated_mb']:8.1f}")
        print(f"{'  undo history at the end (MB, steps)':44} {program['history_mb']:8.1f}   "
              f"({program['undo_steps']} steps)")
        print(f"{'  one step: content / compressed (MB)':44} {program['content_mb']:8.2f} / {program['snapshot_mb']:.2f}")
    if bare:
        print(f"{'sets of 30 of every topic, no window, pool, undo':44} {bare['peak_mb']:8.1f}   "
              f"({bare['questions']} questions, {bare.get('pages', 0)} pages, one thread)")
    if program:
        goal("at most 150 MB in the program's process", program["peak_mb"] <= 150)
    else:
        goal("at most 150 MB (measured without the program's window)", bare["peak_mb"] <= 150)


def main():
    out = sys.argv[1]
    algebra(out)
    typesetting(out)
    worksheet(out)
    loop(out)
    generation(out)
    startup(out)
    memory(out)
    teacher(out)
    sheets(out)


if __name__ == "__main__":
    main()
