#include "Common/Document/MQueryOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MSamplePreview.h"

MQueryOptions::MQueryOptions(QWidget* parent) : MMFCDialog(parent), acceptButtonText(tr("Add && Continue")) {}

MQueryOptions::~MQueryOptions()
{
    // The preview points at the samples; empty it before they go.
    if (m_preview) {
        for (int i = 0; i < m_preview->count(); ++i)
            m_preview->setQuestion(i, nullptr);
    }
}

MQuestion* MQueryOptions::sample(int index) const
{
    return index >= 0 && index < sampleCount ? m_samples[index].get() : nullptr;
}

void MQueryOptions::setUpCommonControls()
{
    quantityEdit = findChild<QLineEdit*>(QStringLiteral("quantity"));
    okButton = findChild<QPushButton*>(QStringLiteral("ok"));
    addContinueButton = findChild<QPushButton*>(QStringLiteral("addContinue"));
    cancelButton = findChild<QPushButton*>(QStringLiteral("cancel"));
    moreExamplesLabel = findChild<QLabel*>(QStringLiteral("moreExamples"));
    directionsEdit = findChild<QLineEdit*>(QStringLiteral("directions"));
    if (quantityEdit) {
        const QFontMetrics metrics(quantityEdit->font());
        quantityEdit->setFixedSize(metrics.horizontalAdvance(QStringLiteral("xxxxxx")),
                                   quantityEdit->sizeHint().height());
    }
    connectCommonButtons();
    // Digits only, more than a set holds too: a number above the limit is
    // said so (quantityTextIsAccepted), never cut to fewer digits.
    if (quantityEdit)
        quantityEdit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), quantityEdit));
    if (auto* rangeLabel = findChild<QLabel*>(QStringLiteral("rangeLabel"))) {
        const QString text = rangeLabel->text();
        rangeLabel->setText(QString::fromUtf8("(\xC2\xB1"
                                              "100)"));
        rangeLabel->setMinimumSize(rangeLabel->sizeHint());
        rangeLabel->setText(text);
    }
    const char* presets[] = {"easy", "medium", "hard"};
    void (MQueryOptions::*handlers[])() = {&MQueryOptions::onEasyClicked, &MQueryOptions::onMediumClicked,
                                           &MQueryOptions::onHardClicked};
    for (int i = 0; i < 3; ++i) {
        if (auto* button = findChild<QPushButton*>(QString::fromLatin1(presets[i])))
            connect(button, &QPushButton::clicked, this, handlers[i]);
    }
    makeOptionsScrollable();
    makePreview();
    retranslateCommonControls();
    // The dialog's size is adjusted when it is first needed, to fit the samples
    // or to be shown: laying out its texts is most of what building the dialog
    // costs, and the worker copies of a topic never show theirs.
    connectOptionControls();
}

void MQueryOptions::adjustSizeOnce()
{
    // Resizing, here or by whoever gave a size before, marks the dialog as
    // resized: a size given stands, as it would have over the size adjusted
    // at construction, and the size is adjusted once.
    if (!testAttribute(Qt::WA_Resized)) {
        adjustSize();
        // adjustSize keeps a window within two thirds of the screen; the
        // scrolling options would then hide options that the screen has room
        // for, so the form's own size stands where it fits in nine tenths of
        // the screen, as the samples' fitting grows it.
        const QRect avail = availableGeometry();
        const QMargins m = frameMargins();
        const QSize room(avail.width() * 9 / 10 - m.left() - m.right(),
                         avail.height() * 9 / 10 - m.top() - m.bottom());
        resize(size().expandedTo(sizeHint().boundedTo(room)));
    }
    keepWithinAvailableGeometry();
}

void MQueryOptions::connectCommonButtons()
{
    if (okButton)
        connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    if (cancelButton)
        connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (addContinueButton)
        connect(addContinueButton, &QPushButton::clicked, this, &MQueryOptions::addAndContinue);
    if (directionsEdit)
        connect(directionsEdit, &QLineEdit::textChanged, this, &MQueryOptions::onDirectionsChanged);
    if (quantityEdit)
        connect(quantityEdit, &QLineEdit::textChanged, this, &MQueryOptions::onQuantityChanged);
    if (moreExamplesLabel)
        connect(moreExamplesLabel, &QLabel::linkActivated, this, &MQueryOptions::updateExamples);
}

void MQueryOptions::makePreview()
{
    auto* area = findChild<QScrollArea*>(QStringLiteral("preview"));
    m_preview = new MPreviewWidget();
    for (int i = 0; i < sampleCount; ++i)
        m_preview->addWidget(new MQuestionWidget(m_preview));
    static_cast<QVBoxLayout*>(m_preview->layout())->addStretch(1);
    if (area) {
        area->setWidget(m_preview);
        area->setWidgetResizable(true);
    } else {
        // Without a preview area the widget still has an owner.
        m_preview->setParent(this);
        m_preview->hide();
    }
}

