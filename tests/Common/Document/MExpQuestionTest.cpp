#include "Common/Document/MExpQuestion.h"

#include <memory>

#include <QBuffer>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Graphs/MGraph.h"
#include "Common/Graphs/MGraphFeature.h"
#include "Common/Graphs/MInterval.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "ArchiveBytes.h"

namespace {

MMathList number(int n)
{
    return MMathList(MMathObject(MExpression(n)));
}

MMathList math(const char* text)
{
    return MMathList(MMathObject(MExpression(text)));
}

MMathList circleChoice(double radius)
{
    MMathList list;
    list.appendShape(new MShape(new MSimpleCircle(0.0, 0.0, radius), CString("c")));
    return list;
}

// Five choices 1..5 with the first one correct.
void fillChoices(MExpQuestion& q)
{
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(q.replaceChoice(i, number(i + 1), i == 0));
}

QByteArray stored(MExpQuestion& q)
{
    return archiveBytes([&](CArchive& ar) { ar.writeObject(&q); });
}

std::unique_ptr<MExpQuestion> loaded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    std::unique_ptr<CObject> object(ar.readObject(&MExpQuestion::classRecord()));
    ar.close();
    auto* question = dynamic_cast<MExpQuestion*>(object.get());
    if (question)
        object.release();
    return std::unique_ptr<MExpQuestion>(question);
}

// A question with every optional part present.
std::unique_ptr<MExpQuestion> fullQuestion()
{
    auto q = std::make_unique<MExpQuestion>();
    q->setNumber(4);
    q->setQuestionType(9);
    q->setQuestion(MMathList(MMathObject("Graph the line.")));
    fillChoices(*q);
    q->replaceChoice(3, circleChoice(300.0), false);
    auto* g = new MGraph(-6, 6, -4, 4, 2.0, 3.0);
    g->addFunction(MGraphFunction(MExpression("2x+1"), 0xFF0000, 20, 0, 90));
    q->setGraph(g);
    auto* line = new MLineGraph(-5, 5, 3.0);
    line->addInterval(MInterval(1, -2.0, 3.0, 0));
    q->setNumberLine(line);
    q->setAnswerGraph(new MGraph(*g));
    q->setWorkShape(new MShape(new MSimpleLineSegment(0, 0, 1000, 500, CString("s")), CString("work")));
    q->setAlwaysShowWorkShape(1);
    q->createAnswerShape(MSimpleCircle(500.0, 250.0, 200.0, CString("a")));
    q->setMultipleChoiceShape(new MShape(new MSimpleCircle(0.0, 0.0, 400.0), CString("mc")));
    q->specialAnswer = math("x^2");
    q->setShowAnswerWithWorkShape(1);
    q->correctIndex = 2;
    return q;
}

} // namespace

TEST(ExpQuestion, NewQuestionHasBlankChoicesWithoutEqualValues)
{
    MExpQuestion q;
    EXPECT_TRUE(q.choicesAreBlank());
    EXPECT_FALSE(q.hasEqualChoiceValues(false));
    q.setNumChoices(2);
    EXPECT_FALSE(q.choicesAreBlank()) << "fewer than three choices are never blank";
    EXPECT_EQ(q.body.count(), 1);
}

TEST(ExpQuestion, ChoiceSettersRefuseDuplicatesAndBadIndexes)
{
    MExpQuestion q;
    ASSERT_TRUE(q.setChoiceList(0, math("x+1"), true));
    EXPECT_FALSE(q.setChoiceList(2, math("x+1"), false));
    EXPECT_TRUE(isConstantValue(*q.choiceList(2).singleExpression(), 0))
        << "refused choice keeps the old one";
    EXPECT_TRUE(q.replaceChoice(2, math("x+1"), false));
    EXPECT_TRUE(q.choiceList(2).equals(math("x+1")));

    EXPECT_TRUE(q.setChoice(1, MMathObject(MExpression(7)), true));
    EXPECT_EQ(q.correctIndex, 1);
    EXPECT_FALSE(q.setChoice(3, MMathObject(MExpression(7)), false));

    EXPECT_FALSE(q.setChoiceByHash(4, math("x+1"), false));
    EXPECT_TRUE(q.setChoiceText(4, math("x+2"), false));

    for (int bad : {-1, 5})
        EXPECT_FALSE(q.replaceChoice(bad, math("y"), true)) << bad;
    MMathList out;
    EXPECT_FALSE(q.choice(5, out));
    EXPECT_TRUE(q.choice(1, out));
    EXPECT_EQ(q.choiceText(7), CString("Internal error 75"));
}

