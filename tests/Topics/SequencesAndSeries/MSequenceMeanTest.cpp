// Arithmetic and geometric means: the options and the preset class, the
// missing-count rule in the dialog, on load and in generation, the texts by
// the missing counts, the shape of body and answer, positive ratios in every
// choice, the signature and the working space.

#include <cmath>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/CObject.h"
#include "Topics/SequencesAndSeries/MSequenceMean.h"
#include "Topics/SequencesAndSeries/SequenceTestSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleSequences.h"

PLETHIC_ANSWER_ORACLE(MSequenceMeanGenerator, oracle::checkSequenceMeans);
PLETHIC_ANSWER_ORACLE(MSequenceGeometricMeanGenerator, oracle::checkSequenceMeans);

namespace {

using G = MSequenceMeanGenerator;

class SequenceMean : public TopicFixture<G>
{
protected:
    SequenceMean() : TopicFixture<G>("MSequenceMeanGenerator") {}
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

std::vector<double> valuesOf(const MMathList& list)
{
    std::vector<double> values;
    for (int k = 0; k < list.count(); ++k) {
        if (list.itemAt(k)->kind() == MMathObject::kindExpression)
            values.push_back(sequenceValue(*list.itemAt(k)->expression()));
    }
    return values;
}

TEST_F(SequenceMean, DefaultsPresetsAndThePresetClass)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(set->description.isEmpty());
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Arithmetic and Geometric Mean"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1, 1, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 1, 0, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 0, 0, 0, 1, 0}));

