#include "Common/Expression/MMathSequenceLayout.h"

#include <QFont>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionLayoutParts.h"
#include "Common/Printable/MStretchedText.h"

namespace sequencelayout {

namespace {

MExtent renderSegments(QPainter* painter, int position[2], const QFont& font,
                       const std::vector<Segment>& segments, bool measureOnly)
{
    MExtent total;
    int at[2] = {position[0], position[1]};
    for (const Segment& segment : segments) {
        if (segment.expression)
            total += layoutparts::place(*segment.expression, painter, at, font, false, measureOnly);
        else
            total += layoutparts::text(painter, font, segment.text, at, measureOnly);
    }
    if (!measureOnly)
        position[0] = at[0];
    return total;
}

MExtent renderFence(QPainter* painter, int position[2], const QFont& font, const MExtent& target, Fence fence,
                    bool opening, bool measureOnly)
{
    if (fence == fenceParentheses)
        return drawParenthesis(painter, position, font, target, opening, measureOnly);
    const QString glyph = opening ? QStringLiteral("{") : QStringLiteral("}");
    return drawStretchedText(painter, font, glyph, position, target, true, measureOnly, 0, 0.0);
}

} // namespace

MExtent render(QPainter* painter, int position[2], const QFont& font, const std::vector<Segment>& segments,
               Fence fence, bool measureOnly)
{
    if (fence == fenceNone)
        return renderSegments(painter, position, font, segments, measureOnly);
    // An empty run still shows a blank between its fences.
    const std::vector<Segment> blank{Segment{nullptr, QStringLiteral(" ")}};
    const std::vector<Segment>& shown = segments.empty() ? blank : segments;
    int origin[2] = {position[0], position[1]};
    const MExtent content = renderSegments(painter, origin, font, shown, true);
    const MExtent target =
        content.height() > 0 ? content : layoutparts::textSize(painter, font, QStringLiteral(" "));
    // The fences are measured first so that the segments land at their final
    // place in one pass.
    MExtent total = renderFence(painter, origin, font, target, fence, true, true);
    total += content;
    total += renderFence(painter, origin, font, target, fence, false, true);
    if (measureOnly)
        return total;
    const int x = position[0];
    int at[2] = {x, position[1]};
    renderFence(painter, at, font, target, fence, true, false);
    renderSegments(painter, at, font, shown, false);
    renderFence(painter, at, font, target, fence, false, false);
    position[0] = x + total.width();
    return total;
}

} // namespace sequencelayout
