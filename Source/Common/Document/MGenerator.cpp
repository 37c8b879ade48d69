#include "Common/Document/MGenerator.h"

#include <iterator>

#include <QBuffer>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Document/MNamedEntries.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MReadProgress.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/Document/MTitleCase.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"

namespace {

constexpr qint32 kSchema = 3;
// The entries of the base part's list, in the order they are written.
const MNamedEntry kBaseEntries[] = {
    {MSerializableData::typeInt, "startNum"},
    {MSerializableData::typeString, "directions"},
    {MSerializableData::typeInt, "m_nSpaceTrailing"},
    {MSerializableData::typeString, "p_strCustomDirections"},
    {MSerializableData::typeInt, "p_bUseCustomDirections"},
    {MSerializableData::typeString, "description"},
    {MSerializableData::typeObject, "questionList"},
};
// Redraws of a question whose choices coincide, after the first draw.
constexpr int kEqualChoiceRedraws = 5;
// Redraws of a question that holds an invalid expression, after the first draw.
constexpr int kInvalidRedraws = 5;
// Attempts of a single regeneration.
constexpr int kRegenerateAttempts = 5;

MQuestion* asQuestion(CObject* object)
{
    return static_cast<MQuestion*>(object);
}

// Where a question holds an invalid expression, for the log.
CString invalidPartOf(const MQuestion& question)
{
    const auto* q = dynamic_cast<const MExpQuestion*>(&question);
    if (!q)
        return CString();
    const int invalid = MExpression::kindInvalid;
    const CString of = " of " + q->body.plainText();
    if (q->body.containsNodeKind(invalid))
        return "the body" + of;
    if (q->specialAnswer.containsNodeKind(invalid))
        return "the answer " + q->specialAnswer.plainText() + of;
    for (int i = 0; i < 5; ++i) {
        if (q->choiceList(i).containsNodeKind(invalid))
            return CString(i == q->correctChoice() ? "the key " : "a wrong choice ") +
                   q->choiceList(i).plainText() + of;
    }
    return "a figure or graph" + of;
}

} // namespace

MGenerator::MGenerator() = default;

MGenerator::~MGenerator()
{
    deleteAllQuestions();
    optionsDialog = nullptr;
}

bool MGenerator::createOptionsDialog()
{
    if (optionsDialog)
        return true;
    std::unique_ptr<CObject> object(getRuntimeClass()->createObject());
    auto* built = dynamic_cast<MGenerator*>(object.get());
    return built && takeOptionsDialog(*built) && optionsDialog;
}

bool MGenerator::takeOptionsDialog(MGenerator&)
{
    return false;
}

void MGenerator::releaseOptionsDialog() {}

void MGenerator::deleteAllQuestions()
{
    for (ListPosition p = questionList.getHeadPosition(); p;)
        delete questionList.getNext(p);
    questionList.removeAll();
}

// Base part of a question set.
// Schema 3 (current): int32 3, then one named-value list in this order:
//   "startNum" INT, "directions" STRING, "m_nSpaceTrailing" INT,
//   "p_strCustomDirections" STRING, "p_bUseCustomDirections" INT,
//   "description" STRING, "questionList" OBJECT (the CObList with its class tag);
//   any other entry is noted in the load as unknown (MNamedEntries.h).
// Schemas 1 and 2 (read only): int32 startNum, CString directions, int32
//   m_nSpaceTrailing, CString p_strCustomDirections, int32 p_bUseCustomDirections,
//   CString description (schema 2 only), then the CObList's own record.
// answersRevealed is not stored; it is taken from the first question.
void MGenerator::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSchema;
        MSerializeHelper values;
        values.addInt("startNum", startNum);
        values.addString("directions", directions);
        values.addInt("m_nSpaceTrailing", m_nSpaceTrailing);
        values.addString("p_strCustomDirections", p_strCustomDirections);
        values.addInt("p_bUseCustomDirections", p_bUseCustomDirections);
        values.addString("description", description);
        values.addObject("questionList", &questionList, false, false);
        values.store(ar);
        return;
    }
    // Where a worksheet being read may let its waiting window's events run.
    MReadProgress::reached(ar);
    qint32 schema = 0;
    ar >> schema;
    if (schema > kSchema)
        throwFutureVersion();
    if (schema == kSchema)
        loadNamedValues(ar);
    else
        loadPlainFields(ar, schema);
    const MQuestion* first = questionAt(0);
    answersRevealed = first && first->answerRevealed ? 1 : 0;
}

