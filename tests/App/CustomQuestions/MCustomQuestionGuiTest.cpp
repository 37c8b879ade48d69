// A worksheet made as a teacher would: a custom question written in the
// editor, with a graph for the question and graphs for two choices, next to a
// topic's question opened in the same editor and changed; printed to PDF,
// saved and opened again.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include "App/CustomQuestions/CustomQuestionTestSupport.h"
#include "App/CustomQuestions/MAddGraphDialogs.h"
#include "App/CustomQuestions/MCustomQuestionGenerator.h"
#include "App/CustomQuestions/MCustomQuestionOptions.h"
#include "App/CustomQuestions/MGraphEditorWidgets.h"
#include "App/CustomQuestions/MResizingPlainTextEdit.h"
#include "App/Shell/MScreenAssignment.h"
#include "App/Shell/MTopicCatalogue.h"
#include "App/Shell/MainWindowForm.h"
#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Document/MPrintOptionsDlg.h"
#include "TestPictures.h"

namespace {

class CustomQuestionGui : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(registerCustomQuestionClasses());
    }

    MScreenAssignment& view() { return *window->pageView(); }

    // The next graph dialog gets these element commands and is accepted.
    template <class Dialog> void answerGraphDialog(std::vector<QString> commands, bool toAnswerKey = false)
    {
        answerNext([commands, toAnswerKey](QDialog& shown) {
            auto& dialog = dynamic_cast<Dialog&>(shown);
            for (size_t i = 0; i < commands.size(); ++i)
                rowsOf(dialog, toAnswerKey && i > 0)->addRow()->commandEdit()->setText(commands[i]);
            return int(QDialog::Accepted);
        });
    }

    static MGraphElementRows* rowsOf(MAddGraphToQuestionDlg& dialog, bool answer)
    {
        return answer ? dialog.answerRows() : dialog.questionRows();
    }
    static MGraphElementRows* rowsOf(MAddGraphToChoiceDlg& dialog, bool) { return dialog.rows(); }

    // Fills in the editor once it runs modally, then presses OK.
    void whenEditorShown()
    {
        auto* timer = new QTimer();
        QObject::connect(timer, &QTimer::timeout, [this, timer]() {
            auto* editor = qobject_cast<MCustomQuestionOptions*>(QApplication::activeModalWidget());
            if (!editor || !editor->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            editor->findChild<QRadioButton*>(QStringLiteral("multipleChoice"))->click();
            editor->textField(0)->setPlainText(
                QStringLiteral("Which graph shows [y = x^2 - 4]?\nIts vertex is marked."));
            editor->textField(1)->setPlainText(QStringLiteral("This one"));
            editor->textField(2)->setPlainText(QStringLiteral("This one, moved"));
            editor->textField(3)->setPlainText(QStringLiteral("[y = x^2 + 4]"));
            answerGraphDialog<MAddGraphToQuestionDlg>(
                {QStringLiteral("(0, -4)"), QStringLiteral("y = x^2 - 4")}, true);
            editor->findChild<QPushButton*>(QStringLiteral("questionGraph"))->click();
            answerGraphDialog<MAddGraphToChoiceDlg>({QStringLiteral("y = x^2 - 4")});
            editor->findChild<QPushButton*>(QStringLiteral("answerGraph"))->click();
            answerGraphDialog<MAddGraphToChoiceDlg>({QStringLiteral("y = (x - 2)^2 - 4")});
            editor->findChild<QPushButton*>(QStringLiteral("wrongChoiceGraph1"))->click();
            editor->grab().save(testPicturePath(QStringLiteral("custom-editor-filled.png")));
            editor->okButton->click();
        });
        timer->start(10);
    }
};