TEST(ExpQuestion, ShapeChoicesAreComparedByGeometry)
{
    MExpQuestion q;
    ASSERT_TRUE(q.setShapeChoice(0, circleChoice(300.0), true));
    EXPECT_FALSE(q.setShapeChoice(1, circleChoice(300.0), false));
    EXPECT_TRUE(q.setChoiceByValue(1, circleChoice(500.0), false));
    EXPECT_FALSE(q.setShapeChoice(2, math("x"), false)) << "a choice that is not one figure";
    MExpQuestion mixed;
    mixed.replaceChoice(0, math("x"), true);
    EXPECT_FALSE(mixed.setShapeChoice(1, circleChoice(300.0), false)) << "an earlier choice is not a figure";
}

TEST(ExpQuestion, ChoicesAreDistinctAsValues)
{
    MExpQuestion q;
    fillChoices(q);
    EXPECT_FALSE(q.hasEqualChoiceValues(false));
    q.replaceChoice(3, math("1/2"), false);
    q.replaceChoice(4, MMathList(MMathObject(MExpression(0.5))), false);
    EXPECT_TRUE(q.hasEqualChoiceValues(false)) << "0.5 and 1/2 are one value";
    EXPECT_FALSE(q.hasEqualChoiceValues(true));
    q.setNumChoices(4);
    EXPECT_FALSE(q.hasEqualChoiceValues(false)) << "only the first numChoices choices count";

    MExpQuestion text;
    fillChoices(text);
    text.replaceChoice(3, MMathList(MMathObject("1")), false);
    MMathList pair = number(1);
    pair.append(MMathObject(MExpression(1)));
    text.replaceChoice(4, pair, false);
    EXPECT_FALSE(text.hasEqualChoiceValues(false)) << "texts and two-item lists are never compared";
}

// Choices in letters (or with i) are one value however they are written,
// and choices of other kinds (an equation, a point) are never read as the
// expressions they hold.
TEST(ExpQuestion, ChoicesInLettersAreComparedByValue)
{
    struct Case
    {
        const char* first;
        const char* second;
        bool equal;
    };
    const Case cases[] = {
        {"-4225/3844 + 833569/1156x^2", "833569/1156x^2 - 4225/3844", true},
        {"(x+3)(x-3)", "x^2-9", true},
        {"2(a+b)", "2b+2a", true},
        {"(2+i)(2-i)", "5", true},
        {"x^2-9", "9-x^2", false},
        {"x^2-9", "x^2+9", false},
        {"abs(x)", "x", false},
        {"2a+b", "2b+a", false},
    };
    for (const Case& c : cases) {
        MExpQuestion q;
        fillChoices(q);
        q.replaceChoice(1, math(c.first), false);
        q.replaceChoice(3, math(c.second), false);
        EXPECT_EQ(q.hasEqualChoiceValues(false), c.equal) << c.first << " / " << c.second;
    }

    MExpQuestion kinds;
    fillChoices(kinds);
    kinds.replaceChoice(1, MMathList(MMathObject(MEquation(MExpression("y"), MExpression("2x+1")))), false);
    kinds.replaceChoice(2, math("2x+1"), false);
    kinds.replaceChoice(3, MMathList(MMathObject(MOrderedPair(MExpression(1), MExpression("x")))), false);
    kinds.replaceChoice(4, MMathList(MMathObject(MOrderedPair(MExpression("x"), MExpression(1)))), false);
    EXPECT_FALSE(kinds.hasEqualChoiceValues(false))
        << "an equation beside its side, a point beside its mirror";
}