// Every set is stored with its question list, so a list that is missing, of
// another class, or holding anything but distinct questions is damage: the
// file is refused rather than loaded with some of its questions left out.
void MGenerator::loadNamedValues(CArchive& ar)
{
    MSerializeHelper values;
    if (!values.load(ar))
        MArchiveInvalidSchema().raise();
    noteUnknownEntries(ar, values, "a question set", kBaseEntries, std::size(kBaseEntries));
    values.findInt("startNum", startNum);
    values.findString("directions", directions);
    values.findInt("m_nSpaceTrailing", m_nSpaceTrailing);
    values.findString("p_strCustomDirections", p_strCustomDirections);
    values.findInt("p_bUseCustomDirections", p_bUseCustomDirections);
    values.findString("description", description);
    std::unique_ptr<CObject> fetched(values.findObject("questionList", true));
    auto* list = dynamic_cast<CObList*>(fetched.get());
    if (!list)
        MArchiveUnexpectedTagType().raise();
    if (!takeLoadedQuestions(*list))
        MArchiveUnexpectedTagType().raise();
}

// Moves the questions of a list just read into the set; false when the list
// held anything else or a reference to an object met earlier in the stream.
// What the list's load made is freed; references belong to others and are
// left alone.
bool MGenerator::takeLoadedQuestions(CObList& list)
{
    QSet<const CObject*> seen;
    bool sound = true;
    for (ListPosition p = list.getHeadPosition(); p;) {
        CObject* object = list.getNext(p);
        // A second mention is a reference to the first: it is left alone.
        const bool repeated = seen.contains(object);
        seen.insert(object);
        const bool owned = list.createdOnLoad(object) && !repeated;
        if (owned && dynamic_cast<MQuestion*>(object)) {
            questionList.addTail(object);
            continue;
        }
        sound = false;
        if (owned)
            delete object;
    }
    list.removeAll();
    return sound;
}

void MGenerator::loadPlainFields(CArchive& ar, qint32 schema)
{
    ar >> startNum >> directions >> m_nSpaceTrailing >> p_strCustomDirections >> p_bUseCustomDirections;
    if (schema == 2)
        ar >> description;
    // A list that fails halfway frees what it read itself.
    CObList loaded;
    loaded.serialize(ar);
    if (!takeLoadedQuestions(loaded))
        MArchiveUnexpectedTagType().raise();
}

void MGenerator::setQuestionType(int type)
{
    if (type != multipleChoiceType && type != freeResponseType)
        return;
    for (ListPosition p = questionList.getHeadPosition(); p;)
        asQuestion(questionList.getNext(p))->applyQuestionType(type);
}

int MGenerator::commonQuestionType() const
{
    if (questionList.isEmpty())
        return noTypeType;
    const int first = questionAt(0)->questionType;
    if (first != multipleChoiceType && first != freeResponseType)
        return mixedType;
    return allQuestionsOfType(first) ? first : mixedType;
}

void MGenerator::invalidateLayout()
{
    for (ListPosition p = questionList.getHeadPosition(); p;)
        asQuestion(questionList.getNext(p))->invalidateLayout();
}

CString MGenerator::topicName() const
{
    return description;
}

CString MGenerator::sourceProductName() const
{
    return CString();
}

CString MGenerator::className() const
{
    return getRuntimeClass()->className();
}

