#include "Topics/Polynomials/MPolynomialFunctions.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/MTopicTexts.h"
#include "ui_MPolynomialFunctionsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MPolynomialFunctionsGenerator;

const char* const kNumberKinds[] = {"rational", "irrational or imaginary", "any kind of number", nullptr};

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"basic factoring", 1, 0, 1},
    {"quadratic formula", 1, 0, 1},
    {"grouping", 0, 0, 1},
    {"quadratic form", 1, 0, 1},
    {"sum or difference of cubes", 1, 0, 1},
    {"guessing rational roots", 1, 0, 1},
    {"difficulty", 1, 0, 2},
    {"pose as", 0, 0, 2},
    {"give in factored form", 0, 0, 1},
    {"provide one", 0, 0, 1},
    {"given type", 0, 0, 2},
    {"given number kind", 0, 0, 2, 1, 0, MFieldKind::listedText, kNumberKinds},
    {"number of complex zeros", 0, 0, 1},
    {"possible real zeros", 0, 0, 1},
    {"possible imaginary zeros", 0, 0, 1},
    {"possible positive and negative zeros", 0, 0, 1},
    {"possible rational zeros", 0, 0, 1},
    {"factor completely", 0, 0, 1},
    {"find zeros", 1, 0, 1},
    {"type to find", 0, 0, 1},
    {"maximum degree", 5, 2, G::largestDegree, 1, 5, MFieldKind::decimalText},
    {"minimum degree", 3, 2, G::largestDegree, 1, 3, MFieldKind::decimalText},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::checkBox, "IDC_QUADRATIC", G::basicFactoring},
    {MControl::checkBox, "IDC_QUADFORMULA", G::quadraticFormula},
    {MControl::checkBox, "IDC_GROUPING", G::grouping},
    {MControl::checkBox, "IDC_QUADFORM", G::quadraticForm},
    {MControl::checkBox, "IDC_CUBES", G::sumDifferenceOfCubes},
    {MControl::checkBox, "IDC_GUESSROOTS", G::guessRationalRoots},
    {MControl::comboIndex, "IDC_FACTORINGDIFFICULTY", G::factoringDifficulty},
    {MControl::radioGroup, "IDC_FXNOTATION", G::poseAs},
    {MControl::checkBox, "IDC_GIVEFACTORED", G::giveFactored},
    {MControl::checkBox, "IDC_GIVEROOT", G::giveOne},
    {MControl::comboIndex, "IDC_GIVENTYPE", G::givenType},
    {MControl::comboText, "IDC_GIVENNUM", G::givenNumberKind},
    {MControl::checkBox, "IDC_STATECOMPLEX", G::stateComplex},
    {MControl::checkBox, "IDC_STATEREAL", G::stateReal},
    {MControl::checkBox, "IDC_STATEIMAG", G::stateImaginary},
    {MControl::checkBox, "IDC_STATESIGNS", G::stateSigns},
    {MControl::checkBox, "IDC_STATEPOSSIBLE", G::statePossibleRational},
    {MControl::checkBox, "IDC_FACTOR", G::factorCompletely},
    {MControl::checkBox, "IDC_SOLVE", G::findZeros},
    {MControl::comboIndex, "IDC_TYPETOFIND", G::typeToFind},
    {MControl::comboText, "IDC_MAXDEGREE", G::maxDegree},
    {MControl::comboText, "IDC_MINDEGREE", G::minDegree},
};

// The options of a preset row: 1 to 20 in field order, then the minimum and
// the maximum degree.
const int kPresetOptions[22] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,           11,
                                12, 13, 14, 15, 16, 17, 18, 19, 20, G::minDegree, G::maxDegree};

const qint32 kPresets[3][22] = {
    {1, 1, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 5},
    {1, 1, 1, 1, 1, 1, 0, 2, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 3, 5},
    {1, 1, 1, 1, 1, 1, 1, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 5, 10},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

bool anyOf(const std::vector<qint32>& v, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        if (v[static_cast<size_t>(i)] != 0)
            return true;
    }
    return false;
}

