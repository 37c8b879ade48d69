// Right triangle angles and sides: the option table, and over seeded
// questions triangles whose parts agree to the rounding, figures with the
// right angle marked and labels apart, answers from the drawn parts, and sets
// of every kind that survive the archive.

#include <cmath>

#include <vector>

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MRightTriTrigAnglesSides.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MRightTriTrigAnglesSidesGenerator, oracle::checkRightTriangleParts);

namespace {

using G = MRightTriTrigAnglesSidesGenerator;

// The five parts (a, b, c, A, B) of the right triangle that the two given
// parts fix, computed again from those alone.
std::vector<double> exactParts(const double* parts, const bool* given)
{
    const double toRad = M_PI / 180;
    double a = parts[G::sideA], b = parts[G::sideB], c = parts[G::sideC];
    double angle = given[G::angleB] ? 90 - parts[G::angleB] : parts[G::angleA];
    const bool angleGiven = given[G::angleA] || given[G::angleB];
    if (angleGiven && given[G::sideA]) {
        c = a / std::sin(angle * toRad);
        b = a / std::tan(angle * toRad);
    } else if (angleGiven && given[G::sideB]) {
        c = b / std::cos(angle * toRad);
        a = b * std::tan(angle * toRad);
    } else if (angleGiven) {
        a = c * std::sin(angle * toRad);
        b = c * std::cos(angle * toRad);
    } else if (given[G::sideA] && given[G::sideB]) {
        c = std::hypot(a, b);
    } else if (given[G::sideA]) {
        b = std::sqrt(c * c - a * a);
    } else {
        a = std::sqrt(c * c - b * b);
    }
    angle = std::atan2(a, b) / toRad;
    return {a, b, c, angle, 90 - angle};
}

class RightTriTrigAnglesSides : public TopicFixture<G>
{
protected:
    RightTriTrigAnglesSides() : TopicFixture<G>("MRightTriTrigAnglesSidesGenerator") {}
    void use(int size, int format, int complexity, int units)
    {
        set->options = {1, size, format, complexity, units};
        set->optionsToDialog();
    }
};

TEST_F(RightTriTrigAnglesSides, EveryKindSurvivesTheArchive)
{
    for (int format : {0, 1}) {
        for (int complexity : {G::findAngle, G::findSide, G::solveTriangle}) {
            use(3, format, complexity, 1);
            for (int seed = 1; seed <= 5; ++seed) {
                MQuestion* q = set->makeQuestion();
                ASSERT_TRUE(q);
                set->questionList.addTail(q);
            }
            EXPECT_TRUE(loadSet("MRightTriTrigAnglesSidesGenerator", storeSet(*set)))
                << "format " << format << " complexity " << complexity;
            CObList taken;
            set->takeQuestions(taken);
            for (ListPosition p = taken.getHeadPosition(); p;)
                delete taken.getNext(p);
        }
    }
}

TEST_F(RightTriTrigAnglesSides, DefaultsPresetsRangeLabelAndTitle)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 0, 0, 0}));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    auto* dialog = set->classicDialog();
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 2, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 3, 0, 2, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 3, 1, 2, 1}));
    EXPECT_EQ(dialog->windowTitle(), QString("Right Triangle Trig: Finding Angles and Sides"));
    dialog->show();
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString("16"));
    const int lengths[11] = {10, 12, 14, 16, 18, 20, 25, 30, 50, 100, 13};
    for (int size = 0; size <= 10; ++size)
        EXPECT_EQ(G::maxLength(size), lengths[size]);
}

