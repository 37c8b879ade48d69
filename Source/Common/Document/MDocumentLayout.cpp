// Page layout and painting of the worksheet: how each set places its
// directions, questions and answer-key entries with the page cursor, the tight
// layout of single-question directions blocks, the page itself with heading,
// page number and answer key, the measurement of the worksheet's length and
// the hit tests of the page view. Every paint lays out from the top of page 1;
// the measurement of the length keeps the cursor before each set
// (MLayoutMarks), and after a change declared to leave the sets before a
// given one alone it lays out only from the first set the change can reach;
// a measurement again while the same change is handled lays out nothing anew.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QThread>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Document/MLayoutMarks.h"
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

// Directions broken to a width, in bold, as every layout of the worksheet
// (each page printed, each measurement while the worksheet is fitted to its
// pages) sets them again. A kept list stands for the same text broken to the
// same width in the same font and symbols on a device of the same resolution,
// which is what the text metrics it was broken with depend on.
struct KeptDirections
{
    CString text;
    int width = 0;
    int dpi = 0;
    int symbols = 0;
    QFont font;
    std::unique_ptr<MMathList> list;
};

constexpr size_t kKeptDirections = 32;

thread_local std::vector<KeptDirections> t_keptDirections;
thread_local bool t_keptDirectionsArranged = false;

// The application's thread lets its kept lists, and the fonts in them, go
// while the application object still exists.
void forgetKeptDirections()
{
    t_keptDirections.clear();
    t_keptDirectionsArranged = false;
}

MMathList& keptDirections(const CString& text, int width, QPainter* painter)
{
    std::vector<KeptDirections>& kept = t_keptDirections;
    thread_local size_t next = 0;
    QCoreApplication* application = QCoreApplication::instance();
    if (!t_keptDirectionsArranged && application && application->thread() == QThread::currentThread()) {
        qAddPostRoutine(forgetKeptDirections);
        t_keptDirectionsArranged = true;
    }
    const int dpi = painter && painter->device() ? painter->device()->logicalDpiY() : 0;
    const int symbols = layoutCacheMark();
    const QFont& font = defaultMathFont();
    for (KeptDirections& entry : kept) {
        if (entry.width == width && entry.dpi == dpi && entry.symbols == symbols && entry.text == text &&
            entry.font == font)
            return *entry.list;
    }
    auto list = std::make_unique<MMathList>();
    list->setText(text, width, painter);
    list->setFontWeight(700);
    KeptDirections entry{text, width, dpi, symbols, font, std::move(list)};
    if (kept.size() < kKeptDirections) {
        kept.push_back(std::move(entry));
        return *kept.back().list;
    }
    next = next % kKeptDirections;
    KeptDirections& slot = kept[next];
    next = (next + 1) % kKeptDirections;
    slot = std::move(entry);
    return *slot.list;
}

// The page a measurement lays out to: past any worksheet's last page.
constexpr int kMeasurePage = 9999;

// The first set whose layout a change of the sets from index first on can
// reach in the tight layout (in the other a set's layout never looks at the
// sets after it): the set before it, whose layout looks at the set after it, and
// before that every set whose run of following sets with its own directions
// reaches the change (a one-question directions block counts the questions of
// that run).
int firstReachedSet(const CObList& sets, int first)
{
    std::vector<CString> directions;
    for (ListPosition p = sets.getHeadPosition(); p && int(directions.size()) < first;)
        directions.push_back(static_cast<const MGenerator*>(sets.getNext(p))->currentDirections());
    int reached = int(directions.size()) - 1;
    while (reached > 0 && directions[reached - 1] == directions[reached])
        --reached;
    return std::max(0, reached);
}

// The marks before index count stay only where each still names the set at
// its place.
int matchingPrefix(const std::vector<MLayoutMarks::Mark>& marks, const CObList& sets, int count)
{
    int index = 0;
    for (ListPosition p = sets.getHeadPosition(); p && index < count && index < int(marks.size()); ++index) {
        if (marks[index].set != sets.getNext(p))
            break;
    }
    return index;
}

} // namespace

bool operator==(const MPageLayout& a, const MPageLayout& b)
{
    return a.pageSize == b.pageSize && a.margins == b.margins && a.page == b.page && a.rowTop == b.rowTop &&
           a.rowBottom == b.rowBottom && a.x == b.x;
}

