// The law of sines: options, presets and dialog rules, their repair on load
// and in generation, the ambiguous case counted right, and every stated
// triangle solved right in one-, two- and no-triangle questions.

#include <cmath>
#include <regex>
#include <string>

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/AnswerOracleTable.h"
#include "Topics/AnswerOracleTriangles.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MLawOfSines.h"
#include "Topics/Trigonometry/TriangleTestSupport.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MLawOfSinesGenerator, oracle::checkSolvedTriangle);
PLETHIC_ANSWER_ORACLE_FORM(MLawOfSinesGenerator, oracle::checkTriangleSidesForm);

namespace {

using G = MLawOfSinesGenerator;

class LawOfSines : public TopicFixture<G>
{
protected:
    LawOfSines() : TopicFixture<G>("MLawOfSinesGenerator") {}
    // multipleChoice, size, provide, complexity, units, extra, ABC, special, integers
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    bool enabled(const char* name) { return set->classicDialog()->findChild<QWidget*>(name)->isEnabled(); }
};

TEST_F(LawOfSines, DefaultsPresetsAndTitles)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 4, 0, 2, 1, 0, 1, 0, 1}));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->values, set->options);
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 1, 0, 0, 1, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 1, 3, 0, 0, 1, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 5, 1, 3, 1, 0, 0, 1, 0}));
    EXPECT_EQ(dialog->windowTitle(), QString("The Law of Sines"));
    EXPECT_EQ(dialog->size(), QSize(897, 517));
}

TEST_F(LawOfSines, DialogRulesTieCountingSpecialCasesAndText)
{
    auto* dialog = set->classicDialog();
    use({0, 0, 0, 0, 1, 1, 1, 0, 1});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->value(G::optSpecialCases), 1);
    EXPECT_EQ(dialog->value(G::optExtraInformation), 0);
    EXPECT_EQ(dialog->value(G::optProvide), 1);
    for (const char* name : {"IDC_SPECIAL", "IDC_EXTRA", "IDC_DIAGRAM", "IDC_TEXT"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_SPECIAL")->isChecked());
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString("15"));
    use({0, 10, 0, 1, 1, 0, 1, 0, 1});
    dialog->updateData(false);
    dialog->optionsChanged();
    for (const char* name : {"IDC_SPECIAL", "IDC_EXTRA", "IDC_DIAGRAM", "IDC_TEXT"})
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString("200"));
}

TEST_F(LawOfSines, StoredAndWorkingCombinationsTheDialogForbidsStillGenerateAsText)
{
    use({0, 4, 0, 0, 1, 1, 1, 0, 1});
    auto loaded = loadSet("MLawOfSinesGenerator", storeSet(*set));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<G*>(loaded.get())->options, (std::vector<qint32>{0, 4, 1, 0, 1, 0, 1, 1, 1}));
    // A working copy with special cases and the diagram format: no-triangle
    // data have no figure, so they are written as text.
    for (int complexity : {0, 1, 2, 3}) {
        use({1, 4, 0, complexity, 1, 0, 1, 1, 1});
        for (int seed = 1; seed <= 20; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << complexity << " " << seed;
            EXPECT_EQ(q->workShape, nullptr);
        }
    }
}

TEST_F(LawOfSines, EveryStoredFieldOutsideItsRangeReadsAsItsDefault)
{
    expectEveryFieldOutOfRangeReadsDefault<G>("MLawOfSinesGenerator", {1, 5, 0, 1, 0, 1, 0, 0, 0},
                                              {1, 10, 1, 3, 1, 1, 1, 1, 1});
}

// Every complexity with special cases: the count of the ambiguous case is
// the true one for the givens, each stated triangle is solved right, two
// triangles differ by a degree in every angle in which they differ, and the
// answers take their forms.
TEST_F(LawOfSines, AmbiguousCasesAreCountedAndSolvedRight)
{
    int seen[3] = {0, 0, 0};
    for (int complexity : {0, 1, 2, 3}) {
        use({1, 4, 1, complexity, 1, 0, 0, 1, 0});
        for (int seed = 1; seed <= 40; ++seed) {
            auto q = make(seed * 3 + complexity);
            ASSERT_TRUE(q);
            const std::string where = "c" + std::to_string(complexity) + " seed " + std::to_string(seed);
            oracle::GivenTriangle given;
            oracle::SolvedTriangle solved[2];
            ASSERT_TRUE(oracle::readGivenTriangle(q->body, given)) << where;
            const int n = oracle::solveTriangles(given, solved);
            EXPECT_EQ(n, set->triangleCount) << where << " " << oracle::oneLine(q->body);
            ++seen[std::max(0, std::min(2, set->triangleCount))];
            const std::string answer = oracle::oneLine(q->choiceList(q->correctChoice()));
            if (complexity == 0) {
                static const char* const texts[3] = {"None", "One triangle", "Two triangles"};
                EXPECT_EQ(answer, texts[n]) << where;
                EXPECT_EQ(q->numChoices, 3);
                EXPECT_LE(q->numChoicesShown, 3);
                continue;
            }
            if (set->triangleCount == 0) {
                EXPECT_EQ(answer, "Not a triangle") << where;
                continue;
            }
            for (int t = 0; t < set->triangleCount; ++t) {
                const double a[3] = {set->angles[0][t], set->angles[1][t], set->angles[2][t]};
                const double s[3] = {set->sides[0][t], set->sides[1][t], set->sides[2][t]};
                expectSolvedTriangle(a, s, where.c_str());
                for (int k = 0; k < 3; ++k)
                    EXPECT_GT(std::fabs(a[k] - a[(k + 1) % 3]), 1.0) << where;
            }
            if (set->triangleCount == 2) {
                for (int k = 0; k < 3; ++k) {
                    const double d = std::fabs(set->angles[k][0] - set->angles[k][1]);
                    EXPECT_TRUE(d < 1e-9 || d >= 1.0) << where;
                }
                if (complexity == 3)
                    EXPECT_NE(answer.find("Or  "), std::string::npos) << answer;
                else
                    EXPECT_NE(answer.find(" or "), std::string::npos) << answer;
            }
        }
    }
    for (int c = 0; c < 3; ++c)
        EXPECT_GT(seen[c], 5) << c;
}