    auto preset = createTopicAs<G>("MSequenceGeometricMeanGenerator");
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->getRuntimeClass()->baseClassName(), CString("MSequenceMeanGenerator"));
    EXPECT_EQ(preset->options, (std::vector<qint32>{0, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(preset->classicDialog()->values, preset->options);
    preset->classicDialog()->updateData(false);
    EXPECT_TRUE(preset->classicDialog()->findChild<QAbstractButton*>("IDC_GEOMETRIC")->isChecked());
    seedRandom(3);
    std::unique_ptr<MQuestion> q(preset->makeQuestion());
    ASSERT_TRUE(q);
    EXPECT_EQ(q->questionKindCode, 360);
    std::unique_ptr<MGenerator> loaded = loadSet("MSequenceGeometricMeanGenerator", storeSet(*preset));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getRuntimeClass()->className(), CString("MSequenceGeometricMeanGenerator"));
}

TEST_F(SequenceMean, NoMissingCountMeansOneTermMissing)
{
    auto* dialog = set->classicDialog();
    dialog->updateData(false);
    dialog->findChild<QAbstractButton*>("IDC_ONETERM")->click();
    EXPECT_EQ(dialog->value(G::optOne), 1);
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_ONETERM")->isChecked());
    dialog->findChild<QAbstractButton*>("IDC_TWO")->click();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 0, 1, 1, 1, 0, 0, 0}));
    set->dialogToOptions();
    int two = 0;
    for (int seed = 1; seed <= 40; ++seed)
        two += make(seed)->signatureParams[1] == 2 ? 1 : 0;
    EXPECT_TRUE(two > 8 && two < 32) << two;

    // A stored set with every count cleared is repaired on load.
    use({0, 1, 1, 0, 0, 0, 0, 0});
    const QByteArray stored = storeSet(*set);
    WarningCatcher warnings;
    std::unique_ptr<MGenerator> loaded = loadSet("MSequenceMeanGenerator", stored);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(dynamic_cast<MClassicFrame&>(*loaded).options, (std::vector<qint32>{0, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(warnings.contains(QStringLiteral("nothing to generate")));

    // And generation from such a working copy asks for one term.
    set->classicDialog()->values = {1, 0, 1, 0, 0, 0, 0, 0};
    auto q = make(5);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->signatureParams[1], 1);
}

TEST_F(SequenceMean, TextsFollowTheMissingCounts)
{
    struct Case
    {
        std::vector<qint32> values;
        const char* prompt;
        const char* directions;
        const char* description;
    };
    const Case cases[] = {
        {{0, 0, 1, 1, 0, 0, 0, 0},
         "Find the missing term in the arithmetic sequence: ",
         "Find the missing term or terms in each arithmetic sequence.",
         "Arithmetic Sequences Missing 1 Term"},
        {{0, 1, 1, 1, 0, 1, 0, 0},
         "Find the missing term or terms in the geometric sequence: ",
         "Find the missing term or terms in each geometric sequence.",
         "Geometric Sequences Missing 1 or 3 Terms"},
        {{0, 1, 0, 0, 1, 1, 1, 0},
         "Find the missing terms in the geometric sequence: ",
         "Find the missing term or terms in each geometric sequence.",
         "Geometric Sequences Missing 2, 3, or 4 Terms"},
    };
    for (const Case& c : cases) {
        use(c.values);
        auto q = make(9);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(set->description, CString(c.description));
    }
}

TEST_F(SequenceMean, BodyAnswerChoicesSignatureAndSpace)
{
    for (int type : {0, 1}) {
        for (int mc : {0, 1}) {
            use({mc, type, 0, 1, 1, 1, 1, 1});
            for (int seed = 1; seed <= 60; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                const int k = q->signatureParams[1];
                ASSERT_TRUE(k >= 1 && k <= 5);
                for (int i = 2; i < 6; ++i)
                    EXPECT_EQ(q->signatureParams[i], 0);
                EXPECT_EQ(valuesOf(q->body).size(), 2u);
                EXPECT_EQ(q->body.count(), k + 5);
                EXPECT_EQ(valuesOf(q->choiceList(q->correctChoice())).size(), static_cast<size_t>(k));
                EXPECT_EQ(q->workSpaceHeight, mc ? 400 : 700);
                EXPECT_EQ(set->m_nSpaceTrailing, mc ? 400 : 700);
                if (type == 0)
                    continue;
                // A positive ratio: within the body and each choice every term
                // has one sign.
                const std::vector<double> known = valuesOf(q->body);
                EXPECT_GT(known[0] * known[1], 0.0) << seed;
                for (int c = 0; c < q->numChoices; ++c) {
                    const std::vector<double> terms = valuesOf(q->choiceList(c));
                    for (double v : terms)
                        EXPECT_GT(v * terms[0], 0.0) << seed << " choice " << c;
                }
            }
        }
    }
}

// With an odd number of blanks the negated ratio leads from the first known
// term to the last one too, so a wrong choice of the key's terms with
// alternating signs (1, -6, 36 beside the key 6) would be a second answer;
// a choice equal to another in value (0.32 beside 8/25) would be one shown
// twice.
TEST_F(SequenceMean, NoWrongChoiceFillsTheBlanksOrRepeatsAnother)
{
    struct Case
    {
        std::vector<qint32> options;
        int seeds;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 0, 0, 0, 0}, 1200},
        {{1, 1, 0, 1, 0, 0, 0, 0}, 300},
        {{1, 1, 0, 0, 0, 0, 1, 1}, 300},
    };
    for (const Case& c : cases) {
        use(c.options);
        for (int seed = 1; seed <= c.seeds; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << seed;
            const std::vector<double> known = valuesOf(q->body);
            std::vector<std::vector<double>> choices;
            for (int i = 0; i < q->numChoices; ++i) {
                std::vector<double> terms = valuesOf(q->choiceList(i));
                for (const std::vector<double>& earlier : choices) {
                    bool same = earlier.size() == terms.size();
                    for (size_t k = 0; same && k < terms.size(); ++k)
                        same = std::fabs(earlier[k] - terms[k]) <= 1e-9 * (1 + std::fabs(terms[k]));
                    EXPECT_FALSE(same) << "seed " << seed << ": " << q->choiceList(i).plainText().constData();
                }
                choices.push_back(terms);
                if (i == q->correctChoice())
                    continue;
                terms.insert(terms.begin(), known[0]);
                terms.push_back(known[1]);
                bool continues = true;
                for (size_t k = 2; k < terms.size(); ++k)
                    continues = continues && std::fabs(terms[k] * terms[0] - terms[k - 1] * terms[1]) <=
                                                 1e-9 * (1 + std::fabs(terms[k] * terms[0]));
                EXPECT_FALSE(continues) << "seed " << seed << ": " << q->choiceList(i).plainText().constData()
                                        << " fills " << q->body.plainText().constData();
            }
        }
    }
}

// With integers only the key's terms are whole, and so are every wrong
// choice's: a fraction beside them is no near miss but a give-away.
TEST_F(SequenceMean, IntegersOnlyKeepsEveryChoiceWhole)
{
    for (qint32 mean : {0, 1}) {
        use({1, mean, 1, 1, 1, 1, 1, 1});
        for (int seed = 1; seed <= 400; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << seed;
            for (int i = 0; i < q->numChoices; ++i) {
                for (double term : valuesOf(q->choiceList(i)))
                    EXPECT_EQ(term, std::round(term)) << "mean " << mean << " seed " << seed << ": "
                                                      << q->choiceList(i).plainText().constData();
            }
        }
    }
}

} // namespace
