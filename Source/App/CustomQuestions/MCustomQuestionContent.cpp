#include "App/CustomQuestions/MCustomQuestionContent.h"

#include <algorithm>

#include <QBuffer>
#include <QCoreApplication>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Document/MGeneratorSettings.h"

namespace {

[[noreturn]] void throwBeyondLimits()
{
    throw MArchiveException(
        QCoreApplication::translate("MCustomQuestionGenerator", "A custom question holds more than it can."));
}

qint32 readInt(CArchive& ar, qint32 lowest, qint32 highest)
{
    ar.checkAvailable(4);
    qint32 value = 0;
    ar >> value;
    if (value < lowest || value > highest)
        throwBeyondLimits();
    return value;
}

CString readText(CArchive& ar, int longest)
{
    CString text;
    ar >> text;
    if (text.getLength() > longest)
        throwBeyondLimits();
    return text;
}

void readElements(CArchive& ar, MUserGraphElementList& list)
{
    list.serialize(ar);
    if (list.count() > MCustomGraph::maxElements)
        throwBeyondLimits();
    for (int i = 0; i < list.count(); ++i) {
        const MUserGraphElement* element = list.elementAt(i);
        if (element->command.getLength() > MCustomGraph::maxCommandLength ||
            element->name.getLength() > MCustomGraph::maxCommandLength || !(element->width > 0.0) ||
            element->width > 10.0)
            throwBeyondLimits();
    }
}

void serializeOptionalGraph(CArchive& ar, std::optional<MCustomGraph>& graph)
{
    if (ar.isStoring()) {
        ar << qint32(graph ? 1 : 0);
        if (graph)
            graph->serialize(ar);
        return;
    }
    if (readInt(ar, 0, 1) == 0) {
        graph.reset();
        return;
    }
    MCustomGraph loaded;
    loaded.serialize(ar);
    graph = std::move(loaded);
}

} // namespace

void MCustomGraph::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << schema << xMin << xMax << yMin << yMax << size << grid << tickLabels;
        elements.serialize(ar);
        answerElements.serialize(ar);
        return;
    }
    ar.checkAvailable(4);
    ar.readSchema(schema);
    xMin = readInt(ar, -windowLimit, windowLimit - 1);
    xMax = readInt(ar, xMin + 1, windowLimit);
    yMin = readInt(ar, -windowLimit, windowLimit - 1);
    yMax = readInt(ar, yMin + 1, windowLimit);
    size = readInt(ar, smallestSize, largestSize);
    grid = readInt(ar, 0, 1);
    tickLabels = readInt(ar, 0, 1);
    readElements(ar, elements);
    readElements(ar, answerElements);
}

namespace {

// Draws the elements one by one. The plane reads a text that is no relation
// it can draw ("y = 2x +", "qqq zzz") as nothing to draw without a message;
// the teacher who typed it is told, as for any other command in error.
void drawElements(MUserGraphElementList& elements, MGeometryGraph& plane)
{
    CString error;
    for (int i = 0; i < elements.count(); ++i) {
        MUserGraphElement& element = *elements.elementAt(i);
        const int before = plane.count();
        plane.drawUserElement(element, error);
        CString typed = element.command;
        typed.trim(" \t\n");
        if (plane.count() == before && element.errorText.isEmpty() && !typed.isEmpty())
            element.errorText =
                formatText("'%s' cannot be graphed.\nEnter an equation or inequality in x and y, "
                           "a point such as (1, 2), or a command such as circle(0, 0, 3).",
                           typed.constData());
    }
}

} // namespace

std::unique_ptr<MGeometryGraph> MCustomGraph::makePlane(bool withAnswer)
{
    auto plane = std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, double(size), double(size), 1, grid,
                                                  0, tickLabels, CString(), MGeometryGraph::labelNumbers,
                                                  MGeometryGraph::labelNumbers, 0);
    drawElements(elements, *plane);
    if (withAnswer)
        drawElements(answerElements, *plane);
    return plane;
}

std::unique_ptr<MGeometryGraph> MCustomGraph::makeAnswerOverlay()
{
    if (answerElements.count() == 0)
        return nullptr;
    auto plane =
        std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, double(size), double(size), CString());
    drawElements(answerElements, *plane);
    return plane;
}