TEST(ExpQuestion, ShowingFewerChoicesKeepsTheAnswerShown)
{
    seedRandom(11);
    for (int k = 0; k < 40; ++k) {
        MExpQuestion q;
        fillChoices(q);
        q.correctIndex = 4;
        ASSERT_EQ(q.setNumChoicesShown(2), 2);
        ASSERT_LT(q.correctIndex, 2);
        EXPECT_TRUE(q.choiceList(q.correctIndex).equals(number(5)));
        const int other = q.correctIndex == 0 ? 0 : 1;
        if (q.correctIndex == other)
            continue;
        EXPECT_TRUE(q.choiceList(4).equals(number(other + 1)));
    }
    MExpQuestion q;
    EXPECT_EQ(q.setNumChoicesShown(6), 0);
}

// The correct answer's letter must be uniform over many questions; the
// chi-square bound is the 0.999 quantile for four degrees of freedom.
TEST(ExpQuestion, CorrectLetterIsUniform)
{
    seedRandom(2024);
    for (int pass = 0; pass < 2; ++pass) {
        int counts[5] = {0, 0, 0, 0, 0};
        const int draws = 10000;
        for (int k = 0; k < draws; ++k) {
            MExpQuestion q;
            fillChoices(q);
            q.numChoicesShown = 5;
            if (pass == 0)
                q.setNumChoicesShown(5);
            else
                q.scrambleChoices(true);
            ASSERT_TRUE(q.choiceList(q.correctIndex).equals(number(1)));
            ++counts[q.correctIndex];
        }
        double chi = 0.0;
        for (int c : counts)
            chi += (c - draws / 5.0) * (c - draws / 5.0) / (draws / 5.0);
        EXPECT_LT(chi, 18.47) << "pass " << pass << ": " << counts[0] << " " << counts[1] << " " << counts[2]
                              << " " << counts[3] << " " << counts[4];
    }
}

TEST(ExpQuestion, ScramblingWithThePreferenceAlwaysMovesTheAnswer)
{
    seedRandom(3);
    MPreferences& preferences = appContext().preferences;
    const qint32 kept = preferences.scramble;
    preferences.scramble = 1;
    int stayed = 0;
    for (int k = 0; k < 300; ++k) {
        MExpQuestion q;
        fillChoices(q);
        q.setNumChoicesShown(3);
        q.choiceIsNoneOfThese = 2;
        const int before = q.correctIndex;
        const MMathList noneContent = q.choiceList(2);
        q.scrambleChoices(false);
        EXPECT_NE(q.correctIndex, before);
        EXPECT_TRUE(q.choiceList(q.choiceIsNoneOfThese).equals(noneContent))
            << "None of these follows its choice";
        MExpQuestion once;
        fillChoices(once);
        once.setNumChoicesShown(3);
        const int start = once.correctIndex;
        once.scrambleChoices(true);
        stayed += once.correctIndex == start ? 1 : 0;
    }
    EXPECT_GT(stayed, 0) << "a single pass may leave the answer in place";
    preferences.scramble = kept;
}

TEST(ExpQuestion, TextsAndTests)
{
    MExpQuestion q;
    q.setQuestion(MMathList(MMathObject("Find the slope.")));
    EXPECT_EQ(q.questionText(), CString("Find the slope."));
    EXPECT_TRUE(q.isTextOnly());
    EXPECT_FALSE(q.containsFigure());
    q.replaceChoice(1, circleChoice(100.0), false);
    EXPECT_EQ(q.choiceText(1), CString("This choice can not be manually edited."));
    EXPECT_TRUE(q.containsFigure());
    EXPECT_FALSE(q.isTextOnly());
    q.setNumChoices(3);
    EXPECT_TRUE(q.choiceText(3).isEmpty());

    MExpQuestion body;
    body.setQuestion(circleChoice(200.0));
    EXPECT_EQ(body.questionText(), CString("This question can not be manually edited."));
    EXPECT_TRUE(body.containsFigure());

    MExpQuestion worked;
    worked.createWorkShape(MSimpleCircle(0.0, 0.0, 50.0));
    EXPECT_TRUE(worked.containsFigure());
    EXPECT_FALSE(worked.isTextOnly());
}