void refill(QComboBox* box, const std::vector<const char*>& items, int selected)
{
    const QSignalBlocker block(box);
    box->clear();
    for (const char* item : items)
        box->addItem(QCoreApplication::translate("MPolynomialFunctionsOptions", item),
                     QString::fromUtf8(item));
    box->setCurrentIndex(selected >= 0 && selected < box->count() ? selected : 0);
}

void selectByData(QComboBox* box, const QString& data)
{
    const QSignalBlocker block(box);
    const int index = box->findData(data);
    if (index >= 0)
        box->setCurrentIndex(index);
}

CString degreeText(int n)
{
    CString text;
    text.format("%i", n);
    return text;
}

} // namespace

// The form's texts and the lists whose items are fixed texts.
void MPolynomialFunctionsOptions::retranslateUi()
{
    ui->retranslateUi(this);
    refill(ui->IDC_GIVENNUM, {kNumberKinds[0], kNumberKinds[1], kNumberKinds[2]}, 0);
    refill(ui->IDC_FACTORINGDIFFICULTY, {"Easy", "Medium", "Hard"}, 1);
    refill(ui->IDC_GIVENTYPE, {"zero", "factor", "x-intercept"}, 0);
    refill(ui->IDC_TYPETOFIND, {"all zeros", "all rational zeros"}, 0);
}

MPolynomialFunctionsOptions::MPolynomialFunctionsOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MPolynomialFunctionsOptions>())
{
    ui->setupUi(this);
    refillDegreeLists(2, G::largestDegree);
    retranslateUi();
    finishSetUp();
    disconnectComboBoxes();
    connect(ui->IDC_FACTORINGDIFFICULTY, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MPolynomialFunctionsOptions::optionsChanged);
    connect(ui->IDC_GIVENTYPE, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MPolynomialFunctionsOptions::optionsChanged);
    connect(ui->IDC_GIVENNUM, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MPolynomialFunctionsOptions::optionsChanged);
    connect(ui->IDC_TYPETOFIND, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MPolynomialFunctionsOptions::optionsChanged);
    connect(ui->IDC_MINDEGREE, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MPolynomialFunctionsOptions::OnCbnSelChangeMinDegree);
    connect(ui->IDC_MAXDEGREE, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MPolynomialFunctionsOptions::OnCbnSelChangeMaxDegree);
}

MPolynomialFunctionsOptions::~MPolynomialFunctionsOptions() = default;

void MPolynomialFunctionsOptions::refillDegreeLists(int smallest, int largest)
{
    std::vector<CString> texts;
    for (int n = smallest; n <= largest; ++n)
        texts.push_back(degreeText(n));
    for (QComboBox* box : {ui->IDC_MINDEGREE, ui->IDC_MAXDEGREE}) {
        const QSignalBlocker block(box);
        box->clear();
        for (const CString& t : texts)
            box->addItem(t.toQString(), t.toQString());
    }
}

void MPolynomialFunctionsOptions::allowedDegreeRange(const std::vector<qint32>& v, int& smallest,
                                                     int& largest)
{
    const int g = G::guessedRootCount(v[G::factoringDifficulty]);
    const bool grouping = v[G::grouping] != 0;
    const bool cubes = v[G::sumDifferenceOfCubes] != 0;
    const bool form = v[G::quadraticForm] != 0;
    const bool guess = v[G::guessRationalRoots] != 0;
    int top = 2;
    if (grouping || cubes)
        top = 6;
    if (form)
        top = 8;
    if (grouping && cubes)
        top = 9;
    if (guess)
        top = std::max(top, g + 2);
    if (form && guess)
        top = std::max(top, g + 4);
    largest = top + 1;
    if (v[G::basicFactoring] || v[G::quadraticFormula] || guess)
        smallest = 2;
    else if (grouping || cubes)
        smallest = 3;
    else
        smallest = 4;
}

