// Measuring and drawing an expression question: the head line, graphs and
// figures, the answer in context, the choices in a row, a grid or a list, the
// answer-key entry, and the trimming of choices that would not fit on a page.
// All lengths are drawing units with y up; a question's position is its
// top-left corner and drawing proceeds downward.

#include <algorithm>
#include <limits>
#include <memory>

#include <QImage>
#include <QPainter>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MAnswerWrap.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MPageLayout.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGraph.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Printable/MMathFont.h"

namespace {

const char* const kNoneOfThese = "None of these";
const QColor kAnswerRed(255, 10, 10, 255);
// Room kept free between a broken answer and the right edge of its column.
constexpr int kAnswerEdgeGap = 288;

// The worksheet's column count and printable page height; before the
// worksheet has its paper (it is reset at start-up), one column on a letter
// page with one-inch margins.
int worksheetColumnCount()
{
    return appContext().document.numColumns;
}

int worksheetPrintableHeight()
{
    return appContext().document.printableSize().cy > 0 ? appContext().document.printableSize().cy : 9 * 1440;
}

// The width of the column the worksheet gives a question of that width.
int worksheetColumnWidth(int width)
{
    return appContext().document.makePageLayout().columnWidth(width);
}

int minimumQuestionWidth()
{
    return worksheetColumnCount() <= 1 ? 10080 : 4320;
}

MExtent measureText(QPainter* painter, const QString& text)
{
    MExtent extent;
    int position[2] = {0, 0};
    drawOrMeasureText(&extent, painter, defaultMathFont(), text, position, true);
    return extent;
}

void drawText(QPainter* painter, const QString& text, int position[2])
{
    MExtent extent;
    drawOrMeasureText(&extent, painter, defaultMathFont(), text, position, false);
}

MExtent measureList(QPainter* painter, MMathList& list)
{
    MExtent extent;
    int position[2] = {0, 0};
    list.render(extent, painter, position, true);
    return extent;
}

// A painter at zoom 1 on a small image, for measuring where no painter is given.
// An image rather than a pixmap, so generator threads may use it too.
class ScratchPainter
{
public:
    ScratchPainter() : m_image(5, 5, QImage::Format_ARGB32), m_painter(&m_image)
    {
        setUpPainterForZoom(&m_painter, 0, 1.0);
    }
    QPainter* get() { return &m_painter; }

private:
    QImage m_image;
    QPainter m_painter;
};

// The first item of the list of that kind, or null.
const MMathObject* firstItemOfKind(const MMathList& list, int kind)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemAt(i)->kind() == kind)
            return list.itemAt(i);
    }
    return nullptr;
}

// Sets a flag for a scope and puts the old value back after it.
class FlagScope
{
public:
    FlagScope(bool& flag, bool value) : m_flag(flag), m_kept(flag) { m_flag = value; }
    ~FlagScope() { m_flag = m_kept; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_kept;
};

} // namespace

MExtent MExpQuestion::measureChoiceLine(QPainter* painter, int i)
{
    ChoiceSize& kept = m_parts.choices[i];
    const bool noneOfThese = i == choiceIsNoneOfThese;
    if (m_partsInUse && layoutCacheServes(kept.mark) && kept.letter == choiceLetter[i] &&
        kept.noneOfThese == noneOfThese)
        return kept.extent;
    const QString letter = QString::asprintf("%c)  ", choiceLetter[i]);
    MExtent line = measureText(painter, letter);
    if (noneOfThese)
        line = line + measureText(painter, QString::fromLatin1(kNoneOfThese));
    else
        line = line + measureList(painter, choices[i]);
    if (m_partsInUse) {
        kept.mark = layoutCacheMark();
        kept.letter = choiceLetter[i];
        kept.noneOfThese = noneOfThese;
        kept.extent = line;
    }
    return line;
}

void MExpQuestion::drawChoiceLine(QPainter* painter, int i, int x, int y)
{
    int position[2] = {x, y};
    drawText(painter, QString::asprintf("%c)  ", choiceLetter[i]), position);
    if (i == choiceIsNoneOfThese) {
        drawText(painter, QString::fromLatin1(kNoneOfThese), position);
        return;
    }
    MExtent extent;
    choices[i].render(extent, painter, position, false);
}

