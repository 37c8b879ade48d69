#include "Common/Document/MExpQuestion.h"

#include <typeinfo>
#include <vector>

#include <QDialog>
#include <QGridLayout>
#include <QLabel>

#include "Common/Context/MAppContext.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGraph.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MPointValues.h"

PLETHIC_CLASS_RECORD("MExpQuestion", "CObject", MExpQuestion)

namespace {

MMathList zeroList()
{
    return MMathList(MMathObject(MExpression(0)));
}

template <class T> T* copyOrNull(const T* object)
{
    return object ? new T(*object) : nullptr;
}

template <class T> void storeOptional(CArchive& ar, T* object)
{
    if (!object) {
        ar << qint32(0);
        return;
    }
    ar << qint32(1);
    object->serialize(ar);
}

// Reads the flag word of an optional object; for 1 the object reads itself into
// a fresh default instance. Any other flag value means the bytes are not a
// question's.
template <class T> T* loadOptional(CArchive& ar, T* (*create)())
{
    ar.checkAvailable(4);
    qint32 flag = 0;
    ar >> flag;
    if (flag == 0)
        return nullptr;
    if (flag != 1)
        MArchiveInvalidSchema().raise();
    std::unique_ptr<T> object(create());
    object->serialize(ar);
    return object.release();
}

MGraph* newGraph()
{
    return new MGraph;
}

MLineGraph* newLineGraph()
{
    return new MLineGraph;
}

MShape* newShape()
{
    return new MShape(CString());
}

} // namespace

MExpQuestion::MExpQuestion() : body(zeroList())
{
    for (MMathList& c : choices)
        c = zeroList();
}

MExpQuestion::MExpQuestion(const MExpQuestion& other) : MQuestion(other)
{
    copyContentFrom(other);
}

MExpQuestion::~MExpQuestion()
{
    deleteOwned();
}

void MExpQuestion::deleteOwned()
{
    delete graph;
    delete numberLine;
    delete answerGraph;
    delete workShape;
    delete answerShape;
    delete multipleChoiceShape;
    graph = nullptr;
    numberLine = nullptr;
    answerGraph = nullptr;
    workShape = nullptr;
    answerShape = nullptr;
    multipleChoiceShape = nullptr;
    forgetPartSizes();
}

void MExpQuestion::copyContentFrom(const MExpQuestion& other)
{
    graph = copyOrNull(other.graph);
    numberLine = copyOrNull(other.numberLine);
    answerGraph = copyOrNull(other.answerGraph);
    workShape = copyOrNull(other.workShape);
    alwaysShowWorkShape = other.alwaysShowWorkShape;
    answerShape = copyOrNull(other.answerShape);
    multipleChoiceShape = copyOrNull(other.multipleChoiceShape);
    specialAnswer = other.specialAnswer;
    stillShowAnswerWithWorkShape = other.stillShowAnswerWithWorkShape;
    body = other.body;
    for (int i = 0; i < 5; ++i)
        choices[i] = other.choices[i];
    correctIndex = other.correctIndex;
    directions = other.directions;
    // The same content measures the same; only the answer's size names a list
    // of the other question.
    m_parts = other.m_parts;
    m_parts.answerList = nullptr;
}

void MExpQuestion::assignFrom(const MExpQuestion& other)
{
    if (&other == this)
        return;
    deleteOwned();
    resetContent();
    assign(other);
    copyContentFrom(other);
}

void MExpQuestion::resetContent()
{
    resetFields();
    forgetPartSizes();
    body = zeroList();
    for (MMathList& c : choices)
        c = zeroList();
    graph = nullptr;
    numberLine = nullptr;
    answerGraph = nullptr;
    workShape = nullptr;
    alwaysShowWorkShape = 0;
    answerShape = nullptr;
    multipleChoiceShape = nullptr;
    specialAnswer.clear();
    stillShowAnswerWithWorkShape = 0;
    correctIndex = 0;
    choicesHidden = false;
    directions = CString();
}

