#include "App/CustomQuestions/MCustomQuestionOptions.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "App/CustomQuestions/MAddGraphDialogs.h"
#include "App/CustomQuestions/MMathTextHighlighter.h"
#include "App/CustomQuestions/MResizingPlainTextEdit.h"
#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MainWindow.h"
#include "Common/Document/MGeneratorSettings.h"

namespace {

constexpr int kFieldCount = 6;
constexpr int kFirstWrongField = 2;
// A new choice graph is smaller than a question's, as the topics' choice planes are.
constexpr int choiceGraphSize = 1872;

// Keeps a typed text within what a stored custom question may hold.
void boundText(CString& text)
{
    if (text.getLength() <= MCustomQuestionContent::maxTextLength)
        return;
    QByteArray bytes(text.constData(), MCustomQuestionContent::maxTextLength);
    QString kept = QString::fromUtf8(bytes);
    // A character cut in two decodes as a replacement character at the end.
    if (kept.endsWith(QChar(QChar::ReplacementCharacter)))
        kept.chop(1);
    text = CString(kept);
}

const char* const kFieldNames[kFieldCount] = {"questionText", "answerText",   "wrongChoice1",
                                              "wrongChoice2", "wrongChoice3", "wrongChoice4"};
const char* const kGraphButtonNames[kFieldCount] = {"questionGraph",     "answerGraph",
                                                    "wrongChoiceGraph1", "wrongChoiceGraph2",
                                                    "wrongChoiceGraph3", "wrongChoiceGraph4"};

} // namespace

MCustomQuestionOptions::MCustomQuestionOptions(QWidget* parent) : MQueryOptions(parent)
{
    setObjectName(QStringLiteral("MCustomQuestionOptions"));
    setWindowTitle(tr("Custom Question"));
    buildForm();
    buildInsertMenus();
    setUpCommonControls();
    setNumSamples(1);
}

MCustomQuestionOptions::~MCustomQuestionOptions() = default;

QPushButton* MCustomQuestionOptions::addGraphButton(const char* name)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

