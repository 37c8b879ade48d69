#include "Topics/SequencesAndSeries/MSequenceTopic.h"

#include <QComboBox>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Topics/SequencesAndSeries/MArithmeticSequence.h"
#include "Topics/SequencesAndSeries/MSeriesSupport.h"
#include "Topics/Trigonometry/MTrigChoices.h"

namespace {

const int kGivenOption = 1;

// The check boxes of the parts in field order.
const char* const kPartControls[sequencePartCount] = {"IDC_STATE",    "IDC_COMMONDIFF", "IDC_FIRSTFIVE",
                                                      "IDC_NEXT",     "IDC_52ND",       "IDC_RANDOM",
                                                      "IDC_EXPLICIT", "IDC_RECURSIVE"};

// The parts in the order their phrases are listed.
const int kPhraseOrder[7] = {partCommon,   partFirstFive, partFarTerm,  partRandomTerm,
                             partExplicit, partRecursive, partNextThree};

// The part checked when none is: the first of these that is allowed.
const int kFallbackParts[3] = {partState, partCommon, partFirstFive};

int fallbackPart(int given)
{
    for (int p : kFallbackParts) {
        if (sequencePartAllowed(p, given))
            return p;
    }
    return partFirstFive;
}

} // namespace

bool sequencePartAllowed(int part, int given)
{
    switch (part) {
    case partNextThree:
        return given == 0 || given == 4 || given == 5 || given == 6;
    case partFirstFive:
        return given != 0;
    case partExplicit:
        return given != 1;
    case partRecursive:
        return given != 2;
    case partState:
        return given == 0;
    case partCommon:
        return given < 4 || given > 6;
    default:
        return true;
    }
}

bool applySequencePartRules(std::vector<qint32>& values, int givenOption, int firstPart)
{
    if (static_cast<int>(values.size()) < firstPart + sequencePartCount)
        return false;
    const int given = values[static_cast<size_t>(givenOption)];
    bool changed = false;
    bool any = false;
    for (int p = 0; p < sequencePartCount; ++p) {
        qint32& v = values[static_cast<size_t>(firstPart + p)];
        if (v != 0 && !sequencePartAllowed(p, given)) {
            v = 0;
            changed = true;
        }
        any = any || v != 0;
    }
    if (!any) {
        values[static_cast<size_t>(firstPart + fallbackPart(given))] = 1;
        changed = true;
    }
    return changed;
}

std::vector<qint32> optionsInRange(const MClassicFrame& frame)
{
    std::vector<qint32> values = frame.currentOptions();
    const MOptionTable& table = frame.optionTable();
    values.resize(static_cast<size_t>(table.count), 0);
    for (int i = 0; i < table.count; ++i) {
        qint32& v = values[static_cast<size_t>(i)];
        if (v < table.fields[i].minimum || v > table.fields[i].maximum)
            v = table.fields[i].defaultValue;
    }
    return values;
}

MSequenceTopicOptions::MSequenceTopicOptions(const MOptionTable& table, int firstPart, QWidget* parent)
    : MClassicOptions(table, parent), m_firstPart(firstPart)
{
}

void MSequenceTopicOptions::finishSequenceSetUp(const char* const givenItems[7])
{
    if (auto* box = findChild<QComboBox*>(QStringLiteral("IDC_GIVEN"))) {
        for (int i = 0; i < 7; ++i)
            box->insertItem(box->count(), QString::fromLatin1(givenItems[i]));
    }
    finishSetUp();
}

MAfterRules MSequenceTopicOptions::applyDialogRules()
{
    const int given = value(kGivenOption);
    bool any = false;
    for (int p = 0; p < sequencePartCount; ++p) {
        allowCheckBox(kPartControls[p], m_firstPart + p, sequencePartAllowed(p, given));
        any = any || value(m_firstPart + p) != 0;
    }
    if (!any) {
        setValue(m_firstPart + fallbackPart(given), 1);
        updateData(false);
    }
    return MAfterRules::readControlsAgain;
}