// Stored form: the MQuestion part, then schema 4:
//   int32 schema, math list body, five math lists choices, int32 correctIndex,
//   graph, number line and answer graph each as int32 1 and the object or int32 0,
//   work shape as int32 1, the shape and int32 alwaysShowWorkShape, or int32 0
//   (schema 2), answer shape as int32 1 and the shape or int32 0 (schema 2),
//   multiple-choice shape the same (schema 3), math list specialAnswer (schema 3),
//   int32 stillShowAnswerWithWorkShape (schema 4).
void MExpQuestion::serialize(CArchive& ar)
{
    MQuestion::serialize(ar);
    if (ar.isLoading()) {
        const qint32 schema = ar.readSchema(currentSchema);
        deleteOwned();
        readContent(ar, schema);
        layoutValid = 0;
        return;
    }
    ar << currentSchema;
    body.serialize(ar);
    for (MMathList& c : choices)
        c.serialize(ar);
    ar << correctIndex;
    storeOptional(ar, graph);
    storeOptional(ar, numberLine);
    storeOptional(ar, answerGraph);
    storeOptional(ar, workShape);
    if (workShape)
        ar << alwaysShowWorkShape;
    storeOptional(ar, answerShape);
    storeOptional(ar, multipleChoiceShape);
    specialAnswer.serialize(ar);
    ar << stillShowAnswerWithWorkShape;
}

void MExpQuestion::readContent(CArchive& ar, qint32 schema)
{
    body.serialize(ar);
    for (MMathList& c : choices)
        c.serialize(ar);
    ar.checkAvailable(4);
    ar >> correctIndex;
    if (correctIndex < 0 || correctIndex > 4)
        MArchiveInvalidSchema().raise();
    graph = loadOptional<MGraph>(ar, newGraph);
    numberLine = loadOptional<MLineGraph>(ar, newLineGraph);
    answerGraph = loadOptional<MGraph>(ar, newGraph);
    if (schema >= 2) {
        workShape = loadOptional<MShape>(ar, newShape);
        if (workShape) {
            ar.checkAvailable(4);
            ar >> alwaysShowWorkShape;
        }
        answerShape = loadOptional<MShape>(ar, newShape);
    }
    if (schema >= 3) {
        multipleChoiceShape = loadOptional<MShape>(ar, newShape);
        specialAnswer.serialize(ar);
    }
    if (schema >= 4) {
        ar.checkAvailable(4);
        ar >> stillShowAnswerWithWorkShape;
    }
}

void MExpQuestion::setQuestion(const MMathList& list)
{
    body = list;
    layoutValid = 0;
    forgetPartSizes();
    recordPreferences();
}

MMathList MExpQuestion::questionBody() const
{
    return body;
}

CString MExpQuestion::questionText() const
{
    if (!body.isEditableAsText())
        return CString("This question can not be manually edited.");
    return body.plainText();
}

bool MExpQuestion::acceptChoice(int i, const MMathList& list, bool correct)
{
    choices[i] = list;
    if (correct)
        correctIndex = i;
    forgetPartSizes();
    if (i == 4)
        fitChoices();
    layoutValid = 0;
    return true;
}

bool MExpQuestion::replaceChoice(int i, const MMathList& list, bool correct)
{
    if (i < 0 || i > 4)
        return false;
    return acceptChoice(i, list, correct);
}

bool MExpQuestion::setChoiceList(int i, const MMathList& list, bool correct)
{
    if (i < 0 || i > 4)
        return false;
    for (int k = 0; k < i; ++k) {
        if (choices[k].equals(list))
            return false;
    }
    return acceptChoice(i, list, correct);
}

bool MExpQuestion::setChoice(int i, const MMathObject& item, bool correct)
{
    return setChoiceList(i, MMathList(item), correct);
}

bool MExpQuestion::setChoiceByHash(int i, const MMathList& list, bool correct)
{
    if (i < 0 || i > 4)
        return false;
    const int h = list.hash();
    for (int k = 0; k < i; ++k) {
        if (choices[k].hash() == h)
            return false;
    }
    return acceptChoice(i, list, correct);
}

