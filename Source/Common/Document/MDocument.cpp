#include "Common/Document/MDocument.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QPageSize>

#include "Common/Context/MAppContext.h"
#include "Common/Context/MMessageReport.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MLayoutMarks.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MReadOnlyGenerator.h"

namespace {

MGenerator* asSet(CObject* object)
{
    return static_cast<MGenerator*>(object);
}

int roundHalfAway(double value)
{
    return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5);
}

// A column figure's width: the whole width up to three inches, else the width
// less the 0.8 inch that the question number and gutter take.
int figureWidthFor(int width)
{
    return width < 4321 ? 3168 : width - 1152;
}

} // namespace

MDocument::MDocument(QObject* parent) : QObject(parent), m_layoutMarks(std::make_unique<MLayoutMarks>())
{
    // The notified page pair is left at 0 here: the document is built before
    // the preferences (both are members of the application object), and the
    // first setModified after reset records the real pair.
}

MDocument::~MDocument()
{
    deleteAllSets();
}

MWorksheetMaker contextWorksheet()
{
    return {[]() { return new MDocument; }, [](MDocument* document) { delete document; }};
}

void MDocument::setMessageReporter(MessageReporter reporter)
{
    MMessageReport::setReporter(std::move(reporter));
}

int MDocument::reportMessage(int kind, const QString& title, const QString& text)
{
    return MMessageReport::report(kind, title, text);
}

void MDocument::showReadOnlyNotice()
{
    if (const MMessageReport::Reporter& reporter = MMessageReport::reporter()) {
        reporter(informationMessage, QStringLiteral("Read-Only Questions"), QString());
        return;
    }
    MReadOnlyGeneratorWarningDlg dialog(appContext().dialogParent);
    dialog.exec();
}

void MDocument::deleteAllSets()
{
    for (ListPosition p = sets.getHeadPosition(); p;)
        delete sets.getNext(p);
    sets.removeAll();
}

void MDocument::reset()
{
    const MPreferences& preferences = appContext().preferences;
    deleteAllSets();
    setPageSize(preferences.defaultPageSize);
    orientation = preferences.defaultPageOrientation;
    const QMargins& m = preferences.margins;
    margins = CRect(m.left(), m.top(), m.right(), m.bottom());
    tightLayout = preferences.tightLayout;
    answersRevealed = 1;
    startNum = 1;
    modified = false;
    pageCount = 1;
    heading = preferences.defaultHeading();
    numColumns = 2;
    canonical = false;
}

void MDocument::takeContentFrom(MDocument& other)
{
    deleteAllSets();
    sets.addTail(other.sets);
    other.sets.removeAll();
    pageSizeCode = other.pageSizeCode;
    orientation = other.orientation;
    paperSize = other.paperSize;
    margins = other.margins;
    tightLayout = other.tightLayout;
    answersRevealed = other.answersRevealed;
    startNum = other.startNum;
    heading = other.heading;
    numColumns = other.numColumns;
    modified = other.modified;
    pageCount = other.pageCount;
}

void MDocument::swapContentWith(MDocument& other)
{
    CObList mine;
    mine.addTail(sets);
    sets.removeAll();
    sets.addTail(other.sets);
    other.sets.removeAll();
    other.sets.addTail(mine);
    mine.removeAll();
    std::swap(m_layoutMarks, other.m_layoutMarks);
    std::swap(pageSizeCode, other.pageSizeCode);
    std::swap(orientation, other.orientation);
    std::swap(paperSize, other.paperSize);
    std::swap(margins, other.margins);
    std::swap(answersRevealed, other.answersRevealed);
    std::swap(startNum, other.startNum);
    std::swap(heading, other.heading);
    std::swap(numColumns, other.numColumns);
    std::swap(pageCount, other.pageCount);
}

void MDocument::setPageSize(int code)
{
    if (code == pageSizeCode && paperSize.isValid())
        return;
    pageSizeCode = code;
    updatePaperSize();
}

