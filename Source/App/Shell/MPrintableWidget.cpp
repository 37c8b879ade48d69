#include "App/Shell/MPrintableWidget.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>

#include "App/Shell/MClipboardPicture.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Toolkit/MDrawingHelpers.h"

MPrintableWidget::MPrintableWidget(QWidget* parent) : QWidget(parent)
{
    printable = &mathList;
    remeasure();
}

MPrintableWidget::~MPrintableWidget()
{
    if (dragging)
        releaseMouse();
}

QSize MPrintableWidget::sizeHint() const
{
    return printableSize + QSize(2 * margin, 2 * margin);
}

void MPrintableWidget::show(MPrintable* object)
{
    printable = object ? object : &mathList;
    remeasure();
    update();
}

void MPrintableWidget::setNumber(MNumber value)
{
    number = value;
    show(&number);
}

void MPrintableWidget::setTerm(MTerm value)
{
    term = value;
    show(&term);
}

void MPrintableWidget::setMathList(MMathList value)
{
    mathList = value;
    show(&mathList);
}

void MPrintableWidget::setGeometryElement(MGeometryElement* element)
{
    // Handing over the element already owned keeps it (deleting it would leave
    // the widget showing freed memory).
    if (element != ownedElement.get())
        ownedElement.reset(element);
    show(ownedElement.get());
}

void MPrintableWidget::setObject(MPrintable* object)
{
    show(object);
}

void MPrintableWidget::setZoom(int percent)
{
    if (percent == zoom)
        return;
    zoom = percent;
    remeasure();
    update();
    emit zoomChanged(zoom);
}

void MPrintableWidget::setDrawBoundingBox(bool on)
{
    if (on == drawBoundingBox)
        return;
    drawBoundingBox = on;
    update();
    emit drawBoundingBoxChanged(on);
}

void MPrintableWidget::setDrawGrid(bool on)
{
    if (on == drawGrid)
        return;
    drawGrid = on;
    update();
    emit drawGridChanged(on);
}

MNotation MPrintableWidget::shownNotation() const
{
    return preferenceNotation();
}

void MPrintableWidget::copyToClipboard()
{
    const MNotationScope notation(shownNotation());
    const QImage image = printable->clipboardImage(zoom, 0.05);
    if (!image.isNull())
        copyImageToClipboard(image, 96 * zoom / 100);
}

QSize MPrintableWidget::drawPrintable(QPainter* painter, QString* extentText)
{
    const MNotationScope notation(shownNotation());
    setUpPainterForZoom(painter, 0, zoom / 100.0);
    int origin[2] = {0, 0};
    MExtent extent;
    printable->render(extent, painter, origin, true);
    if (extentText)
        *extentText = QString::fromUtf8(extent.toString().constData());

    CSize pixels(extent.width(), extent.height());
    logicalToDeviceSize(painter, pixels);
    CSize device(painter->device()->width(), painter->device()->height());
    deviceToLogicalSize(painter, device);

    int position[2] = {(device.cx - extent.width()) / 2 + offset.cx,
                       (extent.height() - device.cy) / 2 - extent.ascent() + offset.cy};
    if (drawBoundingBox)
        drawExtentFrame(painter, position, extent, qRgb(150, 150, 255));
    if (drawGrid)
        drawTwipGrid(painter);
    MExtent drawn;
    printable->render(drawn, painter, position, false);
    return QSize(pixels.cx, pixels.cy);
}

void MPrintableWidget::remeasure()
{
    QPixmap scratch(5, 5);
    QPainter painter(&scratch);
    QString text;
    const QSize size = drawPrintable(&painter, &text);
    if (size != printableSize) {
        printableSize = size;
        updateGeometry();
        emit sizeChanged(text);
    }
}

void MPrintableWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    logicalDpi = painter.device()->logicalDpiX();
    painter.fillRect(painter.viewport(), Qt::white);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.frameShape = QFrame::StyledPanel;
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
    drawPrintable(&painter, nullptr);
}

void MPrintableWidget::drawExtentFrame(QPainter* painter, const int position[2], const MExtent& extent,
                                       QRgb colour)
{
    painter->save();
    QPen pen(QColor(qRed(colour), qGreen(colour), qBlue(colour)), 10, Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const int x = position[0];
    const int y = position[1];
    const QRect above(x, y, extent.width(), extent.ascent());
    const QRect below(x, y - extent.descent(), extent.width(), extent.descent());
    painter->drawRects(&above, 1);
    painter->drawRects(&below, 1);
    painter->restore();
}

void MPrintableWidget::drawTwipGrid(QPainter* painter)
{
    const QPen kept = painter->pen();
    painter->setPen(QPen(Qt::black, 3));
    for (int sign : {1, -1}) {
        for (int x = 0; x < 40000; x += 360)
            painter->drawLine(sign * x, -40000, sign * x, 40000);
    }
    for (int sign : {1, -1}) {
        for (int y = 0; y < 40000; y += 360)
            painter->drawLine(-40000, sign * y, 40000, sign * y);
    }
    painter->setPen(QPen(Qt::blue, 30));
    painter->drawLine(0, -40000, 0, 0);
    painter->drawLine(-40000, 0, 0, 0);
    painter->setPen(QPen(Qt::red, 30));
    painter->drawLine(0, 0, 0, 40000);
    painter->drawLine(0, 0, 40000, 0);
    painter->setPen(kept);
}

void MPrintableWidget::mousePressEvent(QMouseEvent* event)
{
    if (userBoundingBox && event->button() == Qt::RightButton) {
        drawBoundingBox = !drawBoundingBox;
        update();
        emit drawBoundingBoxChanged(drawBoundingBox);
        return;
    }
    if (userDrag && event->button() == Qt::LeftButton) {
        dragging = true;
        grabMouse();
        pressPos = event->pos();
        pressOffset = offset;
        return;
    }
    QWidget::mousePressEvent(event);
}

void MPrintableWidget::dragTo(const QPoint& pos)
{
    // Drawing units per pixel; screen y runs down, drawing y up.
    const double k = 144000.0 / (double(zoom) * logicalDpi);
    offset.cx = pressOffset.cx + int((pos.x() - pressPos.x()) * k);
    offset.cy = pressOffset.cy - int((pos.y() - pressPos.y()) * k);
    update();
}

void MPrintableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging) {
        dragTo(event->pos());
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void MPrintableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragging && event->button() == Qt::LeftButton) {
        dragTo(event->pos());
        dragging = false;
        releaseMouse();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void MPrintableWidget::wheelEvent(QWheelEvent* event)
{
    if (!userZoom) {
        QWidget::wheelEvent(event);
        return;
    }
    const int notches = event->angleDelta().y() / 120;
    const int step = (event->modifiers() & Qt::ControlModifier) ? 100 : 25;
    zoom = std::clamp(zoom + notches * step, 25, 1000);
    remeasure();
    update();
    emit zoomChanged(zoom);
}
