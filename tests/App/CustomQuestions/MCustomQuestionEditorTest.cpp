// The custom question editor: its controls, the exchange with its working
// copy, the insert menus and their table, the highlighting of math text, the
// text fields that grow with their content, and the help pages of all four
// dialogs of custom questions and graphs.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <QVBoxLayout>

#include "App/CustomQuestions/CustomQuestionTestSupport.h"
#include "App/CustomQuestions/MAddGraphDialogs.h"
#include "App/CustomQuestions/MBiggerIconProxyStyle.h"
#include "App/CustomQuestions/MCustomQuestionOptions.h"
#include "App/CustomQuestions/MGraphDialog.h"
#include "App/CustomQuestions/MMathTextHighlighter.h"
#include "App/CustomQuestions/MResizingPlainTextEdit.h"
#include "App/Shell/MainWindow.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MSamplePreview.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "TestPictures.h"

class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

namespace {

using CustomQuestionEditor = CustomQuestionTest;

TEST_F(CustomQuestionEditor, HasItsControlsUnderTheirNames)
{
    MCustomQuestionOptions editor;
    for (const char* name :
         {"questionText", "answerText", "wrongChoice1", "wrongChoice2", "wrongChoice3", "wrongChoice4"})
        EXPECT_NE(editor.findChild<MResizingPlainTextEdit*>(QString::fromLatin1(name)), nullptr) << name;
    for (const char* name : {"ok", "addContinue", "cancel", "help", "questionGraph", "answerGraph",
                             "wrongChoiceGraph1", "wrongChoiceGraph4"})
        EXPECT_NE(editor.findChild<QPushButton*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_NE(editor.findChild<QRadioButton*>(QStringLiteral("freeResponse")), nullptr);
    EXPECT_NE(editor.findChild<QRadioButton*>(QStringLiteral("multipleChoice")), nullptr);
    EXPECT_NE(editor.findChild<QLineEdit*>(QStringLiteral("directions")), nullptr);
    EXPECT_NE(editor.findChild<QScrollArea*>(QStringLiteral("preview")), nullptr);
    EXPECT_EQ(editor.okButton, editor.findChild<QPushButton*>(QStringLiteral("ok")));
    EXPECT_EQ(editor.numSamples(), 1);
}

TEST_F(CustomQuestionEditor, ExchangesTheWorkingCopyWithItsFields)
{
    theApp().preferences.numChoices = 4;
    MCustomQuestionOptions editor;
    editor.working = sampleContent();
    editor.updateData(false);
    EXPECT_EQ(editor.shownWrongChoices(), 3);
    EXPECT_EQ(editor.textField(0)->toPlainText(), QStringLiteral("Which line is [y = 2x + 1]?"));
    EXPECT_EQ(editor.textField(4)->toPlainText(), QStringLiteral("[y = -x + 1]"));
    EXPECT_TRUE(editor.textField(5)->isHidden());
    EXPECT_TRUE(editor.findChild<QRadioButton*>(QStringLiteral("multipleChoice"))->isChecked());
    EXPECT_EQ(editor.findChild<QPushButton*>(QStringLiteral("questionGraph"))->text(),
              QStringLiteral("Edit graph..."));
    // Texts filled in by the exchange are highlighted too.
    const QTextDocument* question = editor.textField(0)->document();
    const int bracket = editor.textField(0)->toPlainText().indexOf('[');
    const QTextBlock block = question->findBlock(bracket);
    bool coloured = false;
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        coloured = coloured ||
                   (range.start == bracket - block.position() && range.format.fontWeight() == QFont::Bold);
    EXPECT_TRUE(coloured);
    EXPECT_EQ(editor.findChild<QPushButton*>(QStringLiteral("wrongChoiceGraph1"))->text(),
              QStringLiteral("Add graph..."));

    // A fourth wrong choice that the preference hides is kept; an empty last one goes.
    editor.working.wrongChoices.push_back(CString("[y = 5]"));
    editor.textField(4)->setPlainText(QString());
    editor.updateData(true);
    ASSERT_EQ(editor.working.wrongChoices.size(), 4u);
    EXPECT_EQ(editor.working.wrongChoices[2], CString());
    EXPECT_EQ(editor.working.wrongChoices[3], CString("[y = 5]"));
    editor.working.wrongChoices.pop_back();
    editor.updateData(true);
    EXPECT_EQ(editor.working.wrongChoices.size(), 2u);

    // Free response leaves the wrong choices as they are but closes them.
    editor.findChild<QRadioButton*>(QStringLiteral("freeResponse"))->setChecked(true);
    editor.updateData(true);
    EXPECT_EQ(editor.working.questionType, MGenerator::freeResponseType);
    EXPECT_FALSE(editor.textField(2)->isEnabled());
    EXPECT_EQ(editor.working.wrongChoices.size(), 2u);

    // Texts longer than a stored question may hold are cut.
    editor.textField(1)->setPlainText(QString(9000, QChar(0x03C0)));
    editor.updateData(true);
    EXPECT_LE(editor.working.answerText.getLength(), MCustomQuestionContent::maxTextLength);
    EXPECT_EQ(editor.working.answerText.toQString(), QString(4000, QChar(0x03C0)));
}

TEST_F(CustomQuestionEditor, InsertMenusUseTheBiggerIconsAndFillTheTableWithMathThatParses)
{
    MCustomQuestionOptions editor;
    EXPECT_EQ(editor.mathMenu()->style(), &biggerIconProxyStyle());
    EXPECT_EQ(editor.symbolMenu()->style(), &biggerIconProxyStyle());
    EXPECT_EQ(biggerIconProxyStyle().pixelMetric(QStyle::PM_SmallIconSize), 32);
    const QHash<QString, QString>& table = insertMenuEntries();
    EXPECT_EQ(table.size(), editor.mathMenu()->actions().size() + editor.symbolMenu()->actions().size());
    for (auto entry = table.begin(); entry != table.end(); ++entry) {
        if (entry.value() == QStringLiteral("\\["))
            continue;
        MMathList parsed;
        parsed.setText(CString(entry.value()), 0, nullptr);
        ASSERT_EQ(parsed.count(), 1) << entry.key().toStdString();
        EXPECT_NE(parsed.itemAt(0)->kind(), MMathObject::kindText) << entry.key().toStdString();
        EXPECT_FALSE(parsed.hasInvalidExpression()) << entry.key().toStdString();
    }
    // An entry goes into the field that last had the focus.
    editor.textField(1)->setPlainText(QStringLiteral("x = "));
    editor.textField(1)->moveCursor(QTextCursor::End);
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(editor.textField(1), &focus);
    QAction* pi = nullptr;
    for (QAction* action : editor.symbolMenu()->actions()) {
        if (action->text() == QStringLiteral("Pi"))
            pi = action;
    }
    ASSERT_NE(pi, nullptr);
    pi->trigger();
    EXPECT_EQ(editor.textField(1)->toPlainText(), QStringLiteral("x = [pi]"));
    // Building a second editor leaves the table as it was.
    MCustomQuestionOptions second;
    EXPECT_EQ(insertMenuEntries().size(), table.size());
}

QTextCharFormat formatAt(const QTextDocument& document, int position)
{
    const QTextBlock block = document.findBlock(position);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        const int offset = position - block.position();
        if (offset >= range.start && offset < range.start + range.length)
            return range.format;
    }
    return QTextCharFormat();
}

TEST_F(CustomQuestionEditor, HighlightsBracketsMathNumbersNamesAndStrayBrackets)
{
    QTextDocument document;
    MMathTextHighlighter highlighter(&document);
    document.setPlainText(QStringLiteral("Find [sqrt(x) + 12] \\[ ] and [y\n= 3]"));
    highlighter.rehighlight();
    const QString text = document.toPlainText();
    auto colourAt = [&](int i) { return formatAt(document, i).foreground().color(); };
    const QColor bracket = highlighter.formatFor(MMathTextHighlighter::bracketRole).foreground().color();
    const QColor number = highlighter.formatFor(MMathTextHighlighter::numberRole).foreground().color();
    const QColor math = highlighter.formatFor(MMathTextHighlighter::mathRole).foreground().color();
    const QColor escape = highlighter.formatFor(MMathTextHighlighter::escapeRole).foreground().color();
    EXPECT_FALSE(formatAt(document, 0).foreground().style() != Qt::NoBrush) << "plain text";
    EXPECT_EQ(colourAt(text.indexOf('[')), bracket);
    EXPECT_EQ(formatAt(document, text.indexOf(QStringLiteral("sqrt"))).fontWeight(), QFont::Bold);
    EXPECT_EQ(colourAt(text.indexOf(QStringLiteral("12"))), number);
    EXPECT_EQ(colourAt(text.indexOf('\\')), escape);
    EXPECT_EQ(formatAt(document, text.indexOf(QStringLiteral(" ] ")) + 1).background().color(),
              highlighter.formatFor(MMathTextHighlighter::errorRole).background().color());
    // Math open at the end of a line goes on into the next.
    EXPECT_EQ(colourAt(text.indexOf('=')), math);
    EXPECT_EQ(colourAt(text.lastIndexOf('3')), number);
}

TEST_F(CustomQuestionEditor, TextFieldsGrowFromOneToFourLines)
{
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    auto* field = new MResizingPlainTextEdit(&holder);
    layout->addWidget(field);
    layout->addStretch(1);
    holder.resize(400, 400);
    holder.show();
    const int spacing = QFontMetrics(field->font()).lineSpacing();
    const int extra = 2 * int(field->document()->documentMargin()) + 2 * field->frameWidth() + 1;
    EXPECT_EQ(field->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(field->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    const QString texts[] = {QString(),
                             QStringLiteral("a"),
                             QStringLiteral("a\nb"),
                             QStringLiteral("a\nb\nc"),
                             QStringLiteral("a\nb\nc\nd"),
                             QStringLiteral("a\nb\nc\nd\ne\nf")};
    const int lines[] = {1, 1, 2, 3, 4, 4};
    for (int i = 0; i < 6; ++i) {
        field->setPlainText(texts[i]);
        QCoreApplication::processEvents();
        layout->activate();
        EXPECT_EQ(field->sizeHint().height(), spacing * lines[i] + extra) << i;
        EXPECT_EQ(field->height(), field->sizeHint().height()) << i;
        EXPECT_EQ(field->minimumSizeHint(), field->sizeHint());
    }
}

TEST_F(CustomQuestionEditor, HelpButtonsOpenPagesOneToFour)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    MCustomQuestionOptions editor;
    editor.findChild<QPushButton*>(QStringLiteral("help"))->click();
    MAddGraphToQuestionDlg questionGraph(MCustomGraph(), false);
    questionGraph.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Help)
        ->click();
    MAddGraphToChoiceDlg choiceGraph(MCustomGraph(), false);
    choiceGraph.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Help)
        ->click();
    auto* graphWindow = new MGraphDialog();
    graphWindow->actionHelp->trigger();
    delete graphWindow;
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(recorder.opened.size(), 4);
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(recorder.opened[page - 1].toString(), helpPageUrl(page));
    EXPECT_TRUE(helpPageUrl(1).endsWith(QStringLiteral("#/features/custom-question")));
    EXPECT_TRUE(helpPageUrl(4).endsWith(QStringLiteral("#/features/graph")));
}