void MDocument::updatePaperSize()
{
    switch (pageSizeCode) {
    case QPageSize::A4:
        paperSize = QSizeF(210.0, 297.0);
        break;
    case QPageSize::Letter:
        paperSize = QSizeF(215.9, 279.4);
        break;
    case QPageSize::Legal:
        paperSize = QSizeF(215.9, 355.6);
        break;
    default:
        paperSize = QPageSize(QPageSize::PageSizeId(pageSizeCode)).size(QPageSize::Millimeter);
        break;
    }
}

void MDocument::setOrientation(int value)
{
    orientation = value;
}

bool MDocument::setMargins(const CRect& value)
{
    if (value == margins)
        return false;
    margins = value;
    return true;
}

bool MDocument::setNumColumns(int n)
{
    if ((n != 1 && n != 2) || n == numColumns)
        return false;
    numColumns = n;
    for (ListPosition p = sets.getHeadPosition(); p;)
        asSet(sets.getNext(p))->invalidateLayout();
    return true;
}

void MDocument::setStartNum(int n)
{
    startNum = n;
}

void MDocument::setVersionNumber(int n)
{
    heading.Version = n;
}

void MDocument::setHeading(const MHeading& value)
{
    if (heading.differs(value))
        heading = value;
}

void MDocument::setTightLayout(int value)
{
    tightLayout = value;
}

void MDocument::setAnswersRevealed(bool revealed)
{
    answersRevealed = revealed ? 1 : 0;
    for (ListPosition p = sets.getHeadPosition(); p;)
        asSet(sets.getNext(p))->setAnswersRevealed(revealed);
}

void MDocument::toggleAnswers()
{
    setAnswersRevealed(answersRevealed == 0);
}

void MDocument::setQuestionTypeAll(int type)
{
    if ((type != MGenerator::multipleChoiceType && type != MGenerator::freeResponseType) ||
        questionCount() == 0)
        return;
    for (ListPosition p = sets.getHeadPosition(); p;)
        asSet(sets.getNext(p))->setQuestionType(type);
}

void MDocument::setNumChoicesShownAll(int n)
{
    for (ListPosition p = sets.getHeadPosition(); p;)
        asSet(sets.getNext(p))->setNumChoicesShownAll(n);
}

void MDocument::setSpacingAll(int h)
{
    for (ListPosition p = sets.getHeadPosition(); p;)
        asSet(sets.getNext(p))->setSpacing(h);
}

void MDocument::setModified(bool m)
{
    // A change that says nothing of what it left alone may have changed anything.
    m_changedFrom = -1;
    emitModified(m);
}

void MDocument::setModifiedFrom(int first)
{
    m_changedFrom = std::max(0, first);
    emitModified(true);
    m_changedFrom = -1;
}