// Every stored field outside the range its control gives reads as the default.
TEST_F(RightTriTrigAnglesSides, EachStoredFieldOutsideItsRangeFallsBack)
{
    const struct
    {
        int option;
        qint32 bad;
    } cases[] = {{G::optNumberSize, 10},
                 {G::optNumberSize, -1},
                 {G::optFormat, 2},
                 {G::optComplexity, 3},
                 {G::optIncludeUnits, 2}};
    for (const auto& c : cases) {
        auto fresh = createTopicAs<G>("MRightTriTrigAnglesSidesGenerator");
        fresh->options[static_cast<size_t>(c.option)] = c.bad;
        auto loaded = loadSet("MRightTriTrigAnglesSidesGenerator", storeSet(*fresh));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(static_cast<G*>(loaded.get())->options, (std::vector<qint32>{0, 3, 0, 0, 0})) << c.option;
    }
    flushDeferredDeletes();
}

TEST_F(RightTriTrigAnglesSides, TrianglesAgreeToTheTenthAndKeepTheirAnglesAcute)
{
    for (int complexity : {G::findAngle, G::findSide, G::solveTriangle}) {
        use(0, 1, complexity, 0);
        for (int seed = 1; seed <= 150; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const double a = set->parts[G::sideA], b = set->parts[G::sideB], c = set->parts[G::sideC];
            EXPECT_GE(set->parts[G::angleA], 15.0);
            EXPECT_GE(set->parts[G::angleB], 15.0);
            EXPECT_NEAR(set->parts[G::angleA] + set->parts[G::angleB], 90.0, 1e-9);
            // Each found value is the tenth nearest the triangle its two given parts fix.
            const auto exact = exactParts(set->parts, set->given);
            for (int i = 0; i < G::partCount; ++i)
                EXPECT_NEAR(set->parts[i], exact[static_cast<size_t>(i)], 0.05 + 1e-9) << "seed " << seed;
            EXPECT_NEAR(std::hypot(a, b), c, 0.15) << "seed " << seed;
            int givenCount = 0;
            for (bool g : set->given)
                givenCount += g;
            EXPECT_EQ(givenCount, 2);
            if (complexity == G::findAngle) {
                EXPECT_TRUE(set->given[G::sideA] + set->given[G::sideB] + set->given[G::sideC] == 2);
            }
            if (complexity == G::findSide) {
                EXPECT_TRUE(set->given[G::angleA] != set->given[G::angleB]);
            }
            for (int i = 0; i < 3; ++i)
                if (set->given[i]) {
                    EXPECT_LE(set->parts[i], 10.0);
                }
            EXPECT_FALSE(q->workShape) << "text questions draw no figure";
        }
    }
}

TEST_F(RightTriTrigAnglesSides, FiguresMarkTheRightAngleAndKeepLabelsApart)
{
    for (int complexity : {G::findAngle, G::findSide, G::solveTriangle}) {
        use(5, 0, complexity, 1);
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MMathList body = q->questionBody();
            const MShape* figure =
                complexity == G::solveTriangle ? q->workShape : body.itemAt(0)->payload<MShape>();
            ASSERT_TRUE(figure);
            MShape whole{CString()};
            whole.addCopyOf(*figure);
            if (complexity == G::solveTriangle) {
                ASSERT_TRUE(q->answerShape);
                EXPECT_EQ(q->answerShape->leaves().size(), 3);
                whole.addCopyOf(*q->answerShape);
            }
            EXPECT_FALSE(whole.labelsOverlap(0, 0)) << "seed " << seed;
            int marks = 0;
            for (const MGeometryElement* leaf : figure->leaves())
                marks += leaf->name().toQString().contains("Right Angle Bracket");
            EXPECT_EQ(marks, 1);
        }
    }
}

TEST_F(RightTriTrigAnglesSides, DrawsFigurePages)
{
    EXPECT_TRUE(drawTrigPage(*set, {1, 3, 0, 1, 1}, 6, "right-tri-sides-diagram"));
    auto solve = createTopicAs<G>("MRightTriTrigAnglesSidesGenerator");
    EXPECT_TRUE(drawTrigPage(*solve, {1, 3, 0, 2, 0}, 4, "right-tri-sides-solve"));
}

} // namespace
