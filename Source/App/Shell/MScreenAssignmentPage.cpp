#include "App/Shell/MScreenAssignmentPage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <QPainterPath>

#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MScreenAssignment.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Toolkit/MDrawingHelpers.h"

namespace {

// Qt page-size ids of the papers that get punch holes.
enum { kA4 = 0, kLetter = 2, kA3 = 8, kA5 = 9 };

// A painter on a small pixmap set up at the view's zoom (percent), for turning
// page coordinates into pixels and back. A page makes one when it converts and
// keeps none: a sheet of a thousand pages would hold a thousand paint engines.
struct ScratchPainter
{
    explicit ScratchPainter(int zoomPercent) : pixmap(5, 5), painter(&pixmap)
    {
        setUpPainterForZoom(&painter, 0, zoomPercent / 100.0);
    }
    QPixmap pixmap;
    QPainter painter;
};

} // namespace

// The holes lie along the long edge: the left edge in portrait, the top edge in
// landscape.
std::vector<QPoint> MScreenPage::punchHoleCentres(int pageSizeCode, int orientation, const CSize& paper,
                                                  int* radius)
{
    std::vector<QPoint> centres;
    std::vector<int> offsets;
    *radius = 0;
    int x = 0;
    if (pageSizeCode == kLetter) {
        x = inchesToTwips(0.5);
        *radius = inchesToTwips(0.15625);
        offsets = {0, inchesToTwips(4.25), -inchesToTwips(4.25)};
    } else if (pageSizeCode == kA4 || pageSizeCode == kA5 || pageSizeCode == kA3) {
        x = millimetresToTwips(12);
        *radius = millimetresToTwips(3);
        const int s = millimetresToTwips(80);
        if (pageSizeCode == kA3)
            offsets = {s / 2, -s / 2};
        else
            offsets = {s / 2 + s, s / 2, -s / 2, -s / 2 - s};
    }
    const int longEdge = orientation == 1 ? paper.cx : paper.cy;
    for (int offset : offsets) {
        const QPoint portrait(x, -longEdge / 2 + offset);
        centres.push_back(orientation == 1 ? QPoint(-portrait.y(), -portrait.x()) : portrait);
    }
    return centres;
}

MScreenPage::MScreenPage(int pageNumber, MDocument* document, MScreenAssignment* view)
    : QWidget(view), pageNumber(pageNumber), document(document), view(view), outlineRect(),
      dropIndicatorRect(), pageImage(1, 1)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    pixelRatio = std::max(1, qRound(devicePixelRatioF()));
    connect(view, &MScreenAssignment::changed, this, &MScreenPage::pixelSizeChanged);
    if (document)
        connect(document, &MDocument::paperChanged, this, &MScreenPage::pixelSizeChanged);
}

MScreenPage::~MScreenPage() = default;

QSize MScreenPage::sizeHint() const
{
    if (!document)
        return QSize(0, 0);
    ScratchPainter scratch(view->zoomPercent());
    CSize size = document->pageSizeTwips();
    logicalToDeviceSize(&scratch.painter, size);
    return QSize(size.cx + 2 * kMargin, size.cy + 2 * kMargin);
}

QPoint MScreenPage::pixelToLogical(int x, int y)
{
    ScratchPainter scratch(view->zoomPercent());
    QPoint point(x - kMargin, y - kMargin);
    deviceToLogicalPoint(&scratch.painter, point);
    return point;
}

QPoint MScreenPage::logicalToPixel(int x, int y)
{
    ScratchPainter scratch(view->zoomPercent());
    QPoint point(x, y);
    logicalToDevicePoint(&scratch.painter, point);
    return point + QPoint(kMargin, kMargin);
}

void MScreenPage::pixelSizeChanged()
{
    outlineRect = QRect();
    markChanged();
    updateGeometry();
}

void MScreenPage::setOutlineRect(QRect& rect)
{
    if (rect == outlineRect)
        return;
    outlineRect = rect;
    renderPage();
    update();
}

void MScreenPage::setDragDropIndicator(QRect& rect, int targetNumber, int dragged)
{
    if (rect == dropIndicatorRect)
        return;
    dropIndicatorRect = rect;
    dropTargetNumber = targetNumber;
    draggedNumber = dragged;
    renderPage();
    update();
}

void MScreenPage::clearOutlineRect(bool refresh)
{
    if (outlineRect.isNull())
        return;
    outlineRect = QRect();
    if (refresh) {
        renderPage();
        update();
    }
}

void MScreenPage::clearDragDropIndicatorRect(bool refresh)
{
    if (dropIndicatorRect.isNull())
        return;
    dropIndicatorRect = QRect();
    if (refresh) {
        renderPage();
        update();
    }
}

