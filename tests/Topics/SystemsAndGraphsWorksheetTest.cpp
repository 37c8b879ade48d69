// A worksheet holding a set of each system and graph topic (one of them read
// from a record of the first release's schema) lays out, prints to PDF with
// its answer key, saves and reopens with the same sets and options. The PDF
// is left in the temporary folder for a look.

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"

namespace {

const char* const kTopics[] = {
    "MGraphLinearInequalityGenerator",    "MEqSystemGraphingGenerator",     "MInequalitySystemsGenerator",
    "MEqSystemEliminationGenerator",      "MEqSystemSubstitutionGenerator", "MGraphQuadraticGenerator",
    "MGraphQuadraticInequalityGenerator",
};

// The elimination set as the first release stored it: schema 0, the options
// complexity 1, size 2, x only, special cases off.
std::unique_ptr<MGenerator> olderEliminationSet()
{
    std::unique_ptr<MGenerator> fresh = createTopic("MEqSystemEliminationGenerator");
    QByteArray bytes = storeSet(*fresh);
    bytes.chop(4 * 7);
    QDataStream out(&bytes, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    for (qint32 v : {0, 0, 1, 2, 1, 0, 0})
        out << v;
    return loadSet("MEqSystemEliminationGenerator", bytes);
}

void printWorksheet(MDocument& doc, const QString& path)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    setUpPainterForZoom(&painter, 0, 1.0);
    const int pages = doc.lengthFigure(3, true);
    doc.setAnswersRevealed(false);
    doc.printPages(&painter, 1, pages, false, true);
    doc.setAnswersRevealed(true);
    doc.printPages(&painter, 1, pages, false, false);
    doc.setAnswersRevealed(false);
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
        for (int i = 0; i < 3; ++i) {
            seedRandom(static_cast<unsigned int>(900 + 10 * type + i));
            MQuestion* q = set->makeQuestion();
            ASSERT_NE(q, nullptr) << name;
            set->questionList.addTail(dynamic_cast<MExpQuestion*>(q));
        }
        doc.sets.addTail(set.release());
    }
    doc.renumber();
    const QString pdf = QDir::temp().filePath(QStringLiteral("worksheet-systems-graphs.pdf"));
    printWorksheet(doc, pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 10000);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.ov-zt"));
    ASSERT_TRUE(doc.saveToFile(file));
    std::vector<QByteArray> keys;
    for (int i = 0; i < doc.setCount(); ++i)
        keys.push_back(doc.setAt(i)->optionsKey());
    const int questions = doc.questionCount();
    doc.reset();
    ASSERT_TRUE(doc.loadFromFile(file));
    ASSERT_EQ(doc.setCount(), static_cast<int>(std::size(kTopics)));
    EXPECT_EQ(doc.questionCount(), questions);
    for (int i = 0; i < doc.setCount(); ++i) {
        EXPECT_STREQ(doc.setAt(i)->getRuntimeClass()->className().constData(), kTopics[i]);
        EXPECT_EQ(doc.setAt(i)->optionsKey(), keys[static_cast<size_t>(i)]) << kTopics[i];
    }
    auto* older = dynamic_cast<MClassicFrame*>(doc.setAt(3));
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->options, (std::vector<qint32>{1, 1, 2, 1, 0, 0}));
    doc.reset();
    flushDeferredDeletes();
}

} // namespace
