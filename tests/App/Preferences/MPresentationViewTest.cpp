#include <algorithm>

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
    // A set of a real topic with count questions of the type, appended to
    // the worksheet; null when the topic is not known.
    MGenerator* addTopicSet(const char* className, int count, int type)
    {
        registerTopicClasses();
        const CRuntimeClass* topic = CRuntimeClass::fromName(CString(className));
        auto* set = topic ? dynamic_cast<MGenerator*>(topic->createObject()) : nullptr;
        if (!set)
            return nullptr;
        set->setQuestionType(type);
        for (int guard = 0; set->questionCount() < count && guard < 100; ++guard) {
            if (MQuestion* question = set->makeQuestion()) {
                question->setQuestionType(type);
                if (set->addQuestionIfUnique(question) == 0)
                    delete question;
            }
        }
        doc().sets.addTail(set);
        doc().renumber();
        return set;
    }
};

// Rows of the image from y on, as far as the part holds them, equal the part.
bool holdsAt(const QImage& whole, const QImage& part, int y)
{
    if (part.isNull() || y + part.height() > whole.height() || part.width() > whole.width())
        return false;
    const QImage window = whole.copy(0, y, part.width(), part.height()).convertToFormat(part.format());
    return window == part;
}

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
    MGenerator* set = addTopicSet("MGraphQuadraticGenerator", 1, MGenerator::multipleChoiceType);
    ASSERT_NE(set, nullptr);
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

// The class needs the directions to know what to do with "log(uv)" or a
// triangle: every question of a set stands under the set's directions, as on
// the page, and a set without directions shows its question alone.
TEST_F(PresentationView, QuestionsStandUnderTheirSetsDirections)
{
    struct Case
    {
        const char* topic;
        int type;
        const char* picture;
    };
    const Case cases[] = {
        {"MLawOfCosinesGenerator", MGenerator::freeResponseType, "presentation-law-of-cosines.png"},
        {"MLogPropertiesGenerator", MGenerator::freeResponseType, "presentation-expand-logarithm.png"},
    };
    for (const Case& c : cases) {
        doc().reset();
        MGenerator* set = addTopicSet(c.topic, 2, c.type);
        ASSERT_NE(set, nullptr) << c.topic;
        ASSERT_EQ(set->questionCount(), 2) << c.topic;
        ASSERT_TRUE(set->hasDirections()) << c.topic;
        for (int index : {0, 1}) {
            MQuestion* question = set->questionAt(index);
            auto* view = new MPresentationView(window.get(), question->number);
            view->setWindowState(Qt::WindowNoState);
            view->resize(1366, 768);
            view->show();
            QCoreApplication::processEvents();
            const QImage& shown = view->picture();
            const QImage body = renderQuestionPicture(*question, 300, false);
            // The directions on top, wrapped to the question's width (five units
            // a pixel at 300 % on a 96-dot image) but no narrower than half the
            // page's line.
            const int width = std::max(body.width() * 5, doc().printableSize().cx / 2);
            const QImage words = renderDirectionsPicture(set->currentDirections(), width, 300);
            ASSERT_FALSE(words.isNull()) << c.topic;
            EXPECT_TRUE(holdsAt(shown, words, 0)) << c.topic;
            EXPECT_TRUE(holdsAt(shown, body, shown.height() - body.height())) << c.topic;
            EXPECT_GT(shown.height(), body.height() + words.height()) << c.topic;
            if (index == 0) {
                EXPECT_TRUE(view->grab().save(picturePath(m_dir.path(), QLatin1String(c.picture))));
            }
            view->close();
        }
    }
    // The test topic's set without directions: the question alone.
    doc().reset();
    TestTopic* plain = addSet(1);
    plain->directions = CString();
    plain->p_bUseCustomDirections = 0;
    MQuestion* question = plain->questionAt(0);
    auto* view = new MPresentationView(window.get(), question->number);
    EXPECT_EQ(view->picture(), renderQuestionPicture(*question, 300, false));
    view->close();
}

// Long directions wrap to the width they are given, bold as on the page.
TEST_F(PresentationView, DirectionsWrapToTheirWidth)
{
    const CString text("Solve each triangle.  Round your answers to the nearest tenth.  Draw a sketch "
                       "of each triangle first and label every side and angle you find.");
    const QImage wide = renderDirectionsPicture(text, 14000, 300);
    const QImage narrow = renderDirectionsPicture(text, 4000, 300);
    ASSERT_FALSE(wide.isNull());
    ASSERT_FALSE(narrow.isNull());
    EXPECT_GT(narrow.height(), wide.height() * 2);
    EXPECT_LT(narrow.width(), wide.width());
    // 4000 units at 300 % on a 96-dot screen: 800 pixels.
    EXPECT_LE(narrow.width(), 4000 * 3 * 96 / 1440);
    EXPECT_TRUE(renderDirectionsPicture(CString(), 4000, 300).isNull());
}
