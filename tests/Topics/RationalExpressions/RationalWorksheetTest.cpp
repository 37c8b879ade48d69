// A worksheet of the rational-expression topics, the dividing and the
// domain-and-range presets among them, prints to PDF with its answer key
// (red graphs with open holes over the blank planes), saves and reopens with
// the same sets, options and graphs. The PDF is left in the temporary folder
// for a look.

#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Geometry/MGeometryElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MClassicTopic.h"
#include "Topics/RationalExpressions/MGraphRational.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WorksheetTestSupport.h"
#include "TestPictures.h"

namespace {

const std::vector<const char*> kTopics = {
    "MSimplifyRationalExpGenerator", "MMultRationalExpGenerator",     "MDivideRationalExpGenerator",
    "MGraphRationalGenerator",       "MRationalDomainRangeGenerator",
};
constexpr int kGraphSet = 3;

TEST(RationalWorksheet, PrintsSavesAndReopens)
{
    MDocument& doc = appContext().document;
    doc.reset();
    int type = 0;
    for (const char* name : kTopics) {
        std::unique_ptr<MGenerator> set = createTopic(name);
        ASSERT_TRUE(set) << name;
        if (std::string(name) == "MGraphRationalGenerator") {
            // Holes and asymptotes beside the red graph of the key.
            auto* frame = dynamic_cast<MClassicFrame*>(set.get());
            frame->classicDialog()->setMediumOptions();
            set->dialogToOptions();
        }
        // The graphs free response, so the key lays red answers over the planes.
        const bool choices = type++ % 2 == 1 && std::string(name) != "MGraphRationalGenerator";
        set->setQuestionType(choices ? MGenerator::multipleChoiceType : MGenerator::freeResponseType);
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 3, static_cast<unsigned int>(700 + 10 * type)))
            << name;
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-rational.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    expectWorksheetReopens(doc, kTopics);
    ASSERT_EQ(doc.setCount(), static_cast<int>(kTopics.size()));
    auto* divide = dynamic_cast<MClassicFrame*>(doc.setAt(2));
    ASSERT_NE(divide, nullptr);
    EXPECT_EQ(divide->options[2], 1);
    // The graph questions keep their blank planes and red answers.
    MGenerator* graphs = doc.setAt(kGraphSet);
    for (int i = 0; i < graphs->questionCount(); ++i) {
        auto* q = dynamic_cast<MExpQuestion*>(graphs->questionAt(i));
        ASSERT_NE(q, nullptr);
        ASSERT_NE(q->workShape, nullptr);
        ASSERT_NE(q->answerShape, nullptr);
        for (const MGeometryElement* leaf : q->answerShape->leaves()) {
            const qint32 colour = leaf->style().color() & 0xFFFFFF;
            EXPECT_TRUE(colour == 0x0000FF || colour == MGraphRationalGenerator::holeCoverColour) << colour;
        }
    }
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
