// The main window worked from the keyboard alone, as a teacher new to it
// would: where Tab leads from the topic filter, which list shows that it has
// the focus, and what Ctrl+Z takes back after a set was added from the filter.

#include <memory>

#include <QApplication>
#include <QDockWidget>
#include <QFocusFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "App/Shell/MTopicCatalogue.h"
#include "App/Shell/MainWindowTestSupport.h"

namespace {

class MainWindowKeysTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        m_watchdog.stop();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The ring drawn around the focused list; null when there is none.
    QWidget* markedWidget() const
    {
        for (QFocusFrame* frame : window->findChildren<QFocusFrame*>()) {
            if (frame->widget() && frame->isVisible())
                return frame->widget();
        }
        return nullptr;
    }
};

} // namespace

// Filter, topic list, order box, set list: each Tab moves one step, and the
// two lists show a ring while they hold the focus.
TEST_F(MainWindowKeysTest, TabLeadsFromTheFilterThroughTheTopicsToTheSets)
{
    addSet(3);
    MainWindowForm* ui = window->form();
    ui->searchFilter->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), ui->searchFilter);
    EXPECT_EQ(markedWidget(), nullptr);
    const QList<QWidget*> expected = {ui->listWidget, ui->listOrder, ui->currentGenerators};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
        const bool isList = next != ui->listOrder;
        EXPECT_EQ(markedWidget(), isList ? next : nullptr) << next->objectName().toStdString();
    }
    // Back in the topic list, the arrow keys pick a topic, not a set.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), ui->listWidget);
    ui->listWidget->setCurrentRow(0);
    const int setRow = ui->currentGenerators->currentRow();
    QTest::keyClick(ui->listWidget, Qt::Key_Down);
    EXPECT_EQ(ui->listWidget->currentRow(), 1);
    EXPECT_EQ(ui->currentGenerators->currentRow(), setRow);
    if (!qEnvironmentVariableIsEmpty("PLETHIC_PICTURE_DIR"))
        ui->dockWidget->grab().save(qEnvironmentVariable("PLETHIC_PICTURE_DIR") + "/topic-list-focus.png");
}

// Typing in the filter, then adding a set from it: Ctrl+Z removes the set
// and leaves the filter's text alone.
TEST_F(MainWindowKeysTest, UndoAfterAddingASetTakesBackTheSet)
{
    MainWindowForm* ui = window->form();
    ui->searchFilter->setFocus();
    QTest::keyClicks(ui->searchFilter, QStringLiteral("sum"));
    const QString typed = ui->searchFilter->text();
    std::unique_ptr<QListWidgetItem> row(
        MTopicCatalogue::makeTopicItem(QStringLiteral("   Sums"), "TestTopic"));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        auto* options = qobject_cast<TestTopicOptions*>(QApplication::activeModalWidget());
        if (!options || !options->isVisible())
            return;
        answer.stop();
        options->quantityEdit->setText(QStringLiteral("4"));
        options->okButton->click();
    });
    answer.start(10);
    window->on_listWidget_itemActivated(row.get());
    ASSERT_EQ(doc().setCount(), 1);
    // The window is active again once the options dialog has gone.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_NE(focus, ui->searchFilter);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc().setCount(), 0);
    EXPECT_EQ(ui->searchFilter->text(), typed);

    // Back in the filter, Ctrl+Z undoes its own typing and leaves the sets.
    ui->actionRedo->trigger();
    ASSERT_EQ(doc().setCount(), 1);
    ui->searchFilter->setFocus();
    QTest::keyClicks(ui->searchFilter, QStringLiteral("x"));
    QTest::keyClick(ui->searchFilter, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(ui->searchFilter->text(), typed + QStringLiteral("x"));
    EXPECT_EQ(doc().setCount(), 1);
}
