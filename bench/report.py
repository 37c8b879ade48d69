#!/usr/bin/env python3
"""Prints the benchmark figures: per-operation medians, ratios to the peers
measured in the same run and their geometric means.

Usage: report.py OUT_DIR   (the folder bench/run.sh wrote its JSON files to)
"""
import json
import math
import os
import sys


def medians(path):
    """Median real time in microseconds per benchmark name."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    result = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name", "median") != "median":
            continue
        name = b.get("run_name", b["name"]).replace("_median", "")
        result[name] = b["real_time"] * scale[b["time_unit"]]
    return result


def geomean(values):
    return math.exp(sum(math.log(v) for v in values) / len(values)) if values else float("nan")


def algebra(out):
    ours = medians(os.path.join(out, "algebra.json"))
    sympy_path = os.path.join(out, "sympy.json")
    sympy = {}
    if os.path.exists(sympy_path):
        with open(sympy_path, encoding="utf-8") as f:
            sympy = json.load(f)
    print("Algebra kernel (median microseconds, text -> result -> LaTeX)")
    print(f"{'operation':34} {'ours':>9} {'GiNaC':>9} {'ours/GiNaC':>11} {'SymPy':>10} {'ours/SymPy':>11}")
    g_ratios, s_ratios = [], []
    for name, t in ours.items():
        if not name.startswith("ours/"):
            continue
        case = name[5:]
        g = ours.get("ginac/" + case)
        s = sympy.get(case, {}).get("us")
        gr = t / g if g else float("nan")
        sr = t / s if s else float("nan")
        if g:
            g_ratios.append(gr)
        if s:
            s_ratios.append(sr)
        s_text = f"{s:10.1f}" if s else f"{'-':>10}"
        print(f"{case:34} {t:9.2f} {g:9.2f} {gr:11.2f} {s_text} {sr:11.4f}")
    print(f"{'geometric mean of ratios':34} {'':9} {'':9} {geomean(g_ratios):11.2f} {'':10} "
          f"{geomean(s_ratios):11.4f}")
    equal_path = os.path.join(out, "equality.tsv")
    if os.path.exists(equal_path):
        with open(equal_path, encoding="utf-8") as f:
            rows = [line.split("\t") for line in f if line.strip()]
        equal = sum(1 for r in rows if r[1] == "equal")
        print(f"Results mathematically equal to GiNaC's: {equal} of {len(rows)}")
        for r in rows:
            if r[1] != "equal":
                print(f"  {r[0]}: {r[1]}")
    print("Goal: ours/GiNaC geometric mean at most 1.00 ->",
          "met" if geomean(g_ratios) <= 1.0 else "MISSED")


def typesetting(out):
    ours = medians(os.path.join(out, "typeset.json"))
    with open(os.path.join(out, "katex.json"), encoding="utf-8") as f:
        katex = json.load(f)
    per = next(iter(ours.values())) / 1000.0
    print()
    print("Typesetting (median microseconds per expression, 1000 expressions)")
    print(f"{'ours: measure and draw into QPdfWriter':44} {per:9.1f}")
    print(f"{'KaTeX renderToString (same LaTeX)':44} {katex['us']:9.1f}"
          + (f"   ({katex['failures']:.0f} texts failed)" if katex["failures"] else ""))
    print(f"{'ratio ours/KaTeX':44} {per / katex['us']:9.2f}")
    print("Goal: at most KaTeX's time per expression ->", "met" if per <= katex["us"] else "MISSED")


def main():
    out = sys.argv[1]
    algebra(out)
    typesetting(out)


if __name__ == "__main__":
    main()