bool MGenerator::isConstructionOrInduction() const
{
    const CRuntimeClass* record = getRuntimeClass();
    return record->baseClassName() == "MConstructionGenerator" ||
           record->className() == "MInductionGenerator";
}

bool MGenerator::isExemptFromEqualChoices() const
{
    return getRuntimeClass()->className() == "MCustomQuestionGenerator" || isConstructionOrInduction();
}

// A question holding an invalid expression anywhere (body, answers, choices,
// figures, graphs) never leaves the generator: it is logged and drawn again,
// and when every draw of the bound is refused there is no question.
MQuestion* MGenerator::makeQuestionAttempt()
{
    for (int redraws = 0;; ++redraws) {
        MQuestion* question = generateQuestion();
        description = toTitleCase(description);
        if (!question || !question->containsNodeKind(MExpression::kindInvalid))
            return question;
        qWarning("%s: refused a question with an invalid expression (draw %i) in %s",
                 getRuntimeClass()->className().constData(), redraws + 1,
                 invalidPartOf(*question).constData());
        delete question;
        if (redraws >= kInvalidRedraws || stopRequested())
            return nullptr;
    }
}

MQuestion* MGenerator::makeQuestion()
{
    const MNotationScope shown(preferenceNotation());
    const bool exempt = isExemptFromEqualChoices();
    MQuestion* question = makeQuestionAttempt();
    for (int redraws = 0; question && redraws < kEqualChoiceRedraws &&
                          question->hasEqualChoiceValues(exempt) && !stopRequested();
         ++redraws) {
        delete question;
        question = makeQuestionAttempt();
    }
    if (!question || getRuntimeClass()->className() == "MCustomQuestionGenerator")
        return question;
    const int mode = preferenceNoneOfThese();
    if (mode == 2 || (mode == 1 && chance(50)))
        question->pickNoneOfTheseChoice();
    return question;
}

bool MGenerator::hasQuestionWithSignature(const MQuestion& question) const
{
    for (ListPosition p = questionList.getHeadPosition(); p;) {
        if (asQuestion(questionList.getNext(p))->sameSignature(question))
            return true;
    }
    return false;
}

int MGenerator::addQuestionIfUnique(MQuestion* question)
{
    if (!question || question->hasEqualChoiceValues(isExemptFromEqualChoices()) ||
        hasQuestionWithSignature(*question))
        return 0;
    if (question->numbered)
        question->setNumber(startNum + numberedQuestionCount());
    questionList.addTail(question);
    return 1;
}

MQuestion* MGenerator::regenerateQuestion(MQuestion* old)
{
    ListPosition position = questionList.find(old);
    if (!position)
        return old;
    optionsToDialog();
    MQuestion* fresh = nullptr;
    for (int attempt = 0; attempt < kRegenerateAttempts && !fresh; ++attempt) {
        fresh = makeQuestion();
        if (fresh && hasQuestionWithSignature(*fresh)) {
            delete fresh;
            fresh = nullptr;
        }
    }
    if (!fresh)
        return old;
    fresh->setNumber(old->number);
    fresh->answerRevealed = old->answerRevealed;
    fresh->setQuestionType(old->questionType);
    fresh->setWorkSpaceHeight(old->workSpaceHeight);
    fresh->hitArea = old->hitArea;
    char letters[5];
    old->choiceLetters(letters);
    fresh->setChoiceLetters(letters);
    questionList.setAt(position, fresh);
    delete old;
    return fresh;
}

int MGenerator::replaceQuestion(MQuestion* old, MQuestion* replacement)
{
    ListPosition position = questionList.find(old);
    if (!replacement || !position || replacement->hasEqualChoiceValues(isExemptFromEqualChoices()))
        return 0;
    questionList.setAt(position, replacement);
    delete old;
    return 1;
}