void MQueryOptions::connectOptionControls()
{
    for (QSlider* slider : findChildren<QSlider*>()) {
        slider->setPageStep(2);
        connect(slider, &QSlider::actionTriggered, this, &MQueryOptions::onSliderAction);
        connect(slider, &QSlider::sliderReleased, this, &MQueryOptions::optionsChanged);
    }
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::clicked, this, &MQueryOptions::optionsChanged);
    for (QRadioButton* button : findChildren<QRadioButton*>())
        connect(button, &QRadioButton::clicked, this, &MQueryOptions::optionsChanged);
    for (QComboBox* box : findChildren<QComboBox*>())
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MQueryOptions::optionsChanged);
    connectPlainTextEdits();
}

void MQueryOptions::connectPlainTextEdits()
{
    for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::disconnectComboBoxes()
{
    const QList<QComboBox*> boxes = findChildren<QComboBox*>();
    int failures = 0;
    for (QComboBox* box : boxes) {
        if (!disconnect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                        &MQueryOptions::optionsChanged))
            ++failures;
    }
    if (failures > 0)
        qWarning("Failed to disconnect signal for %i out of %i combo boxes", failures, boxes.size());
}

void MQueryOptions::disconnectPlainTextEdits()
{
    const QList<QPlainTextEdit*> edits = findChildren<QPlainTextEdit*>();
    int failures = 0;
    for (QPlainTextEdit* edit : edits) {
        if (!disconnect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged))
            ++failures;
    }
    if (failures > 0)
        qWarning("Failed to disconnect signal for %i out of %i plain text edits", failures, edits.size());
}

void MQueryOptions::retranslateCommonControls()
{
    auto text = [this](const char* name, const QString& value) {
        QWidget* widget = findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(value);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(value);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(value);
    };
    text("numQuestionsLabel", tr("Number of questions:"));
    text("moreExamples", QStringLiteral("<a href=\"More\">") + tr("More samples") + QStringLiteral("</a>"));
    text("presetsGroup", tr("Preset choices"));
    text("typeGroup", tr("Question type"));
    text("ok", tr("OK"));
    text("addContinue", tr("Add && Continue"));
    text("cancel", tr("Cancel"));
    // The buttons keep the Alt-key letters the forms give them.
    text("easy", tr("&Easy", "Difficulty"));
    text("medium", tr("&Medium", "Difficulty"));
    text("hard", tr("&Hard", "Difficulty"));
    text("freeResponse", tr("&Free response"));
    text("multipleChoice", tr("Multiple &choice"));
}

bool MQueryOptions::quantityTextIsAccepted()
{
    if (!quantityEdit)
        return true;
    bool ok = false;
    const int value = quantityEdit->text().toInt(&ok, 10);
    showQuantityNote(ok && value > MGenerator::maxQuestionCount);
    return ok && value >= 1 && value <= MGenerator::maxQuestionCount;
}

