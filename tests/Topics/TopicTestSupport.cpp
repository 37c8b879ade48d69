#include "Topics/TopicTestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QEvent>
#include <QImage>
#include <QMutex>
#include <QPainter>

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

bool saveQuestionPage(MGenerator& set, const QString& path, double zoom)
{
    const int dpi = qRound(96 * zoom);
    QImage image(dpi * 8, dpi * 11, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, zoom);
        int y = -360;
        for (int i = 0; i < set.questionCount() && y > -15000; ++i) {
            auto* question = dynamic_cast<MExpQuestion*>(set.questionAt(i));
            if (!question)
                continue;
            question->setNumber(i + 1);
            question->answerRevealed = 1;
            y -= question->paintQuestion(&painter, CSize(360, y), false, true, false).cy + 120;
        }
    }
    return image.save(path);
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