bool MLayoutMarks::Setting::operator==(const Setting& other) const
{
    return paper == other.paper && margins == other.margins && tightLayout == other.tightLayout &&
           numColumns == other.numColumns && startNum == other.startNum &&
           answersRevealed == other.answersRevealed && symbolsAndNotation == other.symbolsAndNotation &&
           font == other.font && afterHeading == other.afterHeading;
}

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
    MExtent extent;
    int at[2] = {position.cx, position.cy};
    if (text.isEmpty()) {
        MMathList().render(extent, painter, at, measureOnly);
        return extent;
    }
    keptDirections(text, static_cast<int>(std::lround(available * 35.0 / 40.0)), painter)
        .render(extent, painter, at, measureOnly);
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

void MDocument::paintAnswerKey(QPainter* painter, MPageLayout& cursor, int page, bool oddOnly,
                               MLayoutMarks* marks, int from)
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
    layOutAnswerKeyFrom(painter, cursor, page, oddOnly, from, marks);
}

// The answers of the sets from index from on, the cursor standing where the
// key's title left it. With marks, the answers resume at the mark before
// that set where the marks before it still name the same sets (their pages
// counted from the key's first page), and the cursor before each set and at
// the end is kept.
void MDocument::layOutAnswerKeyFrom(QPainter* painter, MPageLayout& cursor, int page, bool oddOnly, int from,
                                    MLayoutMarks* marks)
{
    const int keyPage = cursor.page;
    const int signal = signalBeingHandled();
    if (marks) {
        MPageLayout start = cursor;
        start.page = 0;
        std::vector<MLayoutMarks::Mark>& kept = marks->answers;
        const bool same = marks->answersOddOnly == int(oddOnly) && marks->answersStart == start;
        // Marks made while this change is handled hold to their end.
        if (same && signal >= 0 && marks->answersSignal == signal)
            from = int(kept.size()) - 1;
        from = same && from >= 0 && from < int(kept.size()) ? matchingPrefix(kept, sets, from) : 0;
        if (from > 0) {
            cursor = kept[size_t(from)].cursor;
            cursor.page += keyPage;
        }
        kept.resize(size_t(from));
        m_answersLayoutStart = from;
        marks->answersOddOnly = int(oddOnly);
        marks->answersStart = start;
        marks->answersSignal = signal;
    }
    const auto mark = [&](const MGenerator* set) {
        MLayoutMarks::Mark entry{set, cursor, CString()};
        entry.cursor.page -= keyPage;
        marks->answers.push_back(entry);
    };
    ListPosition p = from > 0 ? sets.findIndex(from) : sets.getHeadPosition();
    while (p && cursor.page <= page) {
        auto* set = static_cast<MGenerator*>(sets.getNext(p));
        if (marks)
            mark(set);
        layOutAnswers(*set, painter, cursor, page, oddOnly);
    }
    if (marks)
        mark(nullptr);
}

void MDocument::placeHeading(QPainter* painter, MPageLayout& cursor, int page)
{
    const CRect r = printableRect();
    heading.setPrintableArea(r.left, r.top, r.right);
    MExtent headingExtent;
    int origin[2] = {0, 0};
    heading.render(headingExtent, painter, origin, page != 1);
    CSize item(headingExtent.width(), headingExtent.height());
    CSize position;
    cursor.place(item, 1, position);
}

// The question sets from index from on; previous is the directions of the
// last set with questions before it. With marks, the cursor before each set
// and at the end is kept.
void MDocument::layOutSets(QPainter* painter, MPageLayout& cursor, int page, int from, CString previous,
                           MLayoutMarks* marks)
{
    ListPosition p = from > 0 ? sets.findIndex(from) : sets.getHeadPosition();
    while (p && cursor.page <= page) {
        auto* set = static_cast<MGenerator*>(sets.getNext(p));
        auto* next = p ? static_cast<MGenerator*>(sets.getAt(p)) : nullptr;
        if (marks)
            marks->questions.push_back({set, cursor, previous});
        const CString directions = set->currentDirections();
        layOutQuestions(*set, painter, cursor, directions == previous, page, next);
        if (set->questionCount() > 0)
            previous = directions;
    }
    if (marks)
        marks->questions.push_back({nullptr, cursor, previous});
}

MNotation MDocument::notation() const
{
    return preferenceNotation();
}