void MDocument::emitModified(bool m)
{
    modified = m;
    // Layout marks made while this signal is handled hold for the rest of it.
    ++m_signalSerial;
    struct Depth
    {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(m_signalDepth);
    if (pageSizeCode != notifiedPageSizeCode || orientation != notifiedOrientation) {
        notifiedPageSizeCode = pageSizeCode;
        notifiedOrientation = orientation;
        emit paperChanged();
    }
    emit changed();
}

int MDocument::questionCount() const
{
    int count = 0;
    for (ListPosition p = sets.getHeadPosition(); p;)
        count += asSet(sets.getNext(p))->questionCount();
    return count;
}

int MDocument::nonEmptySetCount() const
{
    int count = 0;
    for (ListPosition p = sets.getHeadPosition(); p;)
        count += asSet(sets.getNext(p))->questionCount() > 0 ? 1 : 0;
    return count;
}

bool MDocument::allSetsFixed() const
{
    for (ListPosition p = sets.getHeadPosition(); p;) {
        const MGenerator* set = asSet(sets.getNext(p));
        if (!dynamic_cast<const MReadOnlyGenerator*>(set) &&
            set->getRuntimeClass()->className() != "MCustomQuestionGenerator")
            return false;
    }
    return true;
}

bool MDocument::allQuestionsOfType(int type) const
{
    for (ListPosition p = sets.getHeadPosition(); p;) {
        if (!asSet(sets.getNext(p))->allQuestionsOfType(type))
            return false;
    }
    return true;
}

bool MDocument::anyQuestionCanBeMultipleChoice() const
{
    for (ListPosition p = sets.getHeadPosition(); p;) {
        if (asSet(sets.getNext(p))->anyQuestionFreeResponseWithChoices())
            return true;
    }
    return false;
}

std::vector<int> MDocument::workSpaceHeights() const
{
    std::vector<int> heights;
    for (ListPosition p = sets.getHeadPosition(); p;) {
        const MGenerator* set = asSet(sets.getNext(p));
        for (ListPosition q = set->questionList.getHeadPosition(); q;)
            heights.push_back(static_cast<MQuestion*>(set->questionList.getNext(q))->workSpaceHeight);
    }
    return heights;
}

int MDocument::commonWorkSpaceHeight() const
{
    const std::vector<int> heights = workSpaceHeights();
    if (heights.empty())
        return -1;
    for (int h : heights) {
        if (h != heights.front())
            return -1;
    }
    return heights.front();
}

MGenerator* MDocument::setOfQuestion(const MQuestion* question) const
{
    for (ListPosition p = sets.getHeadPosition(); p;) {
        MGenerator* set = asSet(sets.getNext(p));
        if (set->containsQuestion(question))
            return set;
    }
    return nullptr;
}

MQuestion* MDocument::questionByNumber(int n) const
{
    for (ListPosition p = sets.getHeadPosition(); p;) {
        if (MQuestion* question = asSet(sets.getNext(p))->questionByNumber(n))
            return question;
    }
    return nullptr;
}

void MDocument::questionsOnPage(int page, CObList& out) const
{
    out.removeAll();
    for (ListPosition p = sets.getHeadPosition(); p;) {
        const MGenerator* set = asSet(sets.getNext(p));
        for (ListPosition q = set->questionList.getHeadPosition(); q;) {
            auto* question = static_cast<MQuestion*>(set->questionList.getNext(q));
            if (question->hitArea.page == page)
                out.addTail(question);
        }
    }
}

MGenerator* MDocument::setAt(int index) const
{
    ListPosition position = sets.findIndex(index);
    return position ? asSet(sets.getAt(position)) : nullptr;
}

CSize MDocument::pageSizeTwips() const
{
    const int width = roundHalfAway(paperSize.width() * 1440.0 / 25.4);
    const int height = roundHalfAway(paperSize.height() * 1440.0 / 25.4);
    return orientation == 1 ? CSize(height, width) : CSize(width, height);
}

CSize MDocument::printableSize() const
{
    const CSize paper = pageSizeTwips();
    return CSize(paper.cx - margins.left - margins.right, paper.cy - margins.top - margins.bottom);
}

CRect MDocument::printableRect() const
{
    const CSize paper = pageSizeTwips();
    return CRect(margins.left, -margins.top, paper.cx - margins.right, margins.bottom - paper.cy);
}

int MDocument::figureWidth() const
{
    return figureWidthFor(pageSizeTwips().cx - margins.left - margins.right);
}

int MDocument::halfFigureWidth() const
{
    return figureWidthFor((pageSizeTwips().cx - margins.left - margins.right) / 2);
}

int MDocument::lengthFigure(int kind, bool withQuestions)
{
    if (kind < 0 || kind > 3)
        return 0;
    const int questionPages = static_cast<int>(std::ceil(measureLayout(false, false)));
    int pages = 0;
    switch (kind) {
    case 0:
        pages = static_cast<int>(std::ceil(measureLayout(true, false)));
        break;
    case 1:
        pages = static_cast<int>(std::ceil(measureLayout(true, true)));
        break;
    case 2:
        pages = 2 * questionPages;
        break;
    default:
        pages = questionPages;
        break;
    }
    return withQuestions ? pages : pages - questionPages;
}