void MQueryOptions::showQuantityNote(bool shown)
{
    if (!shown) {
        if (m_quantityNote)
            m_quantityNote->hide();
        return;
    }
    if (!m_quantityNote) {
        m_quantityNote = new QLabel(
            tr("A question set holds at most %1 questions.").arg(MGenerator::maxQuestionCount), this);
        m_quantityNote->setObjectName(QStringLiteral("quantityNote"));
        m_quantityNote->setWordWrap(true);
        m_quantityNote->setStyleSheet(QStringLiteral("QLabel{color:#b00000;}"));
        // Under the row of the number of questions, above the options.
        if (auto* pane = findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_LeftPane")))
            pane->insertWidget(1, m_quantityNote);
        else if (layout())
            layout()->addWidget(m_quantityNote);
    }
    m_quantityNote->show();
}

void MQueryOptions::enableAcceptButtons(bool enabled)
{
    if (okButton)
        okButton->setEnabled(enabled);
    if (addContinueButton)
        addContinueButton->setEnabled(enabled);
}

void MQueryOptions::setVisible(bool visible)
{
    if (visible)
        adjustSizeOnce();
    MMFCDialog::setVisible(visible);
    // Every set keeps its dialog for the next time its options are changed;
    // hidden, it gives back its window and the backing store the window was
    // painted into (a worksheet of 200 sets would hold 200 such pictures).
    // Shown again, it gets a new window.
    if (!visible && isWindow() && testAttribute(Qt::WA_WState_Created))
        destroy();
}

void MQueryOptions::showEvent(QShowEvent* event)
{
    MMFCDialog::showEvent(event);
    updateData(false);
    enableAcceptButtons(quantityTextIsAccepted());
    if (addContinueButton) {
        if (showAddContinue)
            addContinueButton->setText(acceptButtonText.toQString());
        addContinueButton->setVisible(showAddContinue != 0);
    }
    if (quantityEdit) {
        if (quantity > 0)
            quantityEdit->selectAll();
        else
            quantityEdit->clear();
        quantityEdit->setFocus();
    }
    callOptionsChanged();
}

void MQueryOptions::callOptionsChanged()
{
    optionsChanged();
}

void MQueryOptions::optionsChanged()
{
    applyRulesToControls();
    updateData(true);
    if (applyDialogRules() == MAfterRules::readControlsAgain)
        updateData(true);
    updateExamples();
}

void MQueryOptions::applyRulesToControls() {}

MAfterRules MQueryOptions::applyDialogRules()
{
    return MAfterRules::showSamples;
}

void MQueryOptions::deleteSamples()
{
    for (int i = 0; i < sampleCount; ++i) {
        if (m_preview)
            m_preview->setQuestion(i, nullptr);
        m_samples[i].reset();
    }
}

void MQueryOptions::updateExamples()
{
    // Samples are made between event processing; a change that arrives meanwhile
    // asks for one more run instead of starting a second one inside the first.
    if (m_updatingExamples) {
        m_examplesAgain = true;
        return;
    }
    m_updatingExamples = true;
    do {
        m_examplesAgain = false;
        runExamples();
    } while (m_examplesAgain);
    m_updatingExamples = false;
    if (!m_samplesFitted) {
        fitToSamples();
        m_samplesFitted = true;
    }
    if (directionsEdit) {
        if (useCustomDirections)
            directionsEdit->setText(customDirections.toQString());
        else if (generator)
            directionsEdit->setText(generator->directions.toQString());
        directionsEdit->deselect();
        // Long directions show from their start, not their end.
        directionsEdit->setCursorPosition(0);
    }
}

void MQueryOptions::runExamples()
{
    ++m_exampleRuns;
    if (!generator)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    deleteSamples();
    for (int i = 0;; ++i) {
        if (m_preview)
            m_preview->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (i >= m_numSamples || m_examplesAgain)
            break;
        MQuestion* question = generator->makeQuestion();
        if (!question)
            continue;
        question->setNumber(i + 1);
        question->answerRevealed = 1;
        m_samples[i].reset(question);
        if (m_preview)
            m_preview->setQuestion(i, question);
    }
    QApplication::restoreOverrideCursor();
}

void MQueryOptions::onDirectionsChanged(const QString& text)
{
    const CString typed(text);
    useCustomDirections = generator && typed != generator->directions ? 1 : 0;
    if (useCustomDirections)
        customDirections = typed;
    else
        customDirections = CString();
    if (directionsEdit) {
        directionsEdit->setStyleSheet(useCustomDirections
                                          ? QStringLiteral("QLineEdit{background:") +
                                                QColor(255, 250, 224).name() + QStringLiteral(";}")
                                          : QString());
    }
}

void MQueryOptions::onQuantityChanged()
{
    enableAcceptButtons(quantityEdit && quantityTextIsAccepted());
}

void MQueryOptions::onSliderAction(int action)
{
    if (action >= QAbstractSlider::SliderSingleStepAdd && action <= QAbstractSlider::SliderToMaximum)
        QTimer::singleShot(0, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::onEasyClicked()
{
    updateData(true);
    setEasyOptions();
    updateData(false);
    optionsChanged();
}

void MQueryOptions::onMediumClicked()
{
    updateData(true);
    setMediumOptions();
    updateData(false);
    optionsChanged();
}

void MQueryOptions::onHardClicked()
{
    updateData(true);
    setHardOptions();
    updateData(false);
    optionsChanged();
}

void MQueryOptions::exchangeQuantity(MDataExchange& dx)
{
    exchangeLineEditInt(dx, quantityEdit, quantity);
    if (!dx.saving() && quantityEdit && quantity <= 0)
        quantityEdit->clear();
}

void MQueryOptions::addAndContinue()
{
    updateData(true);
    done(addContinueResult);
}

void MQueryOptions::debugSignals()
{
    optionsChanged();
}

void MQueryOptions::setNumSamples(int n)
{
    m_numSamples = n >= 0 && n <= sampleCount ? n : sampleCount;
}

MStandardQueryOptions::MStandardQueryOptions(QWidget* parent) : MQueryOptions(parent) {}

void MStandardQueryOptions::exchangeOptions(MDataExchange& dx)
{
    if (!m_searched) {
        m_freeResponse = findChild<QRadioButton*>(QStringLiteral("freeResponse"));
        m_searched = true;
    }
    exchangeQuantity(dx);
    exchangeRadioGroup(dx, m_freeResponse, freeResponseIndex);
}
