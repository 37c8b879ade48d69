#include "Common/Document/WorksheetRoundTrip.h"

#include <algorithm>
#include <memory>

#include <QBuffer>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <gtest/gtest.h>

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/ObjectModel/MDrawingUnits.h"

namespace {

constexpr int kRecordDpi = 96;
constexpr int kPictureDpi = 50;

// Takes down every text a page draws, with where it stands on the device,
// and the box of every line and shape; draws nothing.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { note("picture", r); }
    void drawPath(const QPainterPath& path) override { note("path", path.boundingRect()); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        note("polygon", polygon.boundingRect());
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QPointF at = painter()->combinedTransform().map(p);
        lines.push_back(QStringLiteral("%1,%2 %3")
                            .arg(qRound(at.x()))
                            .arg(qRound(at.y()))
                            .arg(item.text())
                            .toStdString());
    }

    std::vector<std::string> lines;

private:
    void note(const char* what, const QRectF& box)
    {
        const QRect r = painter()->combinedTransform().mapRect(box).toAlignedRect();
        lines.push_back(QStringLiteral("%1 %2,%3 %4x%5")
                            .arg(QLatin1String(what))
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height())
                            .toStdString());
    }
};

// A page-sized device at a screen's resolution whose engine records.
class RecordingPage : public QPaintDevice
{
public:
    explicit RecordingPage(const CSize& paper)
        : m_width(paper.cx * kRecordDpi / 1440), m_height(paper.cy * kRecordDpi / 1440)
    {
    }
    QPaintEngine* paintEngine() const override { return &m_engine; }
    std::vector<std::string> take() { return std::move(m_engine.lines); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            return m_width * 254 / (10 * kRecordDpi);
        case PdmHeightMM:
            return m_height * 254 / (10 * kRecordDpi);
        case PdmNumColors:
            return 0xffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kRecordDpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int m_width;
    int m_height;
    mutable RecordingEngine m_engine;
};

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

void recordPages(MDocument& doc, int first, int last, std::vector<std::string>& pages)
{
    for (int page = first; page <= last; ++page) {
        RecordingPage device(doc.pageSizeTwips());
        QPainter painter(&device);
        setUpPainterForZoom(&painter, 0, 1.0);
        doc.paintPage(&painter, page, false, true);
        painter.end();
        pages.push_back(joined(device.take()));
    }
}

std::string listText(const MMathList& list)
{
    return list.plainText().constData();
}

// Where two byte strings part, for a message shorter than the bytes.
std::string byteDifference(const QByteArray& a, const QByteArray& b)
{
    const int common = std::min(a.size(), b.size());
    int at = 0;
    while (at < common && a[at] == b[at])
        ++at;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
           ", first difference at " + std::to_string(at);
}

} // namespace

std::string printedQuestion(const MExpQuestion& question)
{
    std::string text = std::to_string(question.number) + " type " + std::to_string(question.questionType) +
                       " shown " + std::to_string(question.numChoicesShown) + " correct " +
                       std::to_string(question.correctChoice()) + " space " +
                       std::to_string(question.workSpaceHeight) + " | " + listText(question.body);
    for (const MMathList& choice : question.choices)
        text += " | " + listText(choice);
    text += " | special answer " + listText(question.specialAnswer);
    return text;
}

PrintedWorksheet printedWorksheet(MDocument& doc)
{
    PrintedWorksheet printed;
    for (int s = 0; s < doc.setCount(); ++s) {
        MGenerator* set = doc.setAt(s);
        for (int i = 0; i < set->questionCount(); ++i) {
            if (auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(i)))
                printed.questions.push_back(printedQuestion(*question));
        }
    }
    const bool revealed = doc.answersRevealed != 0;
    printed.questionPages = doc.lengthFigure(3, true);
    printed.jobPages = doc.lengthFigure(0, true);
    printed.oddAnswerPages = doc.lengthFigure(1, false);
    doc.setAnswersRevealed(false);
    recordPages(doc, 1, printed.jobPages, printed.pages);
    doc.setAnswersRevealed(true);
    recordPages(doc, 1, printed.questionPages, printed.pages);
    doc.setAnswersRevealed(revealed);
    return printed;
}