void MCustomQuestionOptions::buildForm()
{
    auto* typeGroup = new QGroupBox(this);
    typeGroup->setObjectName(QStringLiteral("typeGroup"));
    auto* freeResponse = new QRadioButton(typeGroup);
    freeResponse->setObjectName(QStringLiteral("freeResponse"));
    auto* multipleChoice = new QRadioButton(typeGroup);
    multipleChoice->setObjectName(QStringLiteral("multipleChoice"));
    auto* buttons = new QButtonGroup(this);
    buttons->setObjectName(QStringLiteral("questionTypeGroup"));
    buttons->addButton(freeResponse);
    buttons->addButton(multipleChoice);
    auto* typeLayout = new QHBoxLayout(typeGroup);
    typeLayout->addWidget(freeResponse);
    typeLayout->addWidget(multipleChoice);
    m_freeResponse = freeResponse;

    m_mathMenu = new QMenu(this);
    m_mathMenu->setObjectName(QStringLiteral("insertMathMenu"));
    m_symbolMenu = new QMenu(this);
    m_symbolMenu->setObjectName(QStringLiteral("insertSymbolMenu"));
    m_insertMath = new QToolButton(this);
    m_insertMath->setObjectName(QStringLiteral("insertMath"));
    m_insertMath->setText(tr("Insert math"));
    m_insertSymbol = new QToolButton(this);
    m_insertSymbol->setObjectName(QStringLiteral("insertSymbol"));
    m_insertSymbol->setText(tr("Insert symbol"));
    for (QToolButton* button : {m_insertMath, m_insertSymbol}) {
        button->setPopupMode(QToolButton::InstantPopup);
        // Clicking the menu must leave the focus in the field being edited.
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_insertMath->setMenu(m_mathMenu);
    m_insertSymbol->setMenu(m_symbolMenu);
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("help"));
    connect(help, &QPushButton::clicked, this, &MCustomQuestionOptions::on_help_clicked);

    auto* top = new QHBoxLayout();
    top->addWidget(typeGroup);
    top->addStretch(1);
    top->addWidget(m_insertMath);
    top->addWidget(m_insertSymbol);
    top->addWidget(help);

    auto* left = new QVBoxLayout();
    left->addLayout(top);
    left->addLayout(buildFields());
    left->addStretch(1);
    auto* preview = new QScrollArea(this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setMinimumSize(360, 240);
    m_previewViewport = preview->viewport();
    m_previewViewport->installEventFilter(this);
    auto* body = new QHBoxLayout();
    body->addLayout(left, 3);
    body->addWidget(preview, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buildButtons());
}

QGridLayout* MCustomQuestionOptions::buildFields()
{
    auto* fields = new QGridLayout();
    const QString labels[kFieldCount] = {tr("Question:"),       tr("Answer:"),         tr("Wrong choice 1:"),
                                         tr("Wrong choice 2:"), tr("Wrong choice 3:"), tr("Wrong choice 4:")};
    for (int i = 0; i < kFieldCount; ++i) {
        auto* label = new QLabel(labels[i], this);
        label->setObjectName(QString::fromLatin1(kFieldNames[i]) + QStringLiteral("Label"));
        m_fields[i] = new MResizingPlainTextEdit(this);
        m_fields[i]->setObjectName(QString::fromLatin1(kFieldNames[i]));
        m_fields[i]->setTabChangesFocus(true);
        m_fields[i]->installEventFilter(this);
        m_highlighters[i] = new MMathTextHighlighter(m_fields[i]->document());
        m_graphButtons[i] = addGraphButton(kGraphButtonNames[i]);
        fields->addWidget(label, i, 0, Qt::AlignTop);
        fields->addWidget(m_fields[i], i, 1);
        fields->addWidget(m_graphButtons[i], i, 2, Qt::AlignTop);
    }
    m_fields[0]->setPlaceholderText(tr("Solve [2x + 3 = 7]."));
    m_fields[1]->setPlaceholderText(tr("[x = 2]"));
    m_lastField = m_fields[0];
    connect(m_graphButtons[0], &QPushButton::clicked, this, &MCustomQuestionOptions::editQuestionGraph);
    for (int i = 1; i < kFieldCount; ++i)
        connect(m_graphButtons[i], &QPushButton::clicked, this, [this, i] { editChoiceGraph(i - 1); });
    auto* directionsLabel = new QLabel(tr("Directions:"), this);
    directionsLabel->setObjectName(QStringLiteral("directionsLabel"));
    auto* directions = new QLineEdit(this);
    directions->setObjectName(QStringLiteral("directions"));
    fields->addWidget(directionsLabel, kFieldCount, 0);
    fields->addWidget(directions, kFieldCount, 1, 1, 2);
    return fields;
}

QHBoxLayout* MCustomQuestionOptions::buildButtons()
{
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* addContinue = new QPushButton(this);
    addContinue->setObjectName(QStringLiteral("addContinue"));
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cancel"));
    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(addContinue);
    bottom->addWidget(cancel);
    return bottom;
}

bool MCustomQuestionOptions::eventFilter(QObject* watched, QEvent* event)
{
    // A preview that changes its width wraps the question again.
    if (watched == m_previewViewport && event->type() == QEvent::Resize && generator &&
        m_previewViewport->width() != m_previewWidth) {
        m_previewWidth = m_previewViewport->width();
        updateExamples();
    }
    if (event->type() == QEvent::FocusIn) {
        for (MResizingPlainTextEdit* field : m_fields) {
            if (watched == field)
                m_lastField = field;
        }
    }
    return MQueryOptions::eventFilter(watched, event);
}

int MCustomQuestionOptions::previewWrapWidth() const
{
    if (!m_previewViewport || !m_previewViewport->isVisible())
        return MCustomQuestionContent::bodyWidth;
    // The preview's margins and the question number ("10) ") take this much.
    const int besides = 20 + 3 * fontMetrics().horizontalAdvance(QStringLiteral("10)"));
    const int dotsPerInch = qMax(1, m_previewViewport->logicalDpiX());
    const int units = (m_previewViewport->width() - besides) * 1440 / dotsPerInch;
    return qBound(1440, units, int(MCustomQuestionContent::bodyWidth));
}

int MCustomQuestionOptions::shownWrongChoices() const
{
    return qBound(1, preferenceNumChoices() - 1, MCustomQuestionContent::maxWrongChoices);
}

MResizingPlainTextEdit* MCustomQuestionOptions::textField(int index) const
{
    return index >= 0 && index < kFieldCount ? m_fields[index] : nullptr;
}

void MCustomQuestionOptions::setConvertingQuestion(bool converting)
{
    m_converting = converting;
    for (const char* name : {"directions", "directionsLabel"}) {
        if (QWidget* widget = findChild<QWidget*>(QString::fromLatin1(name)))
            widget->setVisible(!converting);
    }
    updateControlStates();
}

void MCustomQuestionOptions::exchangeOptions(MDataExchange& dx)
{
    if (!dx.saving())
        typeIndex = working.questionType == MGenerator::multipleChoiceType ? 1 : 0;
    exchangeRadioGroup(dx, m_freeResponse, typeIndex);
    exchangePlainText(dx, m_fields[0], working.questionText);
    exchangePlainText(dx, m_fields[1], working.answerText);
    exchangeWrongChoices(dx);
    if (!dx.saving()) {
        // The exchange fills the fields with their documents' signals blocked,
        // which the highlighters listen to.
        for (MMathTextHighlighter* highlighter : m_highlighters)
            highlighter->rehighlight();
    }
    if (dx.saving()) {
        working.questionType = typeIndex == 1 ? MGenerator::multipleChoiceType : MGenerator::freeResponseType;
        boundText(working.questionText);
        boundText(working.answerText);
        for (CString& text : working.wrongChoices)
            boundText(text);
    }
    updateControlStates();
}

void MCustomQuestionOptions::exchangeWrongChoices(MDataExchange& dx)
{
    const int shown = shownWrongChoices();
    std::vector<CString>& wrong = working.wrongChoices;
    if (dx.saving() && int(wrong.size()) < shown)
        wrong.resize(size_t(shown));
    for (int i = 0; i < MCustomQuestionContent::maxWrongChoices; ++i) {
        CString text = i < int(wrong.size()) ? wrong[size_t(i)] : CString();
        if (i < shown)
            exchangePlainText(dx, m_fields[kFirstWrongField + i], text);
        if (dx.saving() && i < int(wrong.size()))
            wrong[size_t(i)] = text;
    }
    if (!dx.saving())
        return;
    // Empty wrong choices at the end are dropped, unless a graph stands for them.
    while (!wrong.empty() && wrong.back().isEmpty() && !working.choiceGraphs[wrong.size()])
        wrong.pop_back();
}

void MCustomQuestionOptions::updateControlStates()
{
    const bool multiple = typeIndex == 1;
    const int shown = shownWrongChoices();
    for (int i = 0; i < MCustomQuestionContent::maxWrongChoices; ++i) {
        const bool visible = i < shown;
        const int field = kFirstWrongField + i;
        m_fields[field]->setVisible(visible);
        m_fields[field]->setEnabled(multiple);
        m_graphButtons[field]->setEnabled(multiple);
        m_graphButtons[field]->setVisible(visible && !m_converting);
        if (QWidget* label =
                findChild<QWidget*>(QString::fromLatin1(kFieldNames[field]) + QStringLiteral("Label")))
            label->setVisible(visible);
    }
    // A converted question stays text only: it takes no graphs.
    m_graphButtons[0]->setVisible(!m_converting);
    m_graphButtons[1]->setVisible(!m_converting);
    m_graphButtons[0]->setText(working.questionGraph ? tr("Edit graph...") : tr("Add graph..."));
    for (int i = 1; i < kFieldCount; ++i)
        m_graphButtons[i]->setText(working.choiceGraphs[i - 1] ? tr("Edit graph...") : tr("Add graph..."));
}

void MCustomQuestionOptions::callOptionsChanged()
{
    updateData(false);
    MQueryOptions::callOptionsChanged();
}

void MCustomQuestionOptions::optionsChanged()
{
    MQueryOptions::optionsChanged();
    updateControlStates();
}

void MCustomQuestionOptions::editQuestionGraph()
{
    updateData(true);
    MAddGraphToQuestionDlg dialog(working.questionGraph.value_or(MCustomGraph()),
                                  working.questionGraph.has_value(), this);
    const int result = runModalDialog(dialog);
    if (result == QDialog::Accepted)
        working.questionGraph = dialog.graph();
    else if (result == MAddGraphToQuestionDlg::removeResult)
        working.questionGraph.reset();
    else
        return;
    updateData(false);
    updateExamples();
}

void MCustomQuestionOptions::editChoiceGraph(int index)
{
    if (index < 0 || index > MCustomQuestionContent::maxWrongChoices)
        return;
    updateData(true);
    std::optional<MCustomGraph>& graph = working.choiceGraphs[index];
    MCustomGraph fresh;
    fresh.size = choiceGraphSize;
    MAddGraphToChoiceDlg dialog(graph.value_or(fresh), graph.has_value(), this);
    const int result = runModalDialog(dialog);
    if (result == QDialog::Accepted)
        graph = dialog.graph();
    else if (result == MAddGraphToChoiceDlg::removeResult)
        graph.reset();
    else
        return;
    // A graph for a wrong choice whose text is still empty keeps its place.
    if (index > 0 && int(working.wrongChoices.size()) < index)
        working.wrongChoices.resize(size_t(index));
    updateData(false);
    updateExamples();
}

void MCustomQuestionOptions::on_help_clicked()
{
    openHelpPage(1);
}
