#include "Topics/Polynomials/MBinomialTheorem.h"

#include <algorithm>
#include <utility>

#include <QComboBox>

#include "Common/Document/MDialogExchange.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/MWrongChoiceDraws.h"
#include "ui_MBinomialTheoremOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MBinomialTheoremGenerator;

constexpr int kLargestIndex = G::largestPower - G::smallestPower;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"coefficients", 1, 0, 2},
    {"exponents inside", 0, 0, 2},
    {"difference", 1, 0, 2},
    {"variables", 1, 0, 2},
    {"complexity", 1, 0, 2},
    {"minimum degree", 1, 0, kLargestIndex},
    {"maximum degree", 2, 0, kLargestIndex},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::comboIndex, "IDC_MINDEGREE", G::optMinDegree},
    {MControl::comboIndex, "IDC_MAXDEGREE", G::optMaxDegree},
    {MControl::radioGroup, "IDC_NEVER1", G::optCoefficients},
    {MControl::radioGroup, "IDC_NEVER3", G::optDifference},
    {MControl::radioGroup, "IDC_NEVER4", G::optExponentsInside},
    {MControl::radioGroup, "IDC_NEVER5", G::optVariables},
    {MControl::radioGroup, "IDC_COEFFICIENT", G::optComplexity},
};

const int kPresetOptions[7] = {G::optMinDegree,  G::optMaxDegree, G::optCoefficients, G::optExponentsInside,
                               G::optDifference, G::optVariables, G::optComplexity};
const qint32 kPresets[3][7] = {
    {2, 3, 0, 0, 0, 0, G::findCoefficient},
    {2, 2, 1, 1, 1, 1, G::findExpansion},
    {2, 3, 2, 2, 1, 2, G::findExpansion},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

constexpr int kChoices = 5;
constexpr int kMultipleChoiceSpacing = 400;

// Set when the option says always, or says sometimes and the draw agrees.
bool sometimes(qint32 value)
{
    return value == 2 || (value == 1 && chance(50));
}

MExpression numericCoefficient(const MExpression& term)
{
    MExpression coefficient = term;
    MExpression rest;
    splitCoefficient(term, coefficient, rest);
    return coefficient;
}

} // namespace

MBinomialTheoremOptions::MBinomialTheoremOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MBinomialTheoremOptions>())
{
    ui->setupUi(this);
    for (QComboBox* box : {ui->IDC_MINDEGREE, ui->IDC_MAXDEGREE}) {
        for (int n = G::smallestPower; n <= G::largestPower; ++n)
            box->addItem(tr(QByteArray::number(n).constData()));
    }
    setComboIndexSilently(ui->IDC_MINDEGREE, value(G::optMinDegree));
    setComboIndexSilently(ui->IDC_MAXDEGREE, value(G::optMaxDegree));
    finishSetUp();
    disconnectComboBoxes();
    connect(ui->IDC_MINDEGREE, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MBinomialTheoremOptions::OnCbnSelChangeMinDegree);
    connect(ui->IDC_MAXDEGREE, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MBinomialTheoremOptions::OnCbnSelChangeMaxDegree);
}

MBinomialTheoremOptions::~MBinomialTheoremOptions() = default;

void MBinomialTheoremOptions::OnCbnSelChangeMinDegree()
{
    updateData(true);
    if (value(G::optMaxDegree) < value(G::optMinDegree)) {
        setValue(G::optMaxDegree, value(G::optMinDegree));
        setComboIndexSilently(ui->IDC_MAXDEGREE, value(G::optMaxDegree));
    }
    optionsChanged();
}

void MBinomialTheoremOptions::OnCbnSelChangeMaxDegree()
{
    updateData(true);
    if (value(G::optMaxDegree) < value(G::optMinDegree)) {
        setValue(G::optMinDegree, value(G::optMaxDegree));
        setComboIndexSilently(ui->IDC_MINDEGREE, value(G::optMinDegree));
    }
    optionsChanged();
}

PLETHIC_TOPIC_RECORD(MBinomialTheoremGenerator)

MBinomialTheoremGenerator::MBinomialTheoremGenerator() : MClassicGenerator(kTable)
{
    // The directions and the title follow the kind of question, so the first
    // question writes them.
    attachDialog(newTopicDialog<MBinomialTheoremOptions>(), "", "", m_nSpaceTrailing);
}

bool MBinomialTheoremGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (values[optMinDegree] <= values[optMaxDegree])
        return false;
    // The power the lowest index asks for, as the lists would show it.
    values[optMaxDegree] = values[optMinDegree];
    return true;
}

