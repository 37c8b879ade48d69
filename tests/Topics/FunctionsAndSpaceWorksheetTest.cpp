// A worksheet holding a set of each general-function topic and of the
// three-variable systems, points and planes lays out, prints to PDF with its
// answer key (the red overlays over the student's planes and axes), saves and
// reopens with the same sets and options. The PDF is left in the temporary
// folder for a look.

#include <vector>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WorksheetTestSupport.h"
#include "TestPictures.h"

namespace {

struct TopicSet
{
    const char* className;
    std::vector<qint32> options;
};

// Options that show each topic's figures: inverses graphed on a given plane,
// points plotted and planes sketched with traces on given axes.
const std::vector<TopicSet> kSets = {
    {"MEvalFunctionGenerator", {1, 0, 1, 1, 1, 1, 1}},
    {"MFunctionOperationsGenerator", {0, 2, 2, 1, 1, 1, 1, 1, 1, 1}},
    {"MFunctionInverseGenerator", {0, 2, 1, 1, 1, 1, 0}},
    {"MPointsIn3DGenerator", {0, 1, 2, 1}},
    {"MPlaneGenerator", {0, 2, 1}},
    {"MSystemOfThreeGenerator", {1, 3, 0, 3, 3, 0, 0, 0, 1, 0}},
};

TEST(FunctionsAndSpaceWorksheet, PrintsSavesAndReopens)
{
    MDocument& doc = appContext().document;
    doc.reset();
    std::vector<const char*> names;
    unsigned int seed = 700;
    for (const TopicSet& entry : kSets) {
        std::unique_ptr<MGenerator> set = createTopic(entry.className);
        ASSERT_TRUE(set) << entry.className;
        auto* frame = dynamic_cast<MClassicFrame*>(set.get());
        ASSERT_TRUE(frame);
        frame->options = entry.options;
        set->optionsToDialog();
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 3, seed)) << entry.className;
        names.push_back(entry.className);
        seed += 10;
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-functions-space.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    expectWorksheetReopens(doc, names);
    for (size_t i = 0; i < kSets.size(); ++i) {
        auto* frame = dynamic_cast<MClassicFrame*>(doc.setAt(static_cast<int>(i)));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->options, kSets[i].options) << kSets[i].className;
    }
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
