// A worksheet of the topics on the rules of logarithms and on equations
// solved with them, the condensing preset among them, prints to PDF with its
// answer key, saves and reopens with the same sets and options. The PDF is
// left in the temporary folder for a look.

#include <vector>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WorksheetTestSupport.h"
#include "TestPictures.h"

namespace {

const std::vector<const char*> kTopics = {
    "MLogPropertiesGenerator",        "MCondenseLogsGenerator",       "MLogGameGenerator",
    "MExponentialEquationsGenerator", "MLogEquationsSimpleGenerator", "MLogEquationsHardGenerator"};

TEST(LogarithmRulesWorksheet, PrintsSavesAndReopens)
{
    MDocument& doc = appContext().document;
    doc.reset();
    unsigned int seed = 1700;
    int k = 0;
    for (const char* name : kTopics) {
        std::unique_ptr<MGenerator> set = createTopic(name);
        ASSERT_TRUE(set) << name;
        set->setQuestionType(k++ % 2 == 0 ? MGenerator::multipleChoiceType : MGenerator::freeResponseType);
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 3, seed += 10)) << name;
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-logarithm-rules.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    expectWorksheetReopens(doc, kTopics);
    ASSERT_EQ(doc.setCount(), static_cast<int>(kTopics.size()));
    for (int s = 0; s < doc.setCount(); ++s)
        EXPECT_EQ(doc.setAt(s)->questionCount(), 3) << kTopics[static_cast<size_t>(s)];
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
