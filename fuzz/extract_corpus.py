#!/usr/bin/env python3
"""Fills fuzz/corpus/<target>/ with the texts that the project's own tests
feed to the same entry points (the string literals of those test files), one
file per text, named by its hash.

Usage: extract_corpus.py   (from anywhere; paths are relative to the repo)
"""
import hashlib
import os
import re

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0"}

# target: (test folders, file name filter, test that a literal must pass).
# The math list and math object tests, whose texts are markup, stand beside
# the expression tests.
TARGETS = {
    "expression": (("tests/Common/Expression",), lambda f: f.endswith(".cpp"),
                   lambda t: re.search(r"[0-9a-z()^]", t) is not None),
    "markup": (("tests/Common/Expression", "tests/Common/Printable"), lambda f: f.endswith(".cpp"),
               lambda t: "[" in t),
    "graph_command": (("tests/Common/Graphs",),
                      lambda f: f in ("MGraphCommandsTest.cpp", "MUserGraphElementTest.cpp"),
                      lambda t: "(" in t),
}


def unescape(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), text)


def literals(path):
    with open(path, encoding="utf-8") as source:
        for line in source:
            if line.lstrip().startswith("#include"):
                continue
            for match in LITERAL.finditer(line):
                yield unescape(match.group(1))


def main():
    for target, (folders, wanted_file, wanted_text) in TARGETS.items():
        out = os.path.join(REPO, "fuzz", "corpus", target)
        os.makedirs(out, exist_ok=True)
        texts = set()
        for folder in folders:
            for name in sorted(os.listdir(os.path.join(REPO, folder))):
                if wanted_file(name):
                    texts.update(t for t in literals(os.path.join(REPO, folder, name))
                                 if t and len(t) <= 400 and wanted_text(t))
        # A folder the tests left, or a filter that no longer matches, would
        # leave the target to start from nothing.
        if not texts:
            raise SystemExit(f"{target}: no seed texts in {', '.join(folders)}")
        for text in texts:
            data = text.encode("utf-8")
            with open(os.path.join(out, hashlib.sha1(data).hexdigest()[:16]), "wb") as f:
                f.write(data)
        print(f"{target}: {len(texts)} seed texts")


if __name__ == "__main__":
    main()
