#!/usr/bin/env node
// KaTeX peer of the typesetting benchmark, over every LaTeX text of the file
// (one a line), in one of two modes: "html", renderToString with HTML output
// alone (the finished markup, as this program's finished page), or "layout",
// the HTML tree built from the parse without its markup (as this program's
// parse and measure). The first round, with the code paths still cold, is
// timed apart; then several rounds. Prints JSON with the median microseconds
// per expression and the cold round in milliseconds.
//
// A third mode, "page", writes the finished markup of every text into one HTML
// page (15 a printed page, with KaTeX's style sheet) at PAGE.html, for a
// headless browser to lay out and print to PDF: the peer's finished page.
//
// Usage: node katex_peer.js LATEX.txt KATEX_MODULE_DIR [rounds] [html|layout]
//        node katex_peer.js LATEX.txt KATEX_MODULE_DIR 1 page PAGE.html
'use strict';
const fs = require('fs');
const path = require('path');

const texts = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((t) => t.length > 0);
const katex = require(path.resolve(process.argv[3]));
const rounds = Number(process.argv[4] || 15);
const mode = process.argv[5] || 'html';
const options = { throwOnError: true, output: 'html' };

if (mode === 'page') {
    const css = 'file://' + path.resolve(process.argv[3], 'dist', 'katex.min.css');
    const items = texts.map((t, i) => {
        const breakBefore = i > 0 && i % 15 === 0 ? ' style="break-before: page"' : '';
        let markup = '';
        try {
            markup = katex.renderToString(t, options);
        } catch (e) {
            markup = '';
        }
        return `<p${breakBefore}>${markup}</p>`;
    });
    const html = `<!DOCTYPE html><html><head><meta charset="utf-8"><link rel="stylesheet" href="${css}">` +
        `</head><body>${items.join('\n')}</body></html>`;
    fs.writeFileSync(process.argv[6], html);
    console.log(JSON.stringify({ mode, expressions: texts.length }));
    process.exit(0);
}

const renderOne = mode === 'layout'
    ? (t) => katex.__renderToHTMLTree(t, options).children.length
    : (t) => katex.renderToString(t, options).length;

let failures = 0;
const renderAll = () => {
    let length = 0;
    for (const t of texts) {
        try {
            length += renderOne(t);
        } catch (e) {
            failures += 1;
        }
    }
    return length;
};

const c0 = process.hrtime.bigint();
renderAll();
const coldMs = Number(process.hrtime.bigint() - c0) / 1e6;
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
console.log(JSON.stringify({ mode, expressions: texts.length, rounds, failures: failures / rounds, us: median,
    cold_ms: coldMs }));
