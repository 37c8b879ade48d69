#pragma once

// MQueryOptions: the base of every topic's options dialog. The topic's form
// supplies its own controls and a set of common controls found by object name;
// this class wires the common ones, keeps up to four sample questions in a
// preview beside the options and remakes them whenever an option changes,
// offers easy, medium and hard presets, highlights directions the teacher has
// changed, and ends with OK (1) or "Add && Continue" (909).

#include <memory>

#include <QRect>

#include "Common/Document/MDialogExchange.h"

class MGenerator;
class MPreviewWidget;
class MQuestion;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What optionsChanged does once a topic's rules on the options have run:
// remake the samples, or first read the controls into the options again.
enum class MAfterRules { showSamples, readControlsAgain };

class MQueryOptions : public MMFCDialog
{
    Q_OBJECT

public:
    enum { addContinueResult = 909, sampleCount = 4 };

    explicit MQueryOptions(QWidget* parent = nullptr);
    ~MQueryOptions() override;

    void setUpCommonControls();
    void retranslateCommonControls();
    virtual void fitToSamples();
    virtual void callOptionsChanged();
    virtual void setEasyOptions() {}
    virtual void setMediumOptions() {}
    virtual void setHardOptions() {}

    void setNumSamples(int n);
    int numSamples() const { return m_numSamples; }
    MQuestion* sample(int index) const;
    MPreviewWidget* previewWidget() const { return m_preview; }
    bool samplesFitted() const { return m_samplesFitted; }
    // Runs of updateExamples so far (a run asked for while one is going on
    // becomes one more run after it).
    int exampleRuns() const { return m_exampleRuns; }
    // The screen area, frame included, that the dialog keeps within: the
    // available geometry of its screen unless one is given here.
    QRect availableGeometry() const;
    void setAvailableGeometry(const QRect& area) { m_available = area; }

    void connectPlainTextEdits();
    void disconnectComboBoxes();
    void disconnectPlainTextEdits();

    qint32 showAddContinue = 0;
    CString acceptButtonText;
    MGenerator* generator = nullptr;
    qint32 quantity = 0;
    CString customDirections;
    qint32 useCustomDirections = 0;

    QLineEdit* quantityEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* addContinueButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* moreExamplesLabel = nullptr;
    QLineEdit* directionsEdit = nullptr;

public slots:
    void updateExamples();
    void addAndContinue();
    void onQuantityChanged();
    void onDirectionsChanged(const QString& text);
    // The same steps on every change of an option: the topic's rules on its
    // controls, the controls read into the options, the topic's rules on the
    // options (and the controls read again when those rules ask for it), the
    // samples remade. A topic writes its rules in the two hooks below.
    virtual void optionsChanged();
    void onSliderAction(int action);
    void debugSignals();
    virtual void onEasyClicked();
    virtual void onMediumClicked();
    virtual void onHardClicked();

    // The size is adjusted before the first showing (see adjustSizeOnce).
    void setVisible(bool visible) override;

protected:
    // Rules that read and set the controls themselves, run before the
    // controls are read into the options. Nothing by default.
    virtual void applyRulesToControls();
    // The rules on the options just read from the controls (what one option
    // allows of the others, the range label); says whether the controls are
    // read again before the samples are remade. None by default.
    virtual MAfterRules applyDialogRules();

    void showEvent(QShowEvent* event) override;
    // The quantity edit and quantity; no questions asked for yet (0) shows
    // as an empty field, as when the dialog opens.
    void exchangeQuantity(MDataExchange& dx);

private:
    void connectCommonButtons();
    void connectOptionControls();
    void makePreview();
    void deleteSamples();
    void runExamples();
    void enableAcceptButtons(bool enabled);
    // 1 to the most a set holds; a number above that is said so under the field.
    bool quantityTextIsAccepted();
    void showQuantityNote(bool shown);
    // adjustSize the first time the size is needed, unless a size was given;
    // either way the dialog is then kept within the available geometry.
    void adjustSizeOnce();
    // The options below the top row of the form's left pane go into a
    // vertical scroll area, so that a form taller than the screen still
    // shows every option, while the row of buttons and the sample pane stay.
    void makeOptionsScrollable();
    void keepWithinAvailableGeometry();
    QMargins frameMargins() const;

    std::unique_ptr<MQuestion> m_samples[sampleCount];
    qint32 m_numSamples = sampleCount;
    MPreviewWidget* m_preview = nullptr;
    bool m_samplesFitted = false;
    bool m_updatingExamples = false;
    bool m_examplesAgain = false;
    int m_exampleRuns = 0;
    QRect m_available;
    QLabel* m_quantityNote = nullptr;
};

// The common variant whose question type is a pair of radio buttons.
class MStandardQueryOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MStandardQueryOptions(QWidget* parent = nullptr);

    void exchangeOptions(MDataExchange& dx) override;

    // Index of the checked button in the group of "freeResponse": 0 free response, 1 multiple choice.
    qint32 freeResponseIndex = 0;
    qint32& questionTypeIndex() { return freeResponseIndex; }
    qint32& multipleChoice() { return freeResponseIndex; }

private:
    QRadioButton* m_freeResponse = nullptr;
    bool m_searched = false;
};
