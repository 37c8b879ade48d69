#include <cmath>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MApproximation.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Printable/MFigureNotationMath.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Toolkit/MFigureNotation.h"
#include "LatexCollector.h"

namespace {

const char* const kDegree = "\xC2\xB0";

CString textOf(const MMathList& list, int index)
{
    const MMathObject* item = list.itemAt(index);
    return item && item->text() ? *item->text() : CString("<not text>");
}

double valueOf(const MExpression* e)
{
    double v = 0;
    return e && evaluate(*e, &v, 0, 0) ? v : -12345;
}

CString manualEdit(const MMathList& list)
{
    const MShape* shape = list.singleShape();
    return shape ? shape->manualEditText() : CString("<no figure>");
}

} // namespace

TEST(MNotationTest, AngleValues)
{
    EXPECT_EQ(integerDegreeText(30, true), CString("30") + kDegree);
    EXPECT_EQ(degreeText(29.5, false), CString("29.5"));

    const MMathList thirty = angleValueList(30.000000000000004, true, 12);
    ASSERT_EQ(thirty.count(), 2);
    ASSERT_TRUE(thirty.itemAt(0)->expression());
    EXPECT_TRUE(isIntegerConstant(*thirty.itemAt(0)->expression()));
    EXPECT_EQ(textOf(thirty, 1), CString(kDegree));
    EXPECT_EQ(thirty.itemAt(0)->fontSize(), 240);
    const MMathList half = angleValueList(29.5, true, 10);
    EXPECT_FALSE(isIntegerConstant(*half.itemAt(0)->expression()));
    EXPECT_DOUBLE_EQ(valueOf(half.itemAt(0)->expression()), 29.5);
    EXPECT_EQ(half.itemAt(1)->fontSize(), 200);

    const MMathList radians = angleListFromInt(30, true, false);
    ASSERT_EQ(radians.count(), 1);
    EXPECT_NEAR(valueOf(radians.itemAt(0)->expression()), M_PI / 6, 1e-15);
    const MMathList fromRadians = angleListFromDouble(0.5, false, true);
    EXPECT_NEAR(valueOf(fromRadians.itemAt(0)->expression()), 0.5 * 180 / M_PI, 1e-12);
    EXPECT_FALSE(isIntegerConstant(*fromRadians.itemAt(0)->expression()));
    const MMathList sixth = angleListFromDouble(0.5235987755982988, false, true);
    EXPECT_TRUE(isIntegerConstant(*sixth.itemAt(0)->expression()));
    EXPECT_EQ(valueOf(sixth.itemAt(0)->expression()), 30);
    EXPECT_EQ(angleListFromInt(2, false, false).count(), 1);
}

TEST(MNotationTest, ValuesOrApproximations)
{
    const MMathList quarter = valueOrApproximation(MExpression("1/4"), 100, false);
    ASSERT_EQ(quarter.count(), 1);
    const MEquation* equation = quarter.itemAt(0)->payload<MEquation>();
    ASSERT_TRUE(equation);
    EXPECT_DOUBLE_EQ(valueOf(&equation->right()), 0.25);

    const MMathList third = valueOrApproximation(MExpression("1/3"), 100, false);
    const MApproximation* approximation = third.itemAt(0)->payload<MApproximation>();
    ASSERT_TRUE(approximation);
    EXPECT_DOUBLE_EQ(valueOf(&approximation->right()), 0.33);

    const MMathList percent = valueOrApproximation(MExpression("1/4"), 100, true);
    ASSERT_EQ(percent.count(), 2);
    EXPECT_DOUBLE_EQ(valueOf(&percent.itemAt(0)->payload<MEquation>()->right()), 25);
    EXPECT_EQ(textOf(percent, 1), CString("%"));

    // A rounded value shows every place of its rounding, so choices rounded
    // alike show alike: 7/20 of a percent to thousandths is 0.350, not 0.35.
    const MMathList rounded = valueOrApproximation(MExpression("7/2000+1/3000000"), 1000, true);
    ASSERT_TRUE(rounded.itemAt(0)->payload<MApproximation>());
    EXPECT_NE(rounded.plainText().find("0.350"), -1) << rounded.plainText().constData();

    const MMathList seven = valueOrApproximation(MExpression(7), 100, false);
    ASSERT_EQ(seven.count(), 1);
    EXPECT_TRUE(seven.itemAt(0)->expression());
    EXPECT_EQ(textOf(valueOrApproximation(MExpression("1/0"), 100, false), 0),
              CString("Expression not numeric"));
}

