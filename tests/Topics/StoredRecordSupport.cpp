#include "Topics/StoredRecordSupport.h"

#include <memory>

#include <QBuffer>

#include <gtest/gtest.h>

#include "Common/Document/MGenerator.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"

namespace {

QByteArray record(const char* className, qint32 schema, const std::vector<qint32>& ints)
{
    std::unique_ptr<MGenerator> fresh = createTopic(className);
    const QByteArray base = archiveBytes([&](CArchive& ar) { fresh->MGenerator::serialize(ar); });
    fresh.reset();
    flushDeferredDeletes();
    return base + archiveBytes([&](CArchive& ar) {
               ar << schema;
               for (qint32 v : ints)
                   ar << v;
           });
}

} // namespace

bool loadStoredRecord(const char* className, qint32 schema, const std::vector<qint32>& ints,
                      std::vector<qint32>& options, std::vector<qint32>& dialogValues)
{
    std::unique_ptr<MGenerator> loaded = loadSet(className, record(className, schema, ints));
    auto* frame = dynamic_cast<MClassicFrame*>(loaded.get());
    if (frame) {
        options = frame->options;
        dialogValues = frame->classicDialog()->values;
    }
    loaded.reset();
    flushDeferredDeletes();
    return frame != nullptr;
}

void expectStoredRecordLoads(const char* className, qint32 schema, const std::vector<qint32>& ints,
                             const std::vector<qint32>& expected)
{
    std::vector<qint32> options;
    std::vector<qint32> dialog;
    ASSERT_TRUE(loadStoredRecord(className, schema, ints, options, dialog));
    EXPECT_EQ(options, expected);
    EXPECT_EQ(dialog, expected);
}

bool refusesAsFutureVersion(const char* className, qint32 schema)
{
    QByteArray bytes = record(className, schema, std::vector<qint32>(20, 0));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<MGenerator> fresh = createTopic(className);
    bool refused = false;
    try {
        CArchive ar(&buffer, CArchive::load);
        fresh->serialize(ar);
    } catch (const MLoadingFutureVersionException&) {
        refused = true;
    } catch (const MException&) {
    }
    fresh.reset();
    flushDeferredDeletes();
    return refused;
}
