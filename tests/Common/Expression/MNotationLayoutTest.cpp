// Two notations interleaved on one thread: every layout and every text takes
// the notation of the scope open around it, and an extent a tree keeps from a
// layout in one notation never serves a layout in the other.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MVectorVar.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/ObjectModel/MNotation.h"
#include "TestPictures.h"

namespace {

const char* const kText = "int(x/2)+perm(n,2)";

MNotation bracketsAndSubscripts()
{
    MNotation notation;
    notation.greatIntStyle = 1;
    notation.combinatoricsStyle = 0;
    notation.vectorStyle = 0;
    return notation;
}

MNotation doubleBracketsAndFunctions()
{
    MNotation notation;
    notation.greatIntStyle = 2;
    notation.combinatoricsStyle = 1;
    notation.vectorStyle = 1;
    notation.lineThickness = 2.5;
    return notation;
}

MExtent measured(MPrintable& printable, QPainter& painter)
{
    MExtent extent;
    int position[2] = {0, 0};
    printable.render(extent, &painter, position, true);
    return extent;
}

struct Shown
{
    MExtent expression;
    MExtent vector;
    CString latex;
    CString ascii;
    CString vectorLatex;
};

// What fresh objects show inside a scope of the notation alone.
Shown shownAlone(const MNotation& notation, QPainter& painter)
{
    const MNotationScope scope(notation);
    MExpression expression(kText);
    MVectorVar vector('v');
    return {measured(expression, painter), measured(vector, painter), expression.mathText(0),
            expression.mathText(1), vector.mathText(0)};
}

} // namespace

TEST(NotationScope, InterleavedNotationsEachShowTheirOwn)
{
    QImage image(1400, 500, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    const MNotation notations[2] = {bracketsAndSubscripts(), doubleBracketsAndFunctions()};
    const Shown alone[2] = {shownAlone(notations[0], painter), shownAlone(notations[1], painter)};
    ASSERT_NE(alone[0].expression, alone[1].expression);
    EXPECT_TRUE(alone[0].latex.find("{_nP_2}") >= 0) << alone[0].latex.constData();
    EXPECT_TRUE(alone[1].latex.find("P(n,2)") >= 0) << alone[1].latex.constData();
    EXPECT_TRUE(alone[0].latex.find("\\left[") >= 0) << alone[0].latex.constData();
    EXPECT_TRUE(alone[1].latex.find("\\left[\\!\\left[") >= 0) << alone[1].latex.constData();
    EXPECT_EQ(alone[0].vectorLatex, CString("\\boldsymbol{v}"));
    EXPECT_EQ(alone[1].vectorLatex, CString("\\vec{v}"));

    // One tree and one vector, laid out, drawn and written in turn in each
    // notation, twice over: each keeps its extent between the turns.
    MExpression shared(kText);
    MVectorVar vector('v');
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 2; ++i) {
            const MNotationScope scope(notations[i]);
            EXPECT_EQ(measured(shared, painter), alone[i].expression)
                << "round " << round << ", notation " << i;
            EXPECT_EQ(measured(vector, painter), alone[i].vector) << "round " << round << ", notation " << i;
            EXPECT_EQ(shared.mathText(0), alone[i].latex);
            EXPECT_EQ(shared.mathText(1), alone[i].ascii);
            int at[2] = {300 + 7000 * i, -1200 - 1200 * round};
            MExtent drawn;
            EXPECT_EQ(shared.render(drawn, &painter, at, false), alone[i].expression);
            at[0] += 600;
            vector.render(drawn, &painter, at, false);
        }
    }
    EXPECT_EQ(currentNotation(), MNotation()) << "the scopes ended";
    painter.end();
    image.save(testPicturePath(QStringLiteral("notation-interleaved.png")));
}

TEST(NotationScope, InnerScopeHoldsUntilItEnds)
{
    const MNotation outer = bracketsAndSubscripts();
    const MNotation inner = doubleBracketsAndFunctions();
    const MNotationScope first(outer);
    {
        const MNotationScope second(inner);
        EXPECT_EQ(currentNotation(), inner);
        EXPECT_NE(layoutCacheMark(), 0);
    }
    EXPECT_EQ(currentNotation(), outer);
}
