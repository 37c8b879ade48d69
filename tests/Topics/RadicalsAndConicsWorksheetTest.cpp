// A worksheet holding a set of each rational-exponent, radical-graph and
// conic-property topic (the presets among them, graphs over blank planes
// with their red overlays in the key) lays out, prints to PDF with its
// answer key, saves and reopens with the same sets, options, questions,
// directions and titles. The PDF is left in the temporary folder for a look.

#include <memory>
#include <string>
#include <utility>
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
#include "TestPictures.h"

namespace {

const std::vector<const char*> kTopics = {
    "MRationalExponentsGenerator",
    "MRationalExponentsRewriteGenerator",
    "MRewriteRationalExponentsInRadicalFormGenerator",
    "MRationalExponentsEvaluateGenerator",
    "MGraphRadicalsGenerator",
    "MRadicalsDomainRangeGenerator",
    "MPropertiesEllipseGenerator",
    "MPropertiesHyperbolasGenerator",
    "MClassifyConicsGenerator",
};

// What a reopened set must show again: its texts and its questions' bodies.
struct SetTexts
{
    CString directions;
    CString description;
    std::vector<CString> bodies;
};

std::vector<SetTexts> textsOf(MDocument& doc)
{
    std::vector<SetTexts> all;
    for (int i = 0; i < doc.setCount(); ++i) {
        MGenerator* set = doc.setAt(i);
        SetTexts texts{set->directions, set->description, {}};
        for (ListPosition pos = set->questionList.getHeadPosition(); pos;) {
            auto* q = dynamic_cast<MExpQuestion*>(set->questionList.getNext(pos));
            texts.bodies.push_back(q ? q->body.plainText() : CString());
        }
        all.push_back(std::move(texts));
    }
    return all;
}

TEST(RadicalsAndConicsWorksheet, PrintsSavesAndReopensUnchanged)
{
    MDocument& doc = appContext().document;
    doc.reset();
    int type = 0;
    for (const char* name : kTopics) {
        std::unique_ptr<MGenerator> set = createTopic(name);
        ASSERT_TRUE(set) << name;
        // The graph sets stay free response, so that their blank planes and
        // the red overlays of the key are printed.
        const bool graphs = type >= 4 && std::string(name) != "MRadicalsDomainRangeGenerator";
        set->setQuestionType(!graphs && type % 2 == 0 ? MGenerator::multipleChoiceType
                                                      : MGenerator::freeResponseType);
        ++type;
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 2, static_cast<unsigned int>(490 + 10 * type)))
            << name;
        EXPECT_NE(doc.setAt(doc.setCount() - 1)->description, CString("DESCRIPTION NOT SET")) << name;
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-radicals-conics.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    const std::vector<SetTexts> before = textsOf(doc);
    expectWorksheetReopens(doc, kTopics);
    const std::vector<SetTexts> after = textsOf(doc);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(kTopics[i]);
        EXPECT_EQ(after[i].directions, before[i].directions);
        EXPECT_EQ(after[i].description, before[i].description);
        EXPECT_EQ(after[i].bodies, before[i].bodies);
    }
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
