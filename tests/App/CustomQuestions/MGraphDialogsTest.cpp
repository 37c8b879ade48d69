// The graph editor: element rows with their defaults and error texts, the two
// dialogs that give a question or a choice its graph, and the graph-paper
// window that the main window opens modelessly and that prints its graph.

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QStandardPaths>

#include "App/CustomQuestions/CustomQuestionTestSupport.h"
#include "App/CustomQuestions/MAddGraphDialogs.h"
#include "App/CustomQuestions/MGraphDialog.h"
#include "App/CustomQuestions/MGraphEditorWidgets.h"
#include "App/Shell/MPrintableWidget.h"
#include "App/Shell/MainWindowForm.h"
#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "TestPictures.h"

namespace {

using GraphDialogs = CustomQuestionTest;

MCustomGraph graphOf(std::initializer_list<const char*> commands)
{
    MCustomGraph graph;
    for (const char* command : commands) {
        auto* element = new MUserGraphElement;
        element->command = command;
        graph.elements.add(element);
    }
    return graph;
}

TEST_F(GraphDialogs, ANewRowHasTheDefaultPenAndOffersThreeWidths)
{
    MGraphElementRows rows;
    MGraphElementRow* row = rows.addRow();
    ASSERT_NE(row, nullptr);
    const MUserGraphElement& element = row->element();
    EXPECT_EQ(element.colour, 0x00AA0000);
    EXPECT_EQ(element.width, 1.0);
    auto* width = row->findChild<QComboBox*>(QStringLiteral("width"));
    ASSERT_EQ(width->count(), 3);
    const double offered[] = {0.65, 1.0, 1.5};
    for (int i = 0; i < 3; ++i) {
        width->setCurrentIndex(i);
        EXPECT_EQ(row->element().width, offered[i]);
    }
    row->commandEdit()->setText(QStringLiteral("y = x"));
    row->setColour(0x0000AA00);
    const MUserGraphElementList list = rows.elements();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.elementAt(0)->command, CString("y = x"));
    EXPECT_EQ(list.elementAt(0)->colour, 0x0000AA00);
    EXPECT_EQ(list.elementAt(0)->width, 1.5);
}

TEST_F(GraphDialogs, AnElementWithABadCommandShowsItsErrorAndDrawsNothing)
{
    MAddGraphToChoiceDlg dialog(graphOf({"circle(0, 0, 100)", "(1, 1)", "function(x^2, x > 0)", "line(1, 2"}),
                                true);
    MGraphElementRows* rows = dialog.rows();
    ASSERT_EQ(rows->rowCount(), 4);
    EXPECT_EQ(rows->rowAt(0)->errorText(), QStringLiteral("Circle goes off graph"));
    EXPECT_TRUE(rows->rowAt(1)->errorText().isEmpty());
    EXPECT_TRUE(rows->rowAt(2)->errorText().isEmpty());
    EXPECT_FALSE(rows->rowAt(3)->errorText().isEmpty());
    MCustomGraph drawn = dialog.graph();
    // Texts the plane reads as nothing to draw are said so; a blank row is not.
    const struct
    {
        const char* command;
        bool error;
    } typed[] = {
        {"y = 2x +", true}, {"qqq zzz", true}, {"   ", false}, {"y = 2x + 1", false}, {"x < 3", false}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.command);
        rows->rowAt(1)->commandEdit()->setText(QString::fromLatin1(t.command));
        const QString shown = rows->rowAt(1)->errorText();
        EXPECT_EQ(!shown.isEmpty(), t.error) << shown.toStdString();
        if (t.error) {
            EXPECT_TRUE(
                shown.startsWith(QStringLiteral("'%1' cannot be graphed.").arg(QLatin1String(t.command))));
        }
    }
    rows->rowAt(1)->commandEdit()->setText(QStringLiteral("(1, 1)"));
    std::unique_ptr<MGeometryGraph> plane = drawn.makePlane(false);
    EXPECT_EQ(drawn.elements.elementAt(0)->shape, nullptr);
    EXPECT_NE(drawn.elements.elementAt(1)->shape, nullptr);
    EXPECT_EQ(drawn.elements.elementAt(3)->shape, nullptr);
    // Mending the command clears the error.
    rows->rowAt(0)->commandEdit()->setText(QStringLiteral("circle(0, 0, 3)"));
    EXPECT_TRUE(rows->rowAt(0)->errorText().isEmpty());
    EXPECT_NE(dialog.findChild<MPrintableWidget*>(QStringLiteral("preview")), nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.grab().toImage().save(testPicturePath(QStringLiteral("graph-choice-dialog.png"))));
}