void MPolynomialFunctionsOptions::refillWording()
{
    const bool eq = value(G::poseAs) == G::equation;
    ui->IDC_GUESSROOTS->setText(eq ? tr("Guessing Rational Roots") : tr("Guessing Rational Zeros"));
    ui->IDC_STATECOMPLEX->setText(eq ? tr("The # of complex roots") : tr("The # of complex zeros"));
    ui->IDC_STATEREAL->setText(eq ? tr("Possible # of real roots") : tr("Possible # of real zeros"));
    ui->IDC_STATEIMAG->setText(eq ? tr("Possible # of imaginary roots")
                                  : tr("Possible # of imaginary zeros"));
    ui->IDC_STATESIGNS->setText(eq ? tr("Possible # of +/- real roots") : tr("Possible # of +/- real zeros"));
    ui->IDC_STATEPOSSIBLE->setText(eq ? tr("The possible rational roots")
                                      : tr("The possible rational zeros"));
    if (eq) {
        if (value(G::givenType) == G::givenIntercept)
            setValue(G::givenType, G::givenZero);
        refill(ui->IDC_TYPETOFIND, {"all roots", "all rational roots"}, value(G::typeToFind));
        refill(ui->IDC_GIVENTYPE, {"root", "factor"}, value(G::givenType));
    } else {
        refill(ui->IDC_TYPETOFIND, {"all zeros", "all rational zeros"}, value(G::typeToFind));
        refill(ui->IDC_GIVENTYPE, {"zero", "factor", "x-intercept"}, value(G::givenType));
    }
}

void MPolynomialFunctionsOptions::updateControls()
{
    updateData(true);
    const bool factoredForm = value(G::giveFactored) != 0;
    allowCheckBox("IDC_FACTOR", G::factorCompletely, !factoredForm);
    allowCheckBox("IDC_GIVEROOT", G::giveOne, !factoredForm);
    ui->IDC_TYPETOFIND->setEnabled(value(G::findZeros) != 0);
    ui->IDC_GIVENTYPE->setEnabled(value(G::giveOne) != 0);
    ui->IDC_GIVENNUM->setEnabled(value(G::giveOne) != 0);
    if (!anyOf(values, G::basicFactoring, G::guessRationalRoots)) {
        setValue(G::basicFactoring, 1);
        ui->IDC_QUADRATIC->setChecked(true);
    }
    if (!anyOf(values, G::stateComplex, G::findZeros)) {
        setValue(G::stateComplex, 1);
        ui->IDC_STATECOMPLEX->setChecked(true);
    }
    refillWording();
    if (value(G::givenType) == G::givenIntercept) {
        refill(ui->IDC_GIVENNUM, {kNumberKinds[0]}, 0);
        setValue(G::givenNumberKind, G::rationalKind);
    } else {
        const int kind = value(G::givenNumberKind);
        refill(ui->IDC_GIVENNUM, {kNumberKinds[0], kNumberKinds[1], kNumberKinds[2]}, kind);
        setValue(G::givenNumberKind, kind >= 0 && kind <= 2 ? kind : 0);
    }
    int smallest = 2;
    int largest = G::largestDegree;
    allowedDegreeRange(values, smallest, largest);
    refillDegreeLists(smallest, largest);
    for (int option : {G::minDegree, G::maxDegree}) {
        const int clamped = std::max(smallest, std::min(largest, value(option)));
        setValue(option, clamped);
        QComboBox* box = option == G::minDegree ? ui->IDC_MINDEGREE : ui->IDC_MAXDEGREE;
        selectByData(box, degreeText(clamped).toQString());
    }
}

void MPolynomialFunctionsOptions::initControls()
{
    updateData(false);
    updateControls();
    updateData(false);
}

void MPolynomialFunctionsOptions::applyRulesToControls()
{
    updateControls();
}

void MPolynomialFunctionsOptions::OnCbnSelChangeMaxDegree()
{
    updateData(true);
    if (value(G::maxDegree) < value(G::minDegree)) {
        setValue(G::minDegree, value(G::maxDegree));
        selectByData(ui->IDC_MINDEGREE, degreeText(value(G::maxDegree)).toQString());
    }
    optionsChanged();
}