// The revealed answer's "*", ending where the letter starts.
void MExpQuestion::drawMarker(QPainter* painter, int x, int y)
{
    const MExtent star = measureText(painter, QStringLiteral("*"));
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(kAnswerRed);
    painter->setPen(pen);
    int position[2] = {x - star.width(), y};
    drawText(painter, QStringLiteral("*"), position);
    painter->restore();
}

const MMathList& MExpQuestion::freeResponseAnswer() const
{
    if (!specialAnswer.isEmpty() && multipleChoiceShape)
        return specialAnswer;
    return choices[qBound(0, int(correctIndex), 4)];
}

bool MExpQuestion::answerShownByGraphs() const
{
    const MMathList& correct = choices[qBound(0, int(correctIndex), 4)];
    return (graph && firstItemOfKind(correct, MMathObject::kindGraph)) ||
           (numberLine && firstItemOfKind(correct, MMathObject::kindNumberLine));
}

CSize MExpQuestion::paintQuestion(QPainter* painter, CSize position, bool measureOnly, bool showNumber,
                                  bool compact)
{
    if (layoutValid && measureOnly && !compact)
        return hitArea.size;
    const FlagScope parts(m_partsInUse, !compact);
    const int x0 = position.cx;
    const int y0 = position.cy;
    int right = x0;
    int cursor = y0;
    const int minWidth = minimumQuestionWidth();

    QString numberText;
    if (showNumber && numbered)
        numberText = QString::asprintf("%i)  ", int(number));
    if (promptShown)
        numberText += prompt.toQString();
    const MExtent head = measureText(painter, numberText) + bodySize(painter);
    cursor -= head.ascent();
    if (!measureOnly && painter) {
        int pos[2] = {x0, cursor};
        drawText(painter, numberText, pos);
        MExtent drawn;
        body.render(drawn, painter, pos, false);
    }
    right = std::max(right, x0 + head.width());

    paintGraphs(painter, x0, cursor, right, head, measureOnly || !painter);
    paintFigures(painter, x0, cursor, right, head, measureOnly || !painter);
    int answerDrop = 0;
    if (showsAnswerInContext()) {
        // Compact pictures have no column; on the worksheet the answer must end
        // inside the column the layout gives a question of this width.
        const int width = std::max(right - x0 + 576, minWidth);
        const int columnRight = compact ? std::numeric_limits<int>::max() : x0 + worksheetColumnWidth(width);
        const bool draw = !measureOnly && painter && answerRevealed;
        if (draw || !compact)
            answerDrop = paintAnswerInContext(painter, x0, cursor, head, columnRight, draw);
    }
    cursor -= head.descent();
    if (questionType == multipleChoiceType && !choicesHidden)
        paintChoices(painter, x0, cursor, right, minWidth, measureOnly || !painter, compact);
    cursor -= workSpaceHeight + answerDrop;

    const CSize result(std::max(right - x0 + 576, minWidth), y0 - cursor);
    if (compact)
        return result;
    if (layoutValid)
        return hitArea.size;
    hitArea.size = result;
    layoutValid = 1;
    return result;
}

int MExpQuestion::paintGraphs(QPainter* painter, int x0, int& cursor, int& right, const MExtent& head,
                              bool measureOnly)
{
    if (questionType != freeResponseType)
        return cursor;
    const MMathList& correct = choices[qBound(0, int(correctIndex), 4)];
    if (graph) {
        int pos[2] = {x0 + 200, cursor - head.descent() - 140};
        const MExtent g = graphSize(painter, pos);
        if (!measureOnly) {
            const MMathObject* item =
                answerRevealed ? firstItemOfKind(correct, MMathObject::kindGraph) : nullptr;
            const MGraph* answer = item ? dynamic_cast<const MGraph*>(item->printablePayload()) : nullptr;
            if (!answer && answerRevealed)
                answer = answerGraph;
            MExtent drawn;
            if (answer) {
                MGraph shown(*graph);
                shown.copyFeaturesFrom(*answer);
                shown.useAnswerColors();
                shown.render(drawn, painter, pos, false);
            } else {
                graph->render(drawn, painter, pos, false);
            }
        }
        cursor -= g.height() + 140;
        right = std::max(right, x0 + g.width());
    }
    if (numberLine) {
        int pos[2] = {x0 + 200, cursor - head.descent() - 240};
        const MExtent n = numberLineSize(painter, pos);
        if (!measureOnly) {
            const MMathObject* item =
                answerRevealed ? firstItemOfKind(correct, MMathObject::kindNumberLine) : nullptr;
            const MLineGraph* answer = item ? item->payload<MLineGraph>() : nullptr;
            MExtent drawn;
            if (answer) {
                MLineGraph shown(*numberLine);
                shown.addIntervalsOf(*answer);
                shown.setColorMode(2);
                shown.render(drawn, painter, pos, false);
            } else {
                numberLine->render(drawn, painter, pos, false);
            }
        }
        cursor -= n.height() + 240;
        right = std::max(right, x0 + n.width());
    }
    return cursor;
}

