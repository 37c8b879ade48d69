// Zero analysis: presets and preset classes, the composed directions and
// titles, the dialog's rules and degree lists, the repair of stored options,
// the count texts, the working space, and every factoring technique up to the
// largest degree the lists offer, solved completely.

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/ObjectModel/MRandom.h"
#include "CpuTimer.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/Polynomials/MPolynomialFunctions.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MPolynomialFunctionsGenerator, oracle::checkZeroAnalysis);
PLETHIC_ANSWER_ORACLE(MFactoringAllTypesGenerator, oracle::checkZeroAnalysis);
PLETHIC_ANSWER_ORACLE(MConjugateRootTheoremGenerator, oracle::checkZeroAnalysis);
PLETHIC_ANSWER_ORACLE(MDescartesRuleOfSignsGenerator, oracle::checkZeroAnalysis);
PLETHIC_ANSWER_ORACLE(MRationalRootTheoremGenerator, oracle::checkZeroAnalysis);
PLETHIC_ANSWER_ORACLE(MFundamentalTheoremGenerator, oracle::checkZeroAnalysis);
PLETHIC_ANSWER_ORACLE(MPolynomialEquationsGenerator, oracle::checkZeroAnalysis);
PLETHIC_ANSWER_ORACLE(MFactorsAndRootsGenerator, oracle::checkZeroAnalysis);