void MDocument::paintPage(QPainter* painter, int page, bool oddOnly, bool showAnswerKey, MPageLayout* given)
{
    const MNotationScope shown(notation());
    MPageLayout own = makePageLayout();
    MPageLayout& cursor = given ? *given : own;
    placeHeading(painter, cursor, page);
    if (appContext().preferences.pageNum && pageCount > 1)
        paintPageNumber(painter, page);
    layOutSets(painter, cursor, page, 0, CString(), nullptr);
    if (cursor.page <= page && showAnswerKey)
        paintAnswerKey(painter, cursor, page, oddOnly);
}

void MDocument::paintScreenPage(QPainter* painter, int page)
{
    paintPage(painter, page, false, true);
}

bool MDocument::printPages(QPainter* painter, int first, int last, bool oddOnly, bool noNewPageBeforeFirst,
                           const std::function<bool()>& pagePrinted)
{
    auto* device = painter ? dynamic_cast<QPagedPaintDevice*>(painter->device()) : nullptr;
    if (!device)
        return true;
    for (int i = first; i <= last; ++i) {
        if (!(noNewPageBeforeFirst && i == first))
            device->newPage();
        paintPage(painter, i, oddOnly, true);
        if (pagePrinted && !pagePrinted())
            return false;
    }
    return true;
}

// The questions laid out from the first set that the change being signalled
// can reach, resumed at the mark before it where the marks still hold (the
// same settings, the same sets before it); the set laid out from.
int MDocument::measureQuestionsFrom(QPainter* painter, MPageLayout& cursor)
{
    MLayoutMarks& marks = *m_layoutMarks;
    MLayoutMarks::Setting setting{pageSizeTwips(), margins,           tightLayout,       numColumns, startNum,
                                  answersRevealed, layoutCacheMark(), defaultMathFont(), cursor};
    const int signal = signalBeingHandled();
    const bool fresh = signal >= 0 && marks.questionsSignal == signal;
    int from = 0;
    if (marks.valid && marks.setting == setting) {
        // Marks made while this change is handled hold to their end.
        if (fresh)
            from = int(marks.questions.size()) - 1;
        else if (m_changedFrom >= 0)
            from = tightLayout == 1 ? firstReachedSet(sets, m_changedFrom) : m_changedFrom;
        from =
            from > 0 && from < int(marks.questions.size()) ? matchingPrefix(marks.questions, sets, from) : 0;
    }
    CString previous;
    if (from > 0) {
        cursor = marks.questions[size_t(from)].cursor;
        previous = marks.questions[size_t(from)].previous;
    }
    if (!fresh || from == 0) {
        m_changedPage = cursor.page;
        m_changedPageSignal = signal;
    }
    marks.questions.resize(size_t(from));
    marks.setting = setting;
    marks.valid = true;
    marks.questionsSignal = signal;
    layOutSets(painter, cursor, kMeasurePage, from, previous, &marks);
    return from;
}

double MDocument::measureLayout(bool showAnswerKey, bool oddOnly)
{
    const MNotationScope shown(notation());
    QPixmap pixmap(5, 5);
    QPainter painter(&pixmap);
    setUpPainterForZoom(&painter, 0, 1.0);
    MPageLayout cursor = makePageLayout();
    placeHeading(&painter, cursor, kMeasurePage);
    m_layoutStart = measureQuestionsFrom(&painter, cursor);
    MLayoutMarks& marks = *m_layoutMarks;
    // The answers' marks hold only for the sets that the change being
    // signalled leaves alone; a measurement without the key keeps no more.
    const int answersFrom = std::max(0, m_changedFrom);
    const int signal = signalBeingHandled();
    if (showAnswerKey) {
        paintAnswerKey(&painter, cursor, kMeasurePage, oddOnly, &marks, answersFrom);
    } else if (signal >= 0 && marks.answersSignal == signal) {
        // Made while this change is handled: they still hold.
    } else if (m_changedFrom < 0) {
        marks.answers.clear();
    } else if (int(marks.answers.size()) > answersFrom + 1) {
        // The mark before the first set the change reaches still holds.
        marks.answers.resize(size_t(answersFrom + 1));
    }
    const double used = cursor.pagesUsed();
    if (!showAnswerKey)
        pageCount = static_cast<int>(std::ceil(used));
    return used;
}

int MDocument::firstChangedPage() const
{
    const int signal = signalBeingHandled();
    return signal >= 0 && m_changedPageSignal == signal ? m_changedPage : 1;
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
    {
        const MNotationScope shown(notation());
        heading.render(extent, nullptr, origin, true);
    }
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