int MExpQuestion::paintFigures(QPainter* painter, int x0, int& cursor, int& right, const MExtent& head,
                               bool measureOnly)
{
    const bool freeResponse = questionType == freeResponseType;
    const bool multiple = questionType == multipleChoiceType;
    if (workShape && (freeResponse || (multiple && alwaysShowWorkShape && !multipleChoiceShape))) {
        const CSize e = workFigureSize();
        const int px = x0 + 100;
        const int py = cursor - head.descent() - 140;
        if (!measureOnly && answerRevealed) {
            MShape combined;
            combined.addCopyOf(*workShape);
            if (answerShape)
                combined.addCopyOf(*answerShape);
            combined.drawAt(painter, px, py);
        } else if (!measureOnly) {
            int dx = 0;
            int dy = 0;
            workFigureOffset(dx, dy);
            workShape->drawAt(painter, px + dx, py - dy);
        }
        cursor -= e.cy + 140;
        right = std::max(right, x0 + e.cx);
    }
    if (multiple && multipleChoiceShape) {
        const CSize e = choiceFigureSize();
        if (!measureOnly)
            multipleChoiceShape->drawAt(painter, x0 + 100, cursor - head.descent() - 140);
        cursor -= e.cy + 140;
        right = std::max(right, x0 + e.cx);
    }
    return cursor;
}

// Whether the revealed answer is drawn in the question itself: a numbered free
// response question whose graphs do not show it already and whose figure
// does not carry it.
bool MExpQuestion::showsAnswerInContext() const
{
    if (questionType != freeResponseType || !numbered || answerShownByGraphs())
        return false;
    return !(workShape && answerShape && !stillShowAnswerWithWorkShape);
}

// The working space is taken off below everything else of the question; only
// an answer in context looks at it (where it goes and how far it drops).
bool MExpQuestion::heightFollowsWorkSpace() const
{
    return !showsAnswerInContext();
}

// Draws the answer in context when draw is set; either way answers the height
// it adds below the working space. An answer that would reach past
// columnRight is broken into lines and set below the head line, and the
// question grows by what those lines need beyond its working space; so the
// question is as tall whether or not its answer is revealed.
int MExpQuestion::paintAnswerInContext(QPainter* painter, int x0, int cursor, const MExtent& head,
                                       int columnRight, bool draw)
{
    MMathList answer = (!specialAnswer.isEmpty() && multipleChoiceShape && !(workShape && answerShape))
                           ? specialAnswer
                           : choices[qBound(0, int(correctIndex), 4)];
    answer.useAnswerColors();
    MExtent a = measureList(painter, answer);
    const int axis = mathAxisHeight(defaultMathFont());
    int pos[2] = {x0 + head.width() + axis, cursor};
    if (workSpaceHeight > a.height()) {
        pos[0] = x0 + 3 * axis;
        pos[1] = cursor - std::min((workSpaceHeight - a.height()) / 3, axis) - head.descent() - a.ascent();
    }
    int drop = 0;
    if (pos[0] + a.width() > columnRight) {
        pos[0] = x0 + 3 * axis;
        answer = wrapAnswerToWidth(answer, columnRight - kAnswerEdgeGap - pos[0], painter);
        a = measureList(painter, answer);
        const int height = a.height();
        const int gap = std::min((workSpaceHeight - height) / 3, axis);
        pos[1] = cursor - std::max(gap, axis / 2) - head.descent() - a.ascent();
        if (gap < axis / 2)
            drop = std::max(0, height + axis - workSpaceHeight);
    }
    if (!draw)
        return drop;
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(kAnswerRed);
    painter->setPen(pen);
    MExtent drawn;
    answer.render(drawn, painter, pos, false);
    painter->restore();
    return drop;
}

