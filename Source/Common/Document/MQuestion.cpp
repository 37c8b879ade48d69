#include "Common/Document/MQuestion.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MNamedEntries.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Document/MGeneratorSettings.h"

MQuestion::MQuestion() = default;

MQuestion::MQuestion(const MQuestion& other) : CObject(), MPrintable(other)
{
    assign(other);
}

MQuestion::~MQuestion() = default;

void MQuestion::assign(const MQuestion& other)
{
    if (&other == this)
        return;
    workSpaceHeight = other.workSpaceHeight;
    number = other.number;
    numbered = other.numbered;
    questionType = other.questionType;
    numChoicesShown = other.numChoicesShown;
    numChoices = other.numChoices;
    choiceIsNoneOfThese = other.choiceIsNoneOfThese;
    allowChoiceIsNoneOfThese = other.allowChoiceIsNoneOfThese;
    std::memcpy(choiceLetter, other.choiceLetter, sizeof(choiceLetter));
    prompt = other.prompt;
    answerRevealed = other.answerRevealed;
    promptShown = other.promptShown;
    layoutValid = other.layoutValid;
    // The copy is not placed on any page until the next layout; its cached size
    // is worth keeping only while it is current.
    hitArea.position = other.hitArea.position;
    hitArea.size = other.layoutValid ? other.hitArea.size : CSize();
    hitArea.page = 0;
    modificationStatus = other.modificationStatus;
    lastModifiedDateTime = other.lastModifiedDateTime;
    preferenceUnits = other.preferenceUnits;
    preferenceVariablePreference = other.preferenceVariablePreference;
    questionKindCode = other.questionKindCode;
    std::memcpy(signatureParams, other.signatureParams, sizeof(signatureParams));
}

void MQuestion::resetFields()
{
    workSpaceHeight = 480;
    number = 0;
    numbered = 1;
    questionType = noTypeType;
    numChoicesShown = 4;
    numChoices = 5;
    choiceIsNoneOfThese = -1;
    allowChoiceIsNoneOfThese = 1;
    std::memcpy(choiceLetter, "ABCDE", sizeof(choiceLetter));
    prompt = CString();
    answerRevealed = 0;
    promptShown = 0;
    layoutValid = 0;
    hitArea.reset();
    modificationStatus = 1;
    lastModifiedDateTime = QDateTime();
    preferenceUnits = 0;
    preferenceVariablePreference = 0;
    questionKindCode = 0;
    std::memset(signatureParams, 0, sizeof(signatureParams));
}

// Stored form, schema 4:
//   int32 schema, int32 workSpaceHeight, int32 number, int32 questionType,
//   int32 numChoicesShown, five int8 choice letters, CString prompt,
//   int32 answerRevealed, int32 promptShown, int32 questionKindCode,
//   six int32 signature parameters,
//   int32 numChoices (from schema 2), int32 numbered (from schema 3),
//   named values (from schema 4): INT "choiceIsNoneOfThese", DATETIME
//   "lastModifiedDateTime", INT "allowChoiceIsNoneOfThese", INT
//   "modificationStatus", INT "preferenceUnits", INT "preferenceVariablePreference";
//   any other entry is noted in the load as unknown (MNamedEntries.h).
// Schema 1 questions always had five choices; schemas 1 and 2 numbered every
// question; schemas below 4 had no edit time and count as read from an old file.
void MQuestion::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << currentSchema << workSpaceHeight << number << questionType << numChoicesShown;
        for (char letter : choiceLetter)
            ar << qint8(letter);
        ar << prompt << answerRevealed << promptShown << questionKindCode;
        for (qint32 param : signatureParams)
            ar << param;
        ar << numChoices << numbered;
        MSerializeHelper values;
        values.addInt("choiceIsNoneOfThese", choiceIsNoneOfThese);
        values.addDateTime("lastModifiedDateTime", lastModifiedDateTime);
        values.addInt("allowChoiceIsNoneOfThese", allowChoiceIsNoneOfThese);
        values.addInt("modificationStatus", modificationStatus);
        values.addInt("preferenceUnits", preferenceUnits);
        values.addInt("preferenceVariablePreference", preferenceVariablePreference);
        values.store(ar);
        return;
    }
    const qint32 schema = ar.readSchema(currentSchema);
    // The fixed-size fields are checked against the bytes left, so a cut record
    // fails instead of reading zeros.
    ar.checkAvailable(4 * 4 + 5);
    ar >> workSpaceHeight >> number >> questionType >> numChoicesShown;
    for (char& letter : choiceLetter) {
        qint8 value = 0;
        ar >> value;
        letter = char(value);
    }
    ar >> prompt;
    ar.checkAvailable(4 * (3 + 6) + (schema >= 2 ? 4 : 0) + (schema >= 3 ? 4 : 0));
    ar >> answerRevealed >> promptShown >> questionKindCode;
    for (qint32& param : signatureParams)
        ar >> param;
    numChoices = 5;
    numbered = 1;
    if (schema >= 2)
        ar >> numChoices;
    if (schema >= 3)
        ar >> numbered;
    if (schema < 4) {
        choiceIsNoneOfThese = -1;
        lastModifiedDateTime = QDateTime();
        allowChoiceIsNoneOfThese = 1;
        modificationStatus = 2;
        return;
    }
    readNamedValues(ar);
}

