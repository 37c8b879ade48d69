#!/usr/bin/env python3
"""SymPy peer of the algebra benchmark: each case from text to result to
LaTeX, timed over many rounds; prints JSON {case: median microseconds}.

Usage: sympy_peer.py CASES.tsv [seconds-per-case]
CASES.tsv is written by bench_algebra --sympy-cases=FILE.
"""
import json
import statistics
import sys
import time

import sympy

X, Y, Z = sympy.symbols("x y z")
NAMES = {"x": X, "y": Y, "z": Z, "I": sympy.I, "root": sympy.root, "sqrt": sympy.sqrt, "log": sympy.log}


def parse(text):
    return sympy.parse_expr(text, local_dict=NAMES)


def run(op, text):
    if op == "divide":
        num, den = text.split("|")
        q, r = sympy.div(parse(num), parse(den), X)
        return sympy.latex(q) + " ; " + sympy.latex(r)
    if op == "system":
        equations = [parse(t) for t in text.split(";")]
        result = sympy.solve(equations, [X, Y, Z][: len(equations)], dict=True)
        return sympy.latex(result)
    e = parse(text)
    if op == "expand":
        result = sympy.expand(e)
    elif op == "factor":
        result = sympy.factor(e)
    elif op == "cancel":
        result = sympy.cancel(e)
    elif op == "combine":
        result = sympy.cancel(sympy.together(e))
    elif op == "solve":
        result = sympy.solve(sympy.Eq(e, 0), X)
    elif op == "expandlog":
        result = sympy.expand_log(e, force=True)
    elif op == "condenselog":
        result = sympy.logcombine(e, force=True)
    elif op == "differentiate":
        result = sympy.diff(e, X)
    else:
        result = sympy.simplify(e)
    return sympy.latex(result)


def median_us(op, text, budget):
    run(op, text)  # warm the caches, as the C++ side does
    samples = []
    start = time.perf_counter()
    while time.perf_counter() - start < budget or len(samples) < 5:
        t0 = time.perf_counter()
        run(op, text)
        samples.append((time.perf_counter() - t0) * 1e6)
    return statistics.median(samples)


def main():
    budget = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0
    results = {}
    with open(sys.argv[1], encoding="utf-8") as cases:
        for line in cases:
            name, op, text = line.rstrip("\n").split("\t")
            results[name] = {"us": median_us(op, text, budget), "latex": run(op, text)}
    json.dump(results, sys.stdout, indent=1)


if __name__ == "__main__":
    main()