TEST_F(CustomQuestionGui, ACustomAndAConvertedQuestionPrintAndReopen)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    m_watchdog.stop();
    window->show();
    window->form()->actionNew->trigger();
    TestTopic* topic = addSet(2, 9, true);

    std::unique_ptr<QListWidgetItem> row(MTopicCatalogue::makeTopicItem(
        QStringLiteral("Enter your own question"), "MCustomQuestionGenerator"));
    EXPECT_FALSE(row->font().italic());
    whenEditorShown();
    window->on_listWidget_itemActivated(row.get());
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(doc().setCount(), 2);
    auto* custom = dynamic_cast<MCustomQuestionGenerator*>(doc().setAt(1));
    ASSERT_NE(custom, nullptr);
    ASSERT_EQ(custom->questionCount(), 1);
    EXPECT_TRUE(custom->content.questionGraph.has_value());
    EXPECT_EQ(custom->content.questionGraph->answerElements.count(), 1);
    EXPECT_TRUE(custom->content.choiceGraphs[0].has_value());
    EXPECT_TRUE(custom->content.choiceGraphs[1].has_value());
    auto* made = dynamic_cast<MExpQuestion*>(custom->questionAt(0));
    EXPECT_EQ(made->questionType, MGenerator::multipleChoiceType);
    EXPECT_EQ(made->numChoices, 3);
    EXPECT_TRUE(doc().allSetsFixed() == false);

    // Edit on the custom question opens its editor on the set; OK remakes the question.
    view().selectQuestionExclusive(made);
    auto* timer = new QTimer();
    QObject::connect(timer, &QTimer::timeout, [timer]() {
        auto* editor = qobject_cast<MCustomQuestionOptions*>(QApplication::activeModalWidget());
        if (!editor || !editor->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        editor->textField(1)->setPlainText(QStringLiteral("This very one"));
        editor->okButton->click();
    });
    timer->start(10);
    doc().setModified(false);
    view().onActionQuestionEdit();
    EXPECT_TRUE(doc().modified);
    custom = dynamic_cast<MCustomQuestionGenerator*>(doc().setAt(1));
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->content.answerText, CString("This very one"));
    ASSERT_EQ(custom->questionCount(), 1);
    made = dynamic_cast<MExpQuestion*>(custom->questionAt(0));
    EXPECT_EQ(made->choiceList(made->correctChoice()).line(0).plainText(), CString("This very one"));

    // Edit is offered for the custom question and for the topic's text-only one.
    view().selectQuestionExclusive(made);
    view().prepareContextMenu();
    EXPECT_TRUE(view().actionQuestionEdit->isEnabled());
    MQuestion* converted = topic->questionAt(0);
    view().selectQuestionExclusive(converted);
    view().prepareContextMenu();
    EXPECT_TRUE(view().actionQuestionEdit->isEnabled());

    // Cancelling the editor changes nothing.
    const QByteArray before = state();
    const int undoSteps = window->undoCount();
    answerNext([](QDialog& dialog) {
        static_cast<MCustomQuestionOptions&>(dialog).textField(0)->setPlainText(QStringLiteral("Changed"));
        return int(QDialog::Rejected);
    });
    view().onActionQuestionEdit();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(window->undoCount(), undoSteps);

    // Accepting writes the edited texts and type back and marks the worksheet.
    doc().setModified(false);
    const int stepsBeforeEdit = window->undoCount();
    answerNext([](QDialog& dialog) {
        auto& editor = static_cast<MCustomQuestionOptions&>(dialog);
        EXPECT_TRUE(editor.findChild<QPushButton*>(QStringLiteral("questionGraph"))->isHidden());
        editor.textField(0)->setPlainText(QStringLiteral("Add: [40 + 2]"));
        editor.textField(1)->setPlainText(QStringLiteral("[42]"));
        editor.textField(2)->setPlainText(QStringLiteral("[24]"));
        editor.textField(3)->setPlainText(QStringLiteral("[402]"));
        editor.textField(4)->setPlainText(QString());
        return int(QDialog::Accepted);
    });
    view().onActionQuestionEdit();
    auto* edited = dynamic_cast<MExpQuestion*>(topic->questionAt(0));
    ASSERT_EQ(edited, converted);
    EXPECT_EQ(mathTextOf(edited->body), CString("Add: [40+2]"));
    EXPECT_EQ(mathTextOf(edited->choiceList(edited->correctChoice())), CString("[42]"));
    // The fourth wrong choice, which NumChoices hides in the editor, is kept.
    EXPECT_EQ(edited->numChoices, 4);
    EXPECT_EQ(edited->modificationStatus, 0);
    EXPECT_TRUE(edited->lastModifiedDateTime.isValid());
    EXPECT_TRUE(doc().modified);
    EXPECT_EQ(window->undoCount(), stepsBeforeEdit + 1);

    // A double-click on the selected question opens the editor the same way.
    answerNext([](QDialog& dialog) {
        static_cast<MCustomQuestionOptions&>(dialog).textField(0)->setPlainText(
            QStringLiteral("Add: [40 + 3]"));
        static_cast<MCustomQuestionOptions&>(dialog).textField(1)->setPlainText(QStringLiteral("[43]"));
        return int(QDialog::Accepted);
    });
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&view(), &click);
    EXPECT_EQ(mathTextOf(edited->body), CString("Add: [40+3]"));
    EXPECT_TRUE(answers.empty());
    const QByteArray made2 = state();

    const QString pdf = m_dir.filePath(QStringLiteral("custom.pdf"));
    chooseAssignmentWithKey();
    chooseFile(pdf);
    window->form()->actionPrint_to_PDF->trigger();
    EXPECT_GE(pdfPageCount(pdf), 2) << "questions and the answer key";
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                           testPicturePath(QStringLiteral("custom-printed"))});

    const QString file = m_dir.filePath(QStringLiteral("custom.ov-zt"));
    ASSERT_TRUE(saveCloseAndReopen(file));
    EXPECT_EQ(state(), made2);
    ASSERT_EQ(doc().setCount(), 2);
    EXPECT_NE(dynamic_cast<MCustomQuestionGenerator*>(doc().setAt(1)), nullptr);
    EXPECT_TRUE(unexpectedDialogs.isEmpty()) << unexpectedDialogs.join(',').toStdString();
}

