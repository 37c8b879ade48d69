// Page layout and painting of the worksheet: how each set places its
// directions, questions and answer-key entries with the page cursor, the tight
// layout of single-question directions blocks, the page itself with heading,
// page number and answer key, the measurement of the worksheet's length and
// the hit tests of the page view. Nothing is cached: every paint lays out from
// the top of page 1.

#include <cmath>

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MPageLayout.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MMathList.h"
#include "Common/Printable/MMathFont.h"

namespace {

// Space between a set's directions and its first question.
constexpr int kDirectionsGap = 200;

MQuestion* asQuestion(CObject* object)
{
    return static_cast<MQuestion*>(object);
}

bool pageIsDrawn(int page, const MPageLayout& cursor)
{
    return page == 0 || cursor.page == page;
}

CSize measureQuestion(MQuestion* question, QPainter* painter)
{
    return question->paintQuestion(painter, CSize(0, 0), true, true, false);
}

// The question's area keeps the size it recorded while measuring.
void recordQuestionArea(MQuestion* question, const CSize& position, int page)
{
    question->hitArea.position = position;
    question->hitArea.page = page;
}

MExtent measureText(QPainter* painter, const QFont& font, const QString& text)
{
    MExtent extent;
    int position[2] = {0, 0};
    drawOrMeasureText(&extent, painter, font, text, position, true);
    return extent;
}

void drawText(QPainter* painter, const QFont& font, const QString& text, int x, int y)
{
    MExtent extent;
    int position[2] = {x, y};
    drawOrMeasureText(&extent, painter, font, text, position, false);
}

} // namespace

MPageLayout MDocument::makePageLayout() const
{
    MPageLayout cursor;
    cursor.setPage(pageSizeTwips(), margins);
    return cursor;
}

MExtent MDocument::renderDirections(MGenerator& set, QPainter* painter, CSize position, bool measureOnly,
                                    int widthMode)
{
    const int width = printableSize().cx;
    int available = width;
    if (widthMode == 2)
        available = width / 2 - 200;
    else if (widthMode == 3)
        available = width / 3 - 200;
    const CString text = set.currentDirections();
    MMathList list;
    if (!text.isEmpty()) {
        list.setText(text, static_cast<int>(std::lround(available * 35.0 / 40.0)), painter);
        list.setFontWeight(700);
    }
    MExtent extent;
    int at[2] = {position.cx, position.cy};
    list.render(extent, painter, at, measureOnly);
    return extent;
}

CSize MDocument::layOutQuestions(MGenerator& set, QPainter* painter, MPageLayout& cursor, bool sameDirections,
                                 int page, MGenerator* next)
{
    if (set.questionCount() == 0)
        return CSize(0, 0);
    if (useDirectionsBlock(set, painter, cursor, sameDirections, next))
        return layOutDirectionsBlock(set, painter, cursor, page);
    CSize used(0, 0);
    if (!sameDirections && set.hasDirections()) {
        const MExtent directions = renderDirections(set, painter, CSize(0, 0), true, 1);
        const int ascent = directions.ascent();
        const int height = directions.height() + kDirectionsGap;
        const CSize first = measureQuestion(set.questionAt(0), painter);
        // Directions never stand alone at the bottom of a page: they move on
        // with their first question. Where the two are too tall for any page
        // the move would only leave this page empty and the directions alone
        // on the next, so they stay.
        const CSize together(directions.width(), height + first.cy);
        MPageLayout freshPage(cursor);
        freshPage.newPage();
        if (!cursor.fits(together, 1) && freshPage.fits(together, 1))
            cursor.newPage();
        CSize item(directions.width(), height);
        CSize position;
        cursor.place(item, 1, position);
        if (pageIsDrawn(page, cursor)) {
            renderDirections(set, painter, CSize(position.cx, position.cy - ascent), false, 1);
            set.directionsArea.setAt(cursor.page, position);
            set.directionsArea.size = CSize(directions.width(), height);
        }
        used = CSize(directions.width(), height);
    }
    for (ListPosition p = set.questionList.getHeadPosition(); p;) {
        MQuestion* question = asQuestion(set.questionList.getNext(p));
        CSize item = measureQuestion(question, painter);
        const int height = item.cy;
        CSize position;
        cursor.place(item, 0, position);
        recordQuestionArea(question, position, cursor.page);
        if (pageIsDrawn(page, cursor))
            question->paintQuestion(painter, position, false, true, false);
        used.cy += height;
    }
    return used;
}