void MBinomialTheoremGenerator::powerIndexes(int& lowest, int& highest) const
{
    lowest = std::clamp<int>(option(optMinDegree), 0, kLargestIndex);
    highest = std::clamp<int>(option(optMaxDegree), 0, kLargestIndex);
    highest = std::max(highest, lowest);
}

int MBinomialTheoremGenerator::randomCoefficient() const
{
    switch (power) {
    case 2:
        return randomInt(2, 10);
    case 3:
        return randomInt(2, 5);
    case 4:
        return randomInt(2, 4);
    case 5:
        return randomInt(2, 3);
    default:
        return 2;
    }
}

bool MBinomialTheoremGenerator::drawBinomial()
{
    const bool oneVariable = option(optVariables) == 0 || (option(optVariables) == 1 && chance(50));
    const bool coefficients = sometimes(option(optCoefficients));
    const bool exponents = sometimes(option(optExponentsInside));
    const bool difference = sometimes(option(optDifference));
    randomVariablePair(firstTerm, secondTerm);
    if (chance(50))
        std::swap(firstTerm, secondTerm);
    if (oneVariable)
        secondTerm = MExpression(1);
    if (exponents) {
        const int p = oneVariable ? 0 : pickOfThree(40, 20, 40);
        if (p <= 1)
            firstTerm = firstTerm ^ MExpression(randomInt(2, 4));
        if (p >= 1)
            secondTerm = secondTerm ^ MExpression(randomInt(2, 4));
    }
    if (!coefficients) {
        if (oneVariable)
            secondTerm = MExpression(randomCoefficient());
    } else {
        int mode = pickOfThree(23, 17, 60);
        if (power > 5)
            mode = pickOfThree(28, 0, 72);
        if (oneVariable)
            mode = 0;
        int c1 = 1;
        int c2 = 1;
        for (int attempt = 0; c1 == c2; ++attempt) {
            if (attempt >= maxRedraws)
                return false;
            c1 = mode == 2 ? 1 : randomCoefficient();
            c2 = mode == 0 ? 1 : randomCoefficient();
        }
        firstTerm = MExpression(c1) * firstTerm;
        secondTerm = MExpression(c2) * secondTerm;
    }
    if (chance(17))
        std::swap(firstTerm, secondTerm);
    if (difference)
        secondTerm = secondTerm.negated();
    apply(firstTerm, MExpression::opSimplify);
    apply(secondTerm, MExpression::opSimplify);
    if (option(optComplexity) == findCoefficient)
        termNumber = randomIntCentered(2, power, false);
    else if (option(optComplexity) == findTerm)
        termNumber = randomIntCentered(1, power + 1, false);
    return true;
}

MExpression MBinomialTheoremGenerator::expansionTerm(int k) const
{
    return simplified(MExpression(nCr(power, k - 1)) * (firstTerm ^ MExpression(power - k + 1)) *
                      (secondTerm ^ MExpression(k - 1)));
}

MMathList MBinomialTheoremGenerator::buildBody() const
{
    MExpression p = (firstTerm + secondTerm) ^ MExpression(power);
    apply(p, MExpression::opNormalise);
    MMathList body;
    if (option(optComplexity) == findCoefficient) {
        MExpression coefficient;
        MExpression rest;
        splitCoefficient(expansionTerm(termNumber), coefficient, rest);
        body.append(MMathObject("Coefficient of "));
        body.append(MMathObject(rest));
        body.append(MMathObject(" in expansion of "));
    } else if (option(optComplexity) == findTerm) {
        body.append(MMathObject(MExpression(termNumber)));
        body.append(MMathObject(ordinalSuffix(termNumber)));
        body.append(MMathObject(" term in expansion of "));
    }
    body.append(MMathObject(p));
    return body;
}

MMathList MBinomialTheoremGenerator::buildAnswer(int k, bool store)
{
    MExpression answer;
    if (option(optComplexity) == findCoefficient)
        answer = numericCoefficient(expansionTerm(k));
    else if (option(optComplexity) == findTerm)
        answer = expansionTerm(k);
    else
        answer = simplified((firstTerm + secondTerm) ^ MExpression(power));
    if (store)
        storedAnswer = answer;
    return MMathList(MMathObject(answer));
}

