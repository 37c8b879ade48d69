#include "Common/Toolkit/MDrawingHelpers.h"

#include <cstdlib>

#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MMathList.h"
#include "Common/Printable/MPoint.h"

namespace {

bool mapped(QPainter* painter)
{
    return painter && painter->viewport().width() != 0 && painter->viewport().height() != 0 &&
           painter->window().width() != 0 && painter->window().height() != 0;
}

double toLogicalX(QPainter* painter, int x)
{
    const QRect w = painter->window();
    const QRect v = painter->viewport();
    return w.left() + (double(x) - v.left()) * w.width() / v.width();
}

double toLogicalY(QPainter* painter, int y)
{
    const QRect w = painter->window();
    const QRect v = painter->viewport();
    return w.top() + (double(y) - v.top()) * w.height() / v.height();
}

} // namespace

int deviceToLogicalX(QPainter* painter, int x)
{
    return mapped(painter) ? roundToInt(toLogicalX(painter, x)) : x;
}

void deviceToLogicalPoint(QPainter* painter, QPoint& point)
{
    if (!mapped(painter))
        return;
    point = QPoint(roundToInt(toLogicalX(painter, point.x())), roundToInt(toLogicalY(painter, point.y())));
}

void deviceToLogicalSize(QPainter* painter, CSize& size)
{
    CRect rect(0, 0, size.cx, size.cy);
    deviceToLogicalRect(painter, rect);
    size.cx = std::abs(rect.right - rect.left);
    size.cy = std::abs(rect.bottom - rect.top);
}

void logicalToDevicePoint(QPainter* painter, QPoint& point)
{
    if (!mapped(painter))
        return;
    const QRect w = painter->window();
    const QRect v = painter->viewport();
    const double x = v.left() + (double(point.x()) - w.left()) * v.width() / w.width();
    const double y = v.top() + (double(point.y()) - w.top()) * v.height() / w.height();
    point = QPoint(roundToInt(x), roundToInt(y));
}

int inchesToTwips(double inches)
{
    return roundToInt(inches * 1440.0);
}

int millimetresToTwips(double millimetres)
{
    return roundToInt(millimetres * 1440.0 / 25.4);
}

MMathList overbarNotation(const MMathList& name, bool endArrow, bool startArrow)
{
    auto* label = new MLabel(name, MPoint(0, 0), 0x44, CString());
    label->setAlignment(0x11);
    const CSize size = label->extent();
    int x1 = startArrow ? 21 : 6;
    int x2 = size.cx + 20;
    if (size.cx < 100) {
        const int d = (100 - size.cx) / 2;
        x1 -= d;
        x2 += d;
    }
    const int y = size.cy - 60;
    MLineSegment bar(x1, y, x2, y, CString());
    bar.segment()->style().setStyle(0x100);
    if (endArrow)
        bar.addEndArrow(0.4, false);
    if (startArrow)
        bar.addStartArrow(0.4, false);
    bar.addElement(label);
    bar.setAlignmentMode(3);
    return MMathList(MMathObject(static_cast<const MShape&>(bar)));
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("(%1, %2) and %3 x %4")
        .arg(rect.top())
        .arg(rect.left())
        .arg(rect.width())
        .arg(rect.height());
}

int compareIntsDescending(const int* a, const int* b)
{
    return *b - *a;
}
