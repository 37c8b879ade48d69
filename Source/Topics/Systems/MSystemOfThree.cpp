#include "Topics/Systems/MSystemOfThree.h"

#include <algorithm>
#include <climits>

#include <QAbstractButton>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MTopicTexts.h"
#include "Topics/MWrongChoiceDraws.h"
#include "ui_MSystemOfThreeOptions.h"

namespace {

using G = MSystemOfThreeGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},        {"size of numbers", 3, 0, 10},
    {"answers are", 0, 0, 2},          {"method", 0, 0, 3},
    {"complexity", 1, 0, 3},           {"question contains", 0, 0, 2},
    {"reserved", 0, INT_MIN, INT_MAX}, {"only x, y and z", 0, 0, 1},
    {"differentiate", 1, 0, 1},        {"x only", 0, 0, 1},
};

// The reserved field is stored before the question-contains field.
const int kStoredOrder[G::optionCount] = {G::optMultipleChoice, G::optSize,     G::optAnswers,  G::optMethod,
                                          G::optComplexity,     G::optReserved, G::optContains, G::optOnlyXYZ,
                                          G::optDifferentiate,  G::optXOnly};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optAnswers},
    {MControl::radioGroup, "IDC_ELIMINATION", G::optMethod},
    {MControl::radioGroup, "IDC_EASYCOMPLEXITY", G::optComplexity},
    {MControl::radioGroup, "IDC_GIVETYPE1", G::optContains},
    {MControl::checkBox, "IDC_ONLYXYZ", G::optOnlyXYZ},
    {MControl::checkBox, "IDC_DIFFERENTIATE", G::optDifferentiate},
    {MControl::checkBox, "IDC_XONLY", G::optXOnly},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optSize, 2},
                              {G::optAnswers, G::integers},
                              {G::optContains, G::integers},
                              {G::optMethod, G::elimination},
                              {G::optComplexity, 0},
                              {G::optOnlyXYZ, 1},
                              {G::optDifferentiate, 0}};
const MPresetValue kMedium[] = {{G::optSize, 3},
                                {G::optAnswers, G::integers},
                                {G::optContains, G::integers},
                                {G::optMethod, G::elimination},
                                {G::optComplexity, 1},
                                {G::optOnlyXYZ, 0},
                                {G::optDifferentiate, 1}};
const MPresetValue kHard[] = {{G::optSize, 4},
                              {G::optAnswers, G::integers},
                              {G::optContains, G::integers},
                              {G::optMethod, G::substitution},
                              {G::optComplexity, 1},
                              {G::optOnlyXYZ, 0},
                              {G::optDifferentiate, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     kStoredOrder,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

// The complexity captions by method; the fourth button is always "Any".
const char* const kComplexityTexts[4][3] = {
    {QT_TRANSLATE_NOOP("MSystemOfThreeOptions", "First two/three eliminations require only addition"),
     QT_TRANSLATE_NOOP("MSystemOfThreeOptions", "First elimination requires only addition"),
     QT_TRANSLATE_NOOP("MSystemOfThreeOptions",
                       "First two eliminations require multiplication and addition")},
    {QT_TRANSLATE_NOOP("MSystemOfThreeOptions", "Two equations solved for a variable"),
     QT_TRANSLATE_NOOP("MSystemOfThreeOptions", "One equation solved for a variable"),
     QT_TRANSLATE_NOOP("MSystemOfThreeOptions", "No equations solved for a variable")},
    {QT_TRANSLATE_NOOP("MSystemOfThreeOptions", "Many coefficients are zero or one"),
     QT_TRANSLATE_NOOP("MSystemOfThreeOptions", "Some coefficients are zero or one"),
     QT_TRANSLATE_NOOP("MSystemOfThreeOptions", "Very few coefficients are zero or one")},
    {QT_TRANSLATE_NOOP("MSystemOfThreeOptions", "Easy to solve system"),
     QT_TRANSLATE_NOOP("MSystemOfThreeOptions", "Moderately easy to solve system"),
     QT_TRANSLATE_NOOP("MSystemOfThreeOptions", "Not easy to solve system")},
};

const MTopicTexts kMTopicTexts[4] = {
    {"Solve using elimination", "Solve each system by elimination.",
     "Solving Systems of Three Equations with Elimination"},
    {"Solve using substitution", "Solve each system by substitution.",
     "Solving Systems of Three Equations by Substitution"},
    {"Solve with Cramer's Rule", "Use Cramer's Rule to solve each system.",
     "Solving Systems of Three Equations with Cramer's Rule"},
    {"Solve by any means", "Solve each system.", "Solving Systems of Three Equations with Any Method"},
};

} // namespace

MSystemOfThreeOptions::MSystemOfThreeOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MSystemOfThreeOptions>())
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 10);
    finishSetUp();
}

