#!/usr/bin/env python3
"""Runs bench_teacher (the teacher's waits in the program's own window) and
times its quitting from outside: the program prints its figures as one JSON
line, then "window closed" as its window closes; the time from that line to
the end of the process is added to the figures as quit_ms. Prints the JSON.

Usage: teacher.py PROGRAM [ARGUMENTS...]
"""
import json
import subprocess
import sys
import time

process = subprocess.Popen(sys.argv[1:], stdout=subprocess.PIPE, text=True)
figures, closed = {}, None
for line in process.stdout:
    line = line.strip()
    if line == "window closed":
        closed = time.perf_counter()
    elif line.startswith("{"):
        figures = json.loads(line)
process.wait()
figures["quit_ms"] = round((time.perf_counter() - closed) * 1000, 1) if closed else -1
figures["exit_code"] = process.returncode
print(json.dumps(figures))
sys.exit(process.returncode)
