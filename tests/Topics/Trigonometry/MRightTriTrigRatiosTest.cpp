// Right triangle ratios: the option table and dialog rules, the repair of a
// stored set without enough ratios, and over seeded questions right triangles
// whose answers are the ratios of their own sides, figures with the right
// angle marked, theta at the asked angle and labels apart.

#include <cmath>

#include <QAbstractButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Expression/MExactTrig.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MRightTriTrigRatios.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MRightTriTrigRatiosGenerator, oracle::checkRightTriangleRatio);

namespace {

using G = MRightTriTrigRatiosGenerator;

double numberOf(const MExpression& e)
{
    double v = std::nan("");
    evaluate(e, &v, 0, 0.0);
    return v;
}

// The ratio of angle A from the legs and hypotenuse as doubles.
double ratioFromSides(int code, double a, double b, double c)
{
    const double values[6] = {a / c, b / c, a / b, c / a, c / b, b / a};
    return values[code];
}

class RightTriTrigRatios : public TopicFixture<G>
{
protected:
    RightTriTrigRatios() : TopicFixture<G>("MRightTriTrigRatiosGenerator") {}
    void use(int units, int givenSides, int complexity)
    {
        set->options = {1, 1, 1, 1, 1, 1, 1, units, givenSides, complexity};
        set->optionsToDialog();
    }
    QAbstractButton* button(const char* name) const
    {
        return set->classicDialog()->findChild<QAbstractButton*>(name);
    }
};

TEST_F(RightTriTrigRatios, DefaultsPresetsAndTitle)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 1, 1, 1, 1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    auto* dialog = set->classicDialog();
    dialog->values[G::optUnits] = 2;
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 1, 1, 1, 0, 0, 0, 2, 1, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 1, 1, 1, 1, 1, 1, 2, 0, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 1, 1, 1, 1, 1, 1, 2, 0, 3}));
    EXPECT_EQ(dialog->windowTitle(), QString("Right Triangle Trig: Finding Trig. Ratios"));
}

