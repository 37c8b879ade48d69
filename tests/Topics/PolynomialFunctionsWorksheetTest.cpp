// A worksheet holding a set of each topic on dividing polynomials, the
// remainder theorem, writing functions from zeros and factoring cubes and
// quadratic form (the binomial divisions read from a record of the first
// schema) lays out, prints to PDF with its answer key, saves and reopens with
// the same sets and options. The PDF is left in the temporary folder for a
// look: long divisions with fraction bars, with ", R " and with the division
// sign, zero lists with multiplicities, and factorizations of degree six.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QDataStream>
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

const char* const kOlderDivision = "older";

const Sheet kSets[] = {
    {"MDividePolyGenerator", {0, 0, 1, 1, 1, 0, 3, 0, 0, 1, 0, 0}},
    {kOlderDivision, {}},
    {"MDividePolyGenerator", {0, 2, 0, 0, 0, 0, 3, 1, 0, 1, 1, 0}},
    {"MDividePolyGenerator", {1, 1, 1, 1, 1, 0, 3, 0, 1, 1, 0, 0}},
    {"MSyntheticSubstitutionGenerator", {}},
    {"MSyntheticSubstitutionGenerator", {1, 5, 1, 0, 0, 1, 1, 0}},
    {"MWritingPolyFunctionsGenerator", {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"MWritingPolyFunctionsGenerator", {1, 0, 0, 1, 0, 1, 1, 0, 1, 1}},
    {"MWritingPolyConjugateGenerator", {}},
    {"MWritingPolyRationalGenerator", {}},
    {"MFactorCubesGenerator", {0, 4, 1, 2, 1, 1, 1, 1, 0}},
    {"MFactorCubesGenerator", {1, 2, 0, 2, 0, 0, 0, 0, 1}},
    {"MFactorQuadraticFormGenerator", {}},
    {"MFactorQuadraticFormGenerator", {1, 3, 1, 2, 1, 1, 1, 0, 1, 1, 0, 1}},
};

// Binomial divisions as the first schema stored them: multiple choice, any
// leading coefficient, gaps allowed, standard form, a remainder, size 3.
std::unique_ptr<MGenerator> olderDivisionSet()
{
    std::unique_ptr<MGenerator> fresh = createTopic("MDividePolyGenerator");
    QByteArray bytes = storeSet(*fresh);
    bytes.chop(4 * 13);
    QDataStream out(&bytes, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    for (qint32 v : {1, 1, 2, 0, 0, 1, 0, 3})
        out << v;
    return loadSet("MDividePolyGenerator", bytes);
}

TEST(PolynomialFunctionsWorksheet, PrintsSavesAndReopens)
{
    MDocument& doc = appContext().document;
    doc.reset();
    std::vector<const char*> names;
    for (const Sheet& sheet : kSets) {
        const bool older = std::string(sheet.className) == kOlderDivision;
        std::unique_ptr<MGenerator> set = older ? olderDivisionSet() : createTopic(sheet.className);
        ASSERT_TRUE(set) << sheet.className;
        auto* frame = dynamic_cast<MClassicFrame*>(set.get());
        ASSERT_NE(frame, nullptr);
        if (!sheet.options.empty()) {
            frame->options = sheet.options;
            set->optionsToDialog();
        }
        const auto seed = static_cast<unsigned int>(900 + 10 * names.size());
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 4, seed)) << sheet.className;
        names.push_back(older ? "MDividePolyGenerator" : sheet.className);
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-polynomial-functions.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    ASSERT_NO_FATAL_FAILURE(expectWorksheetReopens(doc, names));
    auto* older = dynamic_cast<MClassicFrame*>(doc.setAt(1));
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->options, (std::vector<qint32>{1, 2, 0, 0, 1, 0, 3, 0, 0, 1, 0, 0}));
    EXPECT_EQ(doc.setAt(1)->description, CString("Dividing Polynomials by Binomials"));
    EXPECT_EQ(doc.setAt(6)->description, CString("Writing Polynomial Functions Given its Zeros"));
    EXPECT_EQ(doc.setAt(10)->description, CString("Factoring Sums/Differences of Cubes of Degree Six"));
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