namespace {

using G = MPolynomialFunctionsGenerator;

class ZeroAnalysis : public TopicFixture<G>
{
protected:
    ZeroAnalysis() : TopicFixture<G>("MPolynomialFunctionsGenerator") {}
    MPolynomialFunctionsOptions& dialog()
    {
        return *static_cast<MPolynomialFunctionsOptions*>(set->classicDialog());
    }
    template <class W> W* widget(const char* name) { return dialog().findChild<W*>(name); }
    QStringList items(const char* name)
    {
        QStringList out;
        auto* box = widget<QComboBox>(name);
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    void check(const char* name, bool on)
    {
        auto* box = widget<QCheckBox>(name);
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
    // Everything off but the skills and tasks given (option indexes).
    void use(std::initializer_list<int> on, int difficulty, int minDegree, int maxDegree)
    {
        std::vector<qint32> v(G::optionCount, 0);
        for (int i : on)
            v[static_cast<size_t>(i)] = 1;
        v[G::factoringDifficulty] = difficulty;
        v[G::minDegree] = minDegree;
        v[G::maxDegree] = maxDegree;
        set->options = v;
        set->optionsToDialog();
    }
};

std::vector<qint32> row(std::vector<qint32> first22)
{
    // Options 1..20 in field order, then min and max; returned in field order.
    std::vector<qint32> v(first22.begin(), first22.begin() + 20);
    v.insert(v.begin(), 0);
    v.push_back(first22[21]);
    v.push_back(first22[20]);
    return v;
}

// A quintic whose possible rational zeros are listed among the choices: the
// candidates of each wrong answer are told apart as reduced fractions, not by
// comparing every line with every earlier one, so no question takes tens of
// milliseconds.
TEST_F(ZeroAnalysis, PossibleRationalZerosOfQuinticsAreListedQuickly)
{
    use({G::basicFactoring, G::grouping, G::quadraticForm, G::guessRationalRoots, G::giveOne, G::stateComplex,
         G::stateReal, G::statePossibleRational},
        2, 5, 5);
    set->options[G::optMultipleChoice] = 1;
    set->options[G::poseAs] = G::equation;
    set->options[G::givenNumberKind] = 1;
    set->optionsToDialog();
    double slowest = 0.0;
    for (int seed = 1; seed <= 30; ++seed) {
        const CpuTimer timer;
        ASSERT_TRUE(make(seed)) << seed;
        slowest = std::max(slowest, timer.elapsedMs());
    }
    EXPECT_LT(slowest, 45.0 * kCpuTimeBuildFactor);
}

TEST_F(ZeroAnalysis, DefaultsPresetsAndPresetClasses)
{
    EXPECT_EQ(set->options, row({1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 3, 5}));
    EXPECT_EQ(dialog().windowTitle(), QString("Polynomial Functions and Equations"));
    dialog().setEasyOptions();
    EXPECT_EQ(dialog().values, row({1, 1, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 5}));
    EXPECT_EQ(items("IDC_MAXDEGREE").last(), QString("9"));
    dialog().setHardOptions();
    EXPECT_EQ(dialog().values, row({1, 1, 1, 1, 1, 1, 1, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 5, 10}));
    struct Preset
    {
        const char* name;
        std::vector<qint32> values;
    };
    const Preset presets[] = {
        {"MFactoringAllTypesGenerator", {1, 0, 1, 1, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 6, 8}},
        {"MConjugateRootTheoremGenerator",
         {1, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 2, 3}},
        {"MDescartesRuleOfSignsGenerator",
         {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 5, 7}},
        {"MRationalRootTheoremGenerator", {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 3, 3}},
        {"MFundamentalTheoremGenerator", {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 3, 5}},
        {"MPolynomialEquationsGenerator", {1, 1, 1, 1, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 3, 6}},
        {"MFactorsAndRootsGenerator", {1, 1, 1, 1, 1, 1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 4, 8}},
    };
    for (const Preset& p : presets) {
        auto preset = createTopicAs<G>(p.name);
        EXPECT_EQ(preset->options, row(p.values)) << p.name;
        EXPECT_EQ(preset->classicDialog()->values, row(p.values)) << p.name;
    }
}

// The degree lists narrowed to what grouping allows (3 to 7) widen to what a
// preset's skills allow as soon as the preset is written, so that its degrees
// show when the values reach the controls.
TEST_F(ZeroAnalysis, PresetWidensTheDegreeListsForItsDegrees)
{
    use({G::grouping, G::findZeros}, G::medium, 3, 5);
    dialog().initControls();
    ASSERT_EQ(items("IDC_MINDEGREE"), (QStringList{"3", "4", "5", "6", "7"}));
    dialog().setHardOptions();
    dialog().updateData(false);
    EXPECT_EQ(widget<QComboBox>("IDC_MINDEGREE")->currentText(), QString("5"));
    EXPECT_EQ(widget<QComboBox>("IDC_MAXDEGREE")->currentText(), QString("10"));
    dialog().setEasyOptions();
    dialog().updateData(false);
    EXPECT_EQ(widget<QComboBox>("IDC_MINDEGREE")->currentText(), QString("2"));
    EXPECT_EQ(items("IDC_MAXDEGREE").last(), QString("9"));
}

// The texts before title-casing, for the option sets of the topic.
TEST_F(ZeroAnalysis, DirectionsAndTitlesOfThePresets)
{
    struct Case
    {
        const char* className;
        int preset;
        const char* directions;
        const char* title;
    };
    const Case cases[] = {
        {"MPolynomialFunctionsGenerator", 0, "Find all zeros.", "Poly. Functions: Solving"},
        {"MPolynomialFunctionsGenerator", 1, "Find all roots.", "Poly. Equations: Solving"},
        {"MPolynomialFunctionsGenerator", 2,
         "State the number of complex roots, the possible number of real and imaginary roots, and the "
         "possible "
         "rational roots for each equation.  Then find all roots.",
         "Poly. Equations: Analyzing, Solving"},
        {"MPolynomialFunctionsGenerator", 3, "Find all roots.  One root has been given.",
         "Poly. Equations: Solving Given One Root"},
        {"MFactoringAllTypesGenerator", 0, "Factor each.", "Factoring Degree 6-8 Polynomials"},
        {"MConjugateRootTheoremGenerator", 0, "Factor each.  One root has been given.",
         "Factoring Degree 2-3 Polynomials Given One Irrational or imaginary Root"},
        {"MDescartesRuleOfSignsGenerator", 0,
         "State the possible number of positive and negative zeros for each function.",
         "Using Descartes' Rule of Signs"},
        {"MRationalRootTheoremGenerator", 0,
         "State the possible rational zeros for each function.  Then find all rational zeros.",
         "Poly. Functions: Finding Possible Rational Zeros, Solving for Rational Zeros"},
        {"MFundamentalTheoremGenerator", 0,
         "State the number of complex zeros, the possible number of real and imaginary zeros, and the "
         "possible "
         "rational zeros for each function.  Then find all zeros.",
         "Poly. Functions: Analyzing, Solving"},
        {"MPolynomialEquationsGenerator", 0, "Find all roots.", "Poly. Equations: Solving"},
        {"MFactorsAndRootsGenerator", 0, "Find all roots.", "Finding Roots of a Factored Polynomial"},
    };
    for (const Case& c : cases) {
        auto topic = createTopicAs<G>(c.className);
        MQueryOptions* d = topic->optionsDialog;
        if (c.preset == 1)
            d->setEasyOptions();
        else if (c.preset == 2)
            d->setMediumOptions();
        else if (c.preset == 3)
            d->setHardOptions();
        MExpQuestion q;
        topic->composeDirectionsAndTitle(q);
        EXPECT_STREQ(topic->directions.constData(), c.directions) << c.className << " " << c.preset;
        EXPECT_STREQ(topic->description.constData(), c.title) << c.className << " " << c.preset;
        EXPECT_EQ(q.prompt, topic->directions);
    }
}

TEST_F(ZeroAnalysis, DirectionsJoinTheClausesAndSpecialTitlesGiveWay)
{
    struct Case
    {
        std::initializer_list<int> on;
        const char* directions;
        const char* title;
    };
    const Case cases[] = {
        {{G::stateSigns, G::stateComplex},
         "State the number of complex zeros and the possible number of positive and negative zeros for each "
         "function.",
         "Using Descartes' Rule of Signs"},
        {{G::stateSigns, G::stateReal},
         "State the possible number of real zeros and the possible number of positive and negative zeros for "
         "each function.",
         "Poly. Functions: Analyzing"},
        {{G::statePossibleRational},
         "State the possible rational zeros for each function.",
         "Using The Rational Root Theorem"},
        {{G::stateImaginary, G::factorCompletely, G::findZeros},
         "State the possible number of imaginary zeros for each function.  Then factor each and find all "
         "zeros.",
         "Poly. Functions: Finding # Imag. Zeros, Factoring, Solving"},
        {{G::stateComplex, G::stateReal, G::stateSigns, G::statePossibleRational},
         "State the number of complex zeros, the possible number of real zeros, the possible number of "
         "positive "
         "and negative zeros, and the possible rational zeros for each function.",
         "Poly. Functions: Analyzing"},
    };
    for (const Case& c : cases) {
        use(c.on, 1, 3, 5);
        MExpQuestion q;
        set->composeDirectionsAndTitle(q);
        EXPECT_STREQ(set->directions.constData(), c.directions);
        EXPECT_STREQ(set->description.constData(), c.title);
    }
    use({G::stateSigns}, 1, 3, 5);
    set->classicDialog()->setValue(G::giveOne, 1);
    set->classicDialog()->setValue(G::givenType, G::givenIntercept);
    MExpQuestion q;
    set->composeDirectionsAndTitle(q);
    // The tail of a given item starts with its own blank after the ", ".
    EXPECT_STREQ(set->description.constData(),
                 "Poly. Functions: Finding # of +/- Zeros,  Given One X-Intercept");
    EXPECT_STREQ(
        set->directions.constData(),
        "State the possible number of positive and negative zeros for each function.  One x-intercept "
        "has been given.");
}

TEST_F(ZeroAnalysis, DialogRulesWordingAndDegreeLists)
{
    for (const char* name : {"IDC_QUADRATIC", "IDC_QUADFORMULA", "IDC_GROUPING", "IDC_QUADFORM", "IDC_CUBES",
                             "IDC_GUESSROOTS", "IDC_SOLVE"})
        check(name, false);
    dialog().optionsChanged();
    EXPECT_TRUE(widget<QCheckBox>("IDC_QUADRATIC")->isChecked());
    EXPECT_TRUE(widget<QCheckBox>("IDC_STATECOMPLEX")->isChecked());
    EXPECT_EQ(items("IDC_MINDEGREE"), QStringList({"2", "3"}));
    check("IDC_QUADRATIC", false);
    check("IDC_QUADFORM", true);
    dialog().optionsChanged();
    EXPECT_EQ(items("IDC_MAXDEGREE"), QStringList({"4", "5", "6", "7", "8", "9"}));
    check("IDC_GROUPING", true);
    check("IDC_CUBES", true);
    dialog().optionsChanged();
    EXPECT_EQ(items("IDC_MAXDEGREE").last(), QString("10"));
    check("IDC_GIVEFACTORED", true);
    check("IDC_FACTOR", true);
    dialog().optionsChanged();
    EXPECT_FALSE(widget<QCheckBox>("IDC_FACTOR")->isEnabled());
    EXPECT_FALSE(widget<QCheckBox>("IDC_FACTOR")->isChecked());
    EXPECT_FALSE(widget<QCheckBox>("IDC_GIVEROOT")->isEnabled());
    check("IDC_GIVEFACTORED", false);
    check("IDC_GIVEROOT", true);
    dialog().optionsChanged();
    {
        auto* type = widget<QComboBox>("IDC_GIVENTYPE");
        const QSignalBlocker block(type);
        type->setCurrentIndex(2);
    }
    dialog().optionsChanged();
    EXPECT_EQ(items("IDC_GIVENNUM"), QStringList({"rational"}));
    {
        auto* equation = widget<QRadioButton>("IDC_EQUATION");
        const QSignalBlocker block(equation);
        equation->setChecked(true);
    }
    dialog().optionsChanged();
    EXPECT_EQ(items("IDC_GIVENTYPE"), QStringList({"root", "factor"}));
    EXPECT_EQ(dialog().value(G::givenType), 0);
    EXPECT_EQ(items("IDC_TYPETOFIND"), QStringList({"all roots", "all rational roots"}));
    EXPECT_EQ(widget<QCheckBox>("IDC_STATEPOSSIBLE")->text(), QString("The possible rational roots"));
    EXPECT_EQ(widget<QCheckBox>("IDC_GUESSROOTS")->text(), QString("Guessing Rational Roots"));
    EXPECT_EQ(items("IDC_GIVENNUM").size(), 3);
}

TEST_F(ZeroAnalysis, AMaximumBelowTheMinimumPullsItAlongAndItemDataDecides)
{
    auto* minimum = widget<QComboBox>("IDC_MINDEGREE");
    auto* maximum = widget<QComboBox>("IDC_MAXDEGREE");
    maximum->setCurrentIndex(maximum->findData(QString("4")));
    minimum->setCurrentIndex(minimum->findData(QString("7")));
    EXPECT_EQ(dialog().value(G::minDegree), 7);
    EXPECT_EQ(dialog().value(G::maxDegree), 7);
    EXPECT_EQ(maximum->currentText(), QString("7"));
    maximum->setCurrentIndex(maximum->findData(QString("3")));
    EXPECT_EQ(dialog().value(G::minDegree), 3);
    // A translated item still gives the stored text.
    auto* kind = widget<QComboBox>("IDC_GIVENNUM");
    kind->setItemText(1, QString("irrationnel ou imaginaire"));
    {
        const QSignalBlocker block(kind);
        kind->setCurrentIndex(1);
    }
    dialog().updateData(true);
    EXPECT_EQ(dialog().value(G::givenNumberKind), G::irrationalKind);
}

TEST_F(ZeroAnalysis, StoredDegreesOutsideTheListsAreRepaired)
{
    set->options[G::minDegree] = 8;
    set->options[G::maxDegree] = 4;
    QByteArray stored = storeSet(*set);
    WarningCatcher warnings;
    auto loaded = loadSet("MPolynomialFunctionsGenerator", stored);
    ASSERT_TRUE(loaded);
    auto* topic = dynamic_cast<G*>(loaded.get());
    EXPECT_EQ(topic->options[G::minDegree], 4);
    EXPECT_EQ(topic->options[G::maxDegree], 4);
    EXPECT_FALSE(warnings.lines().isEmpty());
    // Only basic factoring allows degrees 2 and 3.
    set->options = row({1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 9, 10});
    loaded = loadSet("MPolynomialFunctionsGenerator", storeSet(*set));
    topic = dynamic_cast<G*>(loaded.get());
    EXPECT_EQ(topic->options[G::minDegree], 3);
    EXPECT_EQ(topic->options[G::maxDegree], 3);
    seedRandom(4);
    std::unique_ptr<MQuestion> q(loaded->makeQuestion());
    EXPECT_TRUE(q);
}

TEST(PossibleCountText, ListsEveryOtherCount)
{
    EXPECT_EQ(possibleCountText(5, false), CString("5, 3, or 1"));
    EXPECT_EQ(possibleCountText(4, false), CString("4, 2, or 0"));
    EXPECT_EQ(possibleCountText(3, false), CString("3 or 1"));
    EXPECT_EQ(possibleCountText(2, false), CString("2 or 0"));
    EXPECT_EQ(possibleCountText(1, false), CString("1"));
    EXPECT_EQ(possibleCountText(0, false), CString("0"));
    EXPECT_EQ(possibleCountText(5, true), CString("5"));
}

// Telling a new choice from the earlier ones by the lines and, last, the
// factorings must give the printed lists' own verdict.
TEST_F(ZeroAnalysis, ChoicesAreToldApartAsTheirPrintedLines)
{
    set->partCount = 2;
    auto key = [&](const char* count, const char* factoring) {
        G::ChoiceKey k;
        k.lines.addLine(MMathList(MMathObject(CString(count))));
        set->addFactoringLine(k.lines, k, MExpression(factoring));
        return k;
    };
    struct Case
    {
        const char* countA;
        const char* factoringA;
        const char* countB;
        const char* factoringB;
        bool same;
    } const cases[] = {
        {"3 or 1", "(x-1)(x+2)", "3 or 1", "(x+2)(x-1)", true},
        {"3 or 1", "(x-1)(x+2)", "3 or 1", "x^2+x-2", true},
        {"3 or 1", "(x-1)(x+2)", "3 or 1", "(x-1)(x+3)", false},
        {"3 or 1", "(x-1)(x+2)", "2 or 0", "(x-1)(x+2)", false},
        {"3 or 1", "2(x-1)^2", "3 or 1", "(2x-2)(x-1)", true},
        {"3 or 1", "x^3", "3 or 1", "x^3", true},
        {"3 or 1", "x^3", "3 or 1", "2x^3", false},
    };
    for (const Case& c : cases) {
        G::ChoiceKey a = key(c.countA, c.factoringA);
        G::ChoiceKey b = key(c.countB, c.factoringB);
        const bool printed = MMathList(MMathObject(a.lines)).equals(MMathList(MMathObject(b.lines)));
        EXPECT_EQ(printed, c.same) << c.factoringA << " / " << c.factoringB;
        EXPECT_EQ(a.sameAs(b), c.same) << c.factoringA << " / " << c.factoringB;
        EXPECT_EQ(b.sameAs(a), c.same) << c.factoringB << " / " << c.factoringA;
    }
    G::ChoiceKey lines = key("3 or 1", "(x-1)(x+2)");
    G::ChoiceKey single;
    single.single = MMathList(MMathObject(CString("3 or 1")));
    EXPECT_FALSE(lines.sameAs(single));
    EXPECT_FALSE(single.sameAs(lines));
    EXPECT_TRUE(single.sameAs(single));
}

TEST_F(ZeroAnalysis, WorkingSpaceCountsTheTasks)
{
    use({G::basicFactoring, G::stateComplex, G::stateReal, G::stateImaginary, G::stateSigns,
         G::statePossibleRational, G::factorCompletely, G::findZeros},
        1, 2, 3);
    EXPECT_EQ(make(1)->workSpaceHeight, 5200);
    set->setQuestionType(MGenerator::multipleChoiceType);
    EXPECT_EQ(make(1)->workSpaceHeight, 400);
}

// Every technique, at every degree its lists offer and each difficulty: the
// answer lists every zero with its multiplicity (the oracle's check).
TEST_F(ZeroAnalysis, EveryTechniqueIsSolvedCompletely)
{
    const std::vector<std::vector<int>> skills = {
        {G::basicFactoring},
        {G::quadraticFormula},
        {G::grouping},
        {G::quadraticForm},
        {G::sumDifferenceOfCubes},
        {G::guessRationalRoots},
        {G::grouping, G::sumDifferenceOfCubes},
        {G::quadraticForm, G::sumDifferenceOfCubes},
        {G::quadraticForm, G::guessRationalRoots},
        {G::quadraticFormula, G::guessRationalRoots},
    };
    int seed = 1;
    for (const std::vector<int>& on : skills) {
        for (int difficulty = 0; difficulty <= 2; ++difficulty) {
            std::vector<qint32> v(G::optionCount, 0);
            for (int i : on)
                v[static_cast<size_t>(i)] = 1;
            v[G::factoringDifficulty] = difficulty;
            v[G::findZeros] = 1;
            int smallest = 2, largest = 10;
            MPolynomialFunctionsOptions::allowedDegreeRange(v, smallest, largest);
            for (int degree = smallest; degree <= largest; ++degree) {
                v[G::minDegree] = degree;
                v[G::maxDegree] = degree;
                set->options = v;
                set->optionsToDialog();
                for (int n = 0; n < 4; ++n) {
                    auto q = make(seed++);
                    ASSERT_TRUE(q);
                    EXPECT_EQ(oracle::checkZeroAnalysis(*q, q->correctChoice()), oracle::Verdict::answers)
                        << q->body.plainText().constData() << " -> "
                        << q->choiceList(q->correctChoice()).plainText().constData();
                }
            }
        }
    }
}

} // namespace

namespace {

// Every task at once, the possible rational zeros wrapping, left in the
// temporary folder to look at.
TEST_F(ZeroAnalysis, DrawsEveryTaskOnAPage)
{
    use({G::basicFactoring, G::quadraticFormula, G::guessRationalRoots, G::sumDifferenceOfCubes,
         G::stateComplex, G::stateReal, G::stateImaginary, G::stateSigns, G::statePossibleRational,
         G::factorCompletely, G::findZeros},
        2, 4, 6);
    for (int seed = 1; seed <= 3; ++seed)
        set->questionList.addTail(make(seed).release());
    expectRedOnlyWithTheAnswers(*set, 3, QStringLiteral("zero-analysis-page.png"));
}

} // namespace