MSequenceTopicGenerator::MSequenceTopicGenerator(const MOptionTable& table, const MSequenceTopicTexts& texts,
                                                 int firstPart, int kindCode)
    : MClassicGenerator(table), m_texts(texts), m_firstPart(firstPart), m_kindCode(kindCode)
{
}

bool MSequenceTopicGenerator::repairOptions(std::vector<qint32>& values) const
{
    return applySequencePartRules(values, kGivenOption, m_firstPart);
}

qint32 MSequenceTopicGenerator::current(int option) const
{
    return option >= 0 && option < static_cast<int>(m_current.size()) ? m_current[static_cast<size_t>(option)]
                                                                      : 0;
}

qint32 MSequenceTopicGenerator::part(int which) const
{
    return current(m_firstPart + which);
}

int MSequenceTopicGenerator::given() const
{
    return current(kGivenOption);
}

void MSequenceTopicGenerator::countParts()
{
    partCount = 0;
    for (int p = 0; p < sequencePartCount; ++p)
        partCount += part(p) != 0 ? 1 : 0;
    notOfKind = part(partState) != 0 && chance(partCount == 1 ? 50 : 15);
}

int MSequenceTopicGenerator::nextThreeStart() const
{
    return givenIndex == 0 ? 5 : givenIndex + 1;
}

MMathList MSequenceTopicGenerator::givenList() const
{
    MVerticalList lines;
    const int form = given();
    if (form == 0) {
        lines.addLine(notOfKind ? makeTermList(terms, 4, true) : firstFourTerms());
    } else if (form == 1) {
        lines.addLine(explicitLine());
    } else if (form == 2) {
        lines.addLine(recursiveLine());
    } else {
        MMathList line = makeTermEquation(givenIndex, sequenceTerm(givenIndex), 'a');
        if (form == 3) {
            line.append(MMathObject("  and  "));
            line.appendCopies(makeTermEquation(secondIndex, sequenceTerm(secondIndex), 'a'));
        } else {
            line.append(MMathObject(",  "));
            line.append(MMathObject(MEquation(letterExpression(m_texts.commonLetter), commonValue())));
        }
        lines.addLine(std::move(line));
    }
    if (part(partRandomTerm) != 0) {
        MMathList find(MMathObject("Find "));
        find.append(MMathObject(makeIndexedVariable(askedIndex, 'a')));
        lines.addLine(std::move(find));
    }
    return makeLinesItem(std::move(lines));
}

MMathList MSequenceTopicGenerator::answer() const
{
    if (notOfKind)
        return MMathList(MMathObject(partCount <= 1 ? "No" : m_texts.notOfKind));
    if (stateAlone())
        return MMathList(MMathObject("Yes"));
    return answerLines();
}

MMathList MSequenceTopicGenerator::answerLines() const
{
    int asked = 0;
    for (int p = partCommon; p < sequencePartCount; ++p)
        asked += part(p) != 0 ? 1 : 0;
    const bool labelled = asked >= 2;
    MVerticalList lines;
    for (int p = partCommon; p < sequencePartCount; ++p) {
        if (part(p) == 0)
            continue;
        MMathList line;
        if (labelled && m_texts.labels[p])
            line.append(MMathObject(m_texts.labels[p]));
        MMathList content;
        if (p == partCommon) {
            content =
                MMathList(MMathObject(MEquation(letterExpression(m_texts.commonLetter), commonValue())));
        } else if (p == partFirstFive || p == partNextThree) {
            const int start = p == partFirstFive ? 1 : nextThreeStart();
            const int count = p == partFirstFive ? 5 : 3;
            std::vector<MExpression> shown;
            for (int k = start; k < start + count; ++k)
                shown.push_back(sequenceTerm(k));
            content = makeTermList(shown.data(), count, false);
        } else if (p == partFarTerm || p == partRandomTerm) {
            const int k = p == partFarTerm ? farIndex() : askedIndex;
            content = makeTermEquation(k, sequenceTerm(k), 'a');
        } else {
            content = p == partExplicit ? explicitLine() : recursiveLine();
        }
        line.appendCopies(content);
        lines.addLine(std::move(line));
    }
    return makeLinesItem(std::move(lines));
}

