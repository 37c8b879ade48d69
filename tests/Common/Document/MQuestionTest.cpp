#include "Common/Document/MQuestion.h"

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>

#include <gtest/gtest.h>

#include "MDocumentTestSupport.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "ArchiveBytes.h"

namespace {

// The base part of a question alone, written or read through MQuestion::serialize.
QByteArray storedBase(MExpQuestion& q)
{
    return archiveBytes([&](CArchive& ar) { q.MQuestion::serialize(ar); });
}

void loadBase(const QByteArray& bytes, MExpQuestion& q)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    q.MQuestion::serialize(ar);
    ar.close();
}

// A hand-made base record of the given schema (1 to 3 have no named values).
QByteArray oldRecord(qint32 schema)
{
    QByteArray data;
    QDataStream s(&data, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << schema << qint32(720) << qint32(7) << qint32(8) << qint32(3);
    for (char c : {'P', 'Q', 'R', 'S', 'T'})
        s << qint8(c);
    s << quint8(2);
    s.writeRawData("hi", 2);
    s << qint32(1) << qint32(0) << qint32(123);
    for (int p = 1; p <= 6; ++p)
        s << qint32(p * 10);
    if (schema >= 2)
        s << qint32(4);
    if (schema >= 3)
        s << qint32(0);
    return data;
}

} // namespace

TEST(Question, DefaultsMatchTheFreshQuestion)
{
    MExpQuestion q;
    EXPECT_EQ(q.workSpaceHeight, 480);
    EXPECT_EQ(q.questionType, 10);
    EXPECT_EQ(q.numChoicesShown, 4);
    EXPECT_EQ(q.numChoices, 5);
    EXPECT_EQ(q.choiceIsNoneOfThese, -1);
    EXPECT_EQ(q.modificationStatus, 1);
    char letters[5];
    q.choiceLetters(letters);
    EXPECT_EQ(QByteArray(letters, 5), QByteArray("ABCDE"));
}

TEST(Question, SettersRefuseBadValuesAndKeepTheLayoutOtherwise)
{
    MExpQuestion q;
    q.layoutValid = 1;
    EXPECT_FALSE(q.setNumber(0));
    EXPECT_FALSE(q.setNumber(-3));
    EXPECT_EQ(q.layoutValid, 1);
    EXPECT_TRUE(q.setNumber(4));
    EXPECT_EQ(q.layoutValid, 0);
    q.layoutValid = 1;
    EXPECT_TRUE(q.setNumber(4));
    EXPECT_EQ(q.layoutValid, 1) << "the same number keeps the layout";

    for (int bad : {0, 7, 11, -1})
        EXPECT_FALSE(q.setQuestionType(bad)) << bad;
    EXPECT_EQ(q.questionType, 10);
    EXPECT_TRUE(q.setQuestionType(9));
    EXPECT_EQ(q.layoutValid, 0);

    EXPECT_FALSE(q.setNumChoices(1));
    EXPECT_FALSE(q.setNumChoices(6));
    EXPECT_TRUE(q.setNumChoices(3));
    EXPECT_EQ(q.numChoicesShown, 4) << "setNumChoices leaves the shown count";

    q.adjustWorkSpaceHeight(-1000);
    EXPECT_EQ(q.workSpaceHeight, 0);
}

TEST(Question, ShownChoicesAreLimitedByTheChoicesThatExist)
{
    MExpQuestion q;
    q.setNumChoices(3);
    EXPECT_EQ(q.MQuestion::setNumChoicesShown(5), 3);
    EXPECT_EQ(q.numChoicesShown, 3);
    EXPECT_EQ(q.MQuestion::setNumChoicesShown(6), 0);
    EXPECT_EQ(q.MQuestion::setNumChoicesShown(1), 0);
    EXPECT_EQ(q.numChoicesShown, 3);
}

TEST(Question, NoneOfTheseIsPlacedOnlyWithThreeOrMoreChoices)
{
    seedRandom(5);
    MExpQuestion two;
    two.setNumChoices(2);
    for (int k = 0; k < 50; ++k)
        two.pickNoneOfTheseChoice();
    EXPECT_EQ(two.choiceIsNoneOfThese, -1);

    MExpQuestion q;
    q.setNumChoicesShown(3);
    bool seen[3] = {false, false, false};
    for (int k = 0; k < 200; ++k) {
        q.pickNoneOfTheseChoice();
        ASSERT_GE(q.choiceIsNoneOfThese, 0);
        ASSERT_LE(q.choiceIsNoneOfThese, 2);
        seen[q.choiceIsNoneOfThese] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);

    MExpQuestion refused;
    refused.allowChoiceIsNoneOfThese = 0;
    refused.pickNoneOfTheseChoice();
    EXPECT_EQ(refused.choiceIsNoneOfThese, -1);
}

