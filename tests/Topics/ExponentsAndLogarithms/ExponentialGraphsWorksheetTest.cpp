// A worksheet of the exponential and logarithmic graph topics, the
// domain-and-range preset and the growth and decay word problems, generated on
// the thread pool, prints to PDF with its answer key (red curves over the
// blank planes), saves and reopens with the same sets and planes. The PDF is
// left in the temporary folder for a look.

#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerationThread.h"
#include "Common/Document/MGenerator.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WorksheetTestSupport.h"
#include "TestPictures.h"

namespace {

const std::vector<const char*> kGraphTopics = {"MGraphExponentialGenerator", "MGraphLogsGenerator",
                                               "MLogsDomainRangeGenerator"};
// The word problems with a blank plane (option 2) and the plot as the answer.
const std::vector<const char*> kWordProblems = {"MExpGrowthDecayDiscreteZtGenerator",
                                                "MExpGrowthDecayContinuousZtGenerator"};

// Generates the set's questions on the thread pool, as the shell does, and
// adds it to the worksheet.
bool addSetFromThreadPool(MDocument& doc, std::unique_ptr<MGenerator> set, int count)
{
    MRegenerateThreadController controller(false);
    QSignalSpy finished(&controller, &MGeneratorThreadController::finished);
    controller.addBatch(set.get(), count);
    controller.start();
    QElapsedTimer timer;
    timer.start();
    while (finished.count() < 1 && timer.elapsed() < 30000)
        finished.wait(50);
    if (finished.count() < 1)
        return false;
    controller.finishSets();
    if (set->questionCount() != count)
        return false;
    doc.sets.addTail(set.release());
    return true;
}

TEST(ExponentialGraphsWorksheet, PrintsSavesAndReopens)
{
    MDocument& doc = appContext().document;
    doc.reset();
    seedRandom(900);
    for (const char* name : kGraphTopics) {
        std::unique_ptr<MGenerator> set = createTopic(name);
        ASSERT_TRUE(set) << name;
        set->setQuestionType(MGenerator::freeResponseType);
        ASSERT_TRUE(addSetFromThreadPool(doc, std::move(set), 3)) << name;
    }
    for (const char* name : kWordProblems) {
        std::unique_ptr<MGenerator> set = createTopic(name);
        ASSERT_TRUE(set) << name;
        set->setQuestionType(MGenerator::freeResponseType);
        auto* frame = dynamic_cast<MClassicFrame*>(set.get());
        ASSERT_NE(frame, nullptr);
        frame->options[2] = 1;
        set->optionsToDialog();
        ASSERT_TRUE(addSetFromThreadPool(doc, std::move(set), 4)) << name;
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-exponential-graphs.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    std::vector<const char*> all = kGraphTopics;
    all.insert(all.end(), kWordProblems.begin(), kWordProblems.end());
    expectWorksheetReopens(doc, all);
    ASSERT_EQ(doc.setCount(), static_cast<int>(all.size()));
    // The graph sets and the word problems keep their blank planes and red
    // answers.
    for (int s = 0; s < doc.setCount(); ++s) {
        if (s == 2)
            continue;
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