bool MExpQuestion::setShapeChoice(int i, const MMathList& list, bool correct)
{
    if (i < 0 || i > 4)
        return false;
    const MShape* shape = list.singleShape();
    if (!shape)
        return false;
    const qint32 key = shape->geometryKey();
    for (int k = 0; k < i; ++k) {
        const MShape* earlier = choices[k].singleShape();
        if (!earlier || earlier->geometryKey() == key)
            return false;
    }
    return acceptChoice(i, list, correct);
}

bool MExpQuestion::choice(int i, MMathList& out) const
{
    if (i < 0 || i > 4)
        return false;
    out = choices[i];
    return true;
}

CString MExpQuestion::choiceText(int i) const
{
    if (i < 0 || i > 4)
        return CString("Internal error 75");
    if (!choices[i].isEditableAsText())
        return CString("This choice can not be manually edited.");
    if (i >= numChoices)
        return CString();
    return choices[i].plainText();
}

namespace {

// The question stores its figures inline as plain shapes and reads them back
// as such; a figure of a shape subclass (a coordinate plane, a triangle) is
// kept inside a plain shape so that what is stored can be opened again.
MShape* asPlainShape(MShape* shape)
{
    if (!shape || typeid(*shape) == typeid(MShape))
        return shape;
    return new MShape(shape, CString());
}

} // namespace

MShape* MExpQuestion::createWorkShape(const MGeometryElement& element)
{
    setWorkShape(new MShape(element.clone(), CString()));
    return workShape;
}

void MExpQuestion::setWorkShape(MShape* shape)
{
    if (shape != workShape) {
        delete workShape;
        workShape = asPlainShape(shape);
    }
    layoutValid = 0;
    forgetPartSizes();
}

MShape* MExpQuestion::createAnswerShape(const MGeometryElement& element)
{
    setAnswerShape(new MShape(element.clone(), CString()));
    return answerShape;
}

void MExpQuestion::setAnswerShape(MShape* shape)
{
    if (shape != answerShape) {
        delete answerShape;
        answerShape = asPlainShape(shape);
    }
    layoutValid = 0;
    forgetPartSizes();
}

void MExpQuestion::setMultipleChoiceShape(MShape* shape)
{
    if (shape != multipleChoiceShape) {
        delete multipleChoiceShape;
        multipleChoiceShape = asPlainShape(shape);
    }
    layoutValid = 0;
    forgetPartSizes();
}

void MExpQuestion::setGraph(MGraph* newGraph)
{
    if (newGraph != graph)
        delete graph;
    graph = newGraph;
    layoutValid = 0;
    forgetPartSizes();
}

void MExpQuestion::setNumberLine(MLineGraph* line)
{
    if (line != numberLine)
        delete numberLine;
    numberLine = line;
    layoutValid = 0;
    forgetPartSizes();
}

void MExpQuestion::setAnswerGraph(MGraph* newGraph)
{
    if (newGraph != answerGraph)
        delete answerGraph;
    answerGraph = newGraph;
    layoutValid = 0;
    forgetPartSizes();
}

int MExpQuestion::setNumChoicesShown(int n)
{
    const int shown = MQuestion::setNumChoicesShown(n);
    if (shown <= 0)
        return shown;
    // Keep the correct answer among the printed choices, at a random place.
    const int r = randomInt(0, shown - 1);
    if (r != correctIndex) {
        std::swap(choices[r], choices[correctIndex]);
        correctIndex = r;
        forgetPartSizes();
    }
    return shown;
}

bool MExpQuestion::choicesAreBlank() const
{
    if (numChoices < 3)
        return false;
    int nonZero = 0;
    for (int i = 0; i < numChoices && i < 5; ++i) {
        const MExpression* e = choices[i].singleExpression();
        if (!e || !isConstantValue(*e, 0))
            ++nonZero;
    }
    return nonZero <= 1;
}

