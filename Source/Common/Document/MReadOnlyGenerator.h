#pragma once

// MReadOnlyGenerator: a question set kept as fixed questions. Every set is
// stored in this form (with its class name and options beside the questions),
// so any program of the family can open a worksheet; on loading, a set this
// program can rebuild is turned back into its topic. The rest stay read-only:
// they can be moved, deleted and switched between free response and multiple
// choice, but not regenerated or edited.

#include <memory>

#include <QByteArray>

#include "Common/Document/MFixedSizeDialog.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQueryOptions.h"

class QBuffer;
class QCheckBox;
class QDialogButtonBox;
class QLabel;

class MReadOnlyGenerator : public MGenerator
{
    PLETHIC_REGISTERED_CLASS(MReadOnlyGenerator)

public:
    static constexpr qint32 currentSchema = 1;

    MReadOnlyGenerator();
    ~MReadOnlyGenerator() override;

    // After the base part: int32 1, then one named-value list: "ProblemType"
    // INT, "ImportedFrom" STRING, "OriginalDescription" STRING, "OriginalClass"
    // STRING, "OriginalSettingsForVeltra" BUFFER and, when there are stored
    // options, "OriginalOptions" BUFFER (int32 1, then the source set with its
    // class tag and without questions).
    void serialize(CArchive& ar) override;

    void setQuestionType(int type) override;
    MQuestion* generateQuestion() override;
    // The dialog is made on first need: a worksheet may hold many sets.
    bool takeOptionsDialog(MGenerator& built) override;
    void optionsToDialog() override {}
    void dialogToOptions() override {}
    QByteArray settingsBytes() override;
    CString topicName() const override;
    CString sourceProductName() const override;
    CString className() const override;

    // The topic's own set rebuilt from the stored options, holding this set's
    // questions (taken from it); null when this program cannot rebuild it.
    // Options that hold entries this program does not write cannot be read,
    // unless they may hold newer data: 'newerData' (the worksheet comes from
    // a newer version or another program) or options made by another program.
    MGenerator* convertBack(bool newerData = false);

    // The read-only form of any set, standing for it in a stored worksheet.
    static std::unique_ptr<MReadOnlyGenerator> makeCopyOf(MGenerator& set);
    // The same form made only to be written, as storing a worksheet does: it
    // lends the set's own questions instead of copying them and has no options
    // dialog. It must be written and deleted while the set stays unchanged.
    static std::unique_ptr<MReadOnlyGenerator> makeStorageFormOf(MGenerator& set);
    // Such a form still empty, for a set that may not need to be written: it
    // takes the set's fields and lends its questions at lendFrom.
    static std::unique_ptr<MReadOnlyGenerator> makeStorageForm();
    void lendFrom(MGenerator& set);

    // The stored options as bytes (empty without them).
    QByteArray originalOptionsBytes() const;
    void setOriginalOptions(const QByteArray& bytes);

    qint32 ProblemType = 0;
    CString ImportedFrom;
    CString OriginalDescription;
    CString OriginalClass;
    QByteArray OriginalSettingsForVeltra;

private:
    struct StorageForm
    {
    };
    explicit MReadOnlyGenerator(StorageForm);

    void copyBaseFields(const MGenerator& set);
    void copyQuestionsOf(const MGenerator& set);
    void copySourceOf(MGenerator& set);

    bool m_lendsQuestions = false;

    std::unique_ptr<QBuffer> OriginalOptions;
};

// Replaces every read-only set of a worksheet just read that this program can
// rebuild by its topic's set (MReadOnlyGenerator::convertBack).
void convertReadOnlySets(CObList& sets, bool newerData);

// The family's program titles with their short names and export codes.
struct MProductTitle
{
    const char* title;
    const char* shortName;
    // Two letters; empty for the one title that has none.
    const char* code;
};
// The row whose title matches, ignoring case; null when none does.
const MProductTitle* findProductTitle(const CString& title);
int productTitleCount();

// The options dialog of a read-only set: it only says why nothing can be changed.
class MReadOnlyGeneratorDlg : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MReadOnlyGeneratorDlg(QWidget* parent = nullptr);

    QLabel* label = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

// The notice shown once after loading a worksheet that kept read-only sets.
class MReadOnlyGeneratorWarningDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MReadOnlyGeneratorWarningDlg(QWidget* parent = nullptr);

    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QCheckBox* dontShowAgain = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

public slots:
    void on_MReadOnlyGeneratorWarningDlg_accepted();
};
