// Drawing of vectors: a vector variable as a bold letter or as a letter with an
// arrow above it (the vector-style preference), and a vector of components
// between angle brackets, <x, y> or <x, y, z>.

#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MVectorVar.h"

#include <algorithm>
#include <cstring>

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include "Common/ObjectModel/MNotation.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayoutParts.h"
#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MMathFont.h"

using namespace layoutparts;

namespace {

// Lower-case letters that reach no higher than an x; the arrow sits lower over them.
bool isShortLetter(char letter)
{
    return letter != 0 && std::strchr("acemnorsuvwxz", letter) != nullptr;
}

MVariableList letterList(char letter, const MMathObject* subscript)
{
    MVariableList list;
    list.append(subscript ? MVariableFactor(letter, 1, *subscript) : MVariableFactor(letter, 1));
    return list;
}

// The arrow over a run of width from x, at height above the baseline y.
void drawArrow(QPainter* painter, const QFont& font, int x, int width, int y, int height)
{
    const int px = fontPixelSize(font);
    const int head = px / 12;
    const int lineY = y + height;
    const int end = x + width;
    const QPen previous = painter->pen();
    painter->setPen(QPen(previous.color(), ruleWidth(font), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->drawLine(QPointF(x + width / 6, lineY), QPointF(end, lineY));
    const QPointF tip[3] = {QPointF(end - head, lineY + 2 * head / 3), QPointF(end, lineY),
                            QPointF(end - head, lineY - 2 * head / 3)};
    painter->drawPolyline(tip, 3);
    painter->setPen(previous);
}

} // namespace

MExtent MVectorVar::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, nullptr, measureOnly);
}

MExtent MVectorVar::render(MExtent& out, QPainter* painter, int position[2], const QFont* font,
                           bool measureOnly)
{
    const QFont& f = font ? *font : defaultMathFont();
    if (!isValid()) {
        out = illegal(painter, position, f, measureOnly);
        return out;
    }
    const bool arrowStyle = currentNotation().vectorStyle != 0;
    QFont face(f);
    if (!arrowStyle)
        face.setBold(true);
    const int x = position[0];
    const int y = position[1];
    int at[2] = {x, y};
    MExtent whole;
    int arrowWidth = 0;
    if (letter != 0) {
        MVariableList full = letterList(letter, subscript.get());
        MVariableList bare = letterList(letter, nullptr);
        MExtent bareExtent;
        bare.render(bareExtent, painter, at, &face, true);
        arrowWidth = bareExtent.width();
        full.render(whole, painter, at, &face, measureOnly);
    } else {
        whole = text(painter, italicFont(face), name.toQString(), at, measureOnly);
        arrowWidth = whole.width();
    }
    out = whole;
    if (arrowStyle) {
        const int px = fontPixelSize(f);
        const int height = isShortLetter(letter) ? 11 * px / 20 : 4 * px / 5;
        out.setAscent(std::max(out.ascent(), height + px / 12));
        if (!measureOnly && canPaint(painter))
            drawArrow(painter, f, x, arrowWidth, y, height);
    }
    if (!measureOnly)
        position[0] = x + out.width();
    return out;
}

MExtent MExpVectorBase::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, nullptr, measureOnly);
}

MExtent MExpVectorBase::render(MExtent& out, QPainter* painter, int position[2], const QFont* font,
                               bool measureOnly)
{
    const QFont& f = font ? *font : defaultMathFont();
    const QString separator = QStringLiteral(", ");
    const int n = components.rowCount();
    MExtent content = n > 0 ? MExtent() : textSize(painter, f, QStringLiteral(" "));
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            content += textSize(painter, f, separator);
        if (MExpression* c = component(i))
            content += measured(*c, painter, f, false);
    }
    MExtent open;
    MExtent close;
    int origin[2] = {0, 0};
    drawOrMeasureAngleBracket(&open, content, true, painter, origin, f, true);
    drawOrMeasureAngleBracket(&close, content, false, painter, origin, f, true);
    out = open;
    out += content;
    out += close;
    if (measureOnly)
        return out;
    const int x = position[0];
    const int y = position[1];
    int at[2] = {x, y};
    drawOrMeasureAngleBracket(&open, content, true, painter, at, f, false);
    at[0] = x + open.width();
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text(painter, f, separator, at, false);
        if (MExpression* c = component(i))
            place(*c, painter, at, f, false, false);
    }
    at[0] = x + open.width() + content.width();
    drawOrMeasureAngleBracket(&close, content, false, painter, at, f, false);
    position[0] = x + out.width();
    return out;
}
