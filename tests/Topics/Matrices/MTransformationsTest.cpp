// Geometric transformations: the option record, presets and preset classes,
// the dialog rules, the repair of switches a file turned all off, the figures
// drawn and a page of graphing questions.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "CpuTimer.h"
#include "Topics/AnswerOracleMatrices.h"
#include "Topics/Matrices/MTransformations.h"
#include "Topics/Matrices/MatrixTopicFixture.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MTransformationsGenerator, oracle::checkTransformation);
PLETHIC_ANSWER_ORACLE(MTransformationTranslationGenerator, oracle::checkTransformation);
PLETHIC_ANSWER_ORACLE(MTransformationRotationGenerator, oracle::checkTransformation);
PLETHIC_ANSWER_ORACLE(MTransformationReflectionGenerator, oracle::checkTransformation);
PLETHIC_ANSWER_ORACLE(MTransformationDilationGenerator, oracle::checkTransformation);
PLETHIC_ANSWER_ORACLE_ALIKE(MTransformationsGenerator, oracle::sameTransformation);
PLETHIC_ANSWER_ORACLE_ALIKE(MTransformationTranslationGenerator, oracle::sameTransformation);
PLETHIC_ANSWER_ORACLE_ALIKE(MTransformationRotationGenerator, oracle::sameTransformation);
PLETHIC_ANSWER_ORACLE_ALIKE(MTransformationReflectionGenerator, oracle::sameTransformation);
PLETHIC_ANSWER_ORACLE_ALIKE(MTransformationDilationGenerator, oracle::sameTransformation);

namespace {

using G = MTransformationsGenerator;

class Transformations : public MatrixTopicFixture<G>
{
protected:
    Transformations() : MatrixTopicFixture<G>("MTransformationsGenerator") {}
    void applyRules()
    {
        set->classicDialog()->updateData(false);
        set->classicDialog()->optionsChanged();
    }
};

TEST_F(Transformations, DefaultsPresetsAndPresetClasses)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("Transformations with Matrices"));
    auto* dialog = set->classicDialog();
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 2, 2, 1, 1, 1, 1, 1, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 2, 0, 1, 1, 1, 1, 1, 1, 0}));
    struct Preset
    {
        const char* name;
        int kindOption;
    };
    for (const Preset& p : {Preset{"MTransformationTranslationGenerator", G::optTranslation},
                            Preset{"MTransformationRotationGenerator", G::optRotation},
                            Preset{"MTransformationReflectionGenerator", G::optReflection},
                            Preset{"MTransformationDilationGenerator", G::optDilation}}) {
        auto preset = createTopicAs<G>(p.name);
        ASSERT_TRUE(preset);
        std::vector<qint32> expected = {0, 0, 2, 1, 0, 0, 0, 0, 1, 1, 1};
        expected[p.kindOption] = 1;
        EXPECT_EQ(preset->options, expected) << p.name;
    }
}

