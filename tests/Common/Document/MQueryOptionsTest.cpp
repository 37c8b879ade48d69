#include "Common/Document/MQueryOptions.h"

#include <functional>
#include <string>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include "Common/Document/MGenerationProgress.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MSamplePreview.h"
#include "Common/ObjectModel/MRandom.h"
#include "TestTopic.h"

namespace {

// Runs a step against the options dialog once it is shown modally.
void whenModal(QWidget* expected, std::function<void()> step)
{
    auto* timer = new QTimer();
    QObject::connect(timer, &QTimer::timeout, [timer, expected, step]() {
        if (QApplication::activeModalWidget() != expected || !expected->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        step();
    });
    timer->start(10);
}

class OptionsTest : public ::testing::Test
{
protected:
    void SetUp() override { seedRandom(31); }
    TestTopic set;
    TestTopicOptions& dialog() { return *set.dialog(); }
};

TEST_F(OptionsTest, CommonControlsAreFoundAndTranslated)
{
    EXPECT_EQ(dialog().quantityEdit->objectName(), QStringLiteral("quantity"));
    EXPECT_EQ(dialog().okButton->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog().findChild<QRadioButton*>(QStringLiteral("freeResponse"))->text(),
              QStringLiteral("&Free response"));
    EXPECT_EQ(dialog().moreExamplesLabel->text(), QStringLiteral("<a href=\"More\">More samples</a>"));
    EXPECT_EQ(dialog().findChild<QLabel*>(QStringLiteral("numQuestionsLabel"))->text(),
              QStringLiteral("Number of questions:"));
    EXPECT_EQ(dialog().maxSlider->pageStep(), 2);
    EXPECT_EQ(dialog().acceptButtonText, "Add && Continue");
}

// The size is adjusted when the dialog is first shown, not when it is built
// (worker copies never show theirs): shown, it comes out as one whose size was
// adjusted at once; a larger size given before showing is not shrunk.
TEST(OptionsSize, ShownDialogHasItsAdjustedSizeAndAGivenSizeStands)
{
    TestTopic reference;
    reference.dialog()->adjustSize();
    const QSize adjusted = reference.dialog()->size();
    reference.dialog()->show();
    const QSize referenceShown = reference.dialog()->size();
    reference.dialog()->hide();

    TestTopic shown;
    shown.dialog()->show();
    EXPECT_EQ(shown.dialog()->size(), referenceShown);
    shown.dialog()->hide();
    shown.dialog()->show();
    EXPECT_EQ(shown.dialog()->size(), referenceShown);
    shown.dialog()->hide();

    TestTopic given;
    const QSize chosen = adjusted + QSize(60, 40);
    given.dialog()->setAvailableGeometry(QRect(QPoint(0, 0), chosen * 2));
    given.dialog()->resize(chosen);
    given.dialog()->show();
    EXPECT_GE(given.dialog()->width(), chosen.width());
    EXPECT_GE(given.dialog()->height(), chosen.height());
    given.dialog()->hide();

    // A size given beyond the screen is brought within it.
    TestTopic tooLarge;
    const QRect screen(0, 0, adjusted.width() + 20, adjusted.height() + 10);
    tooLarge.dialog()->setAvailableGeometry(screen);
    tooLarge.dialog()->resize(adjusted * 2);
    tooLarge.dialog()->show();
    EXPECT_TRUE(screen.contains(tooLarge.dialog()->frameGeometry()));
    tooLarge.dialog()->hide();
}

TEST_F(OptionsTest, QuantityFieldControlsTheAcceptButtons)
{
    dialog().quantity = 0;
    dialog().show();
    EXPECT_TRUE(dialog().quantityEdit->text().isEmpty());
    EXPECT_FALSE(dialog().okButton->isEnabled());
    EXPECT_FALSE(dialog().addContinueButton->isEnabled());
    EXPECT_FALSE(dialog().addContinueButton->isVisible());
    QTest::keyClicks(dialog().quantityEdit, QStringLiteral("5"));
    EXPECT_TRUE(dialog().okButton->isEnabled());
    EXPECT_TRUE(dialog().addContinueButton->isEnabled());
    dialog().quantityEdit->clear();
    QTest::keyClicks(dialog().quantityEdit, QStringLiteral("0"));
    EXPECT_FALSE(dialog().okButton->isEnabled());
    // Every digit typed stands; a number above what a set holds is said so
    // under the field and cannot be accepted.
    const struct
    {
        const char* typed;
        bool accepted;
    } numbers[] = {{"100", true}, {"400", false}, {"101", false}, {"99", true}, {"1000", false}, {"7", true}};
    for (const auto& number : numbers) {
        SCOPED_TRACE(number.typed);
        dialog().quantityEdit->clear();
        QTest::keyClicks(dialog().quantityEdit, QString::fromLatin1(number.typed));
        EXPECT_EQ(dialog().quantityEdit->text(), QString::fromLatin1(number.typed));
        EXPECT_EQ(dialog().okButton->isEnabled(), number.accepted);
        EXPECT_EQ(dialog().addContinueButton->isEnabled(), number.accepted);
        auto* note = dialog().findChild<QLabel*>(QStringLiteral("quantityNote"));
        EXPECT_EQ(note && note->isVisible(), !number.accepted);
        if (note && !number.accepted) {
            EXPECT_EQ(note->text(), QStringLiteral("A question set holds at most 100 questions."));
        }
    }
    dialog().hide();
}

TEST_F(OptionsTest, SamplesAreMadeWhenShownAndDirectionsHighlight)
{
    dialog().quantity = 3;
    dialog().show();
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(dialog().sample(i), nullptr);
        EXPECT_EQ(dialog().sample(i)->number, i + 1);
        EXPECT_EQ(dialog().sample(i)->answerRevealed, 1);
    }
    EXPECT_TRUE(dialog().samplesFitted());
    EXPECT_EQ(dialog().directionsEdit->text(), QStringLiteral("Find each sum."));
    dialog().directionsEdit->setText(QStringLiteral("Add them up."));
    EXPECT_EQ(dialog().useCustomDirections, 1);
    EXPECT_EQ(dialog().customDirections, "Add them up.");
    EXPECT_EQ(dialog().directionsEdit->styleSheet(), QStringLiteral("QLineEdit{background:#fffae0;}"));
    dialog().directionsEdit->setText(QStringLiteral("Find each sum."));
    EXPECT_EQ(dialog().useCustomDirections, 0);
    EXPECT_TRUE(dialog().customDirections.isEmpty());
    EXPECT_TRUE(dialog().directionsEdit->styleSheet().isEmpty());

    // The preview shows the samples as the teacher sees them.
    QImage image(dialog().size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    dialog().render(&image);
    const QRect area(dialog().previewWidget()->mapTo(&dialog(), QPoint(0, 0)),
                     dialog().previewWidget()->visibleRegion().boundingRect().size());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(ink, 50);
    dialog().hide();
}

TEST_F(OptionsTest, NumberOfSamplesAndPresets)
{
    dialog().setNumSamples(7);
    EXPECT_EQ(dialog().numSamples(), 4);
    dialog().setNumSamples(-1);
    EXPECT_EQ(dialog().numSamples(), 4);
    dialog().setNumSamples(0);
    dialog().show();
    EXPECT_EQ(dialog().sample(0), nullptr);
    EXPECT_TRUE(dialog().samplesFitted());
    dialog().setNumSamples(2);
    dialog().findChild<QPushButton*>(QStringLiteral("easy"))->click();
    EXPECT_EQ(dialog().maxValue, 3);
    EXPECT_EQ(dialog().maxSlider->value(), 3);
    ASSERT_NE(dialog().sample(1), nullptr);
    EXPECT_EQ(dialog().sample(2), nullptr);
    EXPECT_LE(dialog().sample(0)->signatureParams[0], 3);
    dialog().findChild<QPushButton*>(QStringLiteral("hard"))->click();
    EXPECT_EQ(dialog().maxSlider->value(), 20);
    dialog().hide();
}

// Options that change while samples are being made do not start a second run
// inside the first one; they make one more run after it.
TEST_F(OptionsTest, UpdateExamplesIsNotReEntered)
{
    TestTopic::maxGuiNesting = 0;
    dialog().show();
    const int before = dialog().exampleRuns();
    int posted = 0;
    auto* timer = new QTimer(&dialog());
    QObject::connect(timer, &QTimer::timeout, [&]() {
        if (posted++ < 3)
            dialog().optionsChanged();
    });
    timer->start(0);
    dialog().updateExamples();
    timer->stop();
    EXPECT_EQ(TestTopic::maxGuiNesting.load(), 1);
    EXPECT_GE(posted, 1);
    EXPECT_GE(dialog().exampleRuns(), before + 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(dialog().sample(i), nullptr);
    dialog().hide();
}

// A dialog that writes down the steps of optionsChanged: R and W for the
// controls read and written, C and D for the topic's two rule hooks.
class StepsDialog : public MQueryOptions
{
public:
    std::string steps;
    void updateData(bool save) override
    {
        steps += save ? 'R' : 'W';
        MQueryOptions::updateData(save);
    }
};

class RulesDialog : public StepsDialog
{
public:
    RulesDialog(bool controlRules, MAfterRules after) : m_controlRules(controlRules), m_after(after) {}

protected:
    void applyRulesToControls() override
    {
        if (m_controlRules)
            steps += 'C';
    }
    MAfterRules applyDialogRules() override
    {
        steps += 'D';
        // A rule that writes its result into the controls, as the topics do.
        updateData(false);
        return m_after;
    }

private:
    bool m_controlRules;
    MAfterRules m_after;
};

// Every dialog runs the same steps on a change: the rules on the controls,
// the controls read, the rules on the options, the controls read again only
// when the rules ask for it, and one run of the samples last.
TEST(OptionsChanged, RunsTheTopicsRulesBetweenTheFixedSteps)
{
    StepsDialog plain;
    plain.optionsChanged();
    EXPECT_EQ(plain.steps, "R");
    EXPECT_EQ(plain.exampleRuns(), 1);
    struct Case
    {
        bool controlRules;
        MAfterRules after;
        const char* steps;
    };
    const Case cases[] = {
        {false, MAfterRules::showSamples, "RDW"},
        {false, MAfterRules::readControlsAgain, "RDWR"},
        {true, MAfterRules::showSamples, "CRDW"},
        {true, MAfterRules::readControlsAgain, "CRDWR"},
    };
    for (const Case& c : cases) {
        RulesDialog dialog(c.controlRules, c.after);
        dialog.optionsChanged();
        EXPECT_EQ(dialog.steps, c.steps);
        EXPECT_EQ(dialog.exampleRuns(), 1) << c.steps;
    }
}

TEST_F(OptionsTest, RoundTripCancelRestoresTitleAndDirections)
{
    set.description = "Before";
    set.directions = "Old directions";
    whenModal(&dialog(), [this]() { dialog().reject(); });
    EXPECT_EQ(set.queryOptionsAndGenerate(false, true, 0, "Add && Continue"), 0);
    EXPECT_EQ(set.description, "Before");
    EXPECT_EQ(set.directions, "Old directions");
    EXPECT_EQ(set.questionCount(), 0);
}

TEST_F(OptionsTest, RoundTripWithNoQuantityIsACancel)
{
    whenModal(&dialog(), [this]() {
        dialog().quantityEdit->setText(QStringLiteral("0"));
        dialog().accept();
    });
    EXPECT_EQ(set.queryOptionsAndGenerate(false, true, 4, "Add && Continue"), 0);
    EXPECT_EQ(set.questionCount(), 0);

    TestTopic noDialog;
    MQueryOptions* kept = noDialog.optionsDialog;
    noDialog.optionsDialog = nullptr;
    EXPECT_EQ(noDialog.queryOptionsAndGenerate(false, true, 4, "Add && Continue"), 0);
    noDialog.optionsDialog = kept;
}

TEST_F(OptionsTest, RoundTripGeneratesOnThePool)
{
    const int kept = QThreadPool::globalInstance()->maxThreadCount();
    QThreadPool::globalInstance()->setMaxThreadCount(6);
    whenModal(&dialog(), [this]() {
        EXPECT_TRUE(dialog().addContinueButton->isVisible());
        EXPECT_EQ(dialog().addContinueButton->text(), QStringLiteral("Add && Continue"));
        dialog().maxSlider->setValue(15);
        dialog().findChild<QRadioButton*>(QStringLiteral("multipleChoice"))->click();
        dialog().quantityEdit->setText(QStringLiteral("30"));
        dialog().directionsEdit->setText(QStringLiteral("Custom words."));
        dialog().addContinueButton->click();
    });
    EXPECT_EQ(set.queryOptionsAndGenerate(false, true, 0, "Add && Continue"), 909);
    QThreadPool::globalInstance()->setMaxThreadCount(kept);
    EXPECT_EQ(set.maxValue, 15);
    EXPECT_EQ(set.multipleChoice, 1);
    EXPECT_EQ(set.currentDirections(), "Custom words.");
    ASSERT_EQ(set.questionCount(), 30);
    EXPECT_EQ(set.commonQuestionType(), 8);
    for (int i = 0; i < 30; ++i)
        EXPECT_LE(set.questionAt(i)->signatureParams[0], 15);
    // The set keeps its dialog, but not the window it was painted in.
    EXPECT_EQ(dialog().windowHandle(), nullptr);

    // Editing shows the set's own count, in a new window.
    whenModal(&dialog(), [this]() {
        EXPECT_EQ(dialog().quantityEdit->text(), QStringLiteral("30"));
        EXPECT_FALSE(dialog().addContinueButton->isVisible());
        dialog().reject();
    });
    EXPECT_EQ(set.queryOptionsAndGenerate(true, false, -1, "Edit && Continue"), 0);
    EXPECT_EQ(set.questionCount(), 30);
}

TEST(SamplePreview, SizeForCountStacksTheSamples)
{
    TestTopic set;
    std::unique_ptr<MQuestion> a(set.makeQuestion());
    std::unique_ptr<MQuestion> b(set.makeQuestion());
    MPreviewWidget preview;
    preview.addWidget(new MQuestionWidget(&preview));
    preview.addWidget(new MQuestionWidget(&preview));
    const QSize empty = preview.sizeForCount(2);
    preview.setQuestion(0, a.get());
    preview.setQuestion(1, b.get());
    const QSize one = preview.sizeForCount(1);
    const QSize two = preview.sizeForCount(2);
    EXPECT_GT(one.height(), empty.height());
    EXPECT_GT(two.height(), one.height());
    EXPECT_EQ(preview.sizeForCount(9), two);
    preview.setQuestion(0, nullptr);
    preview.setQuestion(1, nullptr);
}

} // namespace