TEST(Question, SignaturesAreTheSevenIntsAndNothingElse)
{
    MExpQuestion a;
    MExpQuestion b;
    a.setSignature(200, 1, 2, 3, 4, 5, 6);
    b.setSignature(200, 1, 2, 3, 4, 5, 6);
    b.setQuestion(MMathList(MMathObject("different content")));
    EXPECT_TRUE(a.sameSignature(b));
    for (int p = 0; p < 6; ++p) {
        MExpQuestion c;
        int params[6] = {1, 2, 3, 4, 5, 6};
        params[p] += 1;
        c.setSignature(200, params[0], params[1], params[2], params[3], params[4], params[5]);
        EXPECT_FALSE(a.sameSignature(c)) << p;
    }
    MExpQuestion d;
    d.setSignature(201, 1, 2, 3, 4, 5, 6);
    EXPECT_FALSE(a.sameSignature(d));
}

TEST(Question, ApplyingATypeNeedsRealChoicesExceptForFreeResponse)
{
    MExpQuestion blank;
    ASSERT_TRUE(blank.choicesAreBlank());
    EXPECT_FALSE(blank.applyQuestionType(8));
    EXPECT_FALSE(blank.applyQuestionType(10));
    EXPECT_TRUE(blank.applyQuestionType(9));
    EXPECT_FALSE(blank.isFreeResponseWithChoices());

    MExpQuestion real;
    for (int i = 0; i < 5; ++i)
        real.replaceChoice(i, MMathList(MMathObject(MExpression(i + 1))), i == 0);
    EXPECT_TRUE(real.applyQuestionType(8));
    EXPECT_FALSE(real.applyQuestionType(12));
    EXPECT_TRUE(real.applyQuestionType(9));
    EXPECT_TRUE(real.isFreeResponseWithChoices());
}

TEST(Question, CopyTakesTheCachedSizeOnlyWhileTheLayoutIsValid)
{
    MExpQuestion q;
    q.hitArea.setAt(3, CSize(100, -200));
    q.hitArea.size = CSize(5000, 900);
    q.layoutValid = 0;
    MExpQuestion stale(q);
    EXPECT_EQ(stale.hitArea.size, CSize(0, 0));
    EXPECT_EQ(stale.hitArea.page, 0);
    q.layoutValid = 1;
    MExpQuestion fresh(q);
    EXPECT_EQ(fresh.hitArea.size, CSize(5000, 900));
    EXPECT_EQ(fresh.hitArea.page, 0);
}

TEST(Question, HitTestIncludesTheEdgesOfTheArea)
{
    MExpQuestion q;
    q.hitArea.setAt(2, CSize(1000, -1000));
    q.hitArea.size = CSize(500, 300);
    QRect rect;
    EXPECT_TRUE(q.hitTest(2, CSize(1500, -1300), rect));
    EXPECT_EQ(rect, q.hitArea.rect().toQRect());
    EXPECT_EQ(rect.left(), 1000);
    EXPECT_EQ(rect.top(), -1000);
    EXPECT_FALSE(q.hitTest(1, CSize(1200, -1100), rect));
    EXPECT_FALSE(q.hitTest(2, CSize(1501, -1100), rect));
    EXPECT_FALSE(q.hitTest(2, CSize(1200, -999), rect));
}

TEST(QuestionArchive, StoresAndLoadsEveryBaseField)
{
    MExpQuestion q;
    q.setNumber(12);
    q.setWorkSpaceHeight(960);
    q.setQuestionType(8);
    q.setNumChoices(4);
    q.MQuestion::setNumChoicesShown(3);
    q.setChoiceLetters("FGHJK");
    q.setPrompt("Write the equation of: ");
    q.answerRevealed = 1;
    q.promptShown = 1;
    q.choiceIsNoneOfThese = 2;
    q.allowChoiceIsNoneOfThese = 0;
    q.numbered = 0;
    q.preferenceUnits = 3;
    q.preferenceVariablePreference = 2;
    q.setSignature(301, -1, 2, -3, 4, -5, 6);
    q.setModifiedTime(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC));
    const QByteArray bytes = storedBase(q);

    MExpQuestion back;
    loadBase(bytes, back);
    EXPECT_EQ(back.number, 12);
    EXPECT_EQ(back.workSpaceHeight, 960);
    EXPECT_EQ(back.questionType, 8);
    EXPECT_EQ(back.numChoices, 4);
    EXPECT_EQ(back.numChoicesShown, 3);
    EXPECT_EQ(QByteArray(back.choiceLetter, 5), QByteArray("FGHJK"));
    EXPECT_EQ(back.prompt, CString("Write the equation of: "));
    EXPECT_EQ(back.answerRevealed, 1);
    EXPECT_EQ(back.promptShown, 1);
    EXPECT_EQ(back.choiceIsNoneOfThese, 2);
    EXPECT_EQ(back.allowChoiceIsNoneOfThese, 0);
    EXPECT_EQ(back.numbered, 0);
    EXPECT_EQ(back.preferenceUnits, 3);
    EXPECT_EQ(back.preferenceVariablePreference, 2);
    EXPECT_TRUE(back.sameSignature(q));
    EXPECT_EQ(back.modificationStatus, 0);
    EXPECT_EQ(back.lastModifiedDateTime, q.lastModifiedDateTime);
    EXPECT_EQ(storedBase(back), bytes);
}