void MExpQuestion::paintChoices(QPainter* painter, int x0, int& cursor, int& right, int minWidth,
                                bool measureOnly, bool compact)
{
    cursor -= mathAxisHeight(defaultMathFont()) / 2;
    const int startX = x0 + 200;
    const int room = std::max(right - x0, minWidth - 576);
    ChoiceBlock block;
    if (!compact && layOutChoicesInRow(painter, startX, cursor, room, block)) {
        drawPlacedChoices(painter, block, cursor, measureOnly);
        return;
    }
    if (layOutChoicesInGrid(painter, startX, cursor, room, compact, block)) {
        drawPlacedChoices(painter, block, cursor, measureOnly);
        if (compact)
            right = std::max(right, startX + block.width);
        return;
    }
    const int shown = qBound(0, int(numChoicesShown), 5);
    for (int i = 0; i < shown; ++i) {
        const MExtent line = measureChoiceLine(painter, i);
        cursor -= line.ascent();
        if (!measureOnly) {
            if (answerRevealed && i == correctIndex)
                drawMarker(painter, startX, cursor);
            drawChoiceLine(painter, i, startX, cursor);
        }
        cursor -= line.descent() + 20;
        right = std::max(right, startX + line.width());
    }
}

bool MExpQuestion::layOutChoicesInRow(QPainter* painter, int startX, int startY, int room, ChoiceBlock& block)
{
    const int shown = qBound(0, int(numChoicesShown), 5);
    std::vector<MExtent> extents;
    MExtent row;
    int width = 0;
    for (int i = 0; i < shown; ++i) {
        extents.push_back(measureChoiceLine(painter, i));
        row += extents.back();
        width += extents.back().width() + (i > 0 ? 720 : 0);
    }
    if (width > room)
        return false;
    block = ChoiceBlock();
    block.width = width;
    block.height = row.height();
    int x = startX;
    for (const MExtent& e : extents) {
        block.placed.push_back({e, x, startY - row.ascent()});
        x += e.width() + 720;
    }
    return true;
}

bool MExpQuestion::layOutChoicesInGrid(QPainter* painter, int startX, int startY, int room, bool compact,
                                       ChoiceBlock& block)
{
    const int shown = qBound(0, int(numChoicesShown), 5);
    std::vector<MExtent> extents(5);
    for (int i = 0; i < shown; ++i)
        extents[i] = measureChoiceLine(painter, i);
    ChoiceBlock twoTwo;
    if (compact) {
        placeChoiceGrid(extents, 2, 2, startX, startY, room, true, block);
        return true;
    }
    const bool twoTwoFits = placeChoiceGrid(extents, 2, 2, startX, startY, room, false, twoTwo);
    if (shown == 4) {
        if (twoTwoFits)
            block = twoTwo;
        return twoTwoFits;
    }
    ChoiceBlock threeTwo;
    const bool threeTwoFits = placeChoiceGrid(extents, 3, 2, startX, startY, room, false, threeTwo);
    if (twoTwoFits && (!threeTwoFits || threeTwo.height >= twoTwo.height)) {
        block = twoTwo;
        return true;
    }
    if (threeTwoFits) {
        block = threeTwo;
        return true;
    }
    return false;
}

