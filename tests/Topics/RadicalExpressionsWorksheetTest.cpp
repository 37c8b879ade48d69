// A worksheet holding sets of the radical expression and exponent topics
// (the sums read from a record of the first schema) lays out, prints to PDF
// with its answer key, saves and reopens with the same sets and options. The
// PDF is left in the temporary folder for a look.

#include <memory>
#include <string>
#include <utility>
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

struct Sheet
{
    const char* className;
    std::vector<qint32> options;
};

const Sheet kSets[] = {
    {"MSimplifyRadicalGenerator", {}},
    {"MAddRadicalsGenerator", {}},
    {"MAddRadicalsGenerator", {1, 5, 2, 1, 0, 1, 1}},
    {"MMultiplyRadicalsGenerator", {1, 4, 2, 1, 0, 2, 0}},
    {"MMultiplyRadicalsGenerator", {0, 6, 1, 0, 0, 0, 1}},
    {"MDivideRadicalsGenerator", {1, 3, 1, 0, 0, 1, 1, 2}},
    {"MDivideRadicalsGenerator", {0, 2, 1, 0, 3, 1, 1, 0}},
    {"MExponentGenerator", {1, 3, 1, 1, 1, 1, 1, 1, 0, 1, 0}},
    {"MExponentGenerator", {0, 2, 1, 1, 0, 1, 1, 0, 1, 0, 0}},
    {"MSimplifyRationalExponentsGenerator", {}},
    {"MRationalExponentEquationsGenerator", {1, 3, 0, 0, 0}},
    {"MRationalExponentEquationsGenerator", {0, 2, 1, 1, 0}},
};

// The sums as the first schema stored them: four radicals of numbers up to
// 8 with coefficients, not like radicals; the younger fields read as square
// roots, unmixed.
std::unique_ptr<MGenerator> olderSumsSet()
{
    return setFromOlderRecord("MAddRadicalsGenerator", 8, {1, 0, 5, 2, 1, 0});
}

TEST(RadicalExpressionsWorksheet, PrintsSavesAndReopens)
{
    MDocument& doc = appContext().document;
    doc.reset();
    std::vector<const char*> names;
    for (const Sheet& sheet : kSets) {
        const bool older = names.size() == 1;
        std::unique_ptr<MGenerator> set = older ? olderSumsSet() : createTopic(sheet.className);
        ASSERT_TRUE(set) << sheet.className;
        auto* frame = dynamic_cast<MClassicFrame*>(set.get());
        ASSERT_NE(frame, nullptr);
        if (!sheet.options.empty()) {
            frame->options = sheet.options;
            set->optionsToDialog();
        }
        const auto seed = static_cast<unsigned int>(900 + 10 * names.size());
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 3, seed)) << sheet.className;
        names.push_back(sheet.className);
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-radical-expressions.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    ASSERT_NO_FATAL_FAILURE(expectWorksheetReopens(doc, names));
    auto* older = dynamic_cast<MClassicFrame*>(doc.setAt(1));
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->options, (std::vector<qint32>{0, 5, 2, 1, 0, 0, 0}));
    // Every question of the products set gave the set its working space.
    EXPECT_EQ(doc.setAt(3)->m_nSpaceTrailing, 800);
    EXPECT_EQ(doc.setAt(10)->description, CString("Solving Rational Exponent Equations"));
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