void MPolynomialFunctionsOptions::OnCbnSelChangeMinDegree()
{
    updateData(true);
    if (value(G::minDegree) > value(G::maxDegree)) {
        setValue(G::maxDegree, value(G::minDegree));
        selectByData(ui->IDC_MAXDEGREE, degreeText(value(G::minDegree)).toQString());
    }
    optionsChanged();
}

// The degree lists offer what the preset's skills allow, so that its degrees
// can be chosen in them.
void MPolynomialFunctionsOptions::fitControlsToValues()
{
    int smallest = 2;
    int largest = G::largestDegree;
    allowedDegreeRange(values, smallest, largest);
    refillDegreeLists(smallest, largest);
}

PLETHIC_TOPIC_RECORD(MPolynomialFunctionsGenerator)

MPolynomialFunctionsGenerator::MPolynomialFunctionsGenerator() : MClassicGenerator(kTable), variable("x")
{
    auto* dialog = newTopicDialog<MPolynomialFunctionsOptions>();
    attachDialog(dialog, kDirectionsNotSet, "DESCRIPTION NOT SET", m_nSpaceTrailing);
    if (dialog)
        dialog->initControls();
}

int MPolynomialFunctionsGenerator::guessedRootCount(int difficulty)
{
    return difficulty == hard ? 2 : 1;
}

bool MPolynomialFunctionsGenerator::repairOptions(std::vector<qint32>& values) const
{
    const std::vector<qint32> before = values;
    if (!anyOf(values, basicFactoring, guessRationalRoots))
        values[basicFactoring] = 1;
    if (!anyOf(values, stateComplex, findZeros))
        values[stateComplex] = 1;
    if (values[giveFactored]) {
        values[factorCompletely] = 0;
        values[giveOne] = 0;
    }
    if (values[poseAs] == equation && values[givenType] == givenIntercept)
        values[givenType] = givenZero;
    if (values[givenType] == givenIntercept)
        values[givenNumberKind] = rationalKind;
    int smallest = 2;
    int largest = largestDegree;
    MPolynomialFunctionsOptions::allowedDegreeRange(values, smallest, largest);
    for (int option : {minDegree, maxDegree})
        values[option] = std::max(smallest, std::min(largest, values[option]));
    if (values[minDegree] > values[maxDegree])
        values[minDegree] = values[maxDegree];
    return values != before;
}

const char* MPolynomialFunctionsGenerator::word() const
{
    return option(poseAs) == equation ? "root" : "zero";
}

MQuestion* MPolynomialFunctionsGenerator::generateQuestion()
{
    correctZeros = MSolutionSet();
    solvedFactors.clear();
    partCount = 0;
    for (int i = stateComplex; i <= findZeros; ++i)
        partCount += flag(i) ? 1 : 0;
    variable = MExpression("x");
    if (!buildPolynomial())
        return nullptr;
    MExpression shown = factored;
    if (!flag(giveFactored)) {
        shown = multipliedOut;
        apply(shown, MExpression::opSimplify);
        sortTermsByDegree(shown);
    } else {
        apply(shown, MExpression::opFactor);
    }
    MMathList body = presentPolynomial(shown);
    if (flag(giveOne)) {
        body.append(MMathObject(";  "));
        body.append(MMathObject(givenItem));
    }
    bodyWidth = body.measure(nullptr).width();
    std::vector<ChoiceKey> keys(1);
    const MMathList answer = buildAnswer(factored, keys[0]);
    double largest = 0;
    largestNumber(multipliedOut, &largest);
    const qint32 signature[6] = {multipliedOut.hash(), roundToInt(100 * largest), 0, 0, 0, 0};
    auto question = std::make_unique<MExpQuestion>();
    composeDirectionsAndTitle(*question);
    question = startQuestion(kindCode, signature, directions.constData());
    question->directions = directions;
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    apply(factored, MExpression::opFactor);
    factoredSimplified = false;
    int attempts = 0;
    for (int next = 1; next < 5;) {
        if (attempts > 200 + maxRedraws || stopRequested())
            return nullptr;
        MMathList wrong;
        ChoiceKey key;
        if (++attempts > 200) {
            MSolutionSet single;
            single.setCountMultiplicities(true);
            single.addSolution(MExpression(randomInt(1, 5)));
            wrong = MMathList(MMathObject(single));
            key.single = wrong;
        } else {
            wrong = makeWrongAnswer(key);
        }
        const bool repeated =
            std::any_of(keys.begin(), keys.end(), [&](ChoiceKey& earlier) { return earlier.sameAs(key); });
        if (!repeated && question->replaceChoice(next, wrong, false)) {
            keys.push_back(std::move(key));
            ++next;
        }
    }
    int count = partCount + (flag(findZeros) ? 1 : 0) + (flag(statePossibleRational) ? 1 : 0) +
                (flag(stateSigns) ? 1 : 0);
    m_nSpaceTrailing = flag(optMultipleChoice) ? 400 : 500 * count + 200;
    finishQuestion(*question, true);
    return question.release();
}

