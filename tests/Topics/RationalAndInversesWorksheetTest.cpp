// A worksheet of the topics that add, subtract and solve rational
// expressions, simplify complex fractions, solve exponential equations over a
// common base and invert exponential and logarithmic functions (the
// exponential-functions preset among them) prints to PDF with its answer
// key, saves and reopens with the same sets, options and spacing. The PDF is
// left in the temporary folder for a look.

#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WorksheetTestSupport.h"
#include "TestPictures.h"

namespace {

const std::vector<const char*> kTopics = {
    "MAddRationalExpGenerator",    "MComplexFractionsGenerator",
    "MRationalEquationsGenerator", "MExponentialEquationsNoLogsGenerator",
    "MLogInversesGenerator",       "MInversesExponentialFunctionsGenerator",
};
constexpr int kComplexFractions = 1;
constexpr int kPreset = 5;

TEST(RationalAndInversesWorksheet, PrintsSavesAndReopens)
{
    MDocument& doc = appContext().document;
    doc.reset();
    int index = 0;
    for (const char* name : kTopics) {
        std::unique_ptr<MGenerator> set = createTopic(name);
        ASSERT_TRUE(set) << name;
        auto* frame = dynamic_cast<MClassicFrame*>(set.get());
        ASSERT_NE(frame, nullptr);
        // The preset keeps its own options; the others take the medium ones.
        if (index != kPreset) {
            frame->classicDialog()->setMediumOptions();
            set->dialogToOptions();
        }
        const bool choices = index % 2 == 1;
        set->setQuestionType(choices ? MGenerator::multipleChoiceType : MGenerator::freeResponseType);
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 3, static_cast<unsigned int>(1200 + 10 * index)))
            << name;
        ++index;
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-rational-and-inverses.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    expectWorksheetReopens(doc, kTopics);
    ASSERT_EQ(doc.setCount(), static_cast<int>(kTopics.size()));
    // The preset keeps asking for inverses of exponential functions, and the
    // complex fractions keep the spacing their multiple-choice questions set.
    auto* preset = dynamic_cast<MClassicFrame*>(doc.setAt(kPreset));
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->options[3], 1);
    EXPECT_EQ(doc.setAt(kComplexFractions)->m_nSpaceTrailing, 300);
    for (int s = 0; s < doc.setCount(); ++s) {
        MGenerator* set = doc.setAt(s);
        EXPECT_EQ(set->questionCount(), 3) << s;
        for (int i = 0; i < set->questionCount(); ++i) {
            auto* q = dynamic_cast<MExpQuestion*>(set->questionAt(i));
            ASSERT_NE(q, nullptr);
            EXPECT_GT(q->body.count(), 0) << s;
            EXPECT_GT(q->choiceList(q->correctChoice()).count(), 0) << s;
        }
    }
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