TEST(MNotationTest, MoneyEquationsAndLabels)
{
    EXPECT_EQ(moneyText(25), CString("$25"));
    EXPECT_EQ(moneyText(25.5), CString("$25.50"));
    EXPECT_EQ(moneyText(1000000), CString("$1e+06"));

    const MMathList r = labelEqualsValue('r', 2.5, "cm");
    ASSERT_EQ(r.count(), 3);
    const MFancyText* letter = r.itemAt(0)->payload<MFancyText>();
    ASSERT_TRUE(letter);
    EXPECT_EQ(textOf(r, 2), CString("2.5 cm"));
    EXPECT_EQ(textOf(labelEqualsValue('r', 2.5, ""), 2), CString("2.5"));

    MLabel label;
    valueLabel(label, MExpression(5), "cm", 10, 0xFF);
    ASSERT_EQ(label.text().count(), 2);
    EXPECT_EQ(textOf(label.text(), 1), CString(" cm"));
    EXPECT_EQ(label.alignment(), 0x44);
    EXPECT_EQ(label.text().itemAt(0)->color(), 0xFF);
    valueLabel(label, MExpression(5), kDegree, 10, 0);
    EXPECT_EQ(textOf(label.text(), 1), CString(kDegree));
    valueLabel(label, MExpression(5), " m", 10, 0);
    EXPECT_EQ(textOf(label.text(), 1), CString(" m"));
    valueLabel(label, MExpression(5), "", 10, 0);
    EXPECT_EQ(label.text().count(), 1);
    numberLabel(label, 2.5, "", 10, 0);
    EXPECT_DOUBLE_EQ(valueOf(label.text().itemAt(0)->expression()), 2.5);

    double v = 0;
    ASSERT_TRUE(complexNumberExpression(3, -2, MExpression::opSimplify).isValid());
    EXPECT_FALSE(evaluate(complexNumberExpression(3, -2, MExpression::opSimplify), &v, 0, 0));
}

TEST(MNotationTest, FigureTextForms)
{
    EXPECT_EQ(manualEdit(angleNotation("ABC", false)), CString("[angle ABC]"));
    EXPECT_EQ(manualEdit(angleNotation("ABC", true)), CString("[measure of angle ABC]"));
    EXPECT_EQ(angleNotation("ABC", true).singleShape()->count(),
              angleNotation("ABC", false).singleShape()->count() + 1);
    EXPECT_EQ(manualEdit(arcNotation("AB", "")), CString("[arc AB]"));
    EXPECT_EQ(manualEdit(arcNotation("AB", "m")), CString("[measure of arc AB]"));
    EXPECT_EQ(manualEdit(arcNotation("AB", "L")), CString("[length of arc AB]"));
    EXPECT_EQ(arcNotation("AB", "m").singleShape()->count(),
              arcNotation("AB", "").singleShape()->count() + 1);
    EXPECT_EQ(manualEdit(circleNotation("O")), CString("[circle O]"));
    EXPECT_EQ(manualEdit(triangleNotation("ABC")), CString("[triangle ABC]"));
    EXPECT_EQ(manualEdit(lineNotation("AB")), CString("[line AB]"));
    EXPECT_EQ(manualEdit(rayNotation("AB")), CString("[ray AB]"));
    EXPECT_EQ(manualEdit(segmentNotation("AB")), CString("[segment AB]"));
    const MMathObject measure = segmentMeasureNotation("AB");
    ASSERT_TRUE(measure.payload<MShape>());
    EXPECT_EQ(measure.payload<MShape>()->manualEditText(), CString("[measure of segment AB]"));
    EXPECT_EQ(measure.plainText(), CString("[measure of segment AB]"));
    const MMathObject congruent = congruenceSign();
    ASSERT_TRUE(congruent.payload<MShape>());
    EXPECT_TRUE(congruent.payload<MShape>()->manualEditText().isEmpty());

    const MMathList equation = angleMeasureEquation("B", 40, true, true);
    ASSERT_EQ(equation.count(), 3);
    EXPECT_EQ(textOf(equation, 2), CString("40") + kDegree);
    EXPECT_EQ(textOf(angleMeasureEquationForLetter('C', 12.5, false, false), 2), CString("12.5"));
}

