// Triangle area: options, presets, the dialog's rule and its repair on load,
// and areas that agree by Heron's formula and by every half product.

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Toolkit/MTriangleSolve.h"
#include "Topics/Trigonometry/MLawOfSinesArea.h"
#include "Topics/Trigonometry/TriangleTestSupport.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleTriangles.h"

PLETHIC_ANSWER_ORACLE(MLawOfSinesAreaGenerator, oracle::checkTriangleArea);
PLETHIC_ANSWER_ORACLE(MHeronsFormulaGenerator, oracle::checkTriangleArea);
PLETHIC_ANSWER_ORACLE_FORM(MLawOfSinesAreaGenerator, oracle::checkTriangleAreaForm);
PLETHIC_ANSWER_ORACLE_FORM(MHeronsFormulaGenerator, oracle::checkTriangleAreaForm);

namespace {

using G = MLawOfSinesAreaGenerator;

class TriangleArea : public TopicFixture<G>
{
protected:
    TriangleArea() : TopicFixture<G>("MLawOfSinesAreaGenerator") {}
    // multipleChoice, size, format, units, ABC, SSS, SAS, AAS, ASA, SSA
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    std::vector<qint32> onlyCase(int givenCase, int format, int units, int size = 3)
    {
        std::vector<qint32> v = {1, size, format, units, 0, 0, 0, 0, 0, 0};
        v[static_cast<size_t>(G::givenSSS + givenCase)] = 1;
        return v;
    }
};

TEST_F(TriangleArea, DefaultsPresetsAndTitles)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 0, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(set->directions, CString("Find the area of each triangle to the nearest tenth."));
    EXPECT_EQ(set->description, CString("Finding Area with the Laws of Sines and Cosines"));
    auto* dialog = set->classicDialog();
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 0, 1, 0, 1, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 1, 0, 1, 1, 1, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 4, 1, 1, 0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(dialog->windowTitle(), QString("Finding Area with the Laws of Sines and Cosines"));
}

TEST_F(TriangleArea, ClearingEveryCaseChecksSideAngleSideAgain)
{
    use({0, 9, 0, 1, 0, 0, 0, 0, 0, 0});
    auto* dialog = set->classicDialog();
    dialog->updateData(false);
    dialog->optionsChanged();
    auto* sas = dialog->findChild<QAbstractButton*>("IDC_GIVESAS");
    ASSERT_TRUE(sas);
    EXPECT_TRUE(sas->isChecked());
    EXPECT_EQ(dialog->value(G::givenSAS), 1);
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString("200"));
}

TEST_F(TriangleArea, StoredRecordsThatCannotGenerateAreRepaired)
{
    use({0, 3, 0, 1, 0, 0, 0, 0, 1, 0});
    const QByteArray good = storeSet(*set);
    // All five cases off: side-angle-side, the dialog's own fall-back.
    QByteArray none = good;
    setStoredOption(none, G::optionCount, G::givenASA, 0);
    auto loaded = loadSet("MLawOfSinesAreaGenerator", none);
    ASSERT_TRUE(loaded);
    auto* area = static_cast<G*>(loaded.get());
    EXPECT_EQ(area->options, (std::vector<qint32>{0, 3, 0, 1, 0, 0, 1, 0, 0, 0}));
    // A size past the table reads as the default, never past the table.
    for (qint32 size : {10, -1, 1000}) {
        QByteArray big = good;
        setStoredOption(big, G::optionCount, G::optSize, size);
        auto sized = loadSet("MLawOfSinesAreaGenerator", big);
        ASSERT_TRUE(sized);
        EXPECT_EQ(static_cast<G*>(sized.get())->options[G::optSize], 3) << size;
    }
    EXPECT_EQ(G::maxSideOf(10), 13);
    EXPECT_EQ(G::maxSideOf(-1), 13);
    EXPECT_EQ(G::maxSideOf(9), 200);
    // A working copy with no case set still generates side-angle-side.
    use({1, 3, 1, 1, 0, 0, 0, 0, 0, 0});
    auto q = make(3);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->signatureParams[3], G::caseSAS);
}

TEST_F(TriangleArea, EveryStoredFieldOutsideItsRangeReadsAsItsDefault)
{
    expectEveryFieldOutOfRangeReadsDefault<G>("MLawOfSinesAreaGenerator", {1, 5, 1, 0, 1, 1, 1, 1, 1, 1},
                                              {1, 9, 1, 1, 1, 1, 1, 1, 1, 1});
}