const QPixmap& MScreenPage::image()
{
    if (m_changed)
        renderPage();
    return pageImage;
}

void MScreenPage::markChanged()
{
    m_changed = true;
    update();
}

void MScreenPage::paintEvent(QPaintEvent*)
{
    if (m_changed)
        renderPage();
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, pageImage.width() / pixelRatio, pageImage.height() / pixelRatio),
                       pageImage);
}

void MScreenPage::renderPage()
{
    m_changed = false;
    const QSize hint = sizeHint();
    const QSize size(qRound(hint.width() * double(pixelRatio)), qRound(hint.height() * double(pixelRatio)));
    const QSize pixels(std::max(1, size.width()), std::max(1, size.height()));
    if (!document) {
        if (pageImage.size() != pixels)
            pageImage = QPixmap(pixels);
        pageImage.fill(Qt::transparent);
        return;
    }
    // The painter takes a copy of the shared blank paper of the view.
    pageImage = view->blankPaper(pixels, kMargin * pixelRatio);
    QPainter painter(&pageImage);

    setUpPainterForZoom(&painter, 0, view->zoomPercent() / 100.0 * pixelRatio);
    CSize shift(kMargin * pixelRatio, kMargin * pixelRatio);
    deviceToLogicalSize(&painter, shift);
    painter.translate(shift.cx, -shift.cy);

    drawSelection(painter);
    if (theApp().preferences.showPunchHoles)
        drawPunchHoles(painter);
    if (!outlineRect.isNull()) {
        QPen pen(QBrush(Qt::blue), 5.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRects(&outlineRect, 1);
    }
    if (!dropIndicatorRect.isNull())
        drawDropIndicator(painter);
    painter.setPen(QColor(0, 0, 0));
    document->paintScreenPage(&painter, pageNumber);
}

void MScreenPage::drawPaper(QPainter& painter, const QSize& size, int m)
{
    QRect paper(m, m, size.width() - 2 * m, size.height() - 2 * m);
    painter.fillRect(paper, Qt::white);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < m; ++i) {
        paper.adjust(-1, -1, 1, 1);
        painter.setPen(QPen(QColor(150, 150, 150, (i - m) * (i - m) * 150 / (m * m)), 1));
        const qreal radius = i * 20.0 / 12.0;
        painter.drawRoundedRect(paper, radius, radius, Qt::AbsoluteSize);
    }
}

void MScreenPage::drawSelection(QPainter& painter)
{
    for (MQuestion* question : view->selection()) {
        // A paint can come while the document has just dropped questions and
        // the view is not yet told (events processed during generation).
        if (!document || !document->setOfQuestion(question))
            continue;
        const MHitArea& area = question->hitArea;
        if (area.page != pageNumber)
            continue;
        QRect band(area.position.cx, area.position.cy, area.size.cx, -area.size.cy);
        band.setBottom(band.bottom() + 30);
        painter.fillRect(band.normalized(), QColor(255, 242, 0));
    }
}

void MScreenPage::drawPunchHoles(QPainter& painter)
{
    int holeRadius = 0;
    const std::vector<QPoint> centres = punchHoleCentres(document->pageSizeCode, document->orientation,
                                                         document->pageSizeTwips(), &holeRadius);
    if (centres.empty())
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(180, 180, 180));
    for (const QPoint& centre : centres)
        painter.drawEllipse(QPointF(centre), holeRadius, holeRadius);

    // The rim is darkest; the shade fades towards the middle of the hole.
    const int p = deviceToLogicalX(&painter, 1);
    const int n = kMargin * pixelRatio;
    painter.setBrush(Qt::NoBrush);
    int radius = holeRadius;
    for (int i = 0; i < n; ++i) {
        radius -= p;
        const int alpha = std::abs((i - n) * (i - n) * (i - n)) * 150 / (n * n * n);
        painter.setPen(QPen(QBrush(QColor(100, 100, 100, alpha)), qreal(p), Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        for (const QPoint& centre : centres)
            painter.drawEllipse(QPointF(centre), radius, radius);
    }
    painter.restore();
}

void MScreenPage::drawDropIndicator(QPainter& painter)
{
    QPen pen(Qt::blue);
    pen.setWidth(35);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRect& r = dropIndicatorRect;
    const int arm = std::min(r.top() - r.bottom(), 500);
    QPainterPath path;
    if (draggedNumber > dropTargetNumber) {
        path.moveTo(r.left() + 500, r.top());
        path.lineTo(r.left(), r.top());
        path.lineTo(r.left(), r.top() - arm);
    } else {
        path.moveTo(r.right() - 500, r.bottom());
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.right(), r.bottom() + arm);
    }
    painter.strokePath(path, pen);
}