TEST_F(GraphDialogs, TheQuestionGraphHasAQuestionPartAndAnAnswerPart)
{
    MCustomGraph start = graphOf({"(2, 3)"});
    auto* answer = new MUserGraphElement;
    answer->command = "y = x + 1";
    start.answerElements.add(answer);
    MAddGraphToQuestionDlg dialog(start, true);
    EXPECT_NE(dialog.findChild<MPrintableWidget*>(QStringLiteral("questionPartPreview")), nullptr);
    EXPECT_NE(dialog.findChild<MPrintableWidget*>(QStringLiteral("answerPartPreview")), nullptr);
    EXPECT_EQ(dialog.questionRows()->rowCount(), 1);
    EXPECT_EQ(dialog.answerRows()->rowCount(), 1);
    dialog.answerRows()->addRow()->commandEdit()->setText(QStringLiteral("y < 2x"));
    const MCustomGraph result = dialog.graph();
    EXPECT_EQ(result.elements.count(), 1);
    ASSERT_EQ(result.answerElements.count(), 2);
    EXPECT_EQ(result.answerElements.elementAt(1)->command, CString("y < 2x"));
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.grab().toImage().save(testPicturePath(QStringLiteral("graph-question-dialog.png"))));
    auto* remove = dialog.findChild<QPushButton*>(QStringLiteral("removeGraph"));
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_EQ(dialog.result(), MAddGraphToQuestionDlg::removeResult);
    MAddGraphToQuestionDlg fresh(MCustomGraph(), false);
    EXPECT_EQ(fresh.findChild<QPushButton*>(QStringLiteral("removeGraph")), nullptr);
}

// Each element row stands whole in its area: its × in view without a
// sideways scroll bar, and the error under a row wholly above "Add element".
TEST_F(GraphDialogs, ElementRowsStandWholeInTheQuestionGraph)
{
    MCustomGraph graph;
    graph.elements.add(element("y = 2x + 1"));
    graph.elements.add(element("y = 2x +"));
    MAddGraphToQuestionDlg dialog(graph, false);
    dialog.show();
    QCoreApplication::processEvents();
    MGraphElementRows* rows = dialog.questionRows();
    auto* area = qobject_cast<QScrollArea*>(rows->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    QWidget* viewport = area->viewport();
    const auto inView = [viewport](QWidget* widget) {
        return QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
    };
    for (int i = 0; i < 2; ++i) {
        auto* remove = rows->rowAt(i)->findChild<QToolButton*>(QStringLiteral("remove"));
        ASSERT_NE(remove, nullptr);
        EXPECT_TRUE(viewport->rect().contains(inView(remove))) << i;
    }
    auto* error = rows->rowAt(1)->findChild<QLabel*>(QStringLiteral("error"));
    auto* add = rows->findChild<QPushButton*>(QStringLiteral("addElement"));
    ASSERT_TRUE(error && add);
    ASSERT_TRUE(error->isVisible());
    EXPECT_LE(inView(error).bottom(), inView(add).top());
    EXPECT_GE(error->height(), error->heightForWidth(error->width()));
    if (!qEnvironmentVariableIsEmpty("PLETHIC_PICTURE_DIR"))
        dialog.grab().save(qEnvironmentVariable("PLETHIC_PICTURE_DIR") + "/graph-for-the-question.png");
}

class GraphPaperWindow : public MainWindowFixture
{
};

TEST_F(GraphPaperWindow, OpensModelessFromTheMainWindowPrintsAndIsGoneWhenClosed)
{
    window->form()->actionGraphAndGraphPaper->trigger();
    QPointer<MGraphDialog> dialog = window->findChild<MGraphDialog*>();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->parentWidget(), window.get());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Graphing and Graph Paper Utility"));
    EXPECT_NE(dialog->findChild<MPrintableWidget*>(QStringLiteral("graphPreview")), nullptr);
    dialog->rows()->addRow()->commandEdit()->setText(QStringLiteral("y = x^2 - 4"));
    dialog->rows()->addRow()->commandEdit()->setText(QStringLiteral("circle(0, 0, 3)"));
    EXPECT_TRUE(dialog->rows()->rowAt(0)->errorText().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->grab().toImage().save(testPicturePath(QStringLiteral("graph-paper-window.png"))));

    const QString pdf = m_dir.filePath(QStringLiteral("graph paper.pdf"));
    answerNext([pdf](QDialog& shown) {
        QPrinter* printer = static_cast<QPrintDialog&>(shown).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    dialog->actionPrint->trigger();
    EXPECT_TRUE(unexpectedDialogs.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
                           testPicturePath(QStringLiteral("graph-paper-print"))});
    }

    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
