// A worksheet holding a set of each polynomial arithmetic topic (the sums
// read from a record of the first schema, the expansions long enough to wrap)
// lays out, prints to PDF with its answer key, saves and reopens with the
// same sets and options. The PDF is left in the temporary folder for a look.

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

// Sums with fraction coefficients, special products with powers, and
// expansions of sixth and seventh powers, as choices and as free-response
// answers that wrap beside their question.
const Sheet kSets[] = {
    {"MNamingPolyGenerator", {}},
    {"MAddPolynomialGenerator", {}},
    {"MMultiplyPolyGenerator", {1, 2, 0, 1, 1, 1, 2, 1, 0}},
    {"MMultiplyPolySpecialGenerator", {0, 2, 1, 0, 1, 0, 2, 0, 1}},
    {"MBinomialTheoremGenerator", {1, 2, 1, 1, 2, 2, 4, 5}},
    {"MBinomialTheoremGenerator", {0, 2, 2, 1, 2, 2, 5, 5}},
    {"MBinomialTheoremGenerator", {1, 1, 1, 1, 1, 0, 0, 3}},
    {"MBinomialTheoremGenerator", {0, 1, 1, 1, 1, 1, 0, 3}},
    {"MFactorByGroupingGenerator", {0, 2, 2, 1, 3, 2, 0, 1}},
};

// The sums as the first schema stored them: fractions, both operations,
// parentheses, the degree list at its first entry (largest exponent 3).
std::unique_ptr<MGenerator> olderSumsSet()
{
    return setFromOlderRecord("MAddPolynomialGenerator", 12, {1, 0, 2, 1, 2, 1, 1, 0, 0, 1, 2, 1});
}

TEST(PolynomialArithmeticWorksheet, PrintsSavesAndReopens)
{
    MDocument& doc = appContext().document;
    doc.reset();
    std::vector<const char*> names;
    for (const Sheet& sheet : kSets) {
        const bool older = std::string(sheet.className) == "MAddPolynomialGenerator";
        std::unique_ptr<MGenerator> set = older ? olderSumsSet() : createTopic(sheet.className);
        ASSERT_TRUE(set) << sheet.className;
        auto* frame = dynamic_cast<MClassicFrame*>(set.get());
        ASSERT_NE(frame, nullptr);
        if (!sheet.options.empty()) {
            frame->options = sheet.options;
            set->optionsToDialog();
        }
        const auto seed = static_cast<unsigned int>(700 + 10 * names.size());
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 4, seed)) << sheet.className;
        names.push_back(sheet.className);
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-polynomial-arithmetic.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    ASSERT_NO_FATAL_FAILURE(expectWorksheetReopens(doc, names));
    auto* older = dynamic_cast<MClassicFrame*>(doc.setAt(1));
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->options, (std::vector<qint32>{0, 2, 1, 2, 1, 1, 0, 1, 1, 2, 1}));
    auto* binomial = dynamic_cast<MClassicFrame*>(doc.setAt(4));
    ASSERT_NE(binomial, nullptr);
    EXPECT_EQ(binomial->options, kSets[4].options);
    EXPECT_EQ(doc.setAt(4)->description, CString("Binomial Theorem: Expanding Completely"));
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
