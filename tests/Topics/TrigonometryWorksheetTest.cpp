// A worksheet holding a set of each identity, equation, inverse-angle and
// degrees-minutes-seconds topic and of each of the five index presets prints
// to PDF with its answer key and reopens with the same sets, each preset
// under its own class. The PDF is left in the temporary folder for a look.

#include <memory>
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
    "MSumDifferenceIdentityGenerator", "MDoubleHalfIdentityGenerator", "MSimpleTrigEquationsGenerator",
    "MInverseTrigGenerator",           "MDegreesMinutesSecondsGenerator", "MQuadrantGenerator",
    "MReferenceAngleGenerator",        "MSketchAngleGenerator",        "MSectorAreaGenerator",
    "MHeronsFormulaGenerator",
};

TEST(TrigonometryWorksheet, PrintsAndReopensWithItsPresets)
{
    MDocument& doc = appContext().document;
    doc.reset();
    int index = 0;
    for (const char* name : kTopics) {
        std::unique_ptr<MGenerator> set = createTopic(name);
        ASSERT_TRUE(set) << name;
        set->setQuestionType(index % 2 == 0 ? MGenerator::multipleChoiceType : MGenerator::freeResponseType);
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 3, static_cast<unsigned int>(700 + 10 * index)))
            << name;
        ++index;
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-trigonometry.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);
    expectWorksheetReopens(doc, kTopics);
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