int MGenerator::deleteQuestion(MQuestion* question)
{
    ListPosition position = questionList.find(question);
    if (!position)
        return 0;
    questionList.removeAt(position);
    delete question;
    renumberQuestions();
    return 1;
}

int MGenerator::removeLastQuestion()
{
    if (questionList.isEmpty())
        return 0;
    delete questionList.removeTail();
    return 1;
}

void MGenerator::renumberQuestions()
{
    CString letters = preferenceLetters();
    if (letters.getLength() < 5)
        letters = "ABCDE";
    const CString firstHalf = letters.left(5);
    const CString secondHalf = letters.right(5);
    int k = 0;
    for (ListPosition p = questionList.getHeadPosition(); p;) {
        MQuestion* question = asQuestion(questionList.getNext(p));
        if (!question->numbered)
            continue;
        const int number = startNum + k;
        question->setNumber(number);
        question->setChoiceLetters((number % 2 != 0 ? firstHalf : secondHalf).constData());
        ++k;
    }
}

int MGenerator::setStartNumber(int number)
{
    if (number < 1)
        return 0;
    startNum = number;
    renumberQuestions();
    return 1;
}

bool MGenerator::shuffleQuestions()
{
    int n = questionList.getCount();
    if (n < 2)
        return false;
    int next = startNum;
    bool changed = false;
    while (n > 0) {
        const int b = randomDraw() % n;
        changed = changed || b != 0;
        ListPosition position = questionList.findIndex(b);
        MQuestion* question = asQuestion(questionList.removeAt(position));
        question->setNumber(next);
        questionList.addTail(question);
        n -= 1;
        next += 1;
    }
    if (changed)
        renumberQuestions();
    return changed;
}

int MGenerator::swapQuestions(MQuestion* a, MQuestion* b)
{
    ListPosition pa = questionList.find(a);
    ListPosition pb = questionList.find(b);
    if (!pa || !pb)
        return 0;
    questionList.setAt(pa, b);
    questionList.setAt(pb, a);
    return 1;
}

int MGenerator::moveQuestion(MQuestion* dragged, MQuestion* target)
{
    if (!questionList.find(dragged) || !questionList.find(target))
        return 0;
    const bool forward = dragged->number < target->number;
    while (dragged != target) {
        ListPosition position = questionList.find(dragged);
        ListPosition neighbour = position;
        if (forward)
            questionList.getNext(neighbour);
        else
            questionList.getPrev(neighbour);
        if (!neighbour)
            break;
        MQuestion* other = asQuestion(questionList.getAt(neighbour));
        swapQuestions(dragged, other);
        if (other == target)
            break;
    }
    return 1;
}

void MGenerator::setSpacing(int height)
{
    m_nSpaceTrailing = height;
    for (ListPosition p = questionList.getHeadPosition(); p;)
        asQuestion(questionList.getNext(p))->setWorkSpaceHeight(height);
}

void MGenerator::adjustSpacing(int delta)
{
    m_nSpaceTrailing = qMax(0, m_nSpaceTrailing + delta);
    for (ListPosition p = questionList.getHeadPosition(); p;)
        asQuestion(questionList.getNext(p))->adjustWorkSpaceHeight(delta);
}

void MGenerator::setAnswersRevealed(bool revealed)
{
    answersRevealed = revealed ? 1 : 0;
    for (ListPosition p = questionList.getHeadPosition(); p;)
        asQuestion(questionList.getNext(p))->answerRevealed = answersRevealed;
}

void MGenerator::restoreQuestionLayout(const CObList* oldQuestions)
{
    ListPosition oldPosition = oldQuestions ? oldQuestions->getHeadPosition() : nullptr;
    for (ListPosition p = questionList.getHeadPosition(); p;) {
        MQuestion* question = asQuestion(questionList.getNext(p));
        question->answerRevealed = answersRevealed;
        if (oldPosition) {
            const MQuestion* old = asQuestion(oldQuestions->getNext(oldPosition));
            question->setWorkSpaceHeight(old->workSpaceHeight);
            question->setQuestionType(old->questionType);
        } else {
            question->setWorkSpaceHeight(m_nSpaceTrailing);
        }
    }
}

