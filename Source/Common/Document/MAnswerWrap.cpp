#include "Common/Document/MAnswerWrap.h"

#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MMathList.h"

namespace {

// One unbreakable piece of the answer: a whole item, or one term of a sum item.
struct Piece
{
    const MMathObject* item;
    int term; // -1 for a whole item
};

bool isSumItem(const MMathObject& item)
{
    const MExpression* e = item.expression();
    return item.kind() == MMathObject::kindExpression && e && e->isKind(MExpression::kindSum) &&
           e->childCount() > 1;
}

// The item holding the terms first..last of the sum item, preceded by a "+"
// when it continues the sum with a term that brings no sign of its own.
void appendTerms(MMathList& line, const MMathObject& item, int first, int last)
{
    MMathObject part(item);
    MExpression* sum = part.expression();
    for (int i = sum->childCount() - 1; i >= 0; --i) {
        if (i < first || i > last)
            sum->childNodes.deleteAt(i);
    }
    sum->invalidateLayout();
    if (first > 0 && !isNegativeLeading(*sum->child(0)))
        line.append(MMathObject("+ "));
    line.append(part);
}

MMathList lineOf(const std::vector<Piece>& pieces, size_t begin, size_t end)
{
    MMathList line;
    for (size_t i = begin; i < end;) {
        const Piece& p = pieces[i];
        if (p.term < 0) {
            line.append(*p.item);
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 1 < end && pieces[j + 1].item == p.item)
            ++j;
        appendTerms(line, *p.item, p.term, pieces[j].term);
        i = j + 1;
    }
    return line;
}

int widthOf(MMathList line, QPainter* painter)
{
    MExtent extent;
    int position[2] = {0, 0};
    line.render(extent, painter, position, true);
    return extent.width();
}

} // namespace

MMathList wrapAnswerToWidth(const MMathList& answer, int width, QPainter* painter)
{
    std::vector<Piece> pieces;
    bool hasSum = false;
    for (int i = 0; i < answer.count() && !answer.lines(); ++i) {
        const MMathObject& item = *answer.itemAt(i);
        if (!isSumItem(item)) {
            pieces.push_back({&item, -1});
            continue;
        }
        hasSum = true;
        for (int t = 0; t < item.expression()->childCount(); ++t)
            pieces.push_back({&item, t});
    }
    MMathList wrapped(answer);
    if (!hasSum) {
        wrapped.wrapToWidth(width, painter);
        return wrapped;
    }
    wrapped.clear();
    size_t begin = 0;
    for (size_t end = 1; end <= pieces.size(); ++end) {
        if (end - begin > 1 && widthOf(lineOf(pieces, begin, end), painter) > width) {
            wrapped.appendAsNewLine(lineOf(pieces, begin, end - 1));
            begin = end - 1;
        }
    }
    wrapped.appendAsNewLine(lineOf(pieces, begin, pieces.size()));
    wrapped.useAnswerColors();
    return wrapped;
}
