// The records that leave the open worksheet: a set's summary and read-only
// copy, and a question's content for the online platform.

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorExport.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Expression/MMathObject.h"
#include "MDocumentTestSupport.h"
#include "Common/Document/MVeltraContentPart.h"
#include "Common/Document/MVeltraImage.h"
#include "Common/Document/MVeltraQuestionContent.h"
#include "Common/Document/MVeltraQuestionSetRecord.h"

namespace {

QByteArray sha256(const CString& text)
{
    return QCryptographicHash::hash(QByteArray(text.constData(), text.getLength()),
                                    QCryptographicHash::Sha256);
}

// A free-response question "n + 1" with four text choices n, n+1, n+2, n+3.
// A question with the choices n..n+4. Showing four of them moves the right
// answer to a random place; from this seed it stays at B, so the choices
// keep their order whatever the tests before drew.
std::unique_ptr<MExpQuestion> textQuestion(int n)
{
    seedRandom(4);
    auto question = std::make_unique<MExpQuestion>();
    question->setQuestion(MMathList(MMathObject(MExpression(n) + MExpression(1))));
    for (int i = 0; i < 5; ++i)
        question->replaceChoice(i, MMathList(MMathObject(MExpression(n + i))), i == 1);
    question->setNumChoicesShown(4);
    question->correctIndex = 1;
    question->setSignature(321, n, 2, 3, 4, 5, -6);
    question->setQuestionType(MQuestion::freeResponseType);
    return question;
}

MShape* circleShape(double radius)
{
    return new MShape(new MSimpleCircle(0.0, 0.0, radius), CString("c"));
}

} // namespace

