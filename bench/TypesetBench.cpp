// Typesetting: 1,000 expressions measured and drawn into a PDF painter. The
// LaTeX of the same expressions goes to --latex-out=FILE for the KaTeX peer
// (bench/katex_peer.js); --png-out=FILE draws the first page as a picture.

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

std::vector<std::unique_ptr<MExpression>>& corpus()
{
    static std::vector<std::unique_ptr<MExpression>> trees;
    return trees;
}

void buildCorpus()
{
    int invalid = 0;
    for (const std::string& text : typesetCorpus(kExpressions)) {
        auto e = std::make_unique<MExpression>(text.c_str());
        invalid += e->isValid() ? 0 : 1;
        corpus().push_back(std::move(e));
    }
    if (invalid > 0)
        std::fprintf(stderr, "%d expressions of the corpus did not parse\n", invalid);
}

// Measures, then draws, every expression from the first onwards, one per row
// below the previous one, on pages of kPerPage rows (a new page when more
// follow), an inch (1440 units) from the left and top.
void typesetAll(QPainter& painter, QPdfWriter* writer, int limit)
{
    int row = 0;
    int top = 1440;
    for (const std::unique_ptr<MExpression>& e : corpus()) {
        if (row == limit)
            break;
        if (row > 0 && row % kPerPage == 0) {
            top = 1440;
            if (writer) {
                writer->newPage();
                setUpPainterForZoom(&painter, 0, 1.0);
            }
        }
        e->invalidateLayout();
        MExtent out;
        int origin[2] = {1440, 0};
        const MExtent extent = e->render(out, &painter, origin, true);
        int position[2] = {1440, -(top + extent.ascent())};
        e->render(out, &painter, position, false);
        top += extent.ascent() + extent.descent() + 240;
        ++row;
    }
}

void typesetIntoPdf(benchmark::State& state)
{
    for (auto _ : state) {
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        QPdfWriter writer(&bytes);
        QPainter painter(&writer);
        setUpPainterForZoom(&painter, 0, 1.0);
        typesetAll(painter, &writer, kExpressions);
        painter.end();
        benchmark::DoNotOptimize(bytes.data().size());
    }
    state.SetItemsProcessed(state.iterations() * kExpressions);
}

bool writeLatex(const char* path)
{
    std::ofstream out(path);
    for (const std::unique_ptr<MExpression>& e : corpus())
        out << e->mathText(0).constData() << '\n';
    return bool(out);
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
    buildCorpus();
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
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
    benchmark::RegisterBenchmark("ours/typeset 1000 expressions into PDF", typesetIntoPdf)
        ->Unit(benchmark::kMillisecond);
    return true;
}