namespace {

// The entries of the list from schema 4, in the order they are written.
const MNamedEntry kQuestionEntries[] = {
    {MSerializableData::typeInt, "choiceIsNoneOfThese"},
    {MSerializableData::typeDateTime, "lastModifiedDateTime"},
    {MSerializableData::typeInt, "allowChoiceIsNoneOfThese"},
    {MSerializableData::typeInt, "modificationStatus"},
    {MSerializableData::typeInt, "preferenceUnits"},
    {MSerializableData::typeInt, "preferenceVariablePreference"},
};

} // namespace

void MQuestion::readNamedValues(CArchive& ar)
{
    MSerializeHelper values;
    values.load(ar);
    noteUnknownEntries(ar, values, "a question", kQuestionEntries, std::size(kQuestionEntries));
    values.findInt("choiceIsNoneOfThese", choiceIsNoneOfThese);
    values.findDateTime("lastModifiedDateTime", lastModifiedDateTime);
    values.findInt("allowChoiceIsNoneOfThese", allowChoiceIsNoneOfThese);
    qint32 status = 2;
    values.findInt("modificationStatus", status);
    if (status != 0 && !lastModifiedDateTime.isNull())
        status = 0;
    else if (status != 0 && status != 1)
        status = 2;
    modificationStatus = status;
    preferenceUnits = 0;
    preferenceVariablePreference = 0;
    values.findInt("preferenceUnits", preferenceUnits);
    values.findInt("preferenceVariablePreference", preferenceVariablePreference);
}

int MQuestion::setNumChoicesShown(int n)
{
    if (n < 2 || n > 5)
        return 0;
    numChoicesShown = qMin(n, int(numChoices));
    layoutValid = 0;
    return numChoicesShown;
}

void MQuestion::invalidateLayout()
{
    layoutValid = 0;
}

bool MQuestion::containsNodeKind(int) const
{
    return false;
}

bool MQuestion::containsFigure() const
{
    return false;
}

MExtent MQuestion::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    const CSize size = paintQuestion(painter, CSize(position[0], position[1]), measureOnly, false, false);
    out = MExtent(size.cx, size.cy, size.cy);
    return out;
}

bool MQuestion::setNumber(int n)
{
    if (n <= 0)
        return false;
    if (n != number) {
        number = n;
        layoutValid = 0;
    }
    return true;
}

bool MQuestion::setWorkSpaceHeight(int h)
{
    changeWorkSpaceHeight(h);
    return true;
}

void MQuestion::adjustWorkSpaceHeight(int delta)
{
    changeWorkSpaceHeight(std::max(0, workSpaceHeight + delta));
}

// Fitting a worksheet to its pages changes the working space of every
// question many times over; a measured size that follows the working space
// is moved with it rather than measured again.
void MQuestion::changeWorkSpaceHeight(int h)
{
    const int change = h - workSpaceHeight;
    workSpaceHeight = h;
    if (layoutValid && heightFollowsWorkSpace())
        hitArea.size.cy += change;
    else
        layoutValid = 0;
}

bool MQuestion::setQuestionType(int t)
{
    if (t != multipleChoiceType && t != freeResponseType && t != noTypeType)
        return false;
    if (t != questionType) {
        questionType = t;
        layoutValid = 0;
    }
    return true;
}

bool MQuestion::applyQuestionType(int t)
{
    if (t == freeResponseType)
        return setQuestionType(t);
    if ((t == multipleChoiceType || t == noTypeType) && !choicesAreBlank())
        return setQuestionType(t);
    return false;
}

bool MQuestion::setNumChoices(int n)
{
    if (n < 2 || n > 5)
        return false;
    numChoices = n;
    return true;
}

void MQuestion::setChoiceLetters(const char letters[5])
{
    std::memcpy(choiceLetter, letters, sizeof(choiceLetter));
    layoutValid = 0;
}

void MQuestion::choiceLetters(char letters[5]) const
{
    std::memcpy(letters, choiceLetter, sizeof(choiceLetter));
}

void MQuestion::pickNoneOfTheseChoice()
{
    if (allowChoiceIsNoneOfThese != 0 && numChoices > 2) {
        choiceIsNoneOfThese = randomInt(0, numChoicesShown - 1);
        layoutValid = 0;
    }
}

void MQuestion::setSignature(int kindCode, int p1, int p2, int p3, int p4, int p5, int p6)
{
    questionKindCode = kindCode;
    const qint32 params[6] = {p1, p2, p3, p4, p5, p6};
    std::memcpy(signatureParams, params, sizeof(signatureParams));
}

