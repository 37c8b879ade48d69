// A worksheet of the exponential and logarithmic graph topics and the
// domain-and-range preset prints to PDF with its answer key (red curves over
// the blank planes), saves and reopens with the same sets and planes. The PDF
// is left in the temporary folder for a look.

#include <vector>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WorksheetTestSupport.h"

namespace {

const std::vector<const char*> kTopics = {"MGraphExponentialGenerator", "MGraphLogsGenerator",
                                          "MLogsDomainRangeGenerator"};

TEST(ExponentialGraphsWorksheet, PrintsSavesAndReopens)
{
    MDocument& doc = appContext().document;
    doc.reset();
    unsigned int seed = 900;
    for (const char* name : kTopics) {
        std::unique_ptr<MGenerator> set = createTopic(name);
        ASSERT_TRUE(set) << name;
        set->setQuestionType(MGenerator::freeResponseType);
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 3, seed += 10)) << name;
    }
    doc.renumber();
    const QString pdf = QDir::temp().filePath(QStringLiteral("worksheet-exponential-graphs.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    expectWorksheetReopens(doc, kTopics);
    ASSERT_EQ(doc.setCount(), static_cast<int>(kTopics.size()));
    // The two graph sets keep their blank planes and red answers.
    for (int s = 0; s < 2; ++s) {
        MGenerator* graphs = doc.setAt(s);
        for (int i = 0; i < graphs->questionCount(); ++i) {
            auto* q = dynamic_cast<MExpQuestion*>(graphs->questionAt(i));
            ASSERT_NE(q, nullptr);
            ASSERT_NE(q->workShape, nullptr) << s;
            ASSERT_NE(q->answerShape, nullptr) << s;
        }
    }
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
