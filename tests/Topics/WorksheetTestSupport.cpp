#include "Topics/WorksheetTestSupport.h"

#include <QByteArray>
#include <QDataStream>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/TopicTestSupport.h"

bool addSetWithQuestions(MDocument& doc, std::unique_ptr<MGenerator> set, int count, unsigned int firstSeed)
{
    for (int i = 0; i < count; ++i) {
        seedRandom(firstSeed + static_cast<unsigned int>(i));
        MQuestion* made = set->makeQuestion();
        auto* q = dynamic_cast<MExpQuestion*>(made);
        if (q == nullptr) {
            delete made;
            return false;
        }
        set->questionList.addTail(q);
    }
    doc.sets.addTail(set.release());
    return true;
}

void printWorksheetPdf(MDocument& doc, const QString& path)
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

void expectWorksheetReopens(MDocument& doc, const std::vector<const char*>& classNames)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.ov-zt"));
    ASSERT_TRUE(doc.saveToFile(file));
    std::vector<QByteArray> keys;
    for (int i = 0; i < doc.setCount(); ++i)
        keys.push_back(doc.setAt(i)->optionsKey());
    const int questions = doc.questionCount();
    doc.reset();
    ASSERT_TRUE(doc.loadFromFile(file));
    ASSERT_EQ(doc.setCount(), static_cast<int>(classNames.size()));
    EXPECT_EQ(doc.questionCount(), questions);
    for (int i = 0; i < doc.setCount(); ++i) {
        const char* name = classNames[static_cast<size_t>(i)];
        EXPECT_STREQ(doc.setAt(i)->getRuntimeClass()->className().constData(), name);
        EXPECT_EQ(doc.setAt(i)->optionsKey(), keys[static_cast<size_t>(i)]) << name;
    }
}

std::unique_ptr<MGenerator> setFromOlderRecord(const char* className, int replacedInts,
                                               std::initializer_list<qint32> record)
{
    std::unique_ptr<MGenerator> fresh = createTopic(className);
    QByteArray bytes = storeSet(*fresh);
    bytes.chop(4 * replacedInts);
    QDataStream out(&bytes, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    for (qint32 v : record)
        out << v;
    return loadSet(className, bytes);
}