bool MExpQuestion::placeChoiceGrid(const std::vector<MExtent>& extents, int first, int second, int startX,
                                   int startY, int room, bool forced, ChoiceBlock& block) const
{
    const int shown = qBound(0, int(numChoicesShown), 5);
    const int starts[3] = {0, first, first + second};
    const int ends[3] = {first, first + second, 5};
    int columnWidth[5] = {0, 0, 0, 0, 0};
    MExtent rows[3];
    for (int r = 0; r < 3; ++r) {
        for (int i = starts[r]; i < ends[r] && i < 5; ++i) {
            const MExtent& e = extents[i];
            columnWidth[i - starts[r]] = std::max(columnWidth[i - starts[r]], e.width());
            rows[r] += e;
        }
    }
    int width = columnWidth[0];
    for (int j = 1; j < 5; ++j) {
        if (columnWidth[j] > 0)
            width += columnWidth[j] + 720;
    }
    int height = rows[0].height();
    for (int r = 1; r < 3; ++r) {
        if (rows[r].height() > 0)
            height += rows[r].height() + 20;
    }
    if (width > room && !forced)
        return false;
    block = ChoiceBlock();
    block.width = width;
    block.height = height;
    int baseline = startY - rows[0].ascent();
    for (int r = 0; r < 3; ++r) {
        if (r > 0)
            baseline = baseline - rows[r - 1].descent() - rows[r].ascent() - 20;
        int x = startX;
        for (int i = starts[r]; i < ends[r] && i < 5; ++i) {
            if (i < shown)
                block.placed.push_back({extents[i], x, baseline});
            x += columnWidth[i - starts[r]] + 720;
        }
    }
    return true;
}

void MExpQuestion::drawPlacedChoices(QPainter* painter, const ChoiceBlock& block, int& cursor,
                                     bool measureOnly)
{
    cursor -= block.height;
    if (measureOnly || !painter)
        return;
    for (int i = 0; i < int(block.placed.size()); ++i) {
        const PlacedChoice& p = block.placed[i];
        if (answerRevealed && i == correctIndex)
            drawMarker(painter, p.x, p.y);
        drawChoiceLine(painter, i, p.x, p.y);
    }
}

CSize MExpQuestion::paintAnswer(QPainter* painter, CSize position, bool measureOnly)
{
    const int x0 = position.cx;
    const int y0 = position.cy;
    int pos[2] = {x0, y0};
    QString text;
    const MMathList* answer = nullptr;
    if (!numbered)
        text = QStringLiteral("***");
    else if (questionType == multipleChoiceType)
        text = QString::asprintf("%i)  %c", int(number), choiceLetter[qBound(0, int(correctIndex), 4)]);
    else if (questionType == freeResponseType) {
        text = QString::asprintf("%i)  ", int(number));
        answer = &freeResponseAnswer();
    } else {
        return CSize(2592, 0);
    }
    MExtent entry = measureText(painter, text);
    if (answer)
        entry += answerSize(painter, *answer);
    pos[1] = y0 - entry.ascent();
    if (!measureOnly && painter) {
        drawText(painter, text, pos);
        MExtent drawn;
        if (answer) {
            MMathList answerCopy(*answer);
            answerCopy.render(drawn, painter, pos, false);
        }
    } else {
        pos[0] += entry.width();
    }
    pos[1] -= entry.descent();
    return CSize(std::max(2592, pos[0] - x0 + 360), y0 - pos[1]);
}

bool MExpQuestion::compactChoicesFit(int width)
{
    ScratchPainter scratch;
    ChoiceBlock block;
    layOutChoicesInGrid(scratch.get(), 0, 0, 50000, true, block);
    return block.width < width;
}

void MExpQuestion::fitChoices()
{
    if (graph || numberLine || answerGraph || multipleChoiceShape)
        return;
    ScratchPainter scratch;
    QPainter* painter = scratch.get();
    const int limit = worksheetPrintableHeight();
    int h = measureList(painter, body).height() + 85;
    if (workShape && alwaysShowWorkShape) {
        MShape combined;
        combined.addCopyOf(*workShape);
        if (answerShape)
            combined.addCopyOf(*answerShape);
        h += combined.extent().cy + 140;
    }
    const MExtent letter = measureText(painter, QStringLiteral("A)"));
    for (int i = 0; i < numChoices && i < 5; ++i) {
        const MExtent text = i == choiceIsNoneOfThese
                                 ? measureText(painter, QString::fromLatin1(kNoneOfThese))
                                 : measureList(painter, choices[i]);
        h += (letter + text).height() + (i > 0 ? 20 : 0);
        if (i >= 2 && i > correctIndex && h >= limit) {
            setNumChoices(i);
            if (i < numChoicesShown)
                setNumChoicesShown(i);
            layoutValid = 0;
            break;
        }
    }
    if (questionType == multipleChoiceType && h <= limit && workSpaceHeight > limit - h)
        setWorkSpaceHeight(limit - h);
}