void MPolynomialFunctionsGenerator::composeDirectionsAndTitle(MExpQuestion& question)
{
    const bool eq = option(poseAs) == equation;
    const CString kind = eq ? "equation" : "function";
    const CString w = word();
    const CString capWord = capitalizeFirst(w);
    CString state;
    CString titleWord;
    int stateItems = 0;
    auto addClause = [&](const CString& clause, const CString& title) {
        if (!state.isEmpty())
            state += ", ";
        state += clause;
        titleWord = title;
        ++stateItems;
    };
    if (flag(stateComplex))
        addClause("the number of complex " + w + "s", "# Complex " + capWord + "s");
    if (flag(stateReal) && flag(stateImaginary))
        addClause("the possible number of real and imaginary " + w + "s", "# Real/Imag. " + capWord + "s");
    else if (flag(stateReal))
        addClause("the possible number of real " + w + "s", "# Real " + capWord + "s");
    else if (flag(stateImaginary))
        addClause("the possible number of imaginary " + w + "s", "# Imag. " + capWord + "s");
    if (flag(stateSigns))
        addClause("the possible number of positive and negative " + w + "s", "# of +/- " + capWord + "s");
    if (flag(statePossibleRational))
        addClause("the possible rational " + w + "s", "Possible Rational " + capWord + "s");
    if (!state.isEmpty()) {
        state = "State " + state + " for each " + kind + ".";
        const int commas =
            static_cast<int>(std::count(state.constData(), state.constData() + state.getLength(), ','));
        if (commas == 1) {
            const int at = state.find(',', 0);
            state.erase(at, 1);
            state.insert(at, " and");
        } else if (commas > 1) {
            state.insert(state.reverseFind(',') + 1, " and");
        }
    }
    CString action;
    if (flag(factorCompletely))
        action = "factor each";
    if (flag(findZeros)) {
        if (!action.isEmpty())
            action += " and ";
        action += "find all ";
        if (option(typeToFind) == 1)
            action += "rational ";
        action += w + "s";
    }
    if (!action.isEmpty())
        action = state.isEmpty() ? capitalizeFirst(action + ".") : "  Then " + action + ".";
    const int type = option(givenType);
    const CString givenName = type == givenFactor      ? CString("factor")
                              : type == givenIntercept ? CString("x-intercept")
                                                       : w;
    CString given;
    if (flag(giveOne))
        given = "  One " + givenName + " has been given.";
    directions = state + action + given;
    question.prompt = directions;

    CString tail;
    if (flag(factorCompletely))
        tail = "Factoring";
    if (flag(findZeros)) {
        if (!tail.isEmpty())
            tail += ", ";
        tail += "Solving";
        if (option(typeToFind) == 1)
            tail += " for Rational " + capWord + "s";
    }
    const CString givenTitle = type == givenFactor      ? CString("Factor")
                               : type == givenIntercept ? CString("X-Intercept")
                                                        : capWord;
    if (flag(giveOne))
        tail += " Given One " + givenTitle;
    CString title = "Poly. " + capitalizeFirst(kind) + "s: ";
    if (stateItems == 1)
        title += "Finding " + titleWord;
    else if (stateItems > 1)
        title += "Analyzing";
    if (stateItems > 0 && !tail.isEmpty())
        title += ", ";
    title += tail;

    const bool noStates = stateItems == 0;
    int taskCount = 0;
    for (int i = stateComplex; i <= findZeros; ++i)
        taskCount += flag(i) ? 1 : 0;
    if (noStates && !flag(factorCompletely) && flag(findZeros) && flag(giveFactored)) {
        title = "Finding " + capWord + "s of a Factored Polynomial";
    } else if (noStates && !flag(findZeros) && flag(factorCompletely)) {
        title = "Factoring Degree " + degreeText(option(minDegree)) + "-" + degreeText(option(maxDegree)) +
                " Polynomials";
        if (flag(giveOne)) {
            if (type == givenIntercept) {
                title += " Given One X-Intercept";
            } else {
                const int k = option(givenNumberKind);
                title += " Given One " + capitalizeFirst(CString(kNumberKinds[k >= 0 && k <= 2 ? k : 0]));
                title += type == givenZero ? " " + capWord : CString(" Factor");
            }
        }
    } else if (!flag(stateReal) && !flag(stateImaginary) && !flag(statePossibleRational) &&
               !flag(factorCompletely) && !flag(findZeros) && !flag(giveOne) && flag(stateSigns)) {
        title = "Using Descartes' Rule of Signs";
    } else if (flag(statePossibleRational) && taskCount == 1 && !flag(giveOne)) {
        title = "Using The Rational Root Theorem";
    }
    description = title;
}

