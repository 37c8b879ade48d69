#include <QSignalSpy>
#include <QTest>

#include "App/Preferences/MPresentationView.h"
#include "App/Shell/MScreenAssignment.h"
#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Topics/MTopicRegistration.h"
#include "PreferencesTestSupport.h"

namespace {

class PresentationView : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        addSet(3, 9, true);
        addSet(2, 9, false);
        doc().setModified(false);
    }
    QList<MPresentationView*> openViews(QObject* parent) const
    {
        return parent->findChildren<MPresentationView*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

} // namespace

TEST_F(PresentationView, OpensAtTheSelectionOrTheFirstQuestion)
{
    const QByteArray before = state();
    window->on_actionPresentation_View_triggered();
    QList<MPresentationView*> views = openViews(window.get());
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views.first()->questionNumber(), doc().startNum);
    EXPECT_TRUE(views.first()->isWindow());
    EXPECT_TRUE(views.first()->isVisible());
    views.first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openViews(window.get()).isEmpty());

    MQuestion* fourth = doc().questionByNumber(4);
    ASSERT_NE(fourth, nullptr);
    window->pageView()->selectQuestionsExclusive({fourth});
    window->on_actionPresentation_View_triggered();
    views = openViews(window.get());
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views.first()->questionNumber(), 4);
    views.first()->close();

    // The question menu's command parents the window on the view.
    window->pageView()->onActionQuestionPresentationMode();
    views = openViews(window->pageView());
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views.first()->questionNumber(), 4);
    views.first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(doc().modified);

    // Without questions the action opens nothing.
    doc().reset();
    window->pageView()->clearSelectedQuestions();
    window->on_actionPresentation_View_triggered();
    EXPECT_TRUE(openViews(window.get()).isEmpty());
}

TEST_F(PresentationView, KeysMoveShowTheAnswerAndClose)
{
    auto* view = new MPresentationView(window.get(), 0);
    EXPECT_EQ(view->questionNumber(), 1);
    EXPECT_TRUE(view->windowState().testFlag(Qt::WindowFullScreen));
    view->setWindowState(Qt::WindowNoState);
    view->resize(900, 600);
    view->show();
    EXPECT_TRUE(savePicture(*view, m_dir.path(), QStringLiteral("presentation-question.png")));
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(view->questionNumber(), 1);
    for (int expected : {2, 3, 4, 5, 5}) {
        QTest::keyClick(view, Qt::Key_Right);
        EXPECT_EQ(view->questionNumber(), expected);
    }
    QTest::keyClick(view, Qt::Key_PageUp);
    EXPECT_EQ(view->questionNumber(), 4);
    QTest::keyClick(view, Qt::Key_A);
    EXPECT_TRUE(view->answerShown());
    view->resize(900, 600);
    EXPECT_TRUE(view->grab().save(picturePath(m_dir.path(), QStringLiteral("presentation-answer.png"))));
    // Moving on hides the answer again.
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_FALSE(view->answerShown());
    QPointer<MPresentationView> watch(view);
    QTest::keyClick(view, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

TEST_F(PresentationView, PictureHoldsTheDrawnQuestionOnly)
{
    MQuestion* question = doc().questionByNumber(1);
    ASSERT_NE(question, nullptr);
    const MHitArea placement = question->hitArea;
    ASSERT_EQ(question->answerRevealed, 1);
    const QImage picture = renderQuestionPicture(*question, 300, false);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(question->hitArea.page, placement.page);
    EXPECT_EQ(question->answerRevealed, 1);
    // The answer is marked only on request (in red on the worksheet).
    const auto redPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            }
        return count;
    };
    EXPECT_EQ(redPixels(picture), 0);
    EXPECT_GT(redPixels(renderQuestionPicture(*question, 300, true)), 0);
    // Cropped to the ink: every border row and column holds a drawn pixel.
    const auto rowHasInk = [&](int y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != QColor(Qt::white).rgb())
                return true;
        }
        return false;
    };
    EXPECT_TRUE(rowHasInk(0));
    EXPECT_TRUE(rowHasInk(picture.height() - 1));
    EXPECT_GT(picture.width(), 100);
}

// A multiple-choice question with a graph in each choice is shown with its
// choices two by two and fills the screen's room, at more than its printed size.
TEST_F(PresentationView, AGraphQuestionKeepsTheRoomOfTheScreen)
{
    registerTopicClasses();
    const CRuntimeClass* topic = CRuntimeClass::fromName(CString("MGraphQuadraticGenerator"));
    ASSERT_NE(topic, nullptr);
    auto* set = dynamic_cast<MGenerator*>(topic->createObject());
    ASSERT_NE(set, nullptr);
    set->setQuestionType(MGenerator::multipleChoiceType);
    for (int guard = 0; set->questionCount() < 1 && guard < 100; ++guard) {
        if (MQuestion* question = set->makeQuestion()) {
            question->setQuestionType(MGenerator::multipleChoiceType);
            if (set->addQuestionIfUnique(question) == 0)
                delete question;
        }
    }
    doc().sets.addTail(set);
    doc().renumber();
    MQuestion* question = set->questionAt(0);
    ASSERT_NE(question, nullptr);
    ASSERT_EQ(question->questionType, MGenerator::multipleChoiceType);

    auto* view = new MPresentationView(window.get(), question->number);
    view->setWindowState(Qt::WindowNoState);
    view->resize(1366, 768);
    view->show();
    QCoreApplication::processEvents();
    const QImage shown = view->grab().toImage();
    EXPECT_TRUE(shown.save(picturePath(m_dir.path(), QStringLiteral("presentation-graph-choices.png"))));
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    findImageMargins(shown, &top, &bottom, &left, &right, QColor(Qt::white).rgba());
    const int inkWidth = shown.width() - left - right;
    const int inkHeight = shown.height() - top - bottom;
    // The picture is drawn at three times its printed size and scaled to the
    // room: more than half of that keeps it larger than on paper.
    const QImage drawn = renderQuestionPicture(*question, 300, false);
    const double scale = std::max(double(inkWidth) / drawn.width(), double(inkHeight) / drawn.height());
    EXPECT_GT(scale, 0.5) << inkWidth << " x " << inkHeight << " of " << drawn.width() << " x "
                          << drawn.height();
    EXPECT_TRUE(inkHeight > shown.height() * 8 / 10 || inkWidth > shown.width() * 8 / 10)
        << inkWidth << " x " << inkHeight;
    // Two by two: the picture is wider than it is tall.
    EXPECT_GT(drawn.width(), drawn.height());
    view->close();
}
