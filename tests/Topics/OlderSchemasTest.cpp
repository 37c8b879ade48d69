// Older and newer topic schemas of the topics that read more than one: each record
// an older release wrote loads with the values that release meant, and a
// record of a newer release is refused before any option is read.

#include <set>
#include <string>

#include <QDataStream>

#include <gtest/gtest.h>

#include "Common/Document/MGenerator.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MModernTopic.h"
#include "Topics/MOptionTable.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/RelationsAndFunctions/MRelationsAndFunctions.h"
#include "Topics/TopicTestSupport.h"

namespace {

// The set's stored bytes with the topic part replaced: the schema and the
// option ints as given (the part is the last `partInts` int32 of the record).
QByteArray withTopicPart(MGenerator& set, int partInts, const std::vector<qint32>& part)
{
    QByteArray bytes = storeSet(set);
    bytes.chop(4 * partInts);
    QDataStream out(&bytes, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    for (qint32 v : part)
        out << v;
    return bytes;
}

struct SchemaCase
{
    const char* name;
    const char* className;
    // Int32 of the topic part as the current release writes it (schema included).
    int partInts;
    std::vector<qint32> stored;
    // The options after loading; empty when loading must be refused.
    std::vector<qint32> loaded;
};

class OlderSchemas : public ::testing::TestWithParam<SchemaCase>
{
protected:
    void TearDown() override { flushDeferredDeletes(); }
};

TEST_P(OlderSchemas, LoadWithTheValuesOfTheirReleaseOrAreRefused)
{
    const SchemaCase& c = GetParam();
    std::unique_ptr<MGenerator> set = createTopic(c.className);
    ASSERT_TRUE(set);
    const QByteArray bytes = withTopicPart(*set, c.partInts, c.stored);
    std::unique_ptr<MGenerator> loaded = loadSet(c.className, bytes);
    if (c.loaded.empty()) {
        EXPECT_FALSE(loaded) << "a newer schema must be refused";
        return;
    }
    ASSERT_TRUE(loaded);
    auto* frame = dynamic_cast<MClassicFrame*>(loaded.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->options, c.loaded);
    EXPECT_EQ(frame->classicDialog()->values, c.loaded);
}

const SchemaCase kCases[] = {
    {"EliminationSchema0", "MEqSystemEliminationGenerator", 7, {0, 1, 3, 5, 1, 0, 1}, {1, 3, 5, 1, 0, 1}},
    {"EliminationSchema1", "MEqSystemEliminationGenerator", 7, {1, 0, 2, 4, 0, 1, 0}, {0, 2, 4, 0, 1, 0}},
    {"SubstitutionSchema0", "MEqSystemSubstitutionGenerator", 7, {0, 1, 1, 4, 1, 0, 0}, {1, 1, 4, 1, 0, 0}},
    {"SubstitutionSchema2", "MEqSystemSubstitutionGenerator", 7, {2, 0, 2, 2, 0, 1, 1}, {}},
    {"GraphingSchema0", "MEqSystemGraphingGenerator", 7, {0, 1, 2, 1, 0, 1, 2}, {1, 2, 1, 0, 1, 2}},
    {"GraphingSchema2", "MEqSystemGraphingGenerator", 7, {2, 0, 0, 0, 1, 0, 1}, {}},
    {"QuadraticSchema1", "MGraphQuadraticGenerator", 9, {1, 1, 2, 1, 2, 1, 0, 0}, {1, 2, 1, 2, 1, 0, 0, 55}},
    {"QuadraticInequalitySchema1",
     "MGraphQuadraticInequalityGenerator",
     9,
     {1, 0, 1, 0, 1, 0, 1, 1},
     {0, 1, 0, 1, 0, 1, 1, 55}},
    {"QuadraticSchema2",
     "MGraphQuadraticGenerator",
     9,
     {2, 0, 0, 0, 1, 0, 1, 1, 65},
     {0, 0, 0, 1, 0, 1, 1, 65}},
    {"QuadraticModeOfNeither",
     "MGraphQuadraticGenerator",
     9,
     {2, 0, 0, 0, 1, 0, 1, 1, 60},
     {0, 0, 0, 1, 0, 1, 1, 55}},
    {"QuadraticInequalityModeOfNeither",
     "MGraphQuadraticInequalityGenerator",
     9,
     {2, 0, 0, 0, 1, 0, 1, 1, 58},
     {0, 0, 0, 1, 0, 1, 1, 65}},
    {"QuadraticSchema3", "MGraphQuadraticGenerator", 9, {3, 0, 0, 0, 1, 0, 1, 1, 55}, {}},
    {"EliminationSchema2", "MEqSystemEliminationGenerator", 7, {2, 0, 2, 4, 0, 1, 0}, {}},
    {"DistanceRateTimeSchema0", "MDistanceRateTimeGenerator", 8, {0, 1, 1, 0, 1}, {1, 1, 0, 1, 1, 1, 1}},
    {"DistanceRateTimeSchema3", "MDistanceRateTimeGenerator", 8, {3, 0, 1, 2, 2, 1, 1, 1}, {}},
};

INSTANTIATE_TEST_SUITE_P(Topics, OlderSchemas, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SchemaCase>& info) {
                             return std::string(info.param.name);
                         });

// The bytes of a set's own topic part (schema word included), at the end of its
// record; 0 for a topic that stores itself without one of the two frames, or
// whose oldest layout is not the one it writes.
int topicPartBytes(MGenerator& set)
{
    if (auto* frame = dynamic_cast<MClassicFrame*>(&set)) {
        const MOptionTable& table = frame->optionTable();
        if (table.schema != table.oldestSchema)
            return 0;
        return 4 + archiveBytes([&](CArchive& ar) { storeOptionTable(ar, table, frame->options); }).size();
    }
    if (auto* dialog = dynamic_cast<MModernOptions*>(set.optionsDialog)) {
        const MModernTable& table = dialog->table();
        int bytes = 8;
        for (int i = 0; i < table.count; ++i)
            bytes += table.fields[i].isFlag ? 1 : 4;
        // The discrete relations store their pair count as a decimal text.
        if (auto* relations = dynamic_cast<MRelationsAndFunctionsZtGenerator*>(&set)) {
            CString text;
            text.format("%i", relations->storedOptions[MRelationsAndFunctionsZtOptions::pairCount]);
            bytes += archiveBytes([&](CArchive& ar) { ar << text; }).size() - 4;
        }
        return bytes;
    }
    return 0;
}

// The set's record with its topic schema word replaced.
QByteArray withTopicSchema(MGenerator& set, qint32 schema)
{
    QByteArray bytes = storeSet(set);
    const int part = topicPartBytes(set);
    QByteArray word;
    QDataStream out(&word, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << schema;
    bytes.replace(bytes.size() - part, 4, word);
    return bytes;
}

// Records of the releases before numbered schemas carry schema 0 with the
// layout of schema 1: every topic on the two frames reads them with their
// values, and refuses a negative schema, which no release wrote.
TEST(OlderSchemasOfEveryTopic, SchemaZeroReadsAsTheOldestLayout)
{
    int checked = 0;
    for (const char* className : topicClassNames()) {
        SCOPED_TRACE(className);
        std::unique_ptr<MGenerator> set = createTopic(className);
        ASSERT_TRUE(set);
        // Stored in layouts of their own, each tested with its cases above.
        const std::set<std::string> ownLayouts = {"MGraphAbsGenerator", "MDistanceRateTimeGenerator"};
        if (topicPartBytes(*set) == 0 || ownLayouts.count(className))
            continue;
        ++checked;
        const QByteArray original = storeSet(*set);
        std::unique_ptr<MGenerator> loaded = loadSet(className, withTopicSchema(*set, 0));
        EXPECT_TRUE(loaded) << "a schema-0 record must load";
        if (!loaded)
            continue;
        EXPECT_EQ(storeSet(*loaded), original);
        EXPECT_FALSE(loadSet(className, withTopicSchema(*set, -1))) << "a negative schema must be refused";
        flushDeferredDeletes();
    }
    EXPECT_GT(checked, 100);
}

} // namespace
