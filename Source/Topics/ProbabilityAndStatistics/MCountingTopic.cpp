#include "Topics/ProbabilityAndStatistics/MCountingTopic.h"

#include <QSlider>

#include "Common/Document/MExpQuestion.h"

MCountingOptions::MCountingOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent)
{
}

void MCountingOptions::finishCountingSetUp()
{
    m_slider = findChild<QSlider*>(QStringLiteral("numRange"));
    if (m_slider)
        m_slider->setRange(0, 9);
    finishSetUp();
}

void MCountingOptions::rescaleSizeSlider()
{
    setValue(optSize, ::rescaleSizeSlider(m_slider, value(optComplexity), value(optSize)));
}

void MCountingOptions::fitSizeSlider()
{
    ::fitSizeSlider(m_slider, value(optComplexity));
}

void MCountingOptions::fitControlsToValues()
{
    fitSizeSlider();
}

MCountingGenerator::MCountingGenerator(const MOptionTable& table) : MClassicPoolGenerator(table) {}

void MCountingGenerator::optionsToDialog()
{
    MClassicPoolGenerator::optionsToDialog();
    if (auto* dialog = dynamic_cast<MCountingOptions*>(classicDialog()))
        dialog->fitSizeSlider();
}

void MCountingGenerator::startParts(int sizeBound)
{
    bound = sizeBound;
    for (qint32& s : signature)
        s = 0;
    clearCandidateChoices();
    body.clear();
    answer.clear();
    answerValue = 0;
}

MQuestion* MCountingGenerator::assemble(int kindCode, bool listing, const MWrongCountRule& rule)
{
    auto question = startQuestion(kindCode, signature, "");
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    MWrongCountRule bounded = rule;
    bounded.factorBound = bound;
    if (!completeCountingChoices(*question, *this, listing, answerValue, bounded, maxRedraws))
        return nullptr;
    m_nSpaceTrailing = countingSpacing(option(0), listing);
    question->setWorkSpaceHeight(m_nSpaceTrailing);
    finishQuestion(*question, false);
    return question.release();
}