TEST_F(Transformations, DialogRulesStoredFormAndRepair)
{
    auto* dialog = set->classicDialog();
    use({0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0});
    applyRules();
    EXPECT_EQ(dialog->value(G::optTranslation), 1);
    EXPECT_EQ(dialog->value(G::optAxes), 1);
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("IDC_AXES")->isChecked());
    EXPECT_FALSE(dialog->findChild<QCheckBox*>("IDC_AXES")->isEnabled());
    EXPECT_FALSE(dialog->findChild<QRadioButton*>("IDC_CLOCKWISE")->isEnabled());
    use({0, 0, 2, 1, 0, 1, 1, 0, 1, 1, 1});
    applyRules();
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("IDC_AXES")->isEnabled());
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("IDC_CLOCKWISE")->isEnabled());
    use({1, 2, 1, 2, 1, 0, 1, 0, 1, 0, 1});
    EXPECT_EQ(storedTrailingInts(*set, 12), (std::vector<qint32>{1, 1, 2, 1, 2, 1, 0, 1, 0, 1, 0, 1}));
    EXPECT_FALSE(
        loadSet("MTransformationsGenerator", withTopicPart(*set, 11, {2, 1, 2, 1, 2, 1, 0, 1, 0, 1, 0, 1})));
    auto off =
        loadSet("MTransformationsGenerator", withTopicPart(*set, 11, {1, 1, 2, 1, 2, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(off);
    EXPECT_EQ(dynamic_cast<MClassicFrame*>(off.get())->options,
              (std::vector<qint32>{1, 2, 1, 2, 1, 0, 0, 0, 1, 0, 0}));
}

// Figures given as points: lattice vertices inside the square from -5 to 5,
// every angle from 15 to 165 degrees; every key passes the oracle.
TEST_F(Transformations, FiguresAndKeys)
{
    for (int complexity : {0, 1, 2}) {
        use({1, 1, 2, complexity, 1, 1, 1, 1, 1, 1, 1});
        for (int seed = 1; seed <= 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(oracle::checkTransformation(*q, q->correctChoice()), oracle::Verdict::answers) << seed;
            if (complexity != 2)
                continue;
            const MVerticalList& lines = *q->body.itemAt(0)->payload<MVerticalList>();
            std::vector<std::pair<double, double>> v;
            ASSERT_TRUE(oracle::shownPoints(*lines.lineAt(1), v));
            for (const auto& p : v) {
                EXPECT_TRUE(std::fabs(p.first) <= 5 && std::fabs(p.second) <= 5);
                EXPECT_TRUE(p.first == std::round(p.first) && p.second == std::round(p.second));
            }
            ASSERT_GE(v.size(), 3u);
            for (size_t k = 0; k < v.size(); ++k) {
                const auto& a = v[(k + v.size() - 1) % v.size()];
                const auto& b = v[k];
                const auto& c = v[(k + 1) % v.size()];
                const double angle =
                    std::fabs(std::remainder(std::atan2(a.second - b.second, a.first - b.first) -
                                                 std::atan2(c.second - b.second, c.first - b.first),
                                             2 * M_PI));
                EXPECT_GE(angle * 180 / M_PI, 15 - 1e-9);
                EXPECT_LE(angle * 180 / M_PI, 165 + 1e-9);
            }
        }
    }
}

TEST_F(Transformations, APageOfGraphingQuestions)
{
    use({1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1});
    for (int seed = 1; seed <= 4; ++seed) {
        seedRandom(static_cast<unsigned int>(seed));
        MQuestion* q = set->makeQuestion();
        ASSERT_TRUE(q);
        q->answerRevealed = 1;
        set->questionList.addTail(q);
    }
    EXPECT_TRUE(saveQuestionPage(*set, "transformations-graphs.png"));
}

TEST_F(Transformations, AStopGivesUp)
{
    expectStopGivesUp();
}

// Rule questions whose wrong choices could name one transformation twice:
// every transformation on, and rotations or dilations alone.
TEST_F(Transformations, RuleChoicesAreEachADifferentTransformation)
{
    // multipleChoice, given, direction, complexity, translation, reflection,
    // rotation, dilation, axes, y = x, y = -x
    const std::vector<qint32> cases[] = {
        {1, 2, 2, 0, 1, 1, 1, 1, 1, 1, 0},
        {1, 0, 2, 0, 0, 0, 1, 0, 1, 1, 1},
        {1, 1, 2, 0, 0, 0, 0, 1, 1, 1, 1},
    };
    for (const std::vector<qint32>& options : cases) {
        set->options = options;
        set->optionsToDialog();
        for (unsigned seed = 1; seed <= 200; ++seed) {
            auto q = questionFromSeed(*set, seed);
            ASSERT_TRUE(q) << seed;
            for (int i = 0; i < q->numChoices; ++i)
                for (int j = i + 1; j < q->numChoices; ++j)
                    EXPECT_FALSE(oracle::sameTransformation(*q, i, j))
                        << "seed " << seed << ": " << q->choiceList(i).plainText().constData() << " / "
                        << q->choiceList(j).plainText().constData();
        }
    }
}

// A rule question of one transformation has few rules to offer (rotation:
// three), and its first attempts draw mostly repeats: a rule refused once is
// refused again at once, so no question comes near the 50 ms a question may
// take.
TEST_F(Transformations, FewRulesAreRefusedOnceEach)
{
    for (int kind : {G::optRotation, G::optDilation}) {
        std::vector<qint32> options = {1, 0, 2, 0, 0, 0, 0, 0, 1, 1, 1};
        options[static_cast<size_t>(kind)] = 1;
        set->options = options;
        set->optionsToDialog();
        double slowest = 0.0;
        for (unsigned seed = 1; seed <= 100; ++seed) {
            const CpuTimer timer;
            ASSERT_TRUE(questionFromSeed(*set, seed)) << seed;
            slowest = std::max(slowest, timer.elapsedMs());
        }
        EXPECT_LT(slowest, 50.0 * kCpuTimeBuildFactor) << kind;
    }
}

// A graph question's figure given as a matrix names no vertex, so a wrong
// image that covers the key's points answers too. With this seed a triangle
// symmetric about y = x is reflected across y = -x, which a half turn also
// does; no wrong choice may pass the oracle.
TEST_F(Transformations, GraphChoicesCoverOtherPointsThanTheKey)
{
    // Every transformation, clockwise turns, graphs of a figure given as a matrix.
    use({1, 2, 1, 1, 1, 1, 1, 1, 0, 1, 1});
    seedRandom(16497058);
    for (int n = 0; n < 20; ++n) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        auto* q = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_TRUE(q);
        ASSERT_EQ(oracle::checkTransformation(*q, q->correctChoice()), oracle::Verdict::answers) << n;
        for (int i = 0; i < q->numChoices; ++i) {
            if (i != q->correctChoice()) {
                EXPECT_EQ(oracle::checkTransformation(*q, i), oracle::Verdict::fails)
                    << "question " << n << ": " << q->body.plainText().constData();
            }
        }
    }
}

} // namespace