TEST(ExpQuestion, CopiesAreDeepAndIndependent)
{
    auto original = fullQuestion();
    MExpQuestion copy(*original);
    EXPECT_NE(copy.graph, original->graph);
    EXPECT_NE(copy.workShape, original->workShape);
    EXPECT_EQ(stored(copy), stored(*original));
    original->setGraph(nullptr);
    original->setWorkShape(nullptr);
    EXPECT_NE(copy.graph, nullptr);
    EXPECT_NE(copy.workShape, nullptr);

    MExpQuestion assigned;
    assigned.choicesHidden = true;
    assigned.assignFrom(copy);
    EXPECT_EQ(stored(assigned), stored(copy));
    EXPECT_FALSE(assigned.choicesHidden);
}

TEST(ExpQuestionArchive, FullQuestionRoundTripsByteForByte)
{
    auto q = fullQuestion();
    const QByteArray bytes = stored(*q);
    auto back = loaded(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(stored(*back), bytes);
    ASSERT_NE(back->graph, nullptr);
    EXPECT_EQ(back->graph->functionCount(), 1);
    ASSERT_NE(back->numberLine, nullptr);
    EXPECT_EQ(back->numberLine->intervalCount(), 1);
    ASSERT_NE(back->answerGraph, nullptr);
    ASSERT_NE(back->workShape, nullptr);
    ASSERT_NE(back->answerShape, nullptr);
    ASSERT_NE(back->multipleChoiceShape, nullptr);
    EXPECT_EQ(back->alwaysShowWorkShape, 1);
    EXPECT_EQ(back->stillShowAnswerWithWorkShape, 1);
    EXPECT_EQ(back->correctIndex, 2);
    EXPECT_TRUE(back->specialAnswer.equals(q->specialAnswer));
    EXPECT_TRUE(back->choiceList(3).singleShape() != nullptr);
    EXPECT_EQ(back->getRuntimeClass()->className(), CString("MExpQuestion"));
}

TEST(ExpQuestionArchive, AbsentWorkShapeIsASingleZero)
{
    MExpQuestion plain;
    MExpQuestion worked;
    worked.setWorkShape(new MShape(new MSimpleCircle(0.0, 0.0, 50.0), CString()));
    worked.setAlwaysShowWorkShape(1);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    worked.workShape->serialize(ar);
    ar.close();
    // Without a shape one int32 0; with one the flag 1, the shape and the flag word.
    EXPECT_EQ(stored(worked).size() - stored(plain).size(), buffer.data().size() + 4);
    auto back = loaded(stored(worked));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->alwaysShowWorkShape, 1);
    EXPECT_EQ(loaded(stored(plain))->workShape, nullptr);
}

TEST(ExpQuestionArchive, FiguresOfShapeSubclassesStillReopen)
{
    // A coordinate plane handed over as the figure itself, not inside a shape.
    MExpQuestion q;
    fillChoices(q);
    q.setWorkShape(new MGeometryGraph());
    q.setAnswerShape(new MGeometryGraph());
    q.setMultipleChoiceShape(new MGeometryGraph());
    for (const MShape* shape : {q.workShape, q.answerShape, q.multipleChoiceShape}) {
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->count(), 1);
    }
    const QByteArray bytes = stored(q);
    auto back = loaded(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(stored(*back), bytes);
    ASSERT_NE(back->workShape, nullptr);
    EXPECT_EQ(back->workShape->count(), 1);
    // Handing the question its own figure again keeps it.
    MShape* same = q.workShape;
    q.setWorkShape(same);
    EXPECT_EQ(q.workShape, same);
}

TEST(ExpQuestionArchive, BadInputIsRefused)
{
    auto q = fullQuestion();
    const QByteArray bytes = stored(*q);
    for (int cut = 8; cut < bytes.size(); cut += bytes.size() / 23)
        EXPECT_ANY_THROW(loaded(bytes.left(cut))) << cut;

    MExpQuestion plain;
    const QByteArray small = stored(plain);
    // The content's schema follows the base part.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    plain.MQuestion::serialize(ar);
    ar.close();
    const int schemaAt = small.indexOf(buffer.data()) + int(buffer.data().size());
    ASSERT_GT(schemaAt, int(buffer.data().size()) - 1);
    QByteArray future = small;
    future[schemaAt] = 5;
    EXPECT_THROW(loaded(future), MLoadingFutureVersionException);
}