void MCustomQuestionContent::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << schema << questionType << questionText << answerText << qint32(wrongChoices.size());
        for (const CString& text : wrongChoices)
            ar << text;
    } else {
        ar.checkAvailable(4);
        ar.readSchema(schema);
        questionType = readInt(ar, MExpQuestion::multipleChoiceType, MExpQuestion::freeResponseType);
        questionText = readText(ar, maxTextLength);
        answerText = readText(ar, maxTextLength);
        const int n = readInt(ar, 0, maxWrongChoices);
        wrongChoices.clear();
        for (int i = 0; i < n; ++i)
            wrongChoices.push_back(readText(ar, maxTextLength));
    }
    serializeOptionalGraph(ar, questionGraph);
    // A graph a choice: the answer's and each wrong choice's, as far as there
    // are graph places (a content with too many wrong choices stores no more).
    const size_t choices = std::min(wrongChoices.size(), size_t(maxWrongChoices));
    for (size_t i = 0; i <= choices; ++i)
        serializeOptionalGraph(ar, choiceGraphs[i]);
    if (ar.isLoading()) {
        for (size_t i = wrongChoices.size() + 1; i <= maxWrongChoices; ++i)
            choiceGraphs[i].reset();
    }
}

MMathList MCustomQuestionContent::choiceList(int index)
{
    MMathList list;
    if (index < 0 || index > int(wrongChoices.size()))
        return list;
    list.setText(index == 0 ? answerText : wrongChoices[size_t(index - 1)], 0, nullptr);
    if (std::optional<MCustomGraph>& graph = choiceGraphs[index]) {
        MMathList planeLine;
        planeLine.append(MMathObject(std::unique_ptr<MShape>(graph->makePlane(false).release())));
        if (list.isEmpty())
            list = planeLine;
        else
            list.appendAsNewLine(planeLine);
    }
    return list;
}

std::unique_ptr<MExpQuestion> MCustomQuestionContent::buildQuestion(int shownChoices, int wrapWidth)
{
    auto question = std::make_unique<MExpQuestion>();
    MMathList body;
    body.setText(questionText, qBound(1440, wrapWidth, int(bodyWidth)), nullptr);
    question->setQuestion(body);
    if (questionGraph) {
        question->createWorkShape(*questionGraph->makePlane(false));
        if (std::unique_ptr<MGeometryGraph> overlay = questionGraph->makeAnswerOverlay())
            question->createAnswerShape(*overlay);
        question->setAlwaysShowWorkShape(1);
        question->setShowAnswerWithWorkShape(1);
    }
    question->setChoiceList(0, choiceList(0), true);
    int placed = 1;
    const int most = qBound(1, shownChoices, maxWrongChoices + 1);
    for (int i = 1; i <= int(wrongChoices.size()) && placed < most; ++i) {
        const MMathList list = choiceList(i);
        if (!list.isEmpty() && question->setChoiceList(placed, list, false))
            ++placed;
    }
    const bool multiple = questionType == MExpQuestion::multipleChoiceType && placed >= 2;
    question->setQuestionType(multiple ? MExpQuestion::multipleChoiceType : MExpQuestion::freeResponseType);
    if (placed >= 2) {
        question->setNumChoices(placed);
        question->setNumChoicesShown(placed);
    }
    const qint32 print = fingerprint();
    question->setSignature(2100, print, qint32(wrongChoices.size()), questionType, 0, 0, 0);
    return question;
}

qint32 MCustomQuestionContent::fingerprint() const
{
    MCustomQuestionContent copy(*this);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    copy.serialize(ar);
    ar.close();
    return qint32(qHash(buffer.data()));
}

namespace {

// A math item as the page shows it: the item's own math text takes the
// page's decisions (the parentheses it draws, no coefficient 1, x^2 for x
// times x) and is taken when it reads back to the same math. Read back, it
// may draw fewer parentheses, which the editor keeps for an untouched text.
// The parser's source form, which spells out the tree, serves where the
// page's text reads as something else (a times sign, a function value).
CString mathItemText(const MMathObject& item)
{
    const MNotationScope notation(preferenceNotation());
    const CString shown = item.mathText(1);
    if (!shown.isEmpty() && item.canWriteMath(1)) {
        MMathObject readBack;
        readBack.setFromText(shown);
        if (readBack.kind() == item.kind() && readBack.equals(item))
            return CString("[") + shown + CString("]");
    }
    // Expressions write their own brackets; other math items are given them.
    CString math = item.plainText();
    math.trim(" ");
    if (math.getLength() >= 2 && math.getAt(0) == '[' && math.getAt(math.getLength() - 1) == ']')
        return math;
    return CString("[") + math + CString("]");
}

} // namespace

CString mathTextOf(const MMathList& list)
{
    if (list.lineCount() > 1) {
        CString text;
        for (int i = 0; i < list.lineCount(); ++i) {
            if (i > 0)
                text += "\n";
            text += mathTextOf(list.line(i));
        }
        return text;
    }
    CString text;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (item->kind() == MMathObject::kindText || item->kind() == MMathObject::kindEmpty) {
            text += item->plainText();
            continue;
        }
        text += mathItemText(*item);
    }
    return text;
}