MExpression MBinomialTheoremGenerator::wrongExpansion(int mode) const
{
    MExpression sum;
    for (int i = 0; i <= power; ++i) {
        MExpression t = (firstTerm ^ MExpression(power - i)) * (secondTerm ^ MExpression(i));
        if (mode == 1)
            t = MExpression(nCr(power + 1, i + 1)) * t;
        else if (mode == 2)
            t = MExpression(nCr(power + 2, i + 1)) * t;
        apply(t, MExpression::opSimplify);
        sum = i == 0 ? t : sum + t;
    }
    apply(sum, MExpression::opNormalise);
    return sum;
}

void MBinomialTheoremGenerator::addWrongAnswers(MExpQuestion& question, int& count)
{
    auto offer = [&](const MMathList& candidate) {
        if (count < kChoices && question.setChoiceList(count, candidate, false))
            ++count;
    };
    const int n = power;
    const int k = termNumber;
    if (option(optComplexity) == findExpansion) {
        if (chance(50))
            offer(MMathList(MMathObject(wrongExpansion(1))));
        if (chance(80))
            offer(MMathList(MMathObject(wrongExpansion(2))));
        if (chance(85))
            offer(MMathList(MMathObject(wrongExpansion(3))));
        return;
    }
    if (k < n + 1 && chance(80))
        offer(buildAnswer(k + 1, false));
    if (k > 1 && chance(80))
        offer(buildAnswer(k - 1, false));
    if ((n % 2 == 1 || k != n / 2 + 1) && chance(80))
        offer(buildAnswer(n - k + 2, false));
    if (chance(80)) {
        const MExpression r = simplified(expansionTerm(k) / MExpression(nCr(n, k - 1)));
        if (option(optComplexity) == findTerm) {
            offer(MMathList(MMathObject(r)));
        } else {
            const MExpression c = numericCoefficient(r);
            if (c != MExpression(1) || chance(35))
                offer(MMathList(MMathObject(c)));
        }
    }
}

MMathList MBinomialTheoremGenerator::perturbedAnswer()
{
    const MExpression r = randomNumberExpression(-5, 5, 3, true);
    if (option(optComplexity) == findCoefficient) {
        storedAnswer = storedAnswer + r;
    } else if (option(optComplexity) == findTerm) {
        MExpression c = storedAnswer;
        MExpression rest(1);
        splitCoefficient(storedAnswer, c, rest);
        storedAnswer = (c + r) * rest;
    } else {
        const int j = randomIntCentered(0, power, false);
        storedAnswer =
            storedAnswer + r * (firstTerm ^ MExpression(j)) * (secondTerm ^ MExpression(power - j));
    }
    apply(storedAnswer, MExpression::opSimplify);
    return MMathList(MMathObject(storedAnswer));
}

CString MBinomialTheoremGenerator::setDirectionsAndPrompt()
{
    switch (option(optComplexity)) {
    case findCoefficient:
        directions = "Find each coefficient described.";
        description = "Binomial Theorem: Finding Coefficients";
        return "";
    case findTerm:
        directions = "Find each term described.";
        description = "Binomial Theorem: Finding Terms";
        return "Find the term named: ";
    case findExpansion:
        directions = "Expand completely.";
        description = "Binomial Theorem: Expanding Completely";
        return "Expand: ";
    default:
        return "";
    }
}

void MBinomialTheoremGenerator::buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6])
{
    body = buildBody();
    answer = buildAnswer(termNumber, true);
    int s1 = firstTerm.hash();
    int s2 = secondTerm.hash();
    if (option(optComplexity) < findExpansion) {
        if (termNumber == 1)
            s2 = 0;
        if (termNumber == power + 1)
            s1 = 0;
    }
    sort2Ints(s1, s2);
    signature[0] = s1;
    signature[1] = s2;
    signature[2] = option(optComplexity);
    signature[3] = storedAnswer.hash();
    signature[4] = 0;
    signature[5] = 0;
}

MQuestion* MBinomialTheoremGenerator::generateQuestion()
{
    int lowest = 0;
    int highest = 0;
    powerIndexes(lowest, highest);
    power = randomInt(lowest, highest) + smallestPower;
    if (!drawBinomial())
        return nullptr;
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    buildQuestionParts(body, answer, signature);
    const CString prompt = setDirectionsAndPrompt();

    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, prompt.constData());
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    int count = 1;
    addWrongAnswers(*question, count);
    if (!fillWrongChoicesWithin(*question, *this, count, maxRedraws, [this] { return perturbedAnswer(); }))
        return nullptr;
    if (option(optMultipleChoice) != 0)
        m_nSpaceTrailing = kMultipleChoiceSpacing;
    finishQuestion(*question, true);
    return question.release();
}
