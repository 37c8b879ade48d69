#include "App/Shell/MMathListWidget.h"

#include <QPainter>
#include <QPixmap>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Toolkit/MDrawingHelpers.h"
#include "Common/Document/MGeneratorSettings.h"

MMathListWidget::MMathListWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

MMathListWidget::~MMathListWidget() = default;

QSize MMathListWidget::sizeHint() const
{
    // Measuring may fill the list's caches, so a copy is measured.
    MMathList copy(list);
    const MNotationScope notation(preferenceNotation());
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    setUpPainterForZoom(&painter, 0, zoom / 100.0);
    const MExtent extent = copy.measure(&painter);
    CSize size(extent.width(), extent.height());
    logicalToDeviceSize(&painter, size);
    return QSize(size.cx + 2 * padding, size.cy + 2 * padding);
}

void MMathListWidget::setList(MMathList newList)
{
    list = std::move(newList);
    update();
    updateGeometry();
}

void MMathListWidget::setAlignment(int flags)
{
    if (flags == alignment)
        return;
    alignment = flags;
    update();
}

void MMathListWidget::setBackgroundColor(QRgb colour)
{
    if (colour == backgroundColor)
        return;
    backgroundColor = colour;
    update();
}

void MMathListWidget::setZoom(int percent)
{
    if (percent == zoom)
        return;
    zoom = percent;
    update();
    updateGeometry();
}

void MMathListWidget::setPadding(int pixels)
{
    if (pixels == padding)
        return;
    padding = pixels;
    update();
    updateGeometry();
}

void MMathListWidget::paintEvent(QPaintEvent*)
{
    const MNotationScope notation(preferenceNotation());
    QPainter painter(this);
    painter.fillRect(painter.viewport(),
                     QColor(qRed(backgroundColor), qGreen(backgroundColor), qBlue(backgroundColor)));
    setUpPainterForZoom(&painter, 0, zoom / 100.0);
    const MExtent extent = list.measure(&painter);

    QPoint pad(padding, padding);
    deviceToLogicalPoint(&painter, pad);
    // The widget's own rectangle: after the set-up the painter's viewport spans
    // the drawing-unit window, not the widget.
    const QRect area = rect();
    CRect bounds(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
    deviceToLogicalRect(&painter, bounds);

    // A later flag replaces what an earlier one set.
    int x = 0;
    int y = 0;
    if (alignment & AlignLeft)
        x = pad.x();
    if (alignment & AlignRight)
        x = bounds.right - pad.x() - extent.width();
    if (alignment & AlignHCentre)
        x = (bounds.right - bounds.left - extent.width()) / 2;
    if (alignment & AlignTop)
        y = pad.y();
    if (alignment & AlignBottom)
        y = bounds.bottom - pad.y() + extent.height();
    if (alignment & AlignVCentre)
        y = (bounds.bottom - bounds.top + extent.height()) / 2;

    int position[2] = {x, y - extent.ascent()};
    MExtent drawn;
    list.render(drawn, &painter, position, false);
}