TEST_F(RightTriTrigRatios, DialogEnablesGroupsByKindAndKeepsEnoughRatios)
{
    auto* dialog = set->classicDialog();
    dialog->show();
    const struct
    {
        const char* kind;
        bool units;
        bool given;
    } cases[] = {{"IDC_MEASURE", true, false},
                 {"IDC_DIAGRAM", false, true},
                 {"IDC_MEASUREMENTS", false, true},
                 {"IDC_RATIO", false, false}};
    for (const auto& c : cases) {
        button(c.kind)->click();
        EXPECT_EQ(button("IDC_RADIANS")->isEnabled(), c.units) << c.kind;
        EXPECT_EQ(button("IDC_THREE")->isEnabled(), c.given) << c.kind;
    }
    button("IDC_MEASURE")->click();
    for (const char* name :
         {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT", "IDC_COSECANT", "IDC_SECANT", "IDC_COTANGENT"})
        if (button(name)->isChecked())
            button(name)->click();
    EXPECT_TRUE(button("IDC_SINE")->isChecked());
    EXPECT_EQ(dialog->value(G::optUseSine), 1);
    // One ratio with the other-ratio kind: cosine joins sine.
    button("IDC_RATIO")->click();
    EXPECT_TRUE(button("IDC_COSINE")->isChecked());
    EXPECT_EQ(dialog->value(G::optUseCosine), 1);
    // Tangent alone: sine joins it.
    button("IDC_SINE")->click();
    button("IDC_TANGENT")->click();
    button("IDC_COSINE")->click();
    EXPECT_TRUE(button("IDC_SINE")->isChecked());
    EXPECT_TRUE(button("IDC_TANGENT")->isChecked());
}

TEST_F(RightTriTrigRatios, StoredSetsWithoutEnoughRatiosAreRepairedAndStillGenerate)
{
    const struct
    {
        std::vector<qint32> stored;
        int expectedOn;
    } cases[] = {{{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1},
                 {{0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 2},
                 {{0, 1, 0, 0, 0, 0, 0, 0, 0, 3}, 2},
                 {{0, 0, 0, 0, 0, 1, 0, 0, 0, 3}, 2}};
    for (const auto& c : cases) {
        set->options = c.stored;
        auto loaded = loadSet("MRightTriTrigRatiosGenerator", storeSet(*set));
        ASSERT_TRUE(loaded);
        const auto& options = static_cast<G*>(loaded.get())->options;
        int on = 0;
        for (int f = G::optUseSine; f <= G::optUseCotangent; ++f)
            on += options[static_cast<size_t>(f)];
        EXPECT_EQ(on, c.expectedOn);
        // A working copy that breaks the rule still asks two different ratios.
        set->optionsToDialog();
        for (int seed = 1; seed <= 20; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            if (c.stored[G::optComplexity] == G::givenRatio) {
                EXPECT_NE(set->askedRatio, set->secondRatio);
            }
        }
    }
    flushDeferredDeletes();
}

TEST_F(RightTriTrigRatios, TrianglesAreRightAndAnswersAreTheirRatios)
{
    for (int complexity : {G::givenDiagram, G::givenMeasurements, G::givenRatio}) {
        for (int givenSides : {0, 1}) {
            use(0, givenSides, complexity);
            int radical = 0;
            for (int seed = 1; seed <= 150; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                const double a = numberOf(set->a), b = numberOf(set->b), c = numberOf(set->c);
                EXPECT_NEAR(a * a + b * b, c * c, 1e-9 * c * c);
                for (const MExpression* side : {&set->a, &set->b, &set->c})
                    EXPECT_FALSE(largestNumberExceeds(*side, 25));
                radical += containsRoot(set->a) || containsRoot(set->b) || containsRoot(set->c);
                EXPECT_EQ(set->hiddenSide == 0, givenSides == 1);
                const MMathList& answer = q->choiceList(q->correctChoice());
                ASSERT_EQ(answer.count(), 1);
                EXPECT_NEAR(evaluateItem(*answer.itemAt(0)), ratioFromSides(set->askedRatio, a, b, c), 1e-9);
                if (complexity == G::givenDiagram) {
                    const double acute = std::atan(a / b) * 180 / M_PI;
                    EXPECT_GE(acute, 15 - 1e-9);
                    EXPECT_LE(acute, 75 + 1e-9);
                }
                if (complexity == G::givenRatio) {
                    EXPECT_NE(set->askedRatio, set->secondRatio);
                }
            }
            EXPECT_GT(radical, 20);
            EXPECT_LT(radical, 100);
        }
    }
}

TEST_F(RightTriTrigRatios, FiguresMarkTheRightAngleThetaAndTheShownSides)
{
    for (int givenSides : {0, 1}) {
        use(0, givenSides, G::givenDiagram);
        for (int seed = 1; seed <= 100; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MMathList& body = q->questionBody();
            ASSERT_EQ(body.count(), 3);
            const MShape* figure = body.itemAt(2)->payload<MShape>();
            ASSERT_TRUE(figure);
            int marks = 0;
            int theta = 0;
            int sides = 0;
            for (const MGeometryElement* leaf : figure->leaves()) {
                marks += leaf->name().toQString().contains("Right Angle Bracket");
                if (const auto* label = dynamic_cast<const MLabel*>(leaf))
                    (std::isnan(evaluateItem(*label->text().itemAt(0))) ? theta : sides) += 1;
            }
            EXPECT_EQ(marks, 1);
            EXPECT_EQ(theta, 1);
            EXPECT_EQ(sides, givenSides == 1 ? 3 : 2);
            EXPECT_FALSE(figure->labelsOverlap(0, 0)) << "seed " << seed;
        }
    }
}

TEST_F(RightTriTrigRatios, MeasureAnswersHaveFourPlacesAndEitherMixesUnits)
{
    use(2, 0, G::givenMeasure);
    int radians = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        radians += set->inRadians;
        const double degrees = q->signatureParams[5] / 10.0;
        double expected = 0;
        ASSERT_TRUE(trigValueNumeric(set->askedRatio, &expected, degrees, true));
        const QString text = listText(q->choiceList(q->correctChoice()));
        EXPECT_TRUE(text.contains(QRegularExpression("^[0-9]+\\.[0-9]{4}$"))) << text.toStdString();
        EXPECT_NEAR(text.toDouble(), expected, 0.00005 + 1e-12);
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(listText(q->choiceList(i)).contains(QRegularExpression("^-?[0-9]+\\.[0-9]{4}$")));
    }
    EXPECT_GT(radians, 70);
    EXPECT_LT(radians, 130);
}

TEST_F(RightTriTrigRatios, DrawsDiagramAndMeasurementPages)
{
    EXPECT_TRUE(drawTrigPage(*set, {1, 1, 1, 1, 1, 1, 1, 0, 0, 1}, 6, "right-tri-ratios-diagram"));
    auto other = createTopicAs<G>("MRightTriTrigRatiosGenerator");
    EXPECT_TRUE(drawTrigPage(*other, {1, 1, 1, 1, 1, 1, 1, 2, 0, 2}, 6, "right-tri-ratios-measurements"));
}

} // namespace
