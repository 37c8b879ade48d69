// Adding question sets from a row of the topic list, with "Add && Continue".

#include <deque>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include "App/Shell/MAddQuestionSet.h"
#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MNotATopicDialog.h"
#include "App/Shell/MTopicCatalogue.h"
#include "App/Shell/ShellTestSupport.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MQueryOptions.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/TestTopic.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MTopicRegistration.h"

namespace {

using OptionsStep = std::function<void(MQueryOptions&)>;

// Answers each options dialog of one activation in turn, recording what the
// quantity field showed when the dialog opened.
class DialogScript : public QObject
{
public:
    explicit DialogScript(std::deque<OptionsStep> steps) : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogScript::poll);
        m_timer.start(5);
    }
    QStringList shownQuantities;

private:
    void poll()
    {
        auto* dialog = qobject_cast<MQueryOptions*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || m_steps.empty() || dialog == m_last)
            return;
        m_last = dialog;
        shownQuantities << dialog->quantityEdit->text();
        OptionsStep step = m_steps.front();
        m_steps.pop_front();
        step(*dialog);
    }
    std::deque<OptionsStep> m_steps;
    QTimer m_timer;
    QPointer<MQueryOptions> m_last;
};

OptionsStep continueWith(const char* quantity)
{
    return [quantity](MQueryOptions& dialog) {
        dialog.quantityEdit->setText(quantity);
        dialog.addContinueButton->click();
    };
}

OptionsStep okWith(const char* quantity)
{
    return [quantity](MQueryOptions& dialog) {
        dialog.quantityEdit->setText(quantity);
        dialog.okButton->click();
    };
}

OptionsStep cancel()
{
    return [](MQueryOptions& dialog) { dialog.cancelButton->click(); };
}

class AddQuestionSetTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        seedRandom(5);
        document().deleteAllSets();
        keptStart = document().startNum;
        document().startNum = 1;
        document().answersRevealed = 0;
        row.reset(MTopicCatalogue::makeTopicItem("   Sums", "TestTopic"));
        ASSERT_NE(MTopicCatalogue::classOfRow(row.get()), nullptr);
    }
    void TearDown() override
    {
        setModalDialogRunner(nullptr);
        document().deleteAllSets();
        document().answersRevealed = 0;
        document().startNum = keptStart;
        document().setModified(false);
        ShellTest::TearDown();
    }
    static MDocument& document() { return theApp().document; }
    // Every question's number, in worksheet order.
    static QList<int> allNumbers()
    {
        QList<int> numbers;
        for (int s = 0; s < document().setCount(); ++s)
            for (int i = 0; i < document().setAt(s)->questionCount(); ++i)
                numbers << document().setAt(s)->questionAt(i)->number;
        return numbers;
    }

    std::unique_ptr<QListWidgetItem> row;
    int keptStart = 0;
};

TEST_F(AddQuestionSetTest, ContinueOffersTheNextSetWithTheLastCount)
{
    QSignalSpy changes(&document(), &MDocument::changed);
    DialogScript script({continueWith("3"), continueWith("2"), okWith("4")});
    addQuestionSetsFromRow(row.get(), document(), nullptr);
    EXPECT_EQ(script.shownQuantities, QStringList({"", "3", "2"}));
    ASSERT_EQ(document().setCount(), 3);
    EXPECT_EQ(document().setAt(0)->questionCount(), 3);
    EXPECT_EQ(document().setAt(1)->questionCount(), 2);
    EXPECT_EQ(document().setAt(2)->questionCount(), 4);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(allNumbers(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(AddQuestionSetTest, CancelDropsOnlyThePendingSet)
{
    QSignalSpy changes(&document(), &MDocument::changed);
    DialogScript script({continueWith("2"), continueWith("2"), cancel()});
    addQuestionSetsFromRow(row.get(), document(), nullptr);
    EXPECT_EQ(document().setCount(), 2);
    EXPECT_EQ(changes.count(), 2);

    DialogScript again({cancel()});
    addQuestionSetsFromRow(row.get(), document(), nullptr);
    EXPECT_EQ(document().setCount(), 2);
    EXPECT_EQ(changes.count(), 2);
}

// A set added or edited through its options dialog gives the dialog up once
// it is in the worksheet (hundreds of sets would hold hundreds of dialogs),
// and builds it again, showing the set's options, when it is opened next.
TEST_F(AddQuestionSetTest, SetsInTheWorksheetBuildTheirDialogWhenOpened)
{
    registerTopicClasses();
    for (const char* className : {"MMixtureGenerator", "MFunctionsEvalZtGenerator"}) {
        SCOPED_TRACE(className);
        document().deleteAllSets();
        row.reset(MTopicCatalogue::makeTopicItem("   Topic", className));
        DialogScript add({[](MQueryOptions& dialog) {
            dialog.findChild<QAbstractButton*>("hard")->click();
            okWith("3")(dialog);
        }});
        addQuestionSetsFromRow(row.get(), document(), nullptr);
        ASSERT_EQ(document().setCount(), 1);
        MGenerator* set = document().setAt(0);
        EXPECT_EQ(set->questionCount(), 3);
        EXPECT_EQ(set->optionsDialog, nullptr);
        const QByteArray key = set->optionsKey();
        std::unique_ptr<CObject> fresh(MTopicCatalogue::classOfRow(row.get())->createObject());
        EXPECT_NE(dynamic_cast<MGenerator&>(*fresh).optionsKey(), key) << "the hard preset changes nothing";

        MGenerator* opened = nullptr;
        DialogScript edit({[&opened](MQueryOptions& dialog) {
            opened = dialog.generator;
            okWith("2")(dialog);
        }});
        EXPECT_TRUE(document().editQuestionSet(set));
        EXPECT_EQ(opened, set);
        EXPECT_EQ(set->questionCount(), 2);
        EXPECT_EQ(set->optionsKey(), key);
        EXPECT_EQ(set->optionsDialog, nullptr);
    }
}

TEST_F(AddQuestionSetTest, NewSetsShowTheAnswersWhenTheWorksheetDoes)
{
    document().answersRevealed = 1;
    DialogScript script({okWith("2")});
    addQuestionSetsFromRow(row.get(), document(), nullptr);
    ASSERT_EQ(document().setCount(), 1);
    EXPECT_EQ(document().setAt(0)->answersRevealed, 1);
}

TEST_F(AddQuestionSetTest, RowsWithoutClassShowTheNoticeWhileItIsWanted)
{
    int notices = 0;
    setModalDialogRunner([&notices](QDialog& dialog) {
        if (!qobject_cast<MJustAHeadingDlg*>(&dialog))
            return 0;
        ++notices;
        dialog.accept();
        return int(QDialog::Accepted);
    });
    std::unique_ptr<QListWidgetItem> heading(MTopicCatalogue::makeTopicItem("Graphing", ""));
    theApp().preferences.warnOnHeadingClick = 1;
    addQuestionSetsFromRow(heading.get(), document(), nullptr);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(theApp().preferences.warnOnHeadingClick, 0);
    addQuestionSetsFromRow(heading.get(), document(), nullptr);
    addQuestionSetsFromRow(nullptr, document(), nullptr);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(document().setCount(), 0);
}

} // namespace