void MPolynomialFunctionsGenerator::usePresetRow(const std::array<qint32, 22>& row)
{
    for (size_t i = 0; i < row.size(); ++i)
        applyPreset({{kPresetOptions[i], row[i]}});
    if (auto* dialog = dynamic_cast<MPolynomialFunctionsOptions*>(classicDialog()))
        dialog->initControls();
}

PLETHIC_TOPIC_RECORD(MFactoringAllTypesGenerator)

// The preset classes: skills B Q G F C R, difficulty, form, factored form,
// given one, given type, number kind, the seven tasks, type to find, minimum
// and maximum degree.
MFactoringAllTypesGenerator::MFactoringAllTypesGenerator()
{
    usePresetRow({1, 0, 1, 1, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 6, 8});
}

PLETHIC_TOPIC_RECORD(MConjugateRootTheoremGenerator)

MConjugateRootTheoremGenerator::MConjugateRootTheoremGenerator()
{
    usePresetRow({1, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 2, 3});
}

PLETHIC_TOPIC_RECORD(MDescartesRuleOfSignsGenerator)

MDescartesRuleOfSignsGenerator::MDescartesRuleOfSignsGenerator()
{
    usePresetRow({1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 5, 7});
}

PLETHIC_TOPIC_RECORD(MRationalRootTheoremGenerator)

MRationalRootTheoremGenerator::MRationalRootTheoremGenerator()
{
    usePresetRow({1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 3, 3});
}

PLETHIC_TOPIC_RECORD(MFundamentalTheoremGenerator)

MFundamentalTheoremGenerator::MFundamentalTheoremGenerator()
{
    usePresetRow({1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 3, 5});
}

PLETHIC_TOPIC_RECORD(MPolynomialEquationsGenerator)

MPolynomialEquationsGenerator::MPolynomialEquationsGenerator()
{
    usePresetRow({1, 1, 1, 1, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 3, 6});
}

PLETHIC_TOPIC_RECORD(MFactorsAndRootsGenerator)

MFactorsAndRootsGenerator::MFactorsAndRootsGenerator()
{
    usePresetRow({1, 1, 1, 1, 1, 1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 4, 8});
}