// The editor as a teacher sees it, written to $TMPDIR/custom-editor.png.
TEST_F(CustomQuestionEditor, DrawsTheEditorWithItsPreview)
{
    MCustomQuestionGenerator set;
    set.content = sampleContent();
    MCustomQuestionOptions* editor = set.editor();
    editor->show();
    QCoreApplication::processEvents();
    ASSERT_NE(editor->sample(0), nullptr);
    EXPECT_EQ(editor->sample(0)->questionType, MGenerator::multipleChoiceType);
    const QImage image = editor->grab().toImage();
    EXPECT_TRUE(image.save(testPicturePath(QStringLiteral("custom-editor.png"))));
    editor->hide();
}

// A long question wraps to the preview's width, which is less than the
// page's line: nothing of it lies beyond the preview's right edge.
TEST_F(CustomQuestionEditor, ThePreviewWrapsALongQuestion)
{
    MCustomQuestionGenerator set;
    set.content.questionText =
        "A train leaves the station at noon travelling at [60] miles per hour, and a second "
        "train leaves two hours later at [80] miles per hour on the same track.  When does "
        "the second train catch up with the first one?";
    set.content.answerText = "[6] pm";
    MCustomQuestionOptions* editor = set.editor();
    editor->resize(900, 420);
    editor->show();
    QCoreApplication::processEvents();
    auto* area = editor->findChild<QScrollArea*>(QStringLiteral("preview"));
    ASSERT_NE(area, nullptr);
    const QList<MQuestionWidget*> shown = area->findChildren<MQuestionWidget*>();
    ASSERT_FALSE(shown.isEmpty());
    ASSERT_NE(shown.first()->question(), nullptr);
    EXPECT_LE(shown.first()->geometry().right(), area->viewport()->width());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    auto* question = dynamic_cast<MExpQuestion*>(shown.first()->question());
    ASSERT_NE(question, nullptr);
    EXPECT_GE(question->body.lineCount(), 3);
    // The set's own question keeps the page's line once the editor is gone.
    editor->hide();
    std::unique_ptr<MExpQuestion> printed = set.content.buildQuestion(4);
    EXPECT_LT(printed->body.lineCount(), question->body.lineCount());
}

} // namespace

#include "MCustomQuestionEditorTest.moc"
