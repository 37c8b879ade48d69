#include "Common/Document/MHeadingWidget.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MWorksheetHeading.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Toolkit/MDrawingHelpers.h"
#include "Common/Document/MGeneratorSettings.h"

namespace {

// The shadow of the page strip: twelve rings fading outwards.
void drawStripShadow(QPainter& painter, QRect strip)
{
    painter.setBrush(Qt::NoBrush);
    for (int e = 0; e < 12; ++e) {
        strip.adjust(-1, -1, 1, 1);
        painter.setPen(QColor(100, 100, 100, (e - 12) * (150 * e - 1800) / 144));
        const qreal radius = e * 20 / 12;
        painter.drawRoundedRect(strip, radius, radius, Qt::AbsoluteSize);
    }
}

} // namespace

MHeadingWidget::MHeadingWidget(QWidget* parent) : QFrame(parent) {}

MHeadingWidget::~MHeadingWidget() = default;

QSize MHeadingWidget::sizeHint() const
{
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    setUpPainterForZoom(&painter, 0, 1.0);
    CSize size(appContext().document.pageSizeTwips().cx, 3600);
    logicalToDeviceSize(&painter, size);
    return QSize(size.cx + 48, size.cy);
}

void MHeadingWidget::setHeading(MHeading* newHeading)
{
    if (newHeading == heading)
        return;
    heading = newHeading;
    update();
}

void MHeadingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    QLinearGradient gradient(r.left() + r.width() / 10, r.top(), r.right() - r.width() / 10, r.top());
    gradient.setColorAt(0, QColor(200, 200, 200));
    gradient.setColorAt(1, QColor(160, 160, 160));
    painter.fillRect(r, gradient);

    // The strip is centred on a widget that has its size hint; a narrower
    // one shows the strip's left part rather than pushing its left edge, and
    // the heading's origin with it, out of sight.
    const QSize s = sizeHint();
    const QRect strip(std::max(24, (r.width() - s.width()) / 2 + 24), 24, s.width() - 48, s.height());
    painter.fillRect(strip, Qt::white);
    drawStripShadow(painter, strip);
    drawFrame(&painter);

    if (!heading)
        return;
    setUpPainterForZoom(&painter, 0, 1.0);
    CSize corner(strip.left(), 24);
    deviceToLogicalSize(&painter, corner);
    painter.translate(corner.cx, -corner.cy);
    int position[2] = {0, 0};
    MExtent extent;
    const MNotationScope shown(preferenceNotation());
    heading->render(extent, &painter, position, false);
}
