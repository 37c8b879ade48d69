#pragma once

// MPrintOptionsDlg: the "Printing Options" dialog shown before printing. The
// teacher chooses what to print, the form of the answers, how many versions to
// print and how later versions differ; the caller reads the choices through the
// accessors. The choices other than the version count and saving are kept in
// the settings group "PrintOptions".

#include <memory>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

class MPrintOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    // Flags of regenerateFlags.
    enum {
        regenerateQuestions = 1,
        scrambleChoicesFlag = 2,
        scrambleInSets = 4,
        scrambleByDirections = 8,
        scrambleAcrossAll = 16
    };

    explicit MPrintOptionsDlg(QWidget* parent = nullptr);
    ~MPrintOptionsDlg() override;

    bool printsAssignment() const;
    // 0 answer sheet, 1 odd-numbered answers only, 2 answers in context, 3 none.
    int answerFormat() const;
    int numVersions() const;
    bool saveVersions() const;
    int regenerateFlags() const;

    struct Ui
    {
        QComboBox* toPrint = nullptr;
        QComboBox* ansFormat = nullptr;
        QFrame* frame = nullptr;
        QLabel* label = nullptr;
        QLineEdit* numVersions = nullptr;
        QGroupBox* variationBox = nullptr;
        QCheckBox* scrambleChoices = nullptr;
        QCheckBox* scrambleQuestions = nullptr;
        QComboBox* scrambleType = nullptr;
        QCheckBox* regenQuestions = nullptr;
        QCheckBox* saveVersions = nullptr;
        QDialogButtonBox* buttonBox = nullptr;
    };
    const Ui& widgets() const { return *ui; }

public slots:
    void loadOptions();
    void storeOptions();

private slots:
    void on_toPrint_currentIndexChanged(int index);
    void on_numVersions_textChanged(const QString& text);

private:
    void setUpUi();
    void setUpVersionFrame();
    void setUpVariationBox();

    std::unique_ptr<Ui> ui;
};