bool MQuestion::sameSignature(const MQuestion& other) const
{
    return questionKindCode == other.questionKindCode &&
           std::memcmp(signatureParams, other.signatureParams, sizeof(signatureParams)) == 0;
}

std::vector<qint32> MQuestion::signature() const
{
    std::vector<qint32> ints{questionKindCode};
    ints.insert(ints.end(), signatureParams, signatureParams + 6);
    return ints;
}

void MQuestion::setPrompt(const char* text)
{
    prompt = CString(text ? text : "");
    layoutValid = 0;
}

void MQuestion::setModifiedTime(const QDateTime& time)
{
    lastModifiedDateTime = time;
    modificationStatus = 0;
}

void MQuestion::recordPreferences()
{
    const MPreferences& preferences = appContext().preferences;
    preferenceUnits = preferences.units;
    preferenceVariablePreference = preferences.variablePreference;
}

bool MQuestion::isFreeResponseWithChoices() const
{
    return questionType == freeResponseType && !choicesAreBlank();
}

bool MQuestion::hitTest(int page, CSize point, QRect& out) const
{
    if (!hitArea.contains(page, point))
        return false;
    out = hitArea.rect().toQRect();
    return true;
}

QRect MQuestion::renderToImage(int zoomPercent, bool compact)
{
    const MNotationScope shown(preferenceNotation());
    const double zoom = zoomPercent / 100.0;
    QPixmap scratch(5, 5);
    int width = 0;
    int height = 0;
    {
        QPainter painter(&scratch);
        setUpPainterForZoom(&painter, 0, zoom);
        const CSize question = paintQuestion(&painter, CSize(0, 0), true, true, compact);
        const CSize answer = paintAnswer(&painter, CSize(0, 0), true);
        CSize device(question.cx + answer.cx, question.cy + answer.cy);
        logicalToDeviceSize(&painter, device);
        width = device.cx;
        height = device.cy;
    }
    const int margin = zoomPercent * 50 / 100;
    QImage image(width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32);
    if (image.isNull())
        return QRect();
    image.fill(Qt::white);
    int drawnHeight = 0;
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, zoom);
        painter.setViewport(painter.viewport().translated(margin, margin));
        const CSize drawn = paintQuestion(&painter, CSize(0, 0), false, true, compact);
        CSize device(drawn.cx, drawn.cy);
        logicalToDeviceSize(&painter, device);
        drawnHeight = device.cy;
    }
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    findImageMargins(image, &top, &bottom, &left, &right, QColor(Qt::white).rgba());
    QRect rect(QPoint(left - margin, top - margin),
               QPoint(image.width() - right - margin, image.height() - bottom - margin));
    if (drawnHeight >= rect.height())
        rect.setBottom(rect.top() + drawnHeight + 1);
    return rect;
}

namespace {

QLabel* centredLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QFrame* lineFrame(QFrame::Shape shape, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

void MQuestion::showStatesDialog()
{
    QDialog dialog(nullptr);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(centredLabel(QObject::tr("Ans Hidden"), &dialog), 0, 2, Qt::AlignHCenter);
    grid->addWidget(centredLabel(QObject::tr("Ans Revealed"), &dialog), 0, 4, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QObject::tr("Free Response"), &dialog), 2, 0);
    grid->addWidget(new QLabel(QObject::tr("Multiple Choice"), &dialog), 4, 0);
    grid->addWidget(lineFrame(QFrame::HLine, &dialog), 1, 0, 1, 5);
    grid->addWidget(lineFrame(QFrame::HLine, &dialog), 3, 0, 1, 5);
    addStateRows(grid, 5);
    const int rows = qMax(5, grid->rowCount());
    grid->addWidget(lineFrame(QFrame::VLine, &dialog), 0, 1, rows == 5 ? 5 : 6, 1);
    grid->addWidget(lineFrame(QFrame::VLine, &dialog), 0, 3, rows == 5 ? 5 : 6, 1);
    const int types[4] = {freeResponseType, freeResponseType, multipleChoiceType, multipleChoiceType};
    const int cells[4][2] = {{2, 2}, {2, 4}, {4, 2}, {4, 4}};
    const MNotationScope shown(preferenceNotation());
    for (int k = 0; k < 4; ++k) {
        std::unique_ptr<CObject> copy(cloneBySerialization(this));
        auto* question = dynamic_cast<MQuestion*>(copy.get());
        if (!question)
            continue;
        question->setQuestionType(types[k]);
        question->answerRevealed = k % 2;
        question->invalidateLayout();
        auto* picture = new QLabel(&dialog);
        picture->setPixmap(QPixmap::fromImage(question->toImage(100, 20, 18, 10)));
        grid->addWidget(picture, cells[k][0], cells[k][1], Qt::AlignLeft | Qt::AlignTop);
    }
    dialog.exec();
}

void MQuestion::addStateRows(QGridLayout*, int) {}