MSystemOfThreeOptions::~MSystemOfThreeOptions() = default;

MAfterRules MSystemOfThreeOptions::applyDialogRules()
{
    setRangeText(QString::number(G::largestNumber(value(G::optSize))));
    const int method = std::clamp(value(G::optMethod), 0, 3);
    QAbstractButton* buttons[3] = {ui->IDC_EASYCOMPLEXITY, ui->IDC_MEDIUMCOMPLEXITY, ui->IDC_HARDCOMPLEXITY};
    for (int i = 0; i < 3; ++i)
        buttons[i]->setText(tr(kComplexityTexts[method][i]));
    ui->IDC_ANYCOMPLEXITY->setText(tr("Any"));
    G::applyRules(values);
    ui->IDC_ONLYXYZ->setEnabled(value(G::optXOnly) == 0);
    const int answers = value(G::optAnswers);
    ui->IDC_GIVETYPE2->setEnabled(answers != G::decimals);
    ui->IDC_GIVETYPE3->setEnabled(answers != G::fractions);
    updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MSystemOfThreeGenerator)

MSystemOfThreeGenerator::MSystemOfThreeGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MSystemOfThreeOptions>(), kDirectionsNotSet,
                 "Solving Systems of Three Equations", 480);
}

int MSystemOfThreeGenerator::largestNumber(int position)
{
    static const int kLargest[11] = {3, 4, 5, 6, 7, 8, 10, 12, 14, 20, 50};
    return position >= 0 && position <= 10 ? kLargest[position] : 13;
}

bool MSystemOfThreeGenerator::applyRules(std::vector<qint32>& values)
{
    bool changed = false;
    if (values[optXOnly] != 0 && values[optOnlyXYZ] == 0) {
        values[optOnlyXYZ] = 1;
        changed = true;
    }
    if (values[optAnswers] == fractions && values[optContains] == decimals) {
        values[optContains] = fractions;
        changed = true;
    } else if (values[optAnswers] == decimals && values[optContains] == fractions) {
        values[optContains] = decimals;
        changed = true;
    }
    return changed;
}

bool MSystemOfThreeGenerator::repairOptions(std::vector<qint32>& values) const
{
    return applyRules(values);
}

qint32 MSystemOfThreeGenerator::determinant(const int a[3][3])
{
    const auto u = [&](int i, int j) { return static_cast<quint32>(a[i][j]); };
    const quint32 d = u(0, 0) * u(1, 1) * u(2, 2) - u(0, 0) * u(1, 2) * u(2, 1) -
                      u(0, 1) * u(1, 0) * u(2, 2) + u(0, 1) * u(1, 2) * u(2, 0) +
                      u(0, 2) * u(1, 0) * u(2, 1) - u(0, 2) * u(1, 1) * u(2, 0);
    return static_cast<qint32>(d);
}

MQuestion* MSystemOfThreeGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!buildSystem(body, answer, signature))
        return nullptr;
    const MTopicTexts& texts = kMTopicTexts[std::clamp(option(optMethod), 0, 3)];
    CString prompt(texts.prompt);
    directions = texts.directions;
    description = texts.title;
    if (option(optXOnly)) {
        directions += "  Solve for x only.";
        prompt += "; solve for x only";
    }
    prompt += ":";
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, prompt.constData());
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return wrongChoice(); }))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