void MDocument::layOutAnswers(MGenerator& set, QPainter* painter, MPageLayout& cursor, int page, bool oddOnly)
{
    for (ListPosition p = set.questionList.getHeadPosition(); p;) {
        MQuestion* question = asQuestion(set.questionList.getNext(p));
        CSize item = question->paintAnswer(painter, CSize(0, 0), true);
        if (oddOnly && question->number % 2 != 1)
            continue;
        CSize position;
        cursor.place(item, 0, position);
        if (pageIsDrawn(page, cursor))
            question->paintAnswer(painter, position, false);
    }
}

int MDocument::questionCountUnderDirections(const MGenerator& set) const
{
    ListPosition p = sets.find(&set);
    if (!p)
        return set.questionCount();
    int count = 0;
    const CString directions = set.currentDirections();
    sets.getNext(p);
    count = set.questionCount();
    while (p) {
        const auto* following = static_cast<const MGenerator*>(sets.getNext(p));
        if (following->currentDirections() != directions)
            break;
        count += following->questionCount();
    }
    return count;
}

CSize MDocument::directionsBlockSize(MGenerator& set, QPainter* painter)
{
    const MExtent directions = renderDirections(set, painter, CSize(0, 0), true, 2);
    const CSize first = measureQuestion(set.questionAt(0), painter);
    return CSize(std::max(directions.width(), first.cx), directions.height() + kDirectionsGap + first.cy);
}

bool MDocument::placeDirectionsBlock(MGenerator& set, QPainter* painter, const MPageLayout& cursor,
                                     MPageLayout& target)
{
    if (questionCountUnderDirections(set) != 1 || set.currentDirections().isEmpty() || !set.questionAt(0))
        return false;
    CSize block = directionsBlockSize(set, painter);
    const bool continues = cursor.continuesRow(&block);
    target = cursor;
    CSize position;
    target.place(block, 0, position);
    return continues;
}

bool MDocument::directionsBlockContinuesRow(MGenerator& set, QPainter* painter, const MPageLayout& cursor)
{
    MPageLayout scratch;
    return placeDirectionsBlock(set, painter, cursor, scratch);
}

bool MDocument::useDirectionsBlock(MGenerator& set, QPainter* painter, const MPageLayout& cursor,
                                   bool sameDirections, MGenerator* next)
{
    if (tightLayout != 1 || sameDirections)
        return false;
    const CString directions = set.currentDirections();
    if (directions.isEmpty())
        return false;
    if (next && (next->currentDirections().isEmpty() || next->currentDirections() == directions))
        return false;
    if (!cursor.wouldStartNewRow() && directionsBlockContinuesRow(set, painter, cursor))
        return true;
    if (!next || questionCountUnderDirections(set) != 1)
        return false;
    MPageLayout scratch(cursor);
    placeDirectionsBlock(set, painter, cursor, scratch);
    return directionsBlockContinuesRow(*next, painter, scratch);
}

CSize MDocument::layOutDirectionsBlock(MGenerator& set, QPainter* painter, MPageLayout& cursor, int page)
{
    const MExtent directions = renderDirections(set, painter, CSize(0, 0), true, 2);
    const int ascent = directions.ascent();
    const int height = directions.height() + kDirectionsGap;
    MQuestion* question = set.questionAt(0);
    const CSize first = measureQuestion(question, painter);
    CSize block(std::max(directions.width(), first.cx), height + first.cy);
    const CSize result = block;
    CSize position;
    cursor.place(block, 0, position);
    const bool drawn = pageIsDrawn(page, cursor);
    if (drawn) {
        renderDirections(set, painter, CSize(position.cx, position.cy - ascent), false, 2);
        set.directionsArea.setAt(cursor.page, position);
        set.directionsArea.size = CSize(directions.width(), height);
    }
    const CSize questionPosition(position.cx, position.cy - height);
    recordQuestionArea(question, questionPosition, cursor.page);
    if (drawn)
        question->paintQuestion(painter, questionPosition, false, true, false);
    return result;
}

void MDocument::paintPageNumber(QPainter* painter, int page)
{
    QFont font = defaultMathFont();
    font.setPixelSize(font.pixelSize() * 5 / 6);
    const QString text = QStringLiteral("-%1-").arg(page);
    const MExtent extent = measureText(painter, font, text);
    const CRect r = printableRect();
    drawText(painter, font, text, (r.left + r.right - extent.width()) / 2, r.bottom + extent.descent());
}