// Every case, both formats: the drawn sides keep to the size, given angles
// keep clear of right angles, the stated triangle is one triangle, and the
// area agrees by Heron's formula and by every half product to the tenth.
TEST_F(TriangleArea, EveryCaseGivesOneTriangleWhoseAreaAgreesEveryWay)
{
    for (int givenCase = G::caseSSS; givenCase <= G::caseSSA; ++givenCase) {
        for (int format : {0, 1}) {
            use(onlyCase(givenCase, format, 1, 2));
            for (int seed = 1; seed <= 40; ++seed) {
                auto q = make(seed * 7 + givenCase);
                ASSERT_TRUE(q) << givenCase << " " << seed;
                const std::string where =
                    "case " + std::to_string(givenCase) + " seed " + std::to_string(seed);
                EXPECT_EQ(q->signatureParams[3], givenCase);
                static const char* const names[5] = {"SSS", "SAS", "AAS", "ASA", "SSA"};
                EXPECT_EQ(set->description,
                          CString("Laws of Sines and Cosines - Area of Triangles - Given ") +
                              names[givenCase]);
                const double* s = set->sides;
                const double* a = set->angles;
                expectSolvedTriangle(a, s, where.c_str());
                for (int k = 0; k < 3; ++k) {
                    if (set->sideGiven[k]) {
                        EXPECT_GE(s[k], 4.0) << where;
                        EXPECT_LE(s[k], 14.0) << where;
                        EXPECT_NEAR(s[k] * 10, std::round(s[k] * 10), 1e-9) << where;
                    }
                    if (set->angleGiven[k] && givenCase != G::caseSSS && givenCase != G::caseSSA) {
                        EXPECT_GT(std::fabs(a[k] - 90.0), 5.0) << where;
                    }
                }
                // The angle at vertex 0 again from the sides, unrounded.
                const double exactA =
                    std::acos((s[0] * s[0] + s[2] * s[2] - s[1] * s[1]) / (2 * s[0] * s[2])) * 180.0 / M_PI;
                const double ab = 0.5 * s[0] * s[2] * sinDegrees(exactA);
                const double half = (s[0] + s[1] + s[2]) / 2;
                const double heron = std::sqrt(half * (half - s[0]) * (half - s[1]) * (half - s[2]));
                // The area is worked from the given parts, never from a
                // part rounded on the way: every formula agrees with it.
                EXPECT_NEAR(set->area, heron, 1e-6) << where;
                EXPECT_NEAR(set->area, ab, 1e-6) << where;
                for (int k = 0; k < 3; ++k) {
                    // Vertex k lies between sides k and k + 2.
                    const double product = 0.5 * s[k] * s[(k + 2) % 3] * sinDegrees(a[k]);
                    EXPECT_NEAR(product, set->area, 1e-6) << where << " angle " << k;
                }
                if (givenCase == G::caseSSA) {
                    // Side 1 lies opposite the given angle, side 0 beside it.
                    const double h = s[0] * sinDegrees(a[0]);
                    EXPECT_TRUE(s[1] >= s[0] || std::fabs(s[1] - h) < 1e-9)
                        << where << " admits two triangles";
                }
                const std::string answer = oracle::oneLine(q->choiceList(q->correctChoice()));
                std::smatch m;
                ASSERT_TRUE(std::regex_match(answer, m, std::regex("(\\d+(\\.\\d)?) (\\S+)\xc2\xb2")))
                    << answer;
                EXPECT_EQ(m[1].str(), std::string(tenthsText(set->area).constData())) << where;
                EXPECT_EQ(m[3].str(), std::string(set->unitText.constData()));
                for (int i = 0; i < q->numChoices; ++i)
                    EXPECT_GT(std::stod(oracle::oneLine(q->choiceList(i))), 0.0) << where;
            }
        }
    }
}

TEST_F(TriangleArea, AnswerWithoutUnitsSaysUnitsSquaredAndTitleNamesNoCaseOfMany)
{
    use({0, 3, 1, 0, 1, 1, 1, 1, 1, 1});
    int decimals = 0, sides = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const std::string answer = oracle::oneLine(q->choiceList(0));
        EXPECT_TRUE(std::regex_match(answer, std::regex("\\d+(\\.\\d)? units\xc2\xb2"))) << answer;
        EXPECT_FALSE(listText(q->questionBody()).startsWith("In ")) << seed;
        for (int k = 0; k < 3; ++k)
            if (set->sideGiven[k] && set->givenCase != G::caseAAS && set->givenCase != G::caseASA) {
                ++sides;
                decimals += std::fabs(set->sides[k] - std::round(set->sides[k])) > 1e-9 ? 1 : 0;
            }
    }
    EXPECT_EQ(set->description, CString("Laws of Sines and Cosines - Area of Triangles"));
    // About one drawn side in five has a decimal place.
    EXPECT_GT(decimals, sides / 12);
    EXPECT_LT(decimals, sides / 2);
}

TEST_F(TriangleArea, DrawsFigureAndTextPages)
{
    EXPECT_TRUE(drawTrigPage(*set, {1, 3, 0, 1, 0, 1, 1, 1, 1, 1}, 6, "triangle-area-figures"));
    auto text = createTopicAs<G>("MLawOfSinesAreaGenerator");
    EXPECT_TRUE(drawTrigPage(*text, {0, 5, 1, 0, 0, 1, 1, 1, 1, 1}, 6, "triangle-area-text"));
}

} // namespace
