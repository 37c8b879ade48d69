// Whole worksheets of several topics each. Every sheet lays out, prints to
// PDF with its answer key after the questions, saves and reopens with the
// same sets, options, directions, titles and questions; each then keeps what
// its sets are there for: records of older schemas read into today's
// options, presets under their own class, the spacing of their questions,
// blank planes with red answers in the key. The PDFs are left for a look
// (TestPictures.h).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QDataStream>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerationThread.h"
#include "Common/Document/MGenerator.h"
#include "Common/Geometry/MGeometryElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/MRandom.h"
#include "TestPictures.h"
#include "Topics/MClassicTopic.h"
#include "Topics/RationalExpressions/MGraphRational.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WorksheetTestSupport.h"

namespace {

// How a set's questions are asked: as the topic has it, or made multiple
// choice or free response.
enum class Asked { asIs, choices, free };

struct SheetSet
{
    const char* className;
    unsigned int seed;
    int questions;
    Asked asked = Asked::asIs;
    // Options given before the questions are made (null: the topic's own).
    std::function<void(MGenerator&)> prepare = nullptr;
    // The set read from an older record, in place of a fresh one of the class.
    std::function<std::unique_ptr<MGenerator>()> older = nullptr;
};

struct Worksheet
{
    const char* name;
    std::vector<SheetSet> sets;
    // Checks of the reopened worksheet beyond the sets, options and texts.
    std::function<void(MDocument&)> reopened = nullptr;
    // The questions are made on the thread pool, as the shell makes them,
    // from one seed of the whole sheet.
    unsigned int poolSeed = 0;
};

MClassicFrame* frameOf(MGenerator& set)
{
    auto* frame = dynamic_cast<MClassicFrame*>(&set);
    EXPECT_NE(frame, nullptr) << set.getRuntimeClass()->className().constData();
    return frame;
}

std::function<void(MGenerator&)> withOptions(std::vector<qint32> options)
{
    return [options](MGenerator& set) {
        if (MClassicFrame* frame = frameOf(set)) {
            frame->options = options;
            set.optionsToDialog();
        }
    };
}

std::function<void(MGenerator&)> withDialogValue(int index, int value)
{
    return [index, value](MGenerator& set) {
        if (MClassicFrame* frame = frameOf(set)) {
            frame->classicDialog()->setValue(index, value);
            set.dialogToOptions();
        }
    };
}

void mediumOptions(MGenerator& set)
{
    if (MClassicFrame* frame = frameOf(set)) {
        frame->classicDialog()->setMediumOptions();
        set.dialogToOptions();
    }
}

// A growth or decay word problem, free response, with a blank plane (option
// 2) and the plot as the answer.
void blankPlaneStory(MGenerator& set)
{
    set.setQuestionType(MGenerator::freeResponseType);
    if (MClassicFrame* frame = frameOf(set)) {
        frame->options[2] = 1;
        set.optionsToDialog();
    }
}

std::vector<qint32> optionsOf(MDocument& doc, int set)
{
    auto* frame = dynamic_cast<MClassicFrame*>(doc.setAt(set));
    EXPECT_NE(frame, nullptr) << set;
    return frame ? frame->options : std::vector<qint32>();
}

// Each question of the set keeps its blank plane and its answer drawing.
void expectPlanesAndAnswers(MGenerator& set)
{
    for (int i = 0; i < set.questionCount(); ++i) {
        auto* q = dynamic_cast<MExpQuestion*>(set.questionAt(i));
        ASSERT_NE(q, nullptr);
        EXPECT_NE(q->workShape, nullptr) << set.description.constData();
        EXPECT_NE(q->answerShape, nullptr) << set.description.constData();
    }
}

// Generates the set's questions on the thread pool, as the shell does, and
// adds it to the worksheet.
bool addSetFromThreadPool(MDocument& doc, std::unique_ptr<MGenerator> set, int count)
{
    MRegenerateThreadController controller(false);
    QSignalSpy finished(&controller, &MGeneratorThreadController::finished);
    controller.addBatch(set.get(), count);
    controller.start();
    QElapsedTimer timer;
    timer.start();
    while (finished.count() < 1 && timer.elapsed() < 30000)
        finished.wait(50);
    if (finished.count() < 1)
        return false;
    controller.finishSets();
    if (set->questionCount() != count)
        return false;
    doc.sets.addTail(set.release());
    return true;
}

// What a reopened set must show again: its texts and its questions' bodies.
struct SetTexts
{
    CString directions;
    CString description;
    std::vector<CString> bodies;
};

std::vector<SetTexts> textsOf(MDocument& doc)
{
    std::vector<SetTexts> all;
    for (int i = 0; i < doc.setCount(); ++i) {
        MGenerator* set = doc.setAt(i);
        SetTexts texts{set->directions, set->description, {}};
        for (ListPosition pos = set->questionList.getHeadPosition(); pos;) {
            auto* q = dynamic_cast<MExpQuestion*>(set->questionList.getNext(pos));
            texts.bodies.push_back(q ? q->body.plainText() : CString());
        }
        all.push_back(std::move(texts));
    }
    return all;
}

// Binomial divisions as the first schema stored them: multiple choice, any
// leading coefficient, gaps allowed, standard form, a remainder, size 3.
std::unique_ptr<MGenerator> olderDivisionSet()
{
    std::unique_ptr<MGenerator> fresh = createTopic("MDividePolyGenerator");
    QByteArray bytes = storeSet(*fresh);
    bytes.chop(4 * 13);
    QDataStream out(&bytes, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    for (qint32 v : {1, 1, 2, 0, 0, 1, 0, 3})
        out << v;
    return loadSet("MDividePolyGenerator", bytes);
}

// Sets of the sheets below whose options their checks name.
const std::vector<qint32> kFunctionsAndSpaceOptions[] = {
    {1, 0, 1, 1, 1, 1, 1},
    {0, 2, 2, 1, 1, 1, 1, 1, 1, 1},
    {0, 2, 1, 1, 1, 1, 0},
    {0, 1, 2, 1},
    {0, 2, 1},
    {1, 3, 0, 3, 3, 0, 0, 0, 1, 0},
};
const std::vector<qint32> kExpandSixth = {1, 2, 1, 1, 2, 2, 4, 5};

const Worksheet kWorksheets[] = {
    // Each identity, equation, inverse-angle and degrees-minutes-seconds
    // topic and each of the five index presets, each under its own class.
    {"Trigonometry",
     {{"MSumDifferenceIdentityGenerator", 700, 3, Asked::choices},
      {"MDoubleHalfIdentityGenerator", 710, 3, Asked::free},
      {"MSimpleTrigEquationsGenerator", 720, 3, Asked::choices},
      {"MInverseTrigGenerator", 730, 3, Asked::free},
      {"MDegreesMinutesSecondsGenerator", 740, 3, Asked::choices},
      {"MQuadrantGenerator", 750, 3, Asked::free},
      {"MReferenceAngleGenerator", 760, 3, Asked::choices},
      {"MSketchAngleGenerator", 770, 3, Asked::free},
      {"MSectorAreaGenerator", 780, 3, Asked::choices},
      {"MHeronsFormulaGenerator", 790, 3, Asked::free}}},
    // The general-function topics and the three-variable systems, points and
    // planes: inverses graphed on a given plane, points plotted and planes
    // sketched with traces on given axes, red overlays over them in the key.
    {"FunctionsAndSpace",
     {{"MEvalFunctionGenerator", 700, 3, Asked::asIs, withOptions(kFunctionsAndSpaceOptions[0])},
      {"MFunctionOperationsGenerator", 710, 3, Asked::asIs, withOptions(kFunctionsAndSpaceOptions[1])},
      {"MFunctionInverseGenerator", 720, 3, Asked::asIs, withOptions(kFunctionsAndSpaceOptions[2])},
      {"MPointsIn3DGenerator", 730, 3, Asked::asIs, withOptions(kFunctionsAndSpaceOptions[3])},
      {"MPlaneGenerator", 740, 3, Asked::asIs, withOptions(kFunctionsAndSpaceOptions[4])},
      {"MSystemOfThreeGenerator", 750, 3, Asked::asIs, withOptions(kFunctionsAndSpaceOptions[5])}},
     [](MDocument& doc) {
         for (int i = 0; i < 6; ++i)
             EXPECT_EQ(optionsOf(doc, i), kFunctionsAndSpaceOptions[i]) << i;
     }},
    // Solving quadratic equations, rationalizing denominators, graphing and
    // multiplying complex numbers (both preset classes); the graphs free
    // response, so the key draws the red point on the work plane.
    {"QuadraticsAndComplex",
     {{"MSolveQuadFactorGenerator", 700, 3, Asked::free},
      {"MCompleteSquareGenerator", 710, 3, Asked::choices},
      {"MSolveQuadCompleteSquareGenerator", 720, 3, Asked::free},
      {"MSolveQuadFormulaGenerator", 730, 3, Asked::choices},
      {"MDescriminantGenerator", 740, 3, Asked::free},
      {"MRationalizeDenominatorGenerator", 750, 3, Asked::choices},
      {"MComplexDivideGenerator", 760, 3, Asked::free},
      {"MComplexGraphGenerator", 770, 3, Asked::free},
      {"MComplexMultiplyGenerator", 780, 3, Asked::choices}}},
    // The polynomial arithmetic topics: sums with fraction coefficients (read
    // from a record of the first schema: fractions, both operations,
    // parentheses, largest exponent 3), special products with powers, and
    // expansions of sixth and seventh powers that wrap beside their question.
    {"PolynomialArithmetic",
     {{"MNamingPolyGenerator", 700, 4},
      {"MAddPolynomialGenerator", 710, 4, Asked::asIs, nullptr,
       [] {
           return setFromOlderRecord("MAddPolynomialGenerator", 12, {1, 0, 2, 1, 2, 1, 1, 0, 0, 1, 2, 1});
       }},
      {"MMultiplyPolyGenerator", 720, 4, Asked::asIs, withOptions({1, 2, 0, 1, 1, 1, 2, 1, 0})},
      {"MMultiplyPolySpecialGenerator", 730, 4, Asked::asIs, withOptions({0, 2, 1, 0, 1, 0, 2, 0, 1})},
      {"MBinomialTheoremGenerator", 740, 4, Asked::asIs, withOptions(kExpandSixth)},
      {"MBinomialTheoremGenerator", 750, 4, Asked::asIs, withOptions({0, 2, 2, 1, 2, 2, 5, 5})},
      {"MBinomialTheoremGenerator", 760, 4, Asked::asIs, withOptions({1, 1, 1, 1, 1, 0, 0, 3})},
      {"MBinomialTheoremGenerator", 770, 4, Asked::asIs, withOptions({0, 1, 1, 1, 1, 1, 0, 3})},
      {"MFactorByGroupingGenerator", 780, 4, Asked::asIs, withOptions({0, 2, 2, 1, 3, 2, 0, 1})}},
     [](MDocument& doc) {
         EXPECT_EQ(optionsOf(doc, 1), (std::vector<qint32>{0, 2, 1, 2, 1, 1, 0, 1, 1, 2, 1}));
         EXPECT_EQ(optionsOf(doc, 4), kExpandSixth);
         EXPECT_EQ(doc.setAt(4)->description, CString("Binomial Theorem: Expanding Completely"));
     }},
    // Dividing polynomials (the binomial divisions read from a record of the
    // first schema), the remainder theorem, writing functions from zeros and
    // factoring cubes and quadratic form: long divisions with fraction bars,
    // with ", R " and with the division sign, zero lists with
    // multiplicities, and factorizations of degree six.
    {"PolynomialFunctions",
     {{"MDividePolyGenerator", 900, 4, Asked::asIs, withOptions({0, 0, 1, 1, 1, 0, 3, 0, 0, 1, 0, 0})},
      {"MDividePolyGenerator", 910, 4, Asked::asIs, nullptr, olderDivisionSet},
      {"MDividePolyGenerator", 920, 4, Asked::asIs, withOptions({0, 2, 0, 0, 0, 0, 3, 1, 0, 1, 1, 0})},
      {"MDividePolyGenerator", 930, 4, Asked::asIs, withOptions({1, 1, 1, 1, 1, 0, 3, 0, 1, 1, 0, 0})},
      {"MSyntheticSubstitutionGenerator", 940, 4},
      {"MSyntheticSubstitutionGenerator", 950, 4, Asked::asIs, withOptions({1, 5, 1, 0, 0, 1, 1, 0})},
      {"MWritingPolyFunctionsGenerator", 960, 4, Asked::asIs, withOptions({0, 0, 1, 1, 1, 1, 1, 1, 1, 1})},
      {"MWritingPolyFunctionsGenerator", 970, 4, Asked::asIs, withOptions({1, 0, 0, 1, 0, 1, 1, 0, 1, 1})},
      {"MWritingPolyConjugateGenerator", 980, 4},
      {"MWritingPolyRationalGenerator", 990, 4},
      {"MFactorCubesGenerator", 1000, 4, Asked::asIs, withOptions({0, 4, 1, 2, 1, 1, 1, 1, 0})},
      {"MFactorCubesGenerator", 1010, 4, Asked::asIs, withOptions({1, 2, 0, 2, 0, 0, 0, 0, 1})},
      {"MFactorQuadraticFormGenerator", 1020, 4},
      {"MFactorQuadraticFormGenerator", 1030, 4, Asked::asIs,
       withOptions({1, 3, 1, 2, 1, 1, 1, 0, 1, 1, 0, 1})}},
     [](MDocument& doc) {
         EXPECT_EQ(optionsOf(doc, 1), (std::vector<qint32>{1, 2, 0, 0, 1, 0, 3, 0, 0, 1, 0, 0}));
         EXPECT_EQ(doc.setAt(1)->description, CString("Dividing Polynomials by Binomials"));
         EXPECT_EQ(doc.setAt(6)->description, CString("Writing Polynomial Functions Given its Zeros"));
         EXPECT_EQ(doc.setAt(10)->description, CString("Factoring Sums/Differences of Cubes of Degree Six"));
     }},
    // The radical expression and exponent topics; the sums read from a record
    // of the first schema: four radicals of numbers up to 8 with
    // coefficients, not like radicals, the younger fields as square roots,
    // unmixed.
    {"RadicalExpressions",
     {{"MSimplifyRadicalGenerator", 900, 3},
      {"MAddRadicalsGenerator", 910, 3, Asked::asIs, nullptr,
       [] { return setFromOlderRecord("MAddRadicalsGenerator", 8, {1, 0, 5, 2, 1, 0}); }},
      {"MAddRadicalsGenerator", 920, 3, Asked::asIs, withOptions({1, 5, 2, 1, 0, 1, 1})},
      {"MMultiplyRadicalsGenerator", 930, 3, Asked::asIs, withOptions({1, 4, 2, 1, 0, 2, 0})},
      {"MMultiplyRadicalsGenerator", 940, 3, Asked::asIs, withOptions({0, 6, 1, 0, 0, 0, 1})},
      {"MDivideRadicalsGenerator", 950, 3, Asked::asIs, withOptions({1, 3, 1, 0, 0, 1, 1, 2})},
      {"MDivideRadicalsGenerator", 960, 3, Asked::asIs, withOptions({0, 2, 1, 0, 3, 1, 1, 0})},
      {"MExponentGenerator", 970, 3, Asked::asIs, withOptions({1, 3, 1, 1, 1, 1, 1, 1, 0, 1, 0})},
      {"MExponentGenerator", 980, 3, Asked::asIs, withOptions({0, 2, 1, 1, 0, 1, 1, 0, 1, 0, 0})},
      {"MSimplifyRationalExponentsGenerator", 990, 3},
      {"MRationalExponentEquationsGenerator", 1000, 3, Asked::asIs, withOptions({1, 3, 0, 0, 0})},
      {"MRationalExponentEquationsGenerator", 1010, 3, Asked::asIs, withOptions({0, 2, 1, 1, 0})}},
     [](MDocument& doc) {
         EXPECT_EQ(optionsOf(doc, 1), (std::vector<qint32>{0, 5, 2, 1, 0, 0, 0}));
         // Every question of the products set gave the set its working space.
         EXPECT_EQ(doc.setAt(3)->m_nSpaceTrailing, 800);
         EXPECT_EQ(doc.setAt(10)->description, CString("Solving Rational Exponent Equations"));
     }},
    // Adding, subtracting and solving rational expressions, complex
    // fractions, exponential equations over a common base and inverses of
    // exponential and logarithmic functions (the exponential-functions preset
    // with its own options, the others medium).
    {"RationalAndInverses",
     {{"MAddRationalExpGenerator", 1200, 3, Asked::free, mediumOptions},
      {"MComplexFractionsGenerator", 1210, 3, Asked::choices, mediumOptions},
      {"MRationalEquationsGenerator", 1220, 3, Asked::free, mediumOptions},
      {"MExponentialEquationsNoLogsGenerator", 1230, 3, Asked::choices, mediumOptions},
      {"MLogInversesGenerator", 1240, 3, Asked::free, mediumOptions},
      {"MInversesExponentialFunctionsGenerator", 1250, 3, Asked::choices}},
     [](MDocument& doc) {
         // The preset keeps asking for inverses of exponential functions, and
         // the complex fractions keep the spacing their multiple-choice
         // questions set.
         EXPECT_EQ(optionsOf(doc, 5).at(3), 1);
         EXPECT_EQ(doc.setAt(1)->m_nSpaceTrailing, 300);
         for (int s = 0; s < doc.setCount(); ++s) {
             MGenerator* set = doc.setAt(s);
             for (int i = 0; i < set->questionCount(); ++i) {
                 auto* q = dynamic_cast<MExpQuestion*>(set->questionAt(i));
                 ASSERT_NE(q, nullptr);
                 EXPECT_GT(q->body.count(), 0) << s;
                 EXPECT_GT(q->choiceList(q->correctChoice()).count(), 0) << s;
             }
         }
     }},
    // Each system and graph topic; the elimination set as the first release
    // stored it: schema 0, complexity 1, size 2, x only, special cases off.
    {"SystemsAndGraphs",
     {{"MGraphLinearInequalityGenerator", 910, 3, Asked::free},
      {"MEqSystemGraphingGenerator", 920, 3, Asked::choices, withDialogValue(2, 1)},
      {"MInequalitySystemsGenerator", 930, 3, Asked::free},
      {"MEqSystemEliminationGenerator", 940, 3, Asked::choices, nullptr,
       [] { return setFromOlderRecord("MEqSystemEliminationGenerator", 7, {0, 0, 1, 2, 1, 0, 0}); }},
      {"MEqSystemSubstitutionGenerator", 950, 3, Asked::free},
      {"MGraphQuadraticGenerator", 960, 3, Asked::choices},
      {"MGraphQuadraticInequalityGenerator", 970, 3, Asked::free}},
     [](MDocument& doc) {
         EXPECT_EQ(optionsOf(doc, 3), (std::vector<qint32>{1, 1, 2, 1, 0, 0}));
     }},
    // The rules of logarithms and the equations solved with them, the
    // condensing preset among them.
    {"LogarithmRules",
     {{"MLogPropertiesGenerator", 1710, 3, Asked::choices},
      {"MCondenseLogsGenerator", 1720, 3, Asked::free},
      {"MLogGameGenerator", 1730, 3, Asked::choices},
      {"MExponentialEquationsGenerator", 1740, 3, Asked::free},
      {"MLogEquationsSimpleGenerator", 1750, 3, Asked::choices},
      {"MLogEquationsHardGenerator", 1760, 3, Asked::free}}},
    // The exponential and logarithmic graphs, the domain-and-range preset and
    // the growth and decay word problems with a blank plane (option 2) and
    // the plot as the answer, made on the thread pool: red curves over the
    // blank planes.
    {"ExponentialGraphs",
     {{"MGraphExponentialGenerator", 0, 3, Asked::free},
      {"MGraphLogsGenerator", 0, 3, Asked::free},
      {"MLogsDomainRangeGenerator", 0, 3, Asked::free},
      {"MExpGrowthDecayDiscreteZtGenerator", 0, 4, Asked::asIs, blankPlaneStory},
      {"MExpGrowthDecayContinuousZtGenerator", 0, 4, Asked::asIs, blankPlaneStory}},
     [](MDocument& doc) {
         for (int s : {0, 1, 3, 4})
             expectPlanesAndAnswers(*doc.setAt(s));
     },
     900},
    // The rational-expression topics, the dividing and the domain-and-range
    // presets among them; the graphs medium (holes and asymptotes) and free
    // response, so the key lays red graphs with open holes over the planes.
    {"Rational",
     {{"MSimplifyRationalExpGenerator", 710, 3, Asked::free},
      {"MMultRationalExpGenerator", 720, 3, Asked::choices},
      {"MDivideRationalExpGenerator", 730, 3, Asked::free},
      {"MGraphRationalGenerator", 740, 3, Asked::free, mediumOptions},
      {"MRationalDomainRangeGenerator", 750, 3, Asked::free}},
     [](MDocument& doc) {
         EXPECT_EQ(optionsOf(doc, 2).at(2), 1);
         MGenerator& graphs = *doc.setAt(3);
         expectPlanesAndAnswers(graphs);
         for (int i = 0; i < graphs.questionCount(); ++i) {
             auto* q = dynamic_cast<MExpQuestion*>(graphs.questionAt(i));
             ASSERT_TRUE(q && q->answerShape);
             for (const MGeometryElement* leaf : q->answerShape->leaves()) {
                 const qint32 colour = leaf->style().color() & 0xFFFFFF;
                 EXPECT_TRUE(colour == 0x0000FF || colour == MGraphRationalGenerator::holeCoverColour)
                     << colour;
             }
         }
     }},
    // The conic equation topics, each with its given kind (or complexity) as
    // option 1, graph clues among them (the hyperbola's with its guides), and
    // the quadratic systems, solved and checked.
    {"ConicEquations",
     {{"MEquationsCircleGenerator", 710, 2, Asked::choices, withDialogValue(1, 14)},
      {"MEquationsCircleGenerator", 720, 2, Asked::free, withDialogValue(1, 11)},
      {"MEquationsParabolaGenerator", 730, 2, Asked::choices, withDialogValue(1, 14)},
      {"MEquationsParabolaGenerator", 740, 2, Asked::free, withDialogValue(1, 16)},
      {"MEquationsEllipseGenerator", 750, 2, Asked::choices, withDialogValue(1, 18)},
      {"MEquationsEllipseGenerator", 760, 2, Asked::free, withDialogValue(1, 17)},
      {"MEquationsHyperbolaGenerator", 770, 2, Asked::choices, withDialogValue(1, 15)},
      {"MEquationsHyperbolaGenerator", 780, 2, Asked::free, withDialogValue(1, 12)},
      {"MQuadraticSystemsGenerator", 790, 2, Asked::choices, withDialogValue(1, 2)},
      {"MQuadraticSystemsGenerator", 800, 2, Asked::free, withDialogValue(1, 1)},
      {"MQuadraticSystemsGenerator", 810, 2, Asked::choices, withDialogValue(1, 0)}}},
    // Each rational-exponent, radical-graph and conic-property topic, the
    // presets among them; the graph sets free response, so that their blank
    // planes and the red overlays of the key are printed.
    {"RadicalsAndConics",
     {{"MRationalExponentsGenerator", 500, 2, Asked::choices},
      {"MRationalExponentsRewriteGenerator", 510, 2, Asked::free},
      {"MRewriteRationalExponentsInRadicalFormGenerator", 520, 2, Asked::choices},
      {"MRationalExponentsEvaluateGenerator", 530, 2, Asked::free},
      {"MGraphRadicalsGenerator", 540, 2, Asked::free},
      {"MRadicalsDomainRangeGenerator", 550, 2, Asked::free},
      {"MPropertiesEllipseGenerator", 560, 2, Asked::free},
      {"MPropertiesHyperbolasGenerator", 570, 2, Asked::free},
      {"MClassifyConicsGenerator", 580, 2, Asked::free}}},
};

class Worksheets : public ::testing::TestWithParam<Worksheet>
{
};

TEST_P(Worksheets, PrintsSavesAndReopens)
{
    const Worksheet& sheet = GetParam();
    MDocument& doc = appContext().document;
    doc.reset();
    if (sheet.poolSeed != 0)
        seedRandom(sheet.poolSeed);
    std::vector<const char*> names;
    for (const SheetSet& entry : sheet.sets) {
        std::unique_ptr<MGenerator> set = entry.older ? entry.older() : createTopic(entry.className);
        ASSERT_TRUE(set) << entry.className;
        if (entry.prepare)
            entry.prepare(*set);
        if (entry.asked != Asked::asIs)
            set->setQuestionType(entry.asked == Asked::choices ? MGenerator::multipleChoiceType
                                                               : MGenerator::freeResponseType);
        if (sheet.poolSeed != 0)
            ASSERT_TRUE(addSetFromThreadPool(doc, std::move(set), entry.questions)) << entry.className;
        else
            ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), entry.questions, entry.seed))
                << entry.className;
        EXPECT_NE(doc.setAt(doc.setCount() - 1)->description, CString("DESCRIPTION NOT SET"))
            << entry.className;
        names.push_back(entry.className);
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-%1.pdf").arg(QLatin1String(sheet.name)));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    const std::vector<SetTexts> before = textsOf(doc);
    ASSERT_NO_FATAL_FAILURE(expectWorksheetReopens(doc, names));
    const std::vector<SetTexts> after = textsOf(doc);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(after[i].directions, before[i].directions);
        EXPECT_EQ(after[i].description, before[i].description);
        EXPECT_EQ(after[i].bodies, before[i].bodies);
        EXPECT_EQ(static_cast<int>(after[i].bodies.size()), sheet.sets[i].questions);
    }
    if (sheet.reopened)
        sheet.reopened(doc);
    doc.reset();
    flushDeferredDeletes();
}

INSTANTIATE_TEST_SUITE_P(Topics, Worksheets, ::testing::ValuesIn(kWorksheets),
                         [](const ::testing::TestParamInfo<Worksheet>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