TEST_F(LawOfSines, DiagramsShowNoSmallAngleAndAskForSidesInAlphabeticalOrder)
{
    for (int complexity : {1, 2, 3}) {
        use({1, 4, 0, complexity, 1, 1, 0, 0, 0});
        for (int seed = 1; seed <= 30; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            ASSERT_TRUE(q->workShape);
            for (int k = 0; k < 3; ++k)
                EXPECT_GE(set->angles[k][0], 10.0);
            if (complexity == 1) {
                const std::string body = oracle::oneLine(q->body);
                ASSERT_EQ(body.size(), 7u) << body;
                EXPECT_LT(body[5], body[6]) << body;
                EXPECT_EQ(set->sideGiven[set->askedIndex], 0);
            }
        }
    }
}

// The parts a "solve the triangle" key states: angles by their vertex, sides
// by their letter, as the oracle's triangle names them.
void readStatedParts(const std::string& key, const oracle::GivenTriangle& given, double angles[3],
                     double sides[3])
{
    static const std::regex angle("\\[measure of angle ([A-Za-z])\\] = (\\d+(?:\\.\\d+)?)");
    static const std::regex side("(?:^|[ ,])([a-z]) = (\\d+(?:\\.\\d+)?)");
    std::fill(angles, angles + 3, NAN);
    std::fill(sides, sides + 3, NAN);
    for (auto it = std::sregex_iterator(key.begin(), key.end(), angle); it != std::sregex_iterator(); ++it)
        if (given.index((*it)[1].str()[0]) >= 0)
            angles[given.index((*it)[1].str()[0])] = std::stod((*it)[2].str());
    for (auto it = std::sregex_iterator(key.begin(), key.end(), side); it != std::sregex_iterator(); ++it) {
        const int k =
            given.index(static_cast<char>(std::toupper(static_cast<unsigned char>((*it)[1].str()[0]))));
        if (k >= 0)
            sides[k] = std::stod((*it)[2].str());
    }
}

// Each part a key states against the triangle that every three of the given
// parts fix alone, when there are four; false for three givens.
bool expectKeyAgreesEveryWay(const MExpQuestion& q, const std::string& where)
{
    // A side or an angle asked for: its key stated as "y = 105" or "m∠Y = 50°".
    static const std::regex asked("Find (\\[measure of angle [A-Za-z]\\]|[a-z](?![A-Za-z]))");
    oracle::GivenTriangle given;
    EXPECT_TRUE(oracle::readGivenTriangle(q.body, given)) << where;
    if (given.count() != 4)
        return false;
    std::string key = oracle::oneLine(q.choiceList(q.correctChoice()));
    const std::string body = oracle::oneLine(q.body);
    std::smatch m;
    if (std::regex_search(body, m, asked))
        key = m[1].str() + " = " + key;
    double angles[3], sides[3];
    readStatedParts(key, given, angles, sides);
    for (int dropped = 0; dropped < 6; ++dropped) {
        oracle::GivenTriangle fewer = given;
        double& part = dropped < 3 ? fewer.angles[dropped] : fewer.sides[dropped - 3];
        if (std::isnan(part))
            continue;
        part = NAN;
        oracle::SolvedTriangle solved[2];
        if (oracle::solveTriangles(fewer, solved) != 1)
            continue;
        for (int k = 0; k < 3; ++k) {
            if (!std::isnan(angles[k])) {
                EXPECT_NEAR(angles[k], solved[0].angles[k], 0.05 + 1e-7) << where << " without " << dropped;
            }
            if (!std::isnan(sides[k])) {
                EXPECT_NEAR(sides[k], solved[0].sides[k], 0.05 + 1e-7) << where << " without " << dropped;
            }
        }
    }
    return true;
}