QImage pagePicture(MDocument& doc, int page, bool showAnswerKey)
{
    const CSize paper = doc.pageSizeTwips();
    QImage image(paper.cx * kPictureDpi / 1440, paper.cy * kPictureDpi / 1440, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(kPictureDpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(kPictureDpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    doc.paintPage(&painter, page, false, showAnswerKey);
    return image;
}

bool openWorksheet(MDocument& fresh, const QByteArray& fileBytes)
{
    QByteArray copy = fileBytes;
    QBuffer buffer(&copy);
    const bool opened = fresh.loadFromDevice(&buffer);
    EXPECT_TRUE(opened) << "the saved worksheet does not open";
    return opened;
}

std::string printedDifference(const PrintedWorksheet& a, const PrintedWorksheet& b)
{
    if (a.questionPages != b.questionPages || a.jobPages != b.jobPages ||
        a.oddAnswerPages != b.oddAnswerPages)
        return "page counts " + std::to_string(a.questionPages) + "/" + std::to_string(a.jobPages) + "/" +
               std::to_string(a.oddAnswerPages) + " and " + std::to_string(b.questionPages) + "/" +
               std::to_string(b.jobPages) + "/" + std::to_string(b.oddAnswerPages);
    if (a.questions.size() != b.questions.size())
        return "question counts " + std::to_string(a.questions.size()) + " and " +
               std::to_string(b.questions.size());
    for (size_t i = 0; i < a.questions.size(); ++i) {
        if (a.questions[i] != b.questions[i])
            return "question\n  " + a.questions[i] + "\nreads back as\n  " + b.questions[i];
    }
    for (size_t p = 0; p < a.pages.size() && p < b.pages.size(); ++p) {
        if (a.pages[p] == b.pages[p])
            continue;
        size_t at = 0;
        while (at < a.pages[p].size() && at < b.pages[p].size() && a.pages[p][at] == b.pages[p][at])
            ++at;
        const size_t line = a.pages[p].rfind('\n', at == 0 ? 0 : at - 1);
        const size_t from = line == std::string::npos ? 0 : line + 1;
        return "printed page " + std::to_string(p + 1) + " differs at\n  " +
               a.pages[p].substr(from, a.pages[p].find('\n', from) - from) + "\nagainst\n  " +
               b.pages[p].substr(from, b.pages[p].find('\n', from) - from);
    }
    return {};
}

void expectReopensAsSaved(MDocument& doc, MDocument& reopened, bool pictures)
{
    const QByteArray first = doc.canonicalBytes();
    ASSERT_FALSE(first.isEmpty());
    const PrintedWorksheet before = printedWorksheet(doc);
    ASSERT_TRUE(openWorksheet(reopened, first));
    const QByteArray second = reopened.canonicalBytes();
    EXPECT_TRUE(second == first) << "the second save differs: " << byteDifference(first, second);
    const PrintedWorksheet after = printedWorksheet(reopened);
    EXPECT_EQ(printedDifference(before, after), "");
    if (!pictures)
        return;
    for (bool key : {false, true}) {
        const int pages = key ? before.jobPages : before.questionPages;
        for (int page = 1; page <= pages; ++page) {
            const QImage picture = pagePicture(doc, page, key);
            if (qEnvironmentVariableIsSet("PLETHIC_KEEP_PAGES"))
                picture.save(QStringLiteral("%1/roundtrip-%2-%3.png")
                                 .arg(qEnvironmentVariable("PLETHIC_KEEP_PAGES"))
                                 .arg(key)
                                 .arg(page));
            EXPECT_TRUE(picture == pagePicture(reopened, page, key))
                << "page " << page << (key ? " of the job" : " as shown");
        }
    }
}