// The notations write themselves as math, not as their bracket forms, which a
// LaTeX renderer would show as the run-together words "measureofangleC".
TEST(MNotationTest, NotationsWriteTheirSignsAsMath)
{
    const struct
    {
        MMathList list;
        const char* latex;
        const char* ascii;
    } cases[] = {
        {angleNotation("C", true), "m\\angle C", "m/_C"},
        {angleNotation("ABC", false), "\\angle ABC", "/_ABC"},
        {triangleNotation("QRP"), "\\triangle QRP", "/_\\ QRP"},
        {arcNotation("AB", "m"), "m\\overset{\\frown}{AB}", "m stackrel(frown)(AB)"},
        {arcNotation("AB", "L"), "l\\overset{\\frown}{AB}", "l stackrel(frown)(AB)"},
        {arcNotation("AB", ""), "\\overset{\\frown}{AB}", "stackrel(frown)(AB)"},
        {circleNotation("O"), "\\odot O", "o. O"},
        {lineNotation("AB"), "\\overleftrightarrow{AB}", "stackrel(harr)(AB)"},
        {rayNotation("AB"), "\\overrightarrow{AB}", "stackrel(rarr)(AB)"},
        {segmentNotation("AB"), "\\overline{AB}", "bar(AB)"},
        {MMathList(segmentMeasureNotation("AB")), "AB", "AB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.list.mathText(0), CString(c.latex));
        EXPECT_EQ(c.list.mathText(1), CString(c.ascii));
        collectLatex(c.list.mathText(0));
    }
    // In a line: "In △QRP, m∠C = 42.0°".
    MMathList line;
    line.append(MMathObject("In "));
    line.appendCopies(triangleNotation("QRP"));
    line.append(MMathObject(", "));
    line.appendCopies(angleMeasureEquationText('C', CString("42.0") + kDegree, true));
    const CString latex = line.mathText(0);
    EXPECT_GE(latex.find("\\triangle QRP"), 0) << latex.constData();
    EXPECT_GE(latex.find("m\\angle C"), 0) << latex.constData();
    EXPECT_LT(latex.find("["), 0) << latex.constData();
    collectLatex(latex);
    // A figure's own manual-edit text stays as it is.
    EXPECT_EQ(figureNotationMath(0, "x^2"), CString("x^2"));
    EXPECT_EQ(figureNotationMath(0, "[angle A+B]"), CString("[angle A+B]"));
}

TEST(MNotationTest, MarkupGroupsBecomeFigures)
{
    const char* forms[] = {"[angle ABC]",
                           "[measure of angle ABC]",
                           "[arc AB]",
                           "[measure of arc AB]",
                           "[length of arc AB]",
                           "[circle O]",
                           "[triangle PQR]",
                           "[line AB]",
                           "[ray AB]",
                           "[segment AB]",
                           "[measure of segment AB]"};
    for (const char* form : forms) {
        MMathList list;
        list.setText(CString("Find ") + form + ".", 0, nullptr);
        ASSERT_EQ(list.count(), 3) << form;
        const MShape* figure = list.itemAt(1)->payload<MShape>();
        ASSERT_TRUE(figure) << form;
        EXPECT_EQ(figure->manualEditText(), CString(form));
        EXPECT_EQ(list.plainText(), CString("Find ") + form + ".");
    }
    MMathList congruent;
    congruent.setText("[triangle ABC] [is congruent to] [triangle DEF]", 0, nullptr);
    ASSERT_EQ(congruent.count(), 5);
    EXPECT_TRUE(congruent.itemAt(2)->payload<MShape>());
    // Not figure groups: an empty name, nested brackets, plain math.
    for (const char* other : {"[angle ]", "[angle [x]]", "[x+1]", "[angles]"}) {
        MMathList list;
        list.setText(other, 0, nullptr);
        for (int i = 0; i < list.count(); ++i)
            EXPECT_FALSE(list.itemAt(i)->payload<MShape>() &&
                         list.itemAt(i)->payload<MShape>()->manualEditText().getLength() > 0)
                << other;
    }
}

TEST(MNotationTest, NotationsDrawOnTheBaseline)
{
    MMathList line;
    line.setText("[angle ABC] = [measure of arc AB], [triangle ABC] [is congruent to] [triangle DEF], "
                 "[line AB], [ray CD], [segment EF], [circle O]",
                 0, nullptr);
    QImage image(1100, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    MExtent extent;
    int pos[2] = {100, -1000};
    line.render(extent, &painter, pos, false);
    painter.end();
    EXPECT_GT(extent.width(), 3000);
    // For looking at the drawing: PLETHIC_SAVE_PNG=folder.
    if (qEnvironmentVariableIsSet("PLETHIC_SAVE_PNG"))
        image.save(qEnvironmentVariable("PLETHIC_SAVE_PNG") + "/notations.png");
}