class SetExport : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_savedLog = appContext().log.path();
        m_logPath = m_dir.filePath(QStringLiteral("debug.log"));
        appContext().log.setPath(CString(m_logPath));
    }
    void TearDown() override
    {
        appContext().log.setPath(m_savedLog);
        DocumentTest::TearDown();
    }
    QString logText() const
    {
        QFile file(m_logPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_dir;
    QString m_logPath;
    CString m_savedLog;
};

TEST_F(SetExport, EmptySetNeverUsesNoneOfTheseAndCountsAsImperial)
{
    std::unique_ptr<TestTopic> set(makeSet(0));
    set->description = "Sums";
    set->directions = "Find the sum.";
    auto record = set->exportSummary();
    EXPECT_EQ(record->noneOfTheseUse(), 0);
    EXPECT_EQ(record->units(), 2);
    EXPECT_EQ(record->maxChoicesShown(), 0);
    EXPECT_FALSE(record->usesFigures());
    EXPECT_FALSE(record->usesVariablePreference());
    EXPECT_FALSE(record->customDirections());
    EXPECT_STREQ(record->className().constData(), "TestTopic");
    EXPECT_STREQ(record->topicName().constData(), "Sums");
    EXPECT_STREQ(record->directions().constData(), "Find the sum.");
    EXPECT_EQ(record->settingsBytes(), set->settingsBytes());
}

TEST_F(SetExport, NoneOfTheseAndUnitsFollowTheQuestions)
{
    struct Case
    {
        int noneOfThese[3];
        int units[3];
        int expectedNoneOfThese;
        int expectedUnits;
    };
    const Case cases[] = {
        {{-1, -1, -1}, {1, 1, 1}, 0, 1},
        {{2, -1, -1}, {2, 2, 2}, 1, 2},
        {{0, 3, 1}, {1, 2, 1}, 2, 0},
        {{-1, 0, -1}, {0, 0, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TestTopic> set(makeSet(3));
        ASSERT_EQ(set->questionCount(), 3);
        for (int i = 0; i < 3; ++i) {
            set->questionAt(i)->choiceIsNoneOfThese = c.noneOfThese[i];
            set->questionAt(i)->preferenceUnits = c.units[i];
        }
        set->questionAt(1)->numChoicesShown = 5;
        auto record = set->exportSummary();
        EXPECT_EQ(record->noneOfTheseUse(), c.expectedNoneOfThese) << c.noneOfThese[0] << c.noneOfThese[1];
        EXPECT_EQ(record->units(), c.expectedUnits) << c.units[0] << c.units[1] << c.units[2];
        EXPECT_EQ(record->maxChoicesShown(), 5);
    }
}

TEST_F(SetExport, SettingsBytesDependOnTheOptionsAlone)
{
    std::unique_ptr<TestTopic> first(makeSet(3, MQuestion::freeResponseType, 6));
    std::unique_ptr<TestTopic> second(makeSet(1, MQuestion::multipleChoiceType, 6));
    second->description = "Another title";
    second->directions = "Other directions";
    second->p_strCustomDirections = "Mine";
    second->p_bUseCustomDirections = 1;
    second->m_nSpaceTrailing = 2000;
    second->startNum = 12;
    const QByteArray bytes = first->exportSummary()->settingsBytes();
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_EQ(second->exportSummary()->settingsBytes(), bytes);
    // The presentation fields are back after the bytes were taken.
    EXPECT_STREQ(second->description.constData(), "Another title");
    EXPECT_EQ(second->m_nSpaceTrailing, 2000);
    EXPECT_EQ(second->startNum, 12);
    EXPECT_EQ(second->questionCount(), 1);

    std::unique_ptr<TestTopic> other(makeSet(0, MQuestion::freeResponseType, 7));
    EXPECT_NE(other->exportSummary()->settingsBytes(), bytes);
}

TEST_F(SetExport, CustomDirectionsFlag)
{
    struct Case
    {
        int useCustom;
        const char* custom;
        bool expected;
    };
    const Case cases[] = {
        {0, "Solve.", false},
        {1, "Solve.", true},
        {1, "Add the numbers.", false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TestTopic> set(makeSet(1));
        set->directions = "Add the numbers.";
        set->p_bUseCustomDirections = c.useCustom;
        set->p_strCustomDirections = c.custom;
        EXPECT_EQ(set->exportSummary()->customDirections(), c.expected) << c.useCustom << c.custom;
    }
}

TEST_F(SetExport, DirectionsBecomeWebMathOrStayEmptyWithAWarning)
{
    std::unique_ptr<TestTopic> set(makeSet(1));
    set->directions = "Simplify [x^2].";
    EXPECT_STREQ(set->exportSummary()->directions().constData(), "Simplify \\(x^2\\).");
    EXPECT_FALSE(logText().contains(QStringLiteral("MathJax")));

    // The bracket markup keeps math it cannot read as text, so directions
    // that fail to convert hold a drawn figure.
    MMathList drawn(MMathObject("Measure "));
    drawn.appendShape(circleShape(200.0));
    CString webText("stale");
    EXPECT_FALSE(directionsAsWebText(drawn, "Measure the circle.", webText));
    EXPECT_TRUE(webText.isEmpty());
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("(W) ")));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "MGenerator::exportSummary - Can't convert to directions to MathJax: 'Measure the circle.'")))
        << log.toStdString();
}

TEST_F(SetExport, FiguresAndNotationsAreFlagged)
{
    std::unique_ptr<TestTopic> set(makeSet(2));
    EXPECT_FALSE(set->exportSummary()->usesFigures());
    auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(1));
    ASSERT_NE(question, nullptr);
    question->setWorkShape(circleShape(300.0));
    question->preferenceVariablePreference = 1;
    auto record = set->exportSummary();
    EXPECT_TRUE(record->usesFigures());
    EXPECT_TRUE(record->usesVariablePreference());
    EXPECT_FALSE(record->usesGreatestInteger());
    EXPECT_FALSE(record->usesCombinatorics());
    EXPECT_FALSE(record->usesVectorVariables());
}

TEST_F(SetExport, ReadOnlyCopyOfATopicSet)
{
    std::unique_ptr<TestTopic> set(makeSet(2, MQuestion::freeResponseType));
    set->description = "Sums";
    set->startNum = 4;
    set->m_nSpaceTrailing = 900;
    auto copy = set->makeReadOnlyCopy();
    EXPECT_EQ(copy->ProblemType, 0);
    EXPECT_STREQ(copy->ImportedFrom.constData(), appContext().programInfo.title.constData());
    EXPECT_STREQ(copy->OriginalDescription.constData(), "Sums");
    EXPECT_STREQ(copy->OriginalClass.constData(), "TestTopic");
    EXPECT_EQ(copy->OriginalSettingsForVeltra, set->settingsBytes());
    EXPECT_FALSE(copy->originalOptionsBytes().isEmpty());
    EXPECT_EQ(copy->startNum, 4);
    EXPECT_EQ(copy->m_nSpaceTrailing, 900);
    EXPECT_EQ(copy->questionCount(), 2);
    EXPECT_EQ(set->questionCount(), 2);

    std::unique_ptr<TestTopic> choices(makeSet(1, MQuestion::multipleChoiceType));
    EXPECT_EQ(choices->makeReadOnlyCopy()->ProblemType, 1);
}

