// Typesetting: 1,000 expressions from their math text to a finished PDF
// (parsed, measured, drawn, the PDF closed) and, separately, the layout alone
// (parsed and measured), the work KaTeX does in renderToString with HTML
// output and in building its HTML tree. The LaTeX of the same expressions
// goes to --latex-out=FILE for the KaTeX peer (bench/katex_peer.js);
// --png-out=FILE draws the first page as a picture; --cold=pdf or
// --cold=layout times one first round in a fresh process, prints it as JSON
// and runs no benchmark.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "TypesetCorpus.h"

namespace {

constexpr int kExpressions = 1000;
constexpr int kPerPage = 15;

const std::vector<std::string>& texts()
{
    static const std::vector<std::string> corpus = typesetCorpus(kExpressions);
    return corpus;
}

void checkCorpus()
{
    int invalid = 0;
    for (const std::string& text : texts())
        invalid += MExpression(text.c_str()).isValid() ? 0 : 1;
    if (invalid > 0)
        std::fprintf(stderr, "%d expressions of the corpus did not parse\n", invalid);
}

// Parses, measures, then draws (unless measureOnly), every expression from
// the first onwards, one per row below the previous one, on pages of
// kPerPage rows (a new page when more follow), an inch (1440 units) from the
// left and top.
void typesetAll(QPainter& painter, QPdfWriter* writer, int limit, bool measureOnly = false)
{
    int row = 0;
    int top = 1440;
    for (const std::string& text : texts()) {
        if (row == limit)
            break;
        auto e = std::make_unique<MExpression>(text.c_str());
        if (row > 0 && row % kPerPage == 0) {
            top = 1440;
            if (writer) {
                writer->newPage();
                setUpPainterForZoom(&painter, 0, 1.0);
            }
        }
        MExtent out;
        int origin[2] = {1440, 0};
        const MExtent extent = e->render(out, &painter, origin, true);
        int position[2] = {1440, -(top + extent.ascent())};
        if (!measureOnly)
            e->render(out, &painter, position, false);
        top += extent.ascent() + extent.descent() + 240;
        ++row;
    }
}

// One round from the texts to the finished PDF in memory.
qint64 typesetPdfRound()
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    QPainter painter(&writer);
    setUpPainterForZoom(&painter, 0, 1.0);
    typesetAll(painter, &writer, kExpressions);
    painter.end();
    return bytes.data().size();
}

void typesetIntoPdf(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(typesetPdfRound());
    state.SetItemsProcessed(state.iterations() * kExpressions);
}

// The layout alone, measured with the PDF device's metrics: the painter is
// made once, as KaTeX's font metrics are loaded once.
void layoutOnly(benchmark::State& state)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    QPainter painter(&writer);
    setUpPainterForZoom(&painter, 0, 1.0);
    for (auto _ : state)
        typesetAll(painter, nullptr, kExpressions, true);
    painter.end();
    state.SetItemsProcessed(state.iterations() * kExpressions);
}

// The first round in this process, in milliseconds, as JSON on standard output.
void printColdRound(const char* what)
{
    const auto start = std::chrono::steady_clock::now();
    if (std::strcmp(what, "layout") == 0) {
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        QPdfWriter writer(&bytes);
        QPainter painter(&writer);
        setUpPainterForZoom(&painter, 0, 1.0);
        typesetAll(painter, nullptr, kExpressions, true);
    } else {
        typesetPdfRound();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("{\"mode\": \"%s\", \"cold_ms\": %.3f}\n", what, ms);
}

bool writeLatex(const char* path)
{
    std::ofstream out(path);
    for (const std::string& text : texts())
        out << MExpression(text.c_str()).mathText(0).constData() << '\n';
    return bool(out.flush());
}

bool writePicture(const char* path)
{
    QImage page(850, 1100, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter painter(&page);
    setUpPainterForZoom(&painter, 0, 1.0);
    typesetAll(painter, nullptr, kPerPage);
    painter.end();
    return page.save(path);
}

} // namespace

bool benchSetUp(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--cold=", 7) == 0) {
            printColdRound(argv[i] + 7);
            return false;
        }
        if (std::strncmp(argv[i], "--latex-out=", 12) == 0) {
            if (!writeLatex(argv[i] + 12))
                std::fprintf(stderr, "cannot write %s\n", argv[i] + 12);
        } else if (std::strncmp(argv[i], "--png-out=", 10) == 0) {
            if (!writePicture(argv[i] + 10))
                std::fprintf(stderr, "cannot write %s\n", argv[i] + 10);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    checkCorpus();
    benchmark::RegisterBenchmark("ours/pdf", typesetIntoPdf)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ours/layout", layoutOnly)->Unit(benchmark::kMillisecond);
    return true;
}
