#!/usr/bin/env node
// KaTeX peer of the typesetting benchmark: renderToString on every LaTeX text
// of the file (one a line), over several rounds in one run; prints JSON with
// the median microseconds per expression.
//
// Usage: node katex_peer.js LATEX.txt KATEX_MODULE_DIR [rounds]
'use strict';
const fs = require('fs');
const path = require('path');

const texts = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((t) => t.length > 0);
const katex = require(path.resolve(process.argv[3]));
const rounds = Number(process.argv[4] || 15);

let failures = 0;
const renderAll = () => {
    let length = 0;
    for (const t of texts) {
        try {
            length += katex.renderToString(t, { throwOnError: true }).length;
        } catch (e) {
            failures += 1;
        }
    }
    return length;
};

renderAll(); // warm-up: the first round compiles the code paths
failures = 0;
const perExpression = [];
for (let r = 0; r < rounds; ++r) {
    const t0 = process.hrtime.bigint();
    renderAll();
    const ns = Number(process.hrtime.bigint() - t0);
    perExpression.push(ns / 1000 / texts.length);
}
perExpression.sort((a, b) => a - b);
const median = perExpression[Math.floor(perExpression.length / 2)];
console.log(JSON.stringify({ expressions: texts.length, rounds, failures: failures / rounds, us: median }));
