#include "Common/Document/MReadOnlyGenerator.h"

#include <algorithm>
#include <iterator>

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MByteSink.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MNamedEntries.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MReadOnlyGenerator", "CObject", MReadOnlyGenerator)

namespace {

// The programs of the family, this one among them. Titles are what the
// programs write as "ImportedFrom"; the short names mark read-only sets in the
// set list, and the codes go to the online export.
const MProductTitle kProductTitles[] = {
    {"Plethic Pre-Algebra", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Pre-Algebra"), "ZP"},
    {"Plethic Algebra 1", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Algebra 1"), "ZA"},
    {"Plethic Geometry", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Geometry"), "ZG"},
    {"Plethic Precalculus", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Precalculus"), "ZC"},
    {"Plethic Algebra 2", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Algebra 2"), "ZT"},
    {"Plethic Calculus", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Calculus"), "ZK"},
    {"Plethic Statistics", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Statistics"), "ZS"},
    {"Plethic Number Sense", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Number Sense"), "ZN"},
    {"Plethic Fractions Workshop", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Fractions"), "ZF"},
    {"Plethic Trigonometry", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Trigonometry"), "ZY"},
    {"Plethic Integrated Math I", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Integrated I"), "ZI"},
    {"Plethic Integrated Math II", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Integrated II"), "ZJ"},
    {"Plethic Integrated Math III", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Integrated III"), "ZL"},
    {"Plethic Finite Math", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Finite Math"), "ZM"},
    {"Plethic Linear Algebra", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Linear Algebra"), "ZV"},
    {"Plethic Worksheet Sampler", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "Sampler"), ""},
};

// The entries of the list after the base part, in the order they are written.
const MNamedEntry kReadOnlyEntries[] = {
    {MSerializableData::typeInt, "ProblemType"},
    {MSerializableData::typeString, "ImportedFrom"},
    {MSerializableData::typeString, "OriginalDescription"},
    {MSerializableData::typeString, "OriginalClass"},
    {MSerializableData::typeBuffer, "OriginalSettingsForVeltra"},
    {MSerializableData::typeBuffer, "OriginalOptions"},
};

// The stored options: int32 1, then the set with its class tag, written while
// its questions are set aside.
QByteArray storedOptionsOf(MGenerator& set)
{
    CObList kept;
    set.takeQuestions(kept);
    MByteSink buffer;
    buffer.open(QIODevice::ReadWrite);
    try {
        CArchive ar(&buffer, CArchive::store);
        ar << static_cast<qint32>(1);
        ar.writeObject(&set);
        ar.close();
    } catch (...) {
        set.questionList.addTail(kept);
        kept.removeAll();
        throw;
    }
    set.questionList.addTail(kept);
    kept.removeAll();
    return buffer.data();
}

} // namespace

const MProductTitle* findProductTitle(const CString& title)
{
    for (const MProductTitle& row : kProductTitles) {
        if (title.compareNoCase(row.title) == 0)
            return &row;
    }
    return nullptr;
}

int productTitleCount()
{
    return int(sizeof(kProductTitles) / sizeof(kProductTitles[0]));
}

MReadOnlyGenerator::MReadOnlyGenerator() = default;

MReadOnlyGenerator::MReadOnlyGenerator(StorageForm) : m_lendsQuestions(true) {}

MReadOnlyGenerator::~MReadOnlyGenerator()
{
    // Lent questions go back to nobody: their set still holds them.
    if (m_lendsQuestions)
        questionList.removeAll();
    delete optionsDialog;
    optionsDialog = nullptr;
}

// After the base part (MGenerator::serialize):
//   int32 1 (schema), then one named-value list: "ProblemType" INT,
//   "ImportedFrom" STRING, "OriginalDescription" STRING, "OriginalClass"
//   STRING, "OriginalSettingsForVeltra" BUFFER, "OriginalOptions" BUFFER (only
//   when present). Schema 1 is the only one so far. Any other entry is noted
//   in the load as unknown (MNamedEntries.h).
void MReadOnlyGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar << currentSchema;
        MSerializeHelper values;
        values.addInt("ProblemType", ProblemType);
        values.addString("ImportedFrom", ImportedFrom);
        values.addString("OriginalDescription", OriginalDescription);
        values.addString("OriginalClass", OriginalClass);
        values.addBytes("OriginalSettingsForVeltra", OriginalSettingsForVeltra);
        if (OriginalOptions)
            values.addBytes("OriginalOptions", OriginalOptions->data());
        values.store(ar);
        return;
    }
    ar.readSchema(currentSchema);
    MSerializeHelper values;
    values.load(ar);
    noteUnknownEntries(ar, values, "a read-only set", kReadOnlyEntries, std::size(kReadOnlyEntries));
    ProblemType = 0;
    ImportedFrom = CString();
    OriginalDescription = CString();
    OriginalClass = CString();
    OriginalOptions.reset();
    OriginalSettingsForVeltra.clear();
    values.findInt("ProblemType", ProblemType);
    values.findString("ImportedFrom", ImportedFrom);
    values.findString("OriginalDescription", OriginalDescription);
    values.findString("OriginalClass", OriginalClass);
    values.findBytes("OriginalSettingsForVeltra", OriginalSettingsForVeltra, true);
    OriginalOptions.reset(values.findBuffer("OriginalOptions", true));
    const MProductTitle* row = findProductTitle(ImportedFrom);
    const QString shortName = row ? QCoreApplication::translate("MReadOnlyGenerator", row->shortName)
                                  : QCoreApplication::translate("MReadOnlyGenerator", "Unknown");
    description = CString(QStringLiteral("[%1] ").arg(shortName)) + OriginalDescription;
    optionsToDialog();
}

bool MReadOnlyGenerator::takeOptionsDialog(MGenerator&)
{
    if (m_lendsQuestions)
        return false;
    auto* dialog = new MReadOnlyGeneratorDlg();
    dialog->generator = this;
    optionsDialog = dialog;
    return true;
}

void MReadOnlyGenerator::setQuestionType(int type)
{
    if (type != multipleChoiceType && type != freeResponseType)
        return;
    MGenerator::setQuestionType(type);
    if (type == multipleChoiceType && anyQuestionWithoutChoices())
        return;
    ProblemType = type == multipleChoiceType ? 1 : 0;
}

MQuestion* MReadOnlyGenerator::generateQuestion()
{
    auto* question = new MExpQuestion();
    question->setQuestionType(ProblemType == 1 ? multipleChoiceType : freeResponseType);
    question->answerRevealed = answersRevealed;
    return question;
}

QByteArray MReadOnlyGenerator::settingsBytes()
{
    if (!OriginalSettingsForVeltra.isEmpty())
        return OriginalSettingsForVeltra;
    return QCryptographicHash::hash(originalOptionsBytes(), QCryptographicHash::Sha256);
}

CString MReadOnlyGenerator::topicName() const
{
    return OriginalDescription;
}

CString MReadOnlyGenerator::sourceProductName() const
{
    if (ImportedFrom.isEmpty())
        return "?";
    const MProductTitle* row = findProductTitle(ImportedFrom);
    if (row && row->code[0] != '\0')
        return row->code;
    return ImportedFrom.left(16);
}

CString MReadOnlyGenerator::className() const
{
    if (!OriginalSettingsForVeltra.isEmpty())
        return OriginalClass;
    return CString("RO-") + OriginalClass;
}

QByteArray MReadOnlyGenerator::originalOptionsBytes() const
{
    return OriginalOptions ? OriginalOptions->data() : QByteArray();
}

void MReadOnlyGenerator::setOriginalOptions(const QByteArray& bytes)
{
    OriginalOptions = std::make_unique<QBuffer>();
    OriginalOptions->setData(bytes);
    OriginalOptions->open(QIODevice::ReadWrite);
}

MGenerator* MReadOnlyGenerator::convertBack(bool newerData)
{
    if (!OriginalOptions)
        return nullptr;
    const bool ownProgram = ImportedFrom.compareNoCase(appContext().programInfo.title.constData()) == 0;
    if (!ownProgram && OriginalClass != "MCustomQuestionGenerator")
        return nullptr;
    QBuffer buffer;
    buffer.setData(OriginalOptions->data());
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<CObject> object;
    // A worksheet of thousands of sets would otherwise build thousands of
    // option dialogs on every open, undo and redo; each set builds its own
    // when the teacher first opens it.
    const MGenerator::WithoutDialogs guard;
    try {
        CArchive ar(&buffer, CArchive::load);
        qint32 marker = 0;
        ar >> marker;
        if (marker != 1)
            return nullptr;
        object.reset(ar.readObject(nullptr));
        ar.close();
        if (!acceptUnknownEntries(ar, newerData || !ownProgram, ImportedFrom)) {
            appContext().log.log(1, "Unknown values kept a read-only generator from converting back to its "
                                    "original form");
            return nullptr;
        }
    } catch (const MArchiveException& e) {
        appContext().log.log(
            1, "Exception while trying to convert a read-only generator back to its original form: '%s'",
            e.what());
        return nullptr;
    } catch (const MLoadingFutureVersionException& e) {
        appContext().log.log(
            1,
            "Loading future version exception while trying to convert a read-only generator back to "
            "its original form: '%s'",
            e.what());
        return nullptr;
    }
    // Stored options that hold anything but a topic's set are refused; a
    // read-only set inside a read-only set would never end converting.
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set || dynamic_cast<MReadOnlyGenerator*>(set))
        return nullptr;
    object.release();
    for (ListPosition p = set->questionList.getHeadPosition(); p;)
        delete set->questionList.getNext(p);
    set->questionList.removeAll();
    takeQuestions(set->questionList);
    set->setAnswersRevealed(answersRevealed != 0);
    return set;
}

void convertReadOnlySets(CObList& sets, bool newerData)
{
    for (ListPosition p = sets.getHeadPosition(); p;) {
        ListPosition here = p;
        auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(sets.getNext(p));
        if (!readOnly)
            continue;
        if (MGenerator* topic = readOnly->convertBack(newerData)) {
            sets.setAt(here, topic);
            delete readOnly;
        }
    }
}

void MReadOnlyGenerator::copyBaseFields(const MGenerator& set)
{
    startNum = set.startNum;
    directions = set.directions;
    description = set.description;
    p_strCustomDirections = set.p_strCustomDirections;
    p_bUseCustomDirections = set.p_bUseCustomDirections;
    answersRevealed = set.answersRevealed;
    m_nSpaceTrailing = set.m_nSpaceTrailing;
}

void MReadOnlyGenerator::copyQuestionsOf(const MGenerator& set)
{
    for (ListPosition p = set.questionList.getHeadPosition(); p;) {
        if (auto* question = dynamic_cast<MExpQuestion*>(set.questionList.getNext(p)))
            questionList.addTail(new MExpQuestion(*question));
    }
}

void MReadOnlyGenerator::copySourceOf(MGenerator& set)
{
    copyBaseFields(set);
    if (auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(&set)) {
        ProblemType = readOnly->ProblemType;
        ImportedFrom = readOnly->ImportedFrom;
        OriginalDescription = readOnly->OriginalDescription;
        OriginalClass = readOnly->OriginalClass;
        OriginalSettingsForVeltra = readOnly->OriginalSettingsForVeltra;
        if (readOnly->OriginalOptions)
            setOriginalOptions(readOnly->OriginalOptions->data());
        return;
    }
    if (const MQuestion* first = set.questionAt(0))
        ProblemType = first->questionType == freeResponseType ? 0 : 1;
    ImportedFrom = appContext().programInfo.title;
    OriginalDescription = set.description;
    OriginalClass = set.className();
    OriginalSettingsForVeltra = set.settingsBytes();
    setOriginalOptions(storedOptionsOf(set));
}

std::unique_ptr<MReadOnlyGenerator> MReadOnlyGenerator::makeCopyOf(MGenerator& set)
{
    auto copy = std::make_unique<MReadOnlyGenerator>();
    copy->copyQuestionsOf(set);
    copy->copySourceOf(set);
    return copy;
}

std::unique_ptr<MReadOnlyGenerator> MReadOnlyGenerator::makeStorageFormOf(MGenerator& set)
{
    std::unique_ptr<MReadOnlyGenerator> form = makeStorageForm();
    form->lendFrom(set);
    return form;
}

std::unique_ptr<MReadOnlyGenerator> MReadOnlyGenerator::makeStorageForm()
{
    return std::unique_ptr<MReadOnlyGenerator>(new MReadOnlyGenerator(StorageForm()));
}

void MReadOnlyGenerator::lendFrom(MGenerator& set)
{
    copySourceOf(set);
    for (ListPosition p = set.questionList.getHeadPosition(); p;) {
        if (auto* question = dynamic_cast<MExpQuestion*>(set.questionList.getNext(p)))
            questionList.addTail(question);
    }
}

MReadOnlyGeneratorDlg::MReadOnlyGeneratorDlg(QWidget* parent) : MQueryOptions(parent)
{
    setObjectName(QStringLiteral("MReadOnlyGeneratorDlg"));
    resize(346, 122);
    setWindowTitle(tr("Read-Only Question Set"));
    auto* layout = new QVBoxLayout(this);
    label = new QLabel(tr("This question set was created in a different program.  The questions in it "
                          "cannot be regenerated in this program."),
                       this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    layout->addWidget(label);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

MReadOnlyGeneratorWarningDlg::MReadOnlyGeneratorWarningDlg(QWidget* parent) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MReadOnlyGeneratorWarningDlg"));
    setWindowTitle(tr("Read-Only Questions"));
    auto* layout = new QVBoxLayout(this);
    label = new QLabel(tr("Some questions in this assignment are damaged, or from a different program or a "
                          "newer version of this program.  You will be able to move, delete, and toggle them "
                          "between free response and multiple choice, but you will not be able to regenerate "
                          "them."),
                       this);
    label->setObjectName(QStringLiteral("label"));
    label_2 =
        new QLabel(tr("You can recognise these question sets by the short name of the program that made "
                      "them, shown in square brackets in front of the question set's description."),
                   this);
    label_2->setObjectName(QStringLiteral("label_2"));
    for (QLabel* text : {label, label_2}) {
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(text);
    }
    dontShowAgain = new QCheckBox(tr("Don't show this again"), this);
    dontShowAgain->setObjectName(QStringLiteral("dontShowAgain"));
    dontShowAgain->setChecked(true);
    layout->addWidget(dontShowAgain);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(this, &QDialog::accepted, this,
            &MReadOnlyGeneratorWarningDlg::on_MReadOnlyGeneratorWarningDlg_accepted);
    // The form's size, taller where its texts need more lines (a larger font).
    setFixedSize(434, std::max(229, layout->heightForWidth(434)));
}

void MReadOnlyGeneratorWarningDlg::on_MReadOnlyGeneratorWarningDlg_accepted()
{
    MPreferences& preferences = appContext().preferences;
    const qint32 show = dontShowAgain->isChecked() ? 0 : 1;
    if (preferences.showReadOnlyNotice == show)
        return;
    preferences.showReadOnlyNotice = show;
    preferences.save();
}
