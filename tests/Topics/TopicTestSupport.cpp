#include "Topics/TopicTestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QEvent>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QtMath>

#include <algorithm>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQueryOptions.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "CpuTimer.h"
#include "TestPictures.h"
#include "Topics/MTopicRegistration.h"

namespace {

// The topic records are made before any test looks a class up, as start-up does.
class TopicRegistrationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { registerTopicClasses(); }
};

const auto* const registration = ::testing::AddGlobalTestEnvironment(new TopicRegistrationEnvironment);

QMutex catcherMutex;
QStringList* caught = nullptr;
QtMessageHandler previousHandler = nullptr;

void catchMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    QMutexLocker locker(&catcherMutex);
    if (caught && type >= QtWarningMsg)
        caught->append(message);
}

} // namespace

std::unique_ptr<MGenerator> createTopic(const char* className)
{
    registerTopicClasses();
    const CRuntimeClass* record = CRuntimeClass::fromName(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return nullptr;
    object.release();
    return std::unique_ptr<MGenerator>(set);
}

QByteArray storeSet(MGenerator& set)
{
    return archiveBytes([&set](CArchive& ar) { set.serialize(ar); });
}

std::vector<qint32> storedTrailingInts(MGenerator& set, int count)
{
    const QByteArray bytes = storeSet(set);
    QDataStream in(bytes.right(4 * count));
    in.setByteOrder(QDataStream::LittleEndian);
    std::vector<qint32> values(static_cast<size_t>(count));
    for (qint32& v : values)
        in >> v;
    return values;
}

std::unique_ptr<MExpQuestion> questionFromSeed(MGenerator& set, unsigned int seed)
{
    seedRandom(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.generateQuestion()));
}

double slowestQuestionMs(MGenerator& set, int count)
{
    double slowest = 0.0;
    for (int n = 0; n < count; ++n) {
        const CpuTimer timer;
        const std::unique_ptr<MQuestion> made(set.makeQuestion());
        if (!made)
            return -1.0;
        slowest = std::max(slowest, timer.elapsedMs());
    }
    return slowest;
}

QByteArray storedQuestionFromSeed(MGenerator& generator, unsigned int seed)
{
    seedRandom(seed);
    seedShuffles(seed);
    seedFavoringSmall(seed);
    std::unique_ptr<MQuestion> question(generator.makeQuestion());
    if (!question)
        return {};
    return archiveBytes([&question](CArchive& ar) { question->serialize(ar); });
}

std::unique_ptr<MGenerator> loadSet(const char* className, const QByteArray& bytes)
{
    std::unique_ptr<MGenerator> set = createTopic(className);
    if (!set)
        return nullptr;
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    try {
        CArchive ar(&buffer, CArchive::load);
        set->serialize(ar);
        ar.close();
    } catch (const MException&) {
        return nullptr;
    }
    return set;
}

void choosePreset(MGenerator& set, int preset)
{
    MQueryOptions* dialog = set.optionsDialog;
    if (preset == 1)
        dialog->setEasyOptions();
    else if (preset == 2)
        dialog->setMediumOptions();
    else if (preset == 3)
        dialog->setHardOptions();
    set.dialogToOptions();
}

void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QuestionPage drawQuestionPage(MGenerator& set, double zoom, bool answers)
{
    QuestionPage page;
    const int dpi = qRound(96 * zoom);
    const double pixelsPerUnit = dpi / 1440.0;
    // The questions are measured first, so the page is tall enough for all of
    // them (at least a letter page).
    int total = 360;
    for (int i = 0; i < set.questionCount(); ++i) {
        if (auto* question = dynamic_cast<MExpQuestion*>(set.questionAt(i))) {
            question->setNumber(i + 1);
            question->answerRevealed = answers ? 1 : 0;
            total += question->paintQuestion(nullptr, CSize(360, -total), true, true, false).cy + 120;
        }
    }
    QImage image(dpi * 8, std::max(dpi * 11, qCeil(total * pixelsPerUnit)), QImage::Format_ARGB32);
    // The painter maps twips by the image's own resolution, which follows the
    // platform's screen; the rows of each question below assume 96 an inch.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    int y = -360;
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, zoom);
        for (int i = 0; i < set.questionCount(); ++i) {
            auto* question = dynamic_cast<MExpQuestion*>(set.questionAt(i));
            if (!question) {
                page.missing.push_back(i);
                continue;
            }
            const int height = question->paintQuestion(&painter, CSize(360, y), false, true, false).cy;
            const int top = qFloor(-y * pixelsPerUnit);
            const int bottom = qCeil((-y + height) * pixelsPerUnit);
            page.questions.push_back(QRect(0, top, image.width(), std::max(1, bottom - top)));
            y -= height + 120;
        }
    }
    if (set.questionCount() == 0)
        page.missing.push_back(0);
    page.image = image;
    return page;
}

bool saveQuestionPage(MGenerator& set, const QString& name, double zoom)
{
    const QuestionPage page = drawQuestionPage(set, zoom);
    for (int i : page.missing)
        ADD_FAILURE() << "question " << i + 1 << " of " << set.questionCount() << " is missing from the page";
    return page.missing.empty() && page.image.save(testPicturePath(name));
}

void expectEveryQuestionInked(const QuestionPage& page, int count)
{
    EXPECT_TRUE(page.missing.empty()) << page.missing.size() << " questions missing";
    ASSERT_EQ(static_cast<int>(page.questions.size()), count);
    for (int i = 0; i < count; ++i)
        EXPECT_GT(pixelsWhere(page.image, page.questions[i], isInk), 50)
            << "question " << i + 1 << " drew nothing";
}

int redInkOf(const QuestionPage& page, int question)
{
    return pixelsWhere(page.image, page.questions.at(question), isRedInk);
}

void expectRedOnlyWithTheAnswers(MGenerator& set, int count, const QString& name)
{
    const QuestionPage hidden = drawQuestionPage(set, 1.0, false);
    const QuestionPage shown = drawQuestionPage(set, 1.0, true);
    expectEveryQuestionInked(shown, count);
    ASSERT_EQ(static_cast<int>(hidden.questions.size()), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_GT(redInkOf(shown, i), 5) << "question " << i + 1 << " shows no red answer";
        EXPECT_EQ(redInkOf(hidden, i), 0) << "question " << i + 1 << " is red without its answer";
    }
    EXPECT_TRUE(shown.image.save(testPicturePath(name)));
}

WarningCatcher::WarningCatcher()
{
    QMutexLocker locker(&catcherMutex);
    caught = new QStringList;
    previousHandler = qInstallMessageHandler(catchMessage);
}

WarningCatcher::~WarningCatcher()
{
    qInstallMessageHandler(previousHandler);
    QMutexLocker locker(&catcherMutex);
    delete caught;
    caught = nullptr;
}

QStringList WarningCatcher::lines() const
{
    QMutexLocker locker(&catcherMutex);
    return caught ? *caught : QStringList();
}

bool WarningCatcher::contains(const QString& text) const
{
    for (const QString& line : lines()) {
        if (line.contains(text))
            return true;
    }
    return false;
}

const MGeometryGraph* planeInShape(const MShape* shape)
{
    if (const auto* plane = dynamic_cast<const MGeometryGraph*>(shape))
        return plane;
    return shape && shape->count() > 0 ? dynamic_cast<const MGeometryGraph*>(shape->elementAt(0)) : nullptr;
}
