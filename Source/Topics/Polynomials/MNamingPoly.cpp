#include "Topics/Polynomials/MNamingPoly.h"

#include <algorithm>
#include <vector>

#include <QComboBox>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "ui_MNamingPolyOptions.h"

namespace {

using G = MNamingPolyGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"maximum degree", 6, 0, 8}, {"maximum terms index", 3, 0, 5},
    {"use quartic", 1, 0, 1},   {"use quintic", 1, 0, 1},    {"not standard form", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::comboIndex, "IDC_MAXDEGREE", G::optMaxDegree},
    {MControl::comboIndex, "IDC_MAXNUMTERMS", G::optMaxTermsIndex},
    {MControl::checkBox, "IDC_QUARTIC", G::optUseQuartic},
    {MControl::checkBox, "IDC_QUINTIC", G::optUseQuintic},
    {MControl::radioGroup, "IDC_STANDARD", G::optNotStandardForm},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optMaxDegree, 3},
                              {G::optMaxTermsIndex, 2},
                              {G::optUseQuartic, 0},
                              {G::optUseQuintic, 0},
                              {G::optNotStandardForm, 0}};
const MPresetValue kMedium[] = {{G::optMaxDegree, 5},
                                {G::optMaxTermsIndex, 2},
                                {G::optUseQuartic, 1},
                                {G::optUseQuintic, 1},
                                {G::optNotStandardForm, 0}};
const MPresetValue kHard[] = {{G::optMaxDegree, 8},
                              {G::optMaxTermsIndex, 5},
                              {G::optUseQuartic, 1},
                              {G::optUseQuintic, 1},
                              {G::optNotStandardForm, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kCoefficientBound = 10;
constexpr int kReportedCoefficients = 4;
constexpr int kWrongNames = 4;

void fillCombo(QComboBox* box, const std::vector<QString>& items, int selected)
{
    box->clear();
    for (const QString& item : items)
        box->addItem(item);
    box->setCurrentIndex(selected);
}

} // namespace

MNamingPolyOptions::MNamingPolyOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MNamingPolyOptions>())
{
    ui->setupUi(this);
    std::vector<QString> degrees;
    for (int d = 0; d <= 8; ++d)
        degrees.push_back(QString::number(d));
    fillCombo(ui->IDC_MAXDEGREE, degrees, value(G::optMaxDegree));
    std::vector<QString> terms{tr("1 term")};
    for (int t = 2; t <= 6; ++t)
        terms.push_back(tr("%1 terms").arg(t));
    fillCombo(ui->IDC_MAXNUMTERMS, terms, value(G::optMaxTermsIndex));
    finishSetUp();
}

MNamingPolyOptions::~MNamingPolyOptions() = default;

PLETHIC_TOPIC_RECORD(MNamingPolyGenerator)

MNamingPolyGenerator::MNamingPolyGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MNamingPolyOptions>(), "Name each polynomial by degree and number of terms.",
                 "Naming Polynomials", m_nSpaceTrailing);
}

CString MNamingPolyGenerator::polynomialName(int degree, int terms) const
{
    return polynomialDegreeName(degree, option(optUseQuartic) != 0, option(optUseQuintic) != 0) + " " +
           polynomialNameByTerms(terms);
}

MQuestion* MNamingPolyGenerator::generateQuestion()
{
    const int degree = randomInt(0, option(optMaxDegree));
    const int terms = randomInt(1, std::min(degree, option(optMaxTermsIndex)) + 1);
    int reports[kReportedCoefficients] = {0, 0, 0, 0};
    const MExpression polynomial =
        randomPolynomial(degree, terms, reports, kReportedCoefficients, -kCoefficientBound, kCoefficientBound,
                         kindRandomInteger, option(optNotStandardForm) == 0);
    const CString name = polynomialName(degree, terms);

    const qint32 signature[6] = {degree, terms, reports[0], reports[1], reports[2], reports[3]};
    std::unique_ptr<MExpQuestion> question =
        startQuestion(kindCode, signature, "Name by degree and number of terms: ");
    question->setQuestion(MMathList(MMathObject(polynomial)));
    question->setChoice(0, MMathObject(name), true);

    std::vector<CString> names{name};
    for (int i = 1, attempt = 0; i <= kWrongNames; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        int wrongDegree = degree;
        int wrongTerms = terms;
        switch (randomInt(0, 3)) {
        case 0:
            wrongDegree = randomInt(0, 5);
            break;
        case 1:
            wrongTerms = randomInt(1, 3);
            break;
        case 2:
            wrongDegree = terms;
            wrongTerms = degree;
            break;
        default:
            wrongDegree = randomInt(0, 5);
            wrongTerms = randomInt(1, 3);
            break;
        }
        const CString wrong = polynomialName(wrongDegree, wrongTerms);
        if (std::find(names.begin(), names.end(), wrong) != names.end())
            continue;
        if (question->setChoice(i, MMathObject(wrong), false)) {
            names.push_back(wrong);
            ++i;
        }
    }
    finishQuestion(*question, false);
    return question.release();
}
