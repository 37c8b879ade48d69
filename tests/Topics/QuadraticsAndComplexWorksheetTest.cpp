// A worksheet holding a set of each topic that solves quadratic equations,
// rationalizes denominators, graphs or multiplies complex numbers (with both
// preset classes) lays out, prints to PDF with its answer key, saves and
// reopens with the same sets and options. The PDF is left in the temporary
// folder for a look.

#include <memory>
#include <utility>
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

// Each topic and whether its set is multiple choice; the graphs are free
// response, so the key draws the red point on the work plane.
const struct
{
    const char* name;
    bool multipleChoice;
} kTopics[] = {
    {"MSolveQuadFactorGenerator", false},
    {"MCompleteSquareGenerator", true},
    {"MSolveQuadCompleteSquareGenerator", false},
    {"MSolveQuadFormulaGenerator", true},
    {"MDescriminantGenerator", false},
    {"MRationalizeDenominatorGenerator", true},
    {"MComplexDivideGenerator", false},
    {"MComplexGraphGenerator", false},
    {"MComplexMultiplyGenerator", true},
};

TEST(QuadraticsAndComplexWorksheet, PrintsSavesAndReopens)
{
    MDocument& doc = appContext().document;
    doc.reset();
    std::vector<const char*> names;
    for (const auto& topic : kTopics) {
        std::unique_ptr<MGenerator> set = createTopic(topic.name);
        ASSERT_TRUE(set) << topic.name;
        set->setQuestionType(topic.multipleChoice ? MGenerator::multipleChoiceType
                                                  : MGenerator::freeResponseType);
        const auto seed = static_cast<unsigned int>(700 + 10 * names.size());
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 3, seed)) << topic.name;
        names.push_back(topic.name);
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-quadratics-complex.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);
    ASSERT_NO_FATAL_FAILURE(expectWorksheetReopens(doc, names));
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