void MDocument::paintAnswerKey(QPainter* painter, MPageLayout& cursor, int page, bool oddOnly)
{
    cursor.newPage();
    const CString title = CString(heading.Title).trim(" \t");
    QString text = tr("Answers to %1").arg(title.toQString());
    if (heading.IncludeVersion)
        text = tr("Answers to %1 (ID: %2)").arg(title.toQString()).arg(heading.Version);
    const QFont font = MHeading::headingFont();
    const MExtent extent = measureText(painter, font, text);
    CSize item(extent.width(), extent.height());
    CSize position;
    cursor.place(item, 1, position);
    if (cursor.page == page) {
        const CRect r = printableRect();
        drawText(painter, font, text, r.left + (r.right - r.left - extent.width()) / 2,
                 position.cy - extent.ascent());
    }
    CSize gap(extent.width(), extent.height() / 2);
    cursor.place(gap, 1, position);
    for (ListPosition p = sets.getHeadPosition(); p && cursor.page <= page;)
        layOutAnswers(*static_cast<MGenerator*>(sets.getNext(p)), painter, cursor, page, oddOnly);
}

void MDocument::paintPage(QPainter* painter, int page, bool oddOnly, bool showAnswerKey, MPageLayout* given)
{
    MPageLayout own = makePageLayout();
    MPageLayout& cursor = given ? *given : own;
    const CRect r = printableRect();
    heading.setPrintableArea(r.left, r.top, r.right);
    MExtent headingExtent;
    int origin[2] = {0, 0};
    heading.render(headingExtent, painter, origin, page != 1);
    CSize item(headingExtent.width(), headingExtent.height());
    CSize position;
    cursor.place(item, 1, position);
    if (appContext().preferences.pageNum && pageCount > 1)
        paintPageNumber(painter, page);
    CString previous;
    for (ListPosition p = sets.getHeadPosition(); p && cursor.page <= page;) {
        auto* set = static_cast<MGenerator*>(sets.getNext(p));
        auto* next = p ? static_cast<MGenerator*>(sets.getAt(p)) : nullptr;
        const CString directions = set->currentDirections();
        layOutQuestions(*set, painter, cursor, directions == previous, page, next);
        if (set->questionCount() > 0)
            previous = directions;
    }
    if (cursor.page <= page && showAnswerKey)
        paintAnswerKey(painter, cursor, page, oddOnly);
}

void MDocument::paintScreenPage(QPainter* painter, int page)
{
    paintPage(painter, page, false, true);
}

void MDocument::printPages(QPainter* painter, int first, int last, bool oddOnly, bool noNewPageBeforeFirst)
{
    auto* device = painter ? dynamic_cast<QPagedPaintDevice*>(painter->device()) : nullptr;
    if (!device)
        return;
    for (int i = first; i <= last; ++i) {
        if (!(noNewPageBeforeFirst && i == first))
            device->newPage();
        paintPage(painter, i, oddOnly, true);
    }
}

double MDocument::measureLayout(bool showAnswerKey, bool oddOnly)
{
    QPixmap pixmap(5, 5);
    QPainter painter(&pixmap);
    setUpPainterForZoom(&painter, 0, 1.0);
    MPageLayout cursor = makePageLayout();
    paintPage(&painter, 9999, oddOnly, showAnswerKey, &cursor);
    const double used = cursor.pagesUsed();
    if (!showAnswerKey)
        pageCount = static_cast<int>(std::ceil(used));
    return used;
}

MGenerator* MDocument::directionsHit(int page, const CSize& point, CRect* rect) const
{
    CString previous;
    for (ListPosition p = sets.getHeadPosition(); p;) {
        auto* set = static_cast<MGenerator*>(sets.getNext(p));
        const CString directions = set->currentDirections();
        if (!directions.isEmpty() && directions != previous && set->hitTestDirections(page, point)) {
            if (rect)
                *rect = set->directionsArea.rect();
            return set;
        }
        if (set->questionCount() > 0)
            previous = directions;
    }
    return nullptr;
}

MGenerator* MDocument::directionsSetAt(int page, const CSize& point) const
{
    return directionsHit(page, point, nullptr);
}

bool MDocument::headingContains(int page, const CSize& point, CRect* rect)
{
    if (page != 1)
        return false;
    const CRect r = printableRect();
    heading.setPrintableArea(r.left, r.top, r.right);
    MExtent extent;
    int origin[2] = {0, 0};
    heading.render(extent, nullptr, origin, true);
    MPageLayout cursor = makePageLayout();
    CSize item(extent.width(), extent.height());
    CSize position;
    cursor.place(item, 1, position);
    const CRect area(position.cx, position.cy, position.cx + item.cx, position.cy - item.cy);
    if (rect)
        *rect = area;
    return area.contains(point.cx, point.cy);
}

bool MDocument::headingHit(int page, const CSize& point, CRect* rect)
{
    return headingContains(page, point, rect);
}

MQuestion* MDocument::questionHit(int page, const CSize& point) const
{
    for (ListPosition p = sets.getHeadPosition(); p;) {
        if (MQuestion* question = static_cast<MGenerator*>(sets.getNext(p))->hitTestQuestions(page, point))
            return question;
    }
    return nullptr;
}