void MSequenceTopicGenerator::writeTexts(MExpQuestion& question)
{
    const int form = given();
    CString list;
    for (int p : kPhraseOrder) {
        if (part(p) == 0)
            continue;
        if (!list.isEmpty())
            list += ", ";
        list += m_texts.phrases[p];
    }
    insertConjunction(list, "and");

    CString text = m_texts.prefixes[form];
    const CString kind = m_texts.kindWord;
    if (part(partState) != 0) {
        text +=
            (text.isEmpty() ? "Determine if the sequence is " : "determine if the sequence is ") + kind + ".";
        if (partCount > 1)
            text += "  If it is, find ";
    } else {
        text += text.isEmpty() ? "Find " : "find ";
    }
    directions = text + list + ".";
    const CString prompt = "Find " + list + ":";

    const CString head = m_texts.descriptionHead;
    const CString title = m_texts.givenTitles[form];
    description = head + "Given " + title + "; Find " + list;
    if (description.getLength() > 55)
        description = head + "Find " + list;
    if (description.getLength() > 55)
        description = head + "Given " + title;
    if (description.getLength() > 55)
        description = m_texts.shortDescription;

    if (stateAlone()) {
        directions = m_texts.stateDirections;
        description = m_texts.stateDescription;
        question.setPrompt(m_texts.statePrompt);
    } else {
        question.setPrompt(prompt.constData());
    }
}

bool MSequenceTopicGenerator::offerWrongChoices(MExpQuestion& question)
{
    int stage = 0;
    const bool offerNotOfKind = !notOfKind && part(partState) != 0 && chance(10);
    return fillDistinctChoices(question, *this, maxRedraws, [this, &stage, offerNotOfKind]() {
        if (stage == 0) {
            stage = 1;
            if (offerNotOfKind)
                return MMathList(MMathObject(m_texts.notOfKind));
        }
        if (stage == 1) {
            stage = 2;
            if (notOfKind) {
                notOfKind = false;
                adoptDrawnTerms();
                return answer();
            }
        }
        // A miss whose far term leaves the number range is taken back, so
        // the next one starts from a record that fits.
        keepSequence();
        perturbSequence();
        MMathList miss = answer();
        if (miss.hasInvalidExpression()) {
            restoreSequence();
            return MMathList();
        }
        return miss;
    });
}

MQuestion* MSequenceTopicGenerator::generateQuestion()
{
    m_current = optionsInRange(*this);
    applySequencePartRules(m_current, kGivenOption, m_firstPart);

    notOfKind = false;
    givenIndex = secondIndex = askedIndex = 0;
    countParts();
    if (!buildQuestionParts())
        return nullptr;
    const MMathList body = givenList();
    const MMathList key = answer();
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (notOfKind) {
        auto pairHash = [this](int i) {
            return static_cast<qint32>(static_cast<quint32>(terms[i].hash()) * 10000u +
                                       static_cast<quint32>(terms[i + 1].hash()));
        };
        signature[0] = pairHash(0);
        signature[1] = pairHash(2);
    } else {
        signature[0] = partCount;
        signature[1] = sequenceHash();
    }
    auto question = startQuestion(m_kindCode, signature, "");
    writeTexts(*question);
    question->setQuestion(body);
    question->setChoiceList(0, key, true);
    if (stateAlone()) {
        offerTextChoices(*question, {"Yes", "No"});
        question->setNumChoices(2);
        question->setNumChoicesShown(2);
    } else if (!offerWrongChoices(*question)) {
        return nullptr;
    }
    const int spaces = partCount + (part(partRecursive) != 0 ? 1 : 0);
    m_nSpaceTrailing = current(0) == 1 ? 400 : 500 * spaces;
    finishQuestion(*question, true);
    return question.release();
}
