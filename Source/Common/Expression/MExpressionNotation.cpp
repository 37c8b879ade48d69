// Notation shared by the layout, the math-text writers and the rewrite rules:
// the sides of a limit, the numbering of the trigonometric kinds and their
// inverses, the fonts of the limit row, and the math text of permutations and
// combinations in either notation of the combinatorics preference.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionNotation.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionLayout.h"

#include <QFont>

#include "Common/ObjectModel/MNotation.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Printable/MMathText.h"

namespace {

using K = MExpression::Kind;

// Pairs of a direct trigonometric kind and its inverse, in the order of
// trigFunctionName: sin, cos, tan, csc, sec, cot.
const int kTrigPairs[6][2] = {
    {K::kindSine, K::kindArcsine},       {K::kindCosine, K::kindArccosine},
    {K::kindTangent, K::kindArctangent}, {K::kindCosecant, K::kindArccosecant},
    {K::kindSecant, K::kindArcsecant},   {K::kindCotangent, K::kindArccotangent},
};

bool hasSide(const MExpression& node, const MExpression& side)
{
    return node.kind == K::kindLimit && node.childCount() == 4 && node.child(3) && *node.child(3) == side;
}

// The text of one child of a permutation or combination in the format.
CString childText(const MExpression& node, int index, int format)
{
    const MExpression* part = node.child(index);
    return part ? part->mathText(format) : CString();
}

} // namespace

bool isLeftLimit(const MExpression& node)
{
    return hasSide(node, MExpression::constMinusOne());
}

bool isRightLimit(const MExpression& node)
{
    return hasSide(node, MExpression::constOne());
}

bool isTwoSidedLimit(const MExpression& node)
{
    if (node.kind != MExpression::kindLimit)
        return false;
    if (node.childCount() == 3)
        return true;
    return node.childCount() == 4 && !isLeftLimit(node) && !isRightLimit(node);
}

int inverseFunctionKind(const MExpression& node, int of)
{
    const int k = of == 0 ? node.kind : of;
    for (const auto& pair : kTrigPairs) {
        if (pair[0] == k)
            return pair[1];
        if (pair[1] == k)
            return pair[0];
    }
    return 0;
}

bool isTrigKind(const MExpression& node, int of)
{
    const int k = of == 0 ? node.kind : of;
    return k >= MExpression::kindSine && k <= MExpression::kindCotangent;
}

int trigFunctionIndex(int kind)
{
    for (int i = 0; i < 6; ++i) {
        if (kTrigPairs[i][0] == kind || kTrigPairs[i][1] == kind)
            return i;
    }
    return -1;
}

QFont limitScriptFont(const QFont& base)
{
    QFont font(base);
    const int size = fontPixelSize(base) * 12 / 20;
    font.setPixelSize(size < 1 ? 1 : size);
    return font;
}

QFont limitArrowFont(const QFont& base)
{
    QFont font = symbolFont(base, QFont::StyleNormal);
    const int size = fontPixelSize(base) / 2;
    font.setPixelSize(size < 1 ? 1 : size);
    return font;
}

CString permutationOrCombinationMathText(const MExpression& node, int format, char letter)
{
    if (node.childCount() < 2)
        return CString();
    CString n = childText(node, 0, format);
    CString r = childText(node, 1, format);
    const char name[2] = {letter, 0};
    const CString letterText(name);
    if (currentNotation().combinatoricsStyle != 0) {
        const bool plain = format != 0 || (isSingleLine(*node.child(0)) && isSingleLine(*node.child(1)));
        const CString open(plain ? "(" : "\\left(");
        const CString close(plain ? ")" : "\\right)");
        const CString head = joinMath(format, letterText, open, n, CString(","));
        return joinMath3(format, head, r, close);
    }
    if (format == 0) {
        if (!isAtomicLatex(n))
            n = CString("{") + n + CString("}");
        if (!isAtomicLatex(r))
            r = CString("{") + r + CString("}");
        return CString("{_") + n + letterText + CString("_") + r + CString("}");
    }
    if (!isAtomicMath(n, false, false))
        n = CString("(") + n + CString(")");
    if (!isAtomicMath(r, false, false))
        r = CString("(") + r + CString(")");
    return CString("{::}_") + n + letterText + CString("_") + r;
}