TEST_F(SetExport, ReadOnlyCopyOfAReadOnlySetKeepsItsStoredValues)
{
    MReadOnlyGenerator first;
    first.ProblemType = 1;
    first.ImportedFrom = "Plethic Geometry";
    first.OriginalDescription = "Constructions";
    first.OriginalClass = "MConstructionGenerator";
    first.OriginalSettingsForVeltra = QByteArray("\x05\x06\x07", 3);
    first.setOriginalOptions(QByteArray("\x01\x00\x00\x00", 4));
    first.description = "[Geometry] Constructions";
    auto* question = textQuestion(3).release();
    question->setQuestionType(MQuestion::freeResponseType);
    first.questionList.addTail(question);

    auto copy = first.makeReadOnlyCopy();
    EXPECT_EQ(copy->ProblemType, 1);
    EXPECT_STREQ(copy->ImportedFrom.constData(), "Plethic Geometry");
    EXPECT_STREQ(copy->OriginalDescription.constData(), "Constructions");
    EXPECT_STREQ(copy->OriginalClass.constData(), "MConstructionGenerator");
    EXPECT_EQ(copy->OriginalSettingsForVeltra, first.OriginalSettingsForVeltra);
    EXPECT_EQ(copy->originalOptionsBytes(), first.originalOptionsBytes());
    EXPECT_STREQ(copy->description.constData(), "[Geometry] Constructions");
    EXPECT_EQ(copy->questionCount(), 1);
}

TEST(QuestionExport, TextQuestionGivesOneBodyAndTextChoices)
{
    auto question = textQuestion(5);
    question->modificationStatus = 2;
    auto content = question->exportContent();
    ASSERT_NE(content->body(), nullptr);
    EXPECT_FALSE(content->hasVariants());
    EXPECT_FALSE(content->body()->isPicture());
    EXPECT_STREQ(content->body()->text().constData(), "\\(5+1\\)");
    EXPECT_EQ(content->body()->hash(), sha256(content->body()->text()));
    EXPECT_EQ(content->choiceCount(), 4);
    EXPECT_STREQ(content->choice(3)->text().constData(), "\\(8\\)");
    EXPECT_TRUE(content->choicesDistinct());
    EXPECT_EQ(content->answerIndex(), 1);
    EXPECT_TRUE(content->modifiedByUser());
    EXPECT_EQ(content->idConsts(), QByteArray::fromHex("00000005"
                                                       "00000002"
                                                       "00000003"
                                                       "00000004"
                                                       "00000005"
                                                       "fffffffa"));

    question->modificationStatus = 1;
    EXPECT_FALSE(question->exportContent()->modifiedByUser());
}

TEST(QuestionExport, DistinctChoicesFlagAndNoneOfThese)
{
    auto question = textQuestion(5);
    question->replaceChoice(2, MMathList(MMathObject(MExpression(5))), false);
    EXPECT_FALSE(question->exportContent()->choicesDistinct());

    question = textQuestion(5);
    question->choiceIsNoneOfThese = 2;
    auto content = question->exportContent();
    EXPECT_STREQ(content->choice(2)->text().constData(), "None of these");
    EXPECT_TRUE(content->choicesDistinct());

    // Only the shown choices count: a hidden duplicate does not matter.
    question = textQuestion(5);
    question->setNumChoicesShown(3);
    const int correct = question->correctIndex;
    question->replaceChoice(4, question->choiceList(0), false);
    content = question->exportContent();
    EXPECT_EQ(content->choiceCount(), 3);
    EXPECT_EQ(content->answerIndex(), correct);
    EXPECT_TRUE(content->choicesDistinct());
}

