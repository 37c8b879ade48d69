// End behaviour of polynomial functions: the four behaviours in words and
// arrows, the choices of the statement and of the sketch, presets, texts,
// working space, dialog rules and the repair of stored options.

#include <set>
#include <string>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/Polynomials/MPolynomialEndBehavior.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MPolynomialEndBehaviorGenerator, oracle::checkEndBehavior);
PLETHIC_ANSWER_ORACLE(MSketchingPolynomialFunctionsGenerator, oracle::checkEndBehavior);

namespace {

using G = MPolynomialEndBehaviorGenerator;

class EndBehavior : public TopicFixture<G>
{
protected:
    EndBehavior() : TopicFixture<G>("MPolynomialEndBehaviorGenerator") {}
    // multipleChoice, describeUsing, complexity, degrees 2 to 5
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

// The "+" and "-" runs of an arrow answer, in order.
std::string signsOf(const MMathList& answer)
{
    std::string signs;
    const MVerticalList& lines = *answer.itemAt(0)->payload<MVerticalList>();
    for (int k = 0; k < lines.lineCount(); ++k) {
        const MMathList& line = *lines.lineAt(k);
        for (int i = 0; i < line.count(); ++i) {
            const MMathObject& item = *line.itemAt(i);
            if (item.kind() != MMathObject::kindFancyText)
                continue;
            const MFancyText& run = *item.payload<MFancyText>();
            if (run.text == CString("+") || run.text == CString("-")) {
                EXPECT_EQ(run.family, CString("Symbol"));
                signs += run.text.constData();
            }
        }
    }
    return signs;
}

TEST_F(EndBehavior, DefaultsPresetsAndTheSketchingClass)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 1, 1, 1, 1}));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("End Behavior of Polynomial Functions"));
    dialog->setValue(0, 1);
    dialog->setValue(1, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 1, 1, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 0, 1, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 1, 1, 1, 1}));
    auto sketching = createTopicAs<G>("MSketchingPolynomialFunctionsGenerator");
    EXPECT_EQ(sketching->options, (std::vector<qint32>{0, 0, 1, 1, 1, 1, 1}));
}

TEST_F(EndBehavior, WordsAndArrowsFollowParityAndSign)
{
    struct Case
    {
        int degree;
        bool negate;
        const char* words;
        const char* signs;
    };
    const Case cases[] = {
        {2, true, "Falls to the left.  Falls to the right", "---+"},
        {3, false, "Falls to the left.  Rises to the right", "--++"},
        {4, false, "Rises to the left.  Rises to the right", "+-++"},
        {5, true, "Rises to the left.  Falls to the right", "+--+"},
    };
    for (const Case& c : cases) {
        use({0, 1, 0, 1, 1, 1, 1});
        EXPECT_EQ(set->makeEndBehaviorAnswer(c.degree, c.negate, MExpression()).plainText(),
                  CString(c.words));
        use({0, 0, 0, 1, 1, 1, 1});
        EXPECT_EQ(signsOf(set->makeEndBehaviorAnswer(c.degree, c.negate, MExpression())), c.signs);
    }
}

TEST_F(EndBehavior, StatementOffersTheFourBehavioursAndTheSketchFiveGraphs)
{
    use({1, 1, 0, 1, 0, 0, 0});
    for (int seed = 1; seed <= 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->numChoices, 4);
        std::set<std::string> behaviours;
        for (int i = 0; i < 4; ++i)
            behaviours.insert(q->choiceList(i).plainText().constData());
        EXPECT_EQ(behaviours.size(), 4u);
        EXPECT_EQ(q->workSpaceHeight, 100);
        EXPECT_EQ(q->signatureParams[0], 2);
    }
    use({0, 1, 1, 1, 0, 0, 0});
    auto q = make(3);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->numChoices, 5);
    EXPECT_EQ(q->workSpaceHeight, 2500);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(q->choiceList(i).itemAt(0)->kind(), MMathObject::kindShape);
    use({0, 0, 0, 1, 1, 1, 1});
    EXPECT_EQ(make(3)->workSpaceHeight, 600);
}

TEST_F(EndBehavior, TextsFollowTheComplexity)
{
    use({0, 0, 0, 1, 1, 1, 1});
    auto q = make(1);
    EXPECT_EQ(q->directions, CString("Describe the end behavior: "));
    EXPECT_EQ(set->directions, CString("Describe the end behavior of each function."));
    EXPECT_EQ(set->description, CString("Describing End Behavior of Polynomial Functions"));
    use({0, 0, 1, 1, 1, 1, 1});
    q = make(1);
    EXPECT_EQ(q->directions, CString("Sketch to illustrate the end behavior: "));
    EXPECT_EQ(set->directions, CString("Sketch the general shape of each function."));
    EXPECT_EQ(set->description, CString("The General Shape of Polynomial Functions"));
}

TEST_F(EndBehavior, DialogKeepsADegreeAndTheSketchNeedsNoDescription)
{
    auto* dialog = set->classicDialog();
    for (const char* name : {"IDC_DEGREE2", "IDC_DEGREE3", "IDC_DEGREE4", "IDC_DEGREE5"}) {
        auto* box = dialog->findChild<QCheckBox*>(name);
        QSignalBlocker block(box);
        box->setChecked(false);
    }
    {
        auto* sketch = dialog->findChild<QRadioButton*>("IDC_SKETCH");
        QSignalBlocker block(sketch);
        sketch->setChecked(true);
    }
    dialog->optionsChanged();
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("IDC_DEGREE2")->isChecked());
    EXPECT_FALSE(dialog->findChild<QGroupBox*>("groupBox_Describe_using")->isEnabled());
    EXPECT_FALSE(dialog->findChild<QRadioButton*>("IDC_RISESFALLS")->isEnabled());
}

TEST_F(EndBehavior, StoredOptionsWithoutADegreeAreRepaired)
{
    set->options = {0, 0, 0, 0, 0, 0, 0};
    const QByteArray stored = storeSet(*set);
    WarningCatcher warnings;
    auto loaded = loadSet("MPolynomialEndBehaviorGenerator", stored);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(dynamic_cast<G*>(loaded.get())->options, (std::vector<qint32>{0, 0, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(warnings.lines().isEmpty());
}

} // namespace

namespace {

// Arrow notation and words on a page: every question is inked and red only
// with its answer. The page is left in the temporary folder to look at (the
// signs are drawn in the symbol font).
TEST_F(EndBehavior, ArrowAndWordPagesAreRedOnlyWithTheAnswers)
{
    for (int words : {0, 1}) {
        use({0, words, 0, 1, 1, 1, 1});
        for (int seed = 1; seed <= 3; ++seed)
            set->questionList.addTail(make(seed).release());
    }
    expectRedOnlyWithTheAnswers(*set, 6, QStringLiteral("end-behavior-arrows.png"));
}

} // namespace