TEST(QuestionArchive, OlderSchemasTakeTheirDefaults)
{
    struct Case
    {
        qint32 schema;
        qint32 numChoices;
        qint32 numbered;
    };
    for (const Case& c : {Case{1, 5, 1}, Case{2, 4, 1}, Case{3, 4, 0}}) {
        MExpQuestion q;
        q.choiceIsNoneOfThese = 3;
        q.allowChoiceIsNoneOfThese = 0;
        loadBase(oldRecord(c.schema), q);
        EXPECT_EQ(q.workSpaceHeight, 720) << c.schema;
        EXPECT_EQ(q.number, 7);
        EXPECT_EQ(q.questionType, 8);
        EXPECT_EQ(QByteArray(q.choiceLetter, 5), QByteArray("PQRST"));
        EXPECT_EQ(q.prompt, CString("hi"));
        EXPECT_EQ(q.questionKindCode, 123);
        EXPECT_EQ(q.signatureParams[5], 60);
        EXPECT_EQ(q.numChoices, c.numChoices) << c.schema;
        EXPECT_EQ(q.numbered, c.numbered) << c.schema;
        EXPECT_EQ(q.modificationStatus, 2);
        EXPECT_EQ(q.choiceIsNoneOfThese, -1);
        EXPECT_EQ(q.allowChoiceIsNoneOfThese, 1);
        EXPECT_TRUE(q.lastModifiedDateTime.isNull());
    }
}

TEST(QuestionArchive, StatusIsNormalisedOnLoading)
{
    struct Case
    {
        qint32 stored;
        bool withTime;
        qint32 loaded;
    };
    const Case cases[] = {{0, false, 0}, {1, false, 1}, {2, false, 2}, {7, false, 2},
                          {1, true, 0},  {2, true, 0},  {0, true, 0}};
    for (const Case& c : cases) {
        MExpQuestion q;
        if (c.withTime)
            q.lastModifiedDateTime = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
        q.modificationStatus = c.stored;
        MExpQuestion back;
        loadBase(storedBase(q), back);
        EXPECT_EQ(back.modificationStatus, c.loaded) << c.stored << " " << c.withTime;
    }
}

TEST(QuestionArchive, BadInputIsRefused)
{
    MExpQuestion q;
    QByteArray future = storedBase(q);
    future[0] = 5;
    EXPECT_THROW(loadBase(future, q), MLoadingFutureVersionException);
    QByteArray zero = storedBase(q);
    zero[0] = 0;
    EXPECT_THROW(loadBase(zero, q), MArchiveException);
    const QByteArray full = storedBase(q);
    for (int cut : {2, 10, 30, 70, full.size() - 3})
        EXPECT_ANY_THROW(loadBase(full.left(cut), q)) << cut << " of " << full.size();
}

TEST(Question, RenderHangsTheWholeQuestionBelowThePosition)
{
    const WorksheetColumns oneColumn(1);
    MExpQuestion q;
    q.setQuestionType(9);
    q.setQuestion(MMathList(MMathObject("Solve for x.")));
    MExtent extent;
    int position[2] = {0, 0};
    q.render(extent, nullptr, position, true);
    EXPECT_GT(extent.height(), 480);
    EXPECT_EQ(extent.descent(), extent.height());
    EXPECT_EQ(extent.width(), 10080);
}

TEST(Question, PictureRectangleCoversTheWorkingSpace)
{
    MExpQuestion q;
    q.setNumber(3);
    q.setQuestionType(9);
    q.setQuestion(MMathList(MMathObject("Simplify the expression.")));
    q.setWorkSpaceHeight(1440);
    const QRect rect = q.renderToImage(100, false);
    ASSERT_FALSE(rect.isNull());
    // About an inch of working space at 96 dots per inch lies under the text.
    EXPECT_GE(rect.height(), 96);
    EXPECT_GE(rect.width(), 100);
    EXPECT_LE(rect.left(), 5);
}
