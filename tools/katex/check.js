// Renders every collected LaTeX text with KaTeX and reports those that do not
// parse. Input: a file of JSON lines {"text": ..., "from": ...}, as the test
// collector writes them. Exit status 0 when every text renders, 1 when any
// fails, 2 when the input is missing, empty or unreadable, or KaTeX is absent.
"use strict";

const fs = require("fs");
const path = require("path");

function fail(status, message) {
    process.stderr.write(message + "\n");
    process.exit(status);
}

let katex;
try {
    katex = require(path.join(__dirname, "node_modules", "katex"));
} catch (e) {
    fail(2, "KaTeX is not installed in " + __dirname + " (run scripts/install.sh): " + e.message);
}

const file = process.argv[2];
if (!file)
    fail(2, "usage: node check.js <collected-latex.jsonl>");
let lines;
try {
    lines = fs.readFileSync(file, "utf8").split("\n").filter((l) => l.trim() !== "");
} catch (e) {
    fail(2, "cannot read " + file + ": " + e.message);
}
if (lines.length === 0)
    fail(2, "no LaTeX texts were collected in " + file);

const seen = new Set();
let failures = 0;
let checked = 0;
lines.forEach((line, index) => {
    let record;
    try {
        record = JSON.parse(line);
    } catch (e) {
        fail(2, file + ":" + (index + 1) + ": not a JSON record: " + line);
    }
    if (typeof record.text !== "string")
        fail(2, file + ":" + (index + 1) + ": record without a text");
    if (seen.has(record.text))
        return;
    seen.add(record.text);
    ++checked;
    try {
        katex.renderToString(record.text, { throwOnError: true, strict: "error" });
    } catch (e) {
        ++failures;
        process.stdout.write("FAIL (" + (record.from || "?") + "): " + record.text + "\n    " + e.message + "\n");
    }
});
process.stdout.write(checked + " distinct LaTeX texts checked, " + failures + " failed (KaTeX " + katex.version + ")\n");
process.exit(failures > 0 ? 1 : 0);
