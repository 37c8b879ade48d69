// A worksheet holding sets of the conic equation topics (graph clues among
// them, the hyperbola's with its guides) and of the quadratic systems (solved
// and checked) lays out, prints to PDF with its answer key, saves and
// reopens with the same sets, options and questions. The PDF is left in the
// temporary folder for a look.

#include <memory>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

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

struct SetOfTopic
{
    const char* name;
    // The given kind (or complexity) as option 1; the graph clue where there is one.
    int option1;
};

const SetOfTopic kSets[] = {
    {"MEquationsCircleGenerator", 14},    {"MEquationsCircleGenerator", 11},
    {"MEquationsParabolaGenerator", 14},  {"MEquationsParabolaGenerator", 16},
    {"MEquationsEllipseGenerator", 18},   {"MEquationsEllipseGenerator", 17},
    {"MEquationsHyperbolaGenerator", 15}, {"MEquationsHyperbolaGenerator", 12},
    {"MQuadraticSystemsGenerator", 2},    {"MQuadraticSystemsGenerator", 1},
    {"MQuadraticSystemsGenerator", 0},
};

TEST(ConicEquationsWorksheet, PrintsSavesAndReopens)
{
    MDocument& doc = appContext().document;
    doc.reset();
    int type = 0;
    for (const SetOfTopic& entry : kSets) {
        std::unique_ptr<MGenerator> set = createTopic(entry.name);
        ASSERT_TRUE(set) << entry.name;
        auto* frame = dynamic_cast<MClassicFrame*>(set.get());
        ASSERT_TRUE(frame);
        frame->classicDialog()->setValue(1, entry.option1);
        set->dialogToOptions();
        set->setQuestionType(type++ % 2 == 0 ? MGenerator::multipleChoiceType : MGenerator::freeResponseType);
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 2, static_cast<unsigned int>(700 + 10 * type)))
            << entry.name;
    }
    doc.renumber();
    const QString pdf = testPicturePath(QStringLiteral("worksheet-conic-equations.pdf"));
    printWorksheetPdf(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.ov-zt"));
    ASSERT_TRUE(doc.saveToFile(file));
    std::vector<QByteArray> keys;
    std::vector<CString> bodies;
    for (int i = 0; i < doc.setCount(); ++i) {
        keys.push_back(doc.setAt(i)->optionsKey());
        auto* first = dynamic_cast<MExpQuestion*>(
            doc.setAt(i)->questionList.getAt(doc.setAt(i)->questionList.getHeadPosition()));
        ASSERT_TRUE(first);
        bodies.push_back(first->body.plainText());
    }
    const int questions = doc.questionCount();
    doc.reset();
    ASSERT_TRUE(doc.loadFromFile(file));
    ASSERT_EQ(doc.setCount(), static_cast<int>(std::size(kSets)));
    EXPECT_EQ(doc.questionCount(), questions);
    for (int i = 0; i < doc.setCount(); ++i) {
        EXPECT_STREQ(doc.setAt(i)->getRuntimeClass()->className().constData(), kSets[i].name);
        EXPECT_EQ(doc.setAt(i)->optionsKey(), keys[static_cast<size_t>(i)]) << kSets[i].name;
        auto* first = dynamic_cast<MExpQuestion*>(
            doc.setAt(i)->questionList.getAt(doc.setAt(i)->questionList.getHeadPosition()));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->body.plainText(), bodies[static_cast<size_t>(i)]) << kSets[i].name;
    }
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
