// The figure, the transformation and the rule of a transformations question:
// a lattice polygon placed near the edges of the square from -5 to 5 (or
// centred for a dilation), parameters that keep the image inside it, and the
// rule in words.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Common/Expression/MNumber.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MGeometryHelpers.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Topics/Matrices/MTransformations.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

constexpr int kFigureDraws = 500;
constexpr int kKindDraws = 200;

} // namespace

int MTransformationsGenerator::pickTransformation()
{
    const bool on[5] = {false, option(optTranslation) == 1, option(optReflection) == 1,
                        option(optRotation) == 1, option(optDilation) == 1};
    kind = randomInt(1, 4);
    for (int draw = 0; !on[kind] && draw < kKindDraws; ++draw)
        kind = randomInt(1, 4);
    if (!on[kind])
        kind = kindTranslation;
    return kind;
}

void MTransformationsGenerator::figureBounds(int& left, int& right, int& bottom, int& top) const
{
    const QVector<MPoint> points = figure->vertices();
    left = right = roundToInt(points[0].x);
    bottom = top = roundToInt(points[0].y);
    for (const MPoint& p : points) {
        left = std::min(left, roundToInt(p.x));
        right = std::max(right, roundToInt(p.x));
        bottom = std::min(bottom, roundToInt(p.y));
        top = std::max(top, roundToInt(p.y));
    }
}

bool MTransformationsGenerator::makeFigure(int& s1, int& s2, int& s3)
{
    const int n = randomInt(2, 3) + 1;
    figure.reset();
    for (int draw = 0; draw < kFigureDraws && !figure; ++draw) {
        if (stopRequested())
            return false;
        std::unique_ptr<MPolygon> drawn(randomPolygonShape(n, 1000, 5000, 1000, "Original Polygon"));
        if (drawn && drawn->vertexCount() == n && drawn->snapVerticesToGrid(1000, 1000) &&
            !drawn->hasAngleOutside(15, 15))
            figure = std::move(drawn);
    }
    if (!figure)
        return false;
    figure->scale(0.001);
    figure->style().setWidth(30);
    figure->applyStyleToChildren();
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    figureBounds(left, right, bottom, top);
    if (kind == kindDilation && !chance(50)) {
        figure->translate(-left - (right - left) / 2, -bottom - (top - bottom) / 2);
    } else {
        const bool toRight = chance(50);
        const int rx = randomInt(0, 2);
        const int dx = toRight ? 5 - right - rx : -5 - left + rx;
        const bool toTop = chance(50);
        const int ry = randomInt(0, 2);
        const int dy = toTop ? 5 - top - ry : -5 - bottom + ry;
        figure->translate(dx, dy);
    }
    letters = randomLetterRun(4, CString());
    figure->vertexSignature(s1, s2, s3);
    return true;
}

void MTransformationsGenerator::makeParameters(int& p1, int& p2, bool forWrongChoice)
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    figureBounds(left, right, bottom, top);
    imageLetters = letters;
    if (kind == kindDilation) {
        const int h = std::max({std::abs(left), std::abs(right), std::abs(bottom), std::abs(top), 1});
        if (3 * h <= 10 && chance(90))
            factor = MExpression(randomInt(3, 10 / h)) / MExpression(2);
        else
            factor = MExpression(chance(50) ? "1/2" : "1/4");
        apply(factor, MExpression::opSimplify);
        double v = 0;
        evaluate(factor, &v, 0, 0.0);
        if ((v < 1 && chance(50)) || (v > 1 && chance(80)))
            factor = MExpression(MNumber(v, false));
        p1 = roundToInt(1000 * v);
    } else if (kind == kindRotation) {
        if (chance(33)) {
            angle = 180;
        } else {
            angle = chance(50) ? 90 : 270;
            const int direction = option(optDirection);
            if (direction == 1 || (direction == 2 && chance(50)))
                angle = -angle;
        }
        p1 = angle;
    } else if (kind == kindReflection) {
        const bool on[4] = {false, option(optAxes) == 1, option(optYX) == 1, option(optYNegX) == 1};
        int line = randomInt(1, 3);
        for (int draw = 0; !forWrongChoice && !on[line] && draw < kKindDraws; ++draw)
            line = randomInt(1, 3);
        if (line == 1 && chance(50)) {
            lineA = MPoint(-100, 0);
            lineB = MPoint(100, 0);
        } else if (line == 1) {
            lineA = MPoint(0, -100);
            lineB = MPoint(0, 100);
        } else {
            lineA = MPoint(0, 0);
            lineB = MPoint(100, line == 2 ? 100 : -100);
        }
        p1 = roundToInt(100 * lineA.x + lineA.y);
        p2 = roundToInt(100 * lineB.x + lineB.y);
        const int n = figure->vertexCount();
        CString moved;
        for (int k = 1; k <= n; ++k)
            moved += letters.getAt(k % n);
        imageLetters = moved;
    } else {
        do {
            tx = randomInt(-5 - left, 5 - right);
            ty = randomInt(-5 - bottom, 5 - top);
        } while (tx == 0 && ty == 0 && !stopRequested());
        p1 = tx;
        p2 = ty;
    }
}

void MTransformationsGenerator::applyTransformation()
{
    image = std::make_unique<MPolygon>(*figure);
    if (kind == kindTranslation) {
        image->translate(tx, ty);
    } else if (kind == kindReflection) {
        image->reflect(MSimpleLineSegment(lineA, lineB));
    } else if (kind == kindRotation) {
        image->rotate(MPoint(0, 0), angle);
    } else {
        double v = 1;
        evaluate(factor, &v, 0, 0.0);
        image->scale(v);
    }
}

namespace {

CString unitsText(int n, const char* positive, const char* negative)
{
    const int size = std::abs(n);
    CString text;
    text.format("%i %s %s ", size, size == 1 ? "unit" : "units", n > 0 ? positive : negative);
    return text;
}

} // namespace

void MTransformationsGenerator::ruleText(MMathList& out) const
{
    out = MMathList();
    if (kind == kindTranslation) {
        CString text("translation: ");
        if (tx != 0)
            text += unitsText(tx, "right", "left");
        if (tx != 0 && ty != 0)
            text += "and ";
        if (ty != 0)
            text += unitsText(ty, "up", "down");
        text.trimRight(' ');
        out.append(MMathObject(MVerticalList(text.constData(), 4320)));
    } else if (kind == kindReflection) {
        out.append(MMathObject("reflection across "));
        if (lineA.x == lineB.x)
            out.append(MMathObject("the y-axis"));
        else if (lineA.y == lineB.y)
            out.append(MMathObject("the x-axis"));
        else if (nearlyEqual(lineB.x, lineB.y, 4))
            out.append(MMathObject(MEquation(MExpression("y"), MExpression("x"))));
        else
            out.append(MMathObject(MEquation(MExpression("y"), MExpression("-x"))));
    } else if (kind == kindRotation) {
        const char* text = angle == 90    ? "rotation 90\u00b0 counterclockwise about the origin"
                           : angle == -90 ? "rotation 90\u00b0 clockwise about the origin"
                           : angle == 180 ? "rotation 180\u00b0 about the origin"
                           : angle == 270 ? "rotation 270\u00b0 counterclockwise about the origin"
                                          : "rotation 270\u00b0 clockwise about the origin";
        out.append(MMathObject(MVerticalList(text, 4320)));
    } else {
        out.append(MMathObject("dilation of "));
        out.append(MMathObject(factor));
        out.append(MMathObject(" about the origin"));
    }
}