// With a part given beyond the three that fix the triangle, a student may
// leave out any one of the four: every three that fix one triangle give each
// part of the key at the tenth it shows, and the key keeps the form of the
// givens shown. A right triangle of whole sides whose angle is 50.03° once
// gave that angle as "50.0°" and its leg as "105", 104.9 from the angle; a
// side equal to the height (a right angle) once came with an angle of 92°.
TEST_F(LawOfSines, ExtraGivensAgreeWithTheKeyWhicheverThreeAreUsed)
{
    int fourGivens = 0;
    for (int integers : {1, 0}) {
        for (int complexity : {1, 2, 3}) {
            for (int size : {10, 1}) {
                // multipleChoice, size, provide, complexity, units, extra, ABC, special, integers
                use({1, size, 1, complexity, 0, 1, 0, 0, integers});
                for (int seed = 1; seed <= 100; ++seed) {
                    auto q = make(seed);
                    ASSERT_TRUE(q);
                    const std::string body = oracle::oneLine(q->body);
                    const std::string where = std::to_string(integers) + " complexity " +
                                              std::to_string(complexity) + " size " + std::to_string(size) +
                                              " seed " + std::to_string(seed) + ": " + body + " -> " +
                                              oracle::oneLine(q->choiceList(q->correctChoice()));
                    EXPECT_EQ(oracle::checkTriangleForm(*q, q->correctChoice(), false),
                              oracle::Verdict::answers)
                        << where;
                    // Mostly integers: a part whole to the tenth is shown whole.
                    if (integers) {
                        EXPECT_FALSE(std::regex_search(body, std::regex("\\.0\\b"))) << where;
                    }
                    fourGivens += expectKeyAgreesEveryWay(*q, where) ? 1 : 0;
                }
            }
        }
    }
    EXPECT_EQ(fourGivens, 1200);
}

// Drawn with a part beyond the three that fix it and mostly integers, a
// figure's extra side once showed as 26, equal to the side beside it, so that
// the angle between them came out 10.0° from those parts and 11.0° from the
// others, and both choices answered: every wrong choice misses the exact
// value of each three given parts at the places it shows, and a key whole at
// the tenth is shown whole.
TEST_F(LawOfSines, WrongChoicesMissEveryWayToTheKeyOfAnExtraGivenFigure)
{
    const oracle::Check* check = oracle::checkOfTopic("MLawOfSinesGenerator");
    ASSERT_TRUE(check);
    for (int complexity : {1, 2, 3}) {
        // multipleChoice, size, provide, complexity, units, extra, ABC, special, integers
        use({1, 4, 0, complexity, 0, 1, 0, 0, 1});
        for (int seed = 1; seed <= 150; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            ASSERT_TRUE(q->workShape);
            const std::string key = oracle::oneLine(q->choiceList(q->correctChoice()));
            const std::string where =
                "complexity " + std::to_string(complexity) + " seed " + std::to_string(seed) + ": " + key;
            const oracle::ChoiceVerdicts verdicts = oracle::judgeChoices(*q, *check);
            EXPECT_TRUE(verdicts.judged) << where;
            EXPECT_FALSE(verdicts.keyFails) << where;
            for (int other : verdicts.alsoAnswer)
                ADD_FAILURE() << where << " / also " << oracle::oneLine(q->choiceList(other));
            EXPECT_FALSE(std::regex_search(key, std::regex("\\.0\\b"))) << where;
        }
    }
}

// A very flat triangle (24°, 145°, 11°) once pushed the letter of its
// obtuse vertex, clear of the labels beside it, nearer the next vertex than
// its own, so that the figure read as another triangle: such a figure is
// drawn again.
TEST_F(LawOfSines, VertexLettersStandNearerTheirOwnVertexThanAnyOther)
{
    for (int complexity : {1, 3}) {
        for (int integers : {0, 1}) {
            // multipleChoice, size, provide, complexity, units, extra, ABC, special, integers
            use({0, 4, 0, complexity, 1, 1, 0, 0, integers});
            for (int seed = 1; seed <= 220; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                ASSERT_TRUE(q->workShape);
                EXPECT_EQ(lettersAwayFromTheirVertices(*q->workShape, set->vertexLetters), "")
                    << "complexity " << complexity << " integers " << integers << " seed " << seed;
            }
        }
    }
}

TEST_F(LawOfSines, DrawsDiagramAndTextPages)
{
    EXPECT_TRUE(drawTrigPage(*set, {1, 4, 0, 1, 1, 0, 1, 0, 1}, 3, "law-of-sines-side"));
    auto all = createTopicAs<G>("MLawOfSinesGenerator");
    EXPECT_TRUE(drawTrigPage(*all, {0, 4, 0, 3, 1, 1, 0, 0, 0}, 3, "law-of-sines-all"));
    auto special = createTopicAs<G>("MLawOfSinesGenerator");
    EXPECT_TRUE(drawTrigPage(*special, {1, 4, 1, 3, 1, 0, 1, 1, 1}, 6, "law-of-sines-special"));
}

} // namespace