// A topic's question opened in the custom question editor keeps what the
// teacher leaves alone: the times sign of its product and the letters of its
// choices; a changed choice list keeps the answer at its letter.
TEST_F(CustomQuestionGui, AConvertedQuestionKeepsWhatTheEditorLeftAlone)
{
    TestTopic* topic = addSet(1, 9, true);
    auto* question = dynamic_cast<MExpQuestion*>(topic->questionAt(0));
    ASSERT_NE(question, nullptr);
    MExpression product("3*4");
    product.multiplicationSign = MExpression::styleTimes;
    MMathList body;
    body.append(MMathObject("Find "));
    body.append(MMathObject(product));
    question->setQuestion(body);
    question->setNumChoices(4);
    question->setNumChoicesShown(4);
    const char* choices[] = {"[7]", "[34]", "[12]", "[1]"};
    for (int i = 0; i < 4; ++i) {
        MMathList list;
        list.setText(CString(choices[i]), 6000, nullptr);
        ASSERT_TRUE(question->setChoiceList(i, list, i == 2));
    }
    ASSERT_EQ(question->correctChoice(), 2);
    const auto letters = [question] {
        QStringList texts;
        for (int i = 0; i < question->numChoices; ++i)
            texts << mathTextOf(question->choices[i]).toQString();
        return texts;
    };
    const auto timesSignOf = [](const MExpQuestion* shown) {
        const MMathObject* item = shown->body.itemAt(1);
        return item && item->kind() == MMathObject::kindExpression ? item->expression()->multiplicationSign
                                                                   : -1;
    };
    const auto timesSign = [&] { return timesSignOf(question); };

    // The editor's preview lists the choices as the page has them, the
    // answer at its letter; OK with nothing changed keeps them.
    const QStringList before = letters();
    QStringList previewed;
    int previewAnswer = -1;
    int previewSign = -1;
    answerNext([&](QDialog& dialog) {
        dialog.show();
        QCoreApplication::processEvents();
        if (auto* sample = dynamic_cast<MExpQuestion*>(static_cast<MQueryOptions&>(dialog).sample(0))) {
            for (int i = 0; i < sample->numChoices; ++i)
                previewed << mathTextOf(sample->choices[i]).toQString();
            previewAnswer = sample->correctChoice();
            previewSign = timesSignOf(sample);
        }
        dialog.hide();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(MCustomQuestionGenerator::fromQuestion(question));
    EXPECT_EQ(previewed, before);
    EXPECT_EQ(previewAnswer, 2);
    EXPECT_EQ(previewSign, MExpression::styleTimes) << "the preview shows the page's own math";
    EXPECT_EQ(timesSign(), MExpression::styleTimes);
    EXPECT_EQ(letters(), before);
    EXPECT_EQ(question->correctChoice(), 2);

    // A changed wrong choice: the others keep their order, the answer its letter.
    answerNext([](QDialog& dialog) {
        static_cast<MCustomQuestionOptions&>(dialog).textField(3)->setPlainText(QStringLiteral("[43]"));
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(MCustomQuestionGenerator::fromQuestion(question));
    EXPECT_EQ(timesSign(), MExpression::styleTimes) << "the body was left alone";
    EXPECT_EQ(question->correctChoice(), 2);
    EXPECT_EQ(letters(), QStringList({"[7]", "[43]", "[12]", "[1]"}));
    EXPECT_TRUE(unexpectedDialogs.isEmpty()) << unexpectedDialogs.join(',').toStdString();
}

} // namespace