TEST(QuestionExport, MultipleChoiceShapeGivesFourPicturesAndRestoresTheQuestion)
{
    auto question = textQuestion(2);
    question->setMultipleChoiceShape(circleShape(400.0));
    question->answerRevealed = 1;
    question->layoutValid = 1;
    auto content = question->exportContent();
    EXPECT_EQ(content->body(), nullptr);
    for (bool freeResponse : {true, false}) {
        for (bool withAnswer : {false, true}) {
            const MVeltraContentPart* part = content->variantPart(freeResponse, withAnswer);
            ASSERT_NE(part, nullptr);
            // Free response shows no figure here, so only the choice forms are pictures.
            EXPECT_EQ(part->isPicture(), !freeResponse) << freeResponse << withAnswer;
        }
    }
    const MVeltraContentPart* picture = content->variantPart(false, false);
    ASSERT_NE(picture->image(), nullptr);
    EXPECT_FALSE(picture->image()->isEmpty());
    EXPECT_EQ(picture->hash(),
              QCryptographicHash::hash(picture->image()->compressedBytes(), QCryptographicHash::Sha256));
    EXPECT_EQ(question->questionType, MQuestion::freeResponseType);
    EXPECT_EQ(question->answerRevealed, 1);
    EXPECT_EQ(question->layoutValid, 1);
    EXPECT_FALSE(question->choicesHidden);
}

TEST(QuestionExport, WorkShapeShownEverywhereCollapsesToOnePicture)
{
    auto question = textQuestion(2);
    question->setWorkShape(circleShape(300.0));
    question->setAlwaysShowWorkShape(1);
    auto content = question->exportContent();
    ASSERT_NE(content->body(), nullptr);
    EXPECT_TRUE(content->body()->isPicture());
    EXPECT_FALSE(content->hasVariants());

    // With an answer shape the answer adds something, so four forms are kept.
    question->createAnswerShape(MSimpleCircle(0.0, 0.0, 100.0));
    content = question->exportContent();
    EXPECT_EQ(content->body(), nullptr);
    for (bool freeResponse : {true, false}) {
        for (bool withAnswer : {false, true})
            EXPECT_TRUE(content->variantPart(freeResponse, withAnswer)->isPicture());
    }
}

TEST(QuestionExport, PicturePartKeepsItsHashAfterTheImageIsFreed)
{
    MMathList list;
    list.appendShape(circleShape(500.0));
    MVeltraContentPart part(list, 2);
    ASSERT_TRUE(part.isPicture());
    const QByteArray hash = part.hash();
    MVeltraContentPart same(list, 2);
    EXPECT_EQ(same.hash(), hash);
    part.deleteImage();
    EXPECT_EQ(part.image(), nullptr);
    EXPECT_EQ(part.hash(), hash);

    MMathList bigger;
    bigger.appendShape(circleShape(900.0));
    EXPECT_NE(MVeltraContentPart(bigger, 2).hash(), hash);
}

TEST(QuestionExport, PictureDrawsBackAtItsSize)
{
    auto question = textQuestion(7);
    question->setMultipleChoiceShape(circleShape(600.0));
    question->setQuestionType(MQuestion::multipleChoiceType);
    MVeltraImage picture(*question);
    ASSERT_FALSE(picture.isEmpty());
    // Drawn back through the printable interface, the picture comes out as
    // the question itself does: the same inked box, upright.
    const QImage direct = question->toImage(MVeltraImage::pictureZoom, 20, 18, 10);
    const QImage redrawn = picture.toImage(MVeltraImage::pictureZoom, 20, 18, 10);
    ASSERT_FALSE(redrawn.isNull());
    EXPECT_NEAR(redrawn.width(), direct.width(), 2);
    EXPECT_NEAR(redrawn.height(), direct.height(), 2);
    const auto inkedRows = [](const QImage& image, bool top) {
        int inked = 0;
        for (int y = 0; y < image.height() / 2; ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, top ? y : image.height() - 1 - y)) > 128;
        return inked;
    };
    // The text stands above the figure in both: upright, not mirrored.
    EXPECT_NEAR(inkedRows(redrawn, true), inkedRows(direct, true), inkedRows(direct, true) / 5 + 20);
    EXPECT_NEAR(inkedRows(redrawn, false), inkedRows(direct, false), inkedRows(direct, false) / 5 + 20);
}