bool MExpQuestion::choiceValuesCoincide() const
{
    std::vector<const MExpression*> shown;
    for (int i = 0; i < numChoices && i < 5; ++i)
        shown.push_back(choices[i].singleExpression());
    return anyTwoEqualInValue(shown);
}

bool MExpQuestion::hasEqualChoiceValues(bool ignore) const
{
    return !ignore && !choicesAreBlank() && choiceValuesCoincide();
}

bool MExpQuestion::containsFigure() const
{
    if (body.containsFigure() || specialAnswer.containsFigure())
        return true;
    for (const MMathList& c : choices) {
        if (c.containsFigure())
            return true;
    }
    for (const MShape* shape : {workShape, answerShape, multipleChoiceShape}) {
        if (shape && shape->containsFigure())
            return true;
    }
    return false;
}

bool MExpQuestion::containsNodeKind(int kind) const
{
    if (body.containsNodeKind(kind) || specialAnswer.containsNodeKind(kind))
        return true;
    for (const MMathList& c : choices) {
        if (c.containsNodeKind(kind))
            return true;
    }
    for (const MShape* shape : {workShape, answerShape, multipleChoiceShape}) {
        if (shape && shape->containsNodeKind(kind))
            return true;
    }
    for (const MGraph* drawn : {graph, answerGraph}) {
        if (drawn && drawn->containsNodeKind(kind))
            return true;
    }
    return false;
}

bool MExpQuestion::isTextOnly() const
{
    if (graph || numberLine || workShape || !body.isEditableAsText())
        return false;
    for (const MMathList& c : choices) {
        if (!c.isEditableAsText())
            return false;
    }
    return true;
}

void MExpQuestion::invalidateLayout()
{
    body.invalidateLayout(true);
    for (MMathList& c : choices)
        c.invalidateLayout(true);
    for (MShape* shape : {workShape, answerShape, multipleChoiceShape}) {
        if (shape)
            MMathPayloadTraits<MShape>::invalidateLayout(*shape);
    }
    specialAnswer.invalidateLayout(true);
    layoutValid = 0;
    forgetPartSizes();
}

void MExpQuestion::scrambleChoices(bool once)
{
    const int c0 = correctIndex;
    const int shown = numChoicesShown;
    const bool alwaysMove = appContext().preferences.scramble != 0;
    do {
        for (int i = 0; i + 1 < shown; ++i) {
            const int j = i + randomDraw() % (shown - i);
            std::swap(choices[i], choices[j]);
            if (correctIndex == i)
                correctIndex = j;
            else if (correctIndex == j)
                correctIndex = i;
            if (choiceIsNoneOfThese == i)
                choiceIsNoneOfThese = j;
            else if (choiceIsNoneOfThese == j)
                choiceIsNoneOfThese = i;
        }
    } while (alwaysMove && correctIndex == c0 && c0 < shown && shown >= 2 && !once);
    layoutValid = 0;
    forgetPartSizes();
}

void MExpQuestion::addStateRows(QGridLayout* grid, int row)
{
    QWidget* parent = grid->parentWidget();
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, row, 0, 1, 5);
    QStringList options;
    if (workShape)
        options << QObject::tr("Work shape");
    if (answerShape)
        options << QObject::tr("Answer shape");
    if (alwaysShowWorkShape)
        options << QObject::tr("Always show work shape");
    if (stillShowAnswerWithWorkShape)
        options << QObject::tr("Still show answer with work shape");
    if (multipleChoiceShape)
        options << QObject::tr("Multiple choice shape");
    if (!specialAnswer.isEmpty())
        options << QObject::tr("Special free response answer");
    if (options.isEmpty())
        options << QObject::tr("No special options used");
    for (int k = 0; k < options.size(); ++k)
        grid->addWidget(new QLabel(options.at(k), parent), row + 1 + k, 0, 1, 5);
}

void MExpQuestion::showStatesDialog()
{
    MQuestion::showStatesDialog();
}
