// Older and newer topic schemas of the topics that read more than one: each record
// an older release wrote loads with the values that release meant, and a
// record of a newer release is refused before any option is read.

#include <string>

#include <QDataStream>

#include <gtest/gtest.h>

#include "Common/Document/MGenerator.h"
#include "Topics/MClassicTopic.h"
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
};

INSTANTIATE_TEST_SUITE_P(Topics, OlderSchemas, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SchemaCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
