// A worksheet holding a set of each system and graph topic (one of them read
// from a record of the first release's schema) lays out, prints to PDF with
// its answer key, saves and reopens with the same sets and options. The PDF
// is left in the temporary folder for a look.

#include <vector>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WorksheetTestSupport.h"
#include "TestPictures.h"

namespace {

const std::vector<const char*> kTopics = {
    "MGraphLinearInequalityGenerator",    "MEqSystemGraphingGenerator",     "MInequalitySystemsGenerator",
    "MEqSystemEliminationGenerator",      "MEqSystemSubstitutionGenerator", "MGraphQuadraticGenerator",
    "MGraphQuadraticInequalityGenerator",
};

// The elimination set as the first release stored it: schema 0, the options
// complexity 1, size 2, x only, special cases off.
std::unique_ptr<MGenerator> olderEliminationSet()
{
    return setFromOlderRecord("MEqSystemEliminationGenerator", 7, {0, 0, 1, 2, 1, 0, 0});
}

TEST(SystemsAndGraphsWorksheet, PrintsSavesAndReopens)
{
    MDocument& doc = appContext().document;
    doc.reset();
    int type = 0;
    for (const char* name : kTopics) {
        std::unique_ptr<MGenerator> set =
            std::string(name) == "MEqSystemEliminationGenerator" ? olderEliminationSet() : createTopic(name);
        ASSERT_TRUE(set) << name;
        if (std::string(name) == "MEqSystemGraphingGenerator") {
            auto* frame = dynamic_cast<MClassicFrame*>(set.get());
            frame->classicDialog()->setValue(2, 1);
            set->dialogToOptions();
        }
        set->setQuestionType(type++ % 2 == 0 ? MGenerator::freeResponseType : MGenerator::multipleChoiceType);
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 3, static_cast<unsigned int>(900 + 10 * type)))
            << name;
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-systems-graphs.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    expectWorksheetReopens(doc, kTopics);
    auto* older = dynamic_cast<MClassicFrame*>(doc.setAt(3));
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->options, (std::vector<qint32>{1, 1, 2, 1, 0, 0}));
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