void MGenerator::takeQuestions(CObList& list)
{
    list.addTail(questionList);
    questionList.removeAll();
}

void MGenerator::setDirections(const CString& text)
{
    if (text == directions) {
        p_bUseCustomDirections = 0;
        p_strCustomDirections = CString();
    } else {
        p_strCustomDirections = text;
        p_bUseCustomDirections = 1;
    }
    directionsArea.reset();
}

void MGenerator::scrambleAllChoices()
{
    for (ListPosition p = questionList.getHeadPosition(); p;)
        asQuestion(questionList.getNext(p))->scrambleChoices(false);
}

void MGenerator::setNumChoicesShownAll(int count)
{
    for (ListPosition p = questionList.getHeadPosition(); p;)
        asQuestion(questionList.getNext(p))->setNumChoicesShown(count);
}

CString MGenerator::currentDirections() const
{
    return p_bUseCustomDirections ? p_strCustomDirections : directions;
}

MQuestion* MGenerator::questionAt(int index) const
{
    ListPosition position = questionList.findIndex(index);
    return position ? asQuestion(questionList.getAt(position)) : nullptr;
}

MQuestion* MGenerator::questionByNumber(int number) const
{
    for (ListPosition p = questionList.getHeadPosition(); p;) {
        MQuestion* question = asQuestion(questionList.getNext(p));
        if (question->number == number)
            return question;
    }
    return nullptr;
}

bool MGenerator::containsQuestion(const MQuestion* question) const
{
    return questionList.find(question) != nullptr;
}

int MGenerator::numberedQuestionCount() const
{
    int count = 0;
    for (ListPosition p = questionList.getHeadPosition(); p;)
        count += asQuestion(questionList.getNext(p))->numbered ? 1 : 0;
    return count;
}

bool MGenerator::allQuestionsOfType(int type) const
{
    for (ListPosition p = questionList.getHeadPosition(); p;) {
        if (asQuestion(questionList.getNext(p))->questionType != type)
            return false;
    }
    return true;
}

bool MGenerator::allQuestionsWithoutChoices() const
{
    if (questionList.isEmpty())
        return false;
    for (ListPosition p = questionList.getHeadPosition(); p;) {
        if (!asQuestion(questionList.getNext(p))->choicesAreBlank())
            return false;
    }
    return true;
}

bool MGenerator::anyQuestionWithoutChoices() const
{
    for (ListPosition p = questionList.getHeadPosition(); p;) {
        if (asQuestion(questionList.getNext(p))->choicesAreBlank())
            return true;
    }
    return false;
}

bool MGenerator::anyQuestionFreeResponseWithChoices() const
{
    for (ListPosition p = questionList.getHeadPosition(); p;) {
        if (asQuestion(questionList.getNext(p))->isFreeResponseWithChoices())
            return true;
    }
    return false;
}

bool MGenerator::anyQuestionContainsNodeKind(int kind) const
{
    for (ListPosition p = questionList.getHeadPosition(); p;) {
        if (asQuestion(questionList.getNext(p))->containsNodeKind(kind))
            return true;
    }
    return false;
}

bool MGenerator::hitTestDirections(int page, const CSize& point) const
{
    return directionsArea.contains(page, point);
}

MQuestion* MGenerator::hitTestQuestions(int page, const CSize& point) const
{
    for (ListPosition p = questionList.getHeadPosition(); p;) {
        MQuestion* question = asQuestion(questionList.getNext(p));
        if (question->hitArea.contains(page, point))
            return question;
    }
    return nullptr;
}

int MGenerator::figureWidth()
{
    return appContext().document.figureWidth();
}

int MGenerator::halfFigureWidth()
{
    return appContext().document.halfFigureWidth();
}
