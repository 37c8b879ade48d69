#include "App/Shell/MScreenAssignment.h"

#include <algorithm>
#include <climits>

#include <QAction>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MScreenAssignmentPage.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

// Keeps a view off the screen while its pages come, go or take a new size, so
// its layout runs once, when it is shown again. A view that is not on the
// screen (its window not shown yet) is left alone: hidden now, it would stay
// hidden when its window is shown, and never be painted.
class HiddenWhileChanging
{
public:
    explicit HiddenWhileChanging(QWidget& view) : m_view(view), m_shown(view.isVisible())
    {
        if (m_shown)
            m_view.hide();
    }
    ~HiddenWhileChanging()
    {
        if (m_shown)
            m_view.show();
    }
    HiddenWhileChanging(const HiddenWhileChanging&) = delete;
    HiddenWhileChanging& operator=(const HiddenWhileChanging&) = delete;

private:
    QWidget& m_view;
    const bool m_shown;
};

} // namespace

MScreenAssignment::MScreenAssignment(QWidget* parent) : QWidget(parent)
{
    pageColumn = new QVBoxLayout;
    pageColumn->setSpacing(10);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->addStretch();
    outer->addLayout(pageColumn);
    outer->addStretch();
    // The view grows to hold its pages as soon as the layout runs: pages added
    // while it still has its old height would otherwise be squeezed together,
    // all lie in view for a paint and each be drawn and keep its picture.
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    setDocument(&theApp().document);
    createActions();
    connect(document, &MDocument::changed, this, &MScreenAssignment::docChanged);
}

MScreenAssignment::~MScreenAssignment()
{
    delete contextMenu;
}

int MScreenAssignment::pageCount() const
{
    return pageColumn->count();
}

MScreenPage* MScreenAssignment::pageWidget(int page) const
{
    QLayoutItem* item = page >= 1 ? pageColumn->itemAt(page - 1) : nullptr;
    return item ? qobject_cast<MScreenPage*>(item->widget()) : nullptr;
}

void MScreenAssignment::setDocument(MDocument* newDocument)
{
    if (newDocument == document)
        return;
    document = newDocument;
    redrawAllPages();
    updateGeometry();
}

void MScreenAssignment::updatePageCount()
{
    // The answer pages exist on screen only while the answers are shown.
    const int wanted =
        document ? ceilToInt(document->measureLayout(document->answersRevealed != 0, false)) : 0;
    int present = pageColumn->count();
    if (present == wanted)
        return;
    const HiddenWhileChanging hidden(*this);
    while (present < wanted) {
        pageColumn->addWidget(new MScreenPage(present + 1, document, this));
        ++present;
    }
    while (present > wanted) {
        QLayoutItem* item = pageColumn->takeAt(present - 1);
        delete item->widget();
        delete item;
        --present;
    }
}

// Showing or hiding the answers changes the number of pages, so the count is
// checked before the pages are drawn again.
void MScreenAssignment::redrawAllPages()
{
    updatePageCount();
    for (int page = 1; page <= pageColumn->count(); ++page)
        renderPage(page);
}

const QPixmap& MScreenAssignment::blankPaper(const QSize& size, int margin)
{
    if (paper.size() != size || paperMargin != margin) {
        paper = QPixmap(size);
        paper.fill(Qt::transparent);
        paperMargin = margin;
        QPainter painter(&paper);
        MScreenPage::drawPaper(painter, size, margin);
    }
    return paper;
}

void MScreenAssignment::renderPage(int page)
{
    if (MScreenPage* widget = pageWidget(page))
        widget->markChanged();
}

void MScreenAssignment::setZoom(int percent)
{
    if (percent == zoom || percent < 1 || percent > 1000)
        return;
    zoom = percent;
    // Hidden while every page takes its new size, so the layout runs once.
    const HiddenWhileChanging hidden(*this);
    emit changed();
}

// The pages before the first one the change can reach keep their pictures.
// Their page numbers stay too: a change that starts past page 1 leaves
// something on page 2, so the questions keep more than one page.
void MScreenAssignment::docChanged()
{
    for (int i = selectedQuestions.size() - 1; i >= 0; --i) {
        if (!document || !document->setOfQuestion(selectedQuestions[i]))
            selectedQuestions.removeAt(i);
    }
    updatePageCount();
    const int first = document ? document->firstChangedPage() : 1;
    for (int page = first; page <= pageColumn->count(); ++page)
        renderPage(page);
    update();
}

void MScreenAssignment::clearAllOutlineRects()
{
    for (int page = 1; page <= pageColumn->count(); ++page)
        pageWidget(page)->clearOutlineRect(true);
}

void MScreenAssignment::clearAllDragDropIndicatorRects()
{
    for (int page = 1; page <= pageColumn->count(); ++page)
        pageWidget(page)->clearDragDropIndicatorRect(true);
}

MHitArea MScreenAssignment::hitTest(int x, int y) const
{
    MHitArea point;
    auto* page = qobject_cast<MScreenPage*>(childAt(x, y));
    if (!page) {
        point.page = -1;
        point.position = CSize(x, y);
        return point;
    }
    const QPoint logical = page->pixelToLogical(x - page->x(), y - page->y());
    point.setAt(page->number(), CSize(logical.x(), logical.y()));
    return point;
}

QPoint MScreenAssignment::pageToView(int page, int x, int y) const
{
    MScreenPage* widget = pageWidget(page);
    if (!widget)
        return QPoint(x, y);
    return widget->logicalToPixel(x, y) + widget->pos();
}

void MScreenAssignment::ensureVisible(MGenerator* set)
{
    if (!set || set->questionCount() == 0)
        return;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (int i = 0; i < set->questionCount(); ++i) {
        const MHitArea& area = set->questionAt(i)->hitArea;
        const QPoint corners[2] = {
            pageToView(area.page, area.position.cx, area.position.cy),
            pageToView(area.page, area.position.cx + area.size.cx, area.position.cy - area.size.cy)};
        for (const QPoint& p : corners) {
            minX = std::min(minX, p.x());
            minY = std::min(minY, p.y());
            maxX = std::max(maxX, p.x());
            maxY = std::max(maxY, p.y());
        }
    }
    ensureVisible(QRect(minX, minY, maxX - minX, maxY - minY));
}

void MScreenAssignment::ensureVisible(MQuestion* question)
{
    if (!question)
        return;
    const MHitArea& area = question->hitArea;
    const QPoint a = pageToView(area.page, area.position.cx, area.position.cy);
    const QPoint b = pageToView(area.page, area.position.cx + area.size.cx, area.position.cy - area.size.cy);
    ensureVisible(QRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y()));
}

void MScreenAssignment::ensureVisible(QRect rect)
{
    QWidget* viewport = parentWidget();
    auto* scrollArea = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!scrollArea)
        return;
    const int h = viewport->height();
    if (rect.height() > h)
        rect.setHeight(h);
    scrollArea->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 20, h / 2);
}

void MScreenAssignment::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    QLinearGradient gradient(r.left() + r.width() / 10, r.top(), r.right() - r.width() / 10, r.top());
    gradient.setColorAt(0, QColor(200, 200, 200));
    gradient.setColorAt(1, QColor(160, 160, 160));
    painter.fillRect(r, gradient);
}
