// The custom question set: its registry record, its stored form and limits,
// the question it makes, and the conversion of a topic's text-only question.

#include <QFile>
#include <QRegularExpression>

#include "App/CustomQuestions/CustomQuestionTestSupport.h"
#include "App/CustomQuestions/MCustomQuestionOptions.h"
#include "App/Shell/MDialogRunner.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Graphs/MGraph.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/ComplexNumbers/MComplexOperations.h"
#include "Topics/MTopicRegistration.h"
#include "ArchiveBytes.h"

namespace {

using CustomQuestionSet = CustomQuestionTest;

CObject* createNothing()
{
    return nullptr;
}

TEST_F(CustomQuestionSet, TheRecordStandsAtItsPlaceAndCreatesTheSet)
{
    CRuntimeClass* record = CRuntimeClass::fromName("MCustomQuestionGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->className(), CString("MCustomQuestionGenerator"));
    EXPECT_EQ(record->baseClassName(), CString("CObject"));
    EXPECT_EQ(record->schema(), 1);
    std::unique_ptr<CObject> made(record->createObject());
    auto* set = dynamic_cast<MCustomQuestionGenerator*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getRuntimeClass(), record);
    EXPECT_TRUE(registerCustomQuestionClasses());
    // Only a placed record takes a creation function, and only one.
    EXPECT_EQ(installPlacedClass("MSciNumber", &MCustomQuestionGenerator::createObject), nullptr);
    EXPECT_EQ(installPlacedClass("MNoSuchClass", &MCustomQuestionGenerator::createObject), nullptr);
    EXPECT_EQ(installPlacedClass("MCustomQuestionGenerator", &MCustomQuestionGenerator::createObject),
              record);
    EXPECT_EQ(installPlacedClass("MCustomQuestionGenerator", &createNothing), nullptr);

    // Its line stands between the records of MSciNumber and MVectorVar.
    QFile list(QStringLiteral(PLETHIC_SOURCE_DIR "/Common/Registry/ClassList.inc"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList names;
    const QRegularExpression line(QStringLiteral("^PLETHIC_(?:PLACED_)?CLASS\\(\"(\\w+)\""));
    for (const QByteArray& text : list.readAll().split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromLatin1(text));
        if (match.hasMatch())
            names << match.captured(1);
    }
    const int place = names.indexOf(QStringLiteral("MCustomQuestionGenerator"));
    ASSERT_GT(place, 0);
    EXPECT_EQ(names[place - 1], QStringLiteral("MSciNumber"));
    EXPECT_EQ(names[place + 1], QStringLiteral("MVectorVar"));
}

TEST_F(CustomQuestionSet, StoresAndLoadsByteForByte)
{
    std::unique_ptr<MCustomQuestionGenerator> set(makeSet(sampleContent()));
    set->setDirections("Choose the line.");
    const QByteArray first = stored(*set);
    MCustomQuestionGenerator loaded;
    load(loaded, first);
    EXPECT_EQ(stored(loaded), first);
    EXPECT_EQ(loaded.content.questionText, CString("Which line is [y = 2x + 1]?"));
    ASSERT_EQ(loaded.content.wrongChoices.size(), 3u);
    ASSERT_TRUE(loaded.content.questionGraph.has_value());
    EXPECT_EQ(loaded.content.questionGraph->answerElements.elementAt(0)->colour, 0x000000CC);
    EXPECT_FALSE(loaded.content.choiceGraphs[1].has_value());
    ASSERT_TRUE(loaded.content.choiceGraphs[2].has_value());
    EXPECT_EQ(loaded.content.choiceGraphs[2]->elements.elementAt(0)->width, 1.5);
    EXPECT_EQ(loaded.questionCount(), 1);

    // A whole worksheet holding it saves and opens to the same bytes.
    MDocument& doc = theApp().document;
    doc.sets.addTail(set.release());
    doc.renumber();
    QBuffer saved;
    ASSERT_TRUE(doc.saveToDevice(&saved));
    MDocument reopened;
    reopened.reset();
    QBuffer input;
    input.setData(saved.data());
    ASSERT_TRUE(reopened.loadFromDevice(&input));
    // The canonical bytes leave out the time of the save, which two saves a
    // second apart would not share.
    EXPECT_EQ(reopened.canonicalBytes(), doc.canonicalBytes());
}

// Each record from a newer version or beyond a limit is refused.
TEST_F(CustomQuestionSet, LoadingRefusesANewerSchemaAndEveryValueBeyondItsLimit)
{
    struct Case
    {
        const char* name;
        std::function<void(MCustomQuestionContent&)> damage;
    };
    const Case cases[] = {
        {"schema 2", [](MCustomQuestionContent&) {}},
        {"question type 7", [](MCustomQuestionContent& c) { c.questionType = 7; }},
        {"five wrong choices", [](MCustomQuestionContent& c) { c.wrongChoices.resize(5); }},
        {"long text", [](MCustomQuestionContent& c) { c.answerText = CString(QString(8001, 'x')); }},
        {"empty window", [](MCustomQuestionContent& c) { c.questionGraph->xMax = c.questionGraph->xMin; }},
        {"huge window", [](MCustomQuestionContent& c) { c.questionGraph->yMax = 5000; }},
        {"tiny plane", [](MCustomQuestionContent& c) { c.choiceGraphs[0]->size = 10; }},
        {"41 elements",
         [](MCustomQuestionContent& c) {
             for (int i = 0; i < 40; ++i)
                 c.questionGraph->elements.add(element("(0, 0)"));
         }},
        {"long command",
         [](MCustomQuestionContent& c) {
             c.choiceGraphs[2]->elements.elementAt(0)->command = CString(QString(2001, '1'));
         }},
        {"zero width",
         [](MCustomQuestionContent& c) { c.choiceGraphs[0]->elements.elementAt(0)->width = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MCustomQuestionContent damaged = sampleContent();
        c.damage(damaged);
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        {
            CArchive ar(&buffer, CArchive::store);
            damaged.serialize(ar);
            ar.close();
        }
        QByteArray bytes = buffer.data();
        if (QByteArray(c.name) == "schema 2")
            bytes[0] = 2;
        MCustomQuestionContent loaded;
        QBuffer input(&bytes);
        input.open(QIODevice::ReadOnly);
        CArchive ar(&input, CArchive::load);
        if (QByteArray(c.name) == "schema 2")
            EXPECT_THROW(loaded.serialize(ar), MLoadingFutureVersionException);
        else
            EXPECT_THROW(loaded.serialize(ar), MException);
    }
}

TEST_F(CustomQuestionSet, TheSetRefusesANewerRecordAndKeepsItsContent)
{
    std::unique_ptr<MCustomQuestionGenerator> set(makeSet(sampleContent()));
    QByteArray bytes = stored(*set);
    const QByteArray base = [&] {
        return archiveBytes([&](CArchive& ar) { set->MGenerator::serialize(ar); });
    }();
    ASSERT_EQ(bytes.mid(base.size(), 4), QByteArray("\x01\x00\x00\x00", 4));
    bytes[base.size()] = 2;
    MCustomQuestionGenerator target;
    target.content.answerText = "Kept";
    EXPECT_THROW(load(target, bytes), MLoadingFutureVersionException);
    EXPECT_EQ(target.content.answerText, CString("Kept"));
}

// A damaged worksheet holding a custom set is refused with a message or
// loads into a worksheet that saves; nothing is allocated from a damaged length.
TEST_F(CustomQuestionSet, DamagedWorksheetsAreRefusedOrLoad)
{
    MDocument& doc = theApp().document;
    doc.sets.addTail(makeSet(sampleContent()));
    doc.renumber();
    QBuffer saved;
    ASSERT_TRUE(doc.saveToDevice(&saved));
    // The file as saved, and its content as the container holds it uncompressed,
    // so that damage reaches the set's record itself.
    const QByteArray forms[] = {saved.data(), doc.storeContent()};
    int refused = 0;
    int loaded = 0;
    for (int form = 0; form < 2; ++form) {
        const QByteArray& whole = forms[form];
        for (int cut = 8; cut < whole.size(); cut += qMax(1, whole.size() / 97)) {
            for (const bool flip : {false, true}) {
                QByteArray bytes = flip ? whole : whole.left(cut);
                if (flip)
                    bytes[cut] = char(bytes[cut] ^ 0x5a);
                QBuffer input(&bytes);
                messages.clear();
                MDocument damaged;
                damaged.reset();
                if (form == 0 ? damaged.loadFromDevice(&input) : damaged.restoreContent(bytes, true)) {
                    ++loaded;
                    QBuffer output;
                    EXPECT_TRUE(damaged.saveToDevice(&output));
                } else {
                    ++refused;
                    EXPECT_FALSE(messages.isEmpty()) << cut;
                }
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(loaded + refused, 300);
}

TEST_F(CustomQuestionSet, TheQuestionHoldsTheTextsGraphsAndAtMostNumChoicesChoices)
{
    MCustomQuestionContent content = sampleContent();
    content.wrongChoices = {CString("[y = x]"), CString("[y = x]"), CString(""), CString("[y = 3]")};
    content.choiceGraphs[2].reset();
    struct Case
    {
        int numChoices;
        int expected;
    };
    // Empty and repeated wrong choices are left out: two remain.
    for (const Case& c : {Case{5, 3}, Case{3, 3}, Case{2, 2}}) {
        theApp().preferences.numChoices = c.numChoices;
        std::unique_ptr<MCustomQuestionGenerator> set(makeSet(content));
        std::unique_ptr<MQuestion> made(set->generateQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionType, MGenerator::multipleChoiceType);
        EXPECT_EQ(question->numChoices, c.expected) << c.numChoices;
        EXPECT_EQ(question->questionText().toQString().left(13), QStringLiteral("Which line is"));
        ASSERT_NE(question->workShape, nullptr);
        EXPECT_NE(question->answerShape, nullptr);
        EXPECT_FALSE(question->isTextOnly());
        // The answer is the correct choice, with its graph below its text.
        const MMathList& answer = question->choiceList(question->correctChoice());
        EXPECT_EQ(answer.lineCount(), 2);
        EXPECT_TRUE(answer.containsFigure());
        EXPECT_EQ(answer.line(0).plainText(), CString("The steep one"));
    }
    // Without a wrong choice the question is free response.
    content.wrongChoices.clear();
    std::unique_ptr<MCustomQuestionGenerator> set(makeSet(content));
    std::unique_ptr<MQuestion> made(set->generateQuestion());
    EXPECT_EQ(made->questionType, MGenerator::freeResponseType);
}

TEST_F(CustomQuestionSet, OnlyTextOnlyExpQuestionsConvert)
{
    auto textQuestion = [] {
        auto question = std::make_unique<MExpQuestion>();
        MMathList body;
        body.setText("Simplify [3(x + 2)].", 0, nullptr);
        question->setQuestion(body);
        MMathList answer;
        answer.setText("[3x + 6]", 0, nullptr);
        question->setChoiceList(0, answer, true);
        return question;
    };
    EXPECT_TRUE(MCustomQuestionGenerator::canConvertQuestion(textQuestion().get()));
    EXPECT_FALSE(MCustomQuestionGenerator::canConvertQuestion(nullptr));
    std::unique_ptr<MExpQuestion> withGraph = textQuestion();
    withGraph->setGraph(new MGraph());
    EXPECT_FALSE(MCustomQuestionGenerator::canConvertQuestion(withGraph.get()));
    std::unique_ptr<MExpQuestion> withLine = textQuestion();
    withLine->setNumberLine(new MLineGraph());
    EXPECT_FALSE(MCustomQuestionGenerator::canConvertQuestion(withLine.get()));
    std::unique_ptr<MExpQuestion> withShape = textQuestion();
    withShape->createWorkShape(MGeometryGraph(-5, 5, -5, 5, 1440, 1440, CString()));
    EXPECT_FALSE(MCustomQuestionGenerator::canConvertQuestion(withShape.get()));
    std::unique_ptr<MExpQuestion> graphChoice = textQuestion();
    MMathList plane;
    plane.append(MMathObject(MGeometryGraph(-5, 5, -5, 5, 1440, 1440, CString())));
    graphChoice->setChoiceList(1, plane, false);
    EXPECT_FALSE(MCustomQuestionGenerator::canConvertQuestion(graphChoice.get()));
}

// Converting a topic's question shows its math as the page writes it: no
// coefficient 1 before a parenthesis, the parentheses the page draws, x^2 for
// x times x; the text reads back to the same math. Where the page's writing
// reads as something else (a times sign, a function value), the parser's
// exact form is shown instead.
TEST_F(CustomQuestionSet, ConvertedTextsAreWhatThePageShows)
{
    registerTopicClasses();
    const char* topics[] = {
        "MComplexOperationsGenerator", "MFactorGenerator",          "MMultiplyPolyGenerator",
        "MAddRadicalsGenerator",       "MEquationsCircleGenerator", "MAddRationalExpGenerator",
        "MExponentGenerator",          "MMatrixAddGenerator",       "MOrderOfOpGenerator",
        "MFunctionsEvalZtGenerator",   "MLogPropertiesGenerator"};
    int items = 0;
    int asShown = 0;
    for (const char* topic : topics) {
        std::unique_ptr<CObject> object(CRuntimeClass::fromName(CString(topic))->createObject());
        auto* set = dynamic_cast<MGenerator*>(object.get());
        ASSERT_NE(set, nullptr) << topic;
        for (unsigned seed = 1; seed <= 6; ++seed) {
            seedRandom(seed);
            std::unique_ptr<MQuestion> made(set->makeQuestion());
            auto* question = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(question, nullptr) << topic;
            std::vector<const MMathList*> lists = {&question->body};
            for (int i = 0; i < question->numChoices; ++i)
                lists.push_back(&question->choices[i]);
            for (const MMathList* list : lists) {
                for (int i = 0; i < list->count(); ++i) {
                    const MMathObject& item = *list->itemAt(i);
                    if (item.kind() == MMathObject::kindText || item.kind() == MMathObject::kindEmpty)
                        continue;
                    ++items;
                    const CString text = mathTextOf(MMathList(item));
                    MMathList read;
                    read.setText(text, 0, nullptr);
                    if (text == CString("[") + item.mathText(1) + CString("]")) {
                        ++asShown;
                        ASSERT_EQ(read.count(), 1) << topic << ": " << text.constData();
                        EXPECT_TRUE(read.itemAt(0)->equals(item)) << topic << ": " << text.constData();
                    }
                    EXPECT_EQ(text.find("(1 ("), -1) << topic << ": " << text.constData();
                }
            }
        }
    }
    EXPECT_GT(asShown, items * 3 / 4) << asShown << " of " << items;

    // The sums of complex numbers the page shows as 5 + (8 - 7i) + (4i).
    std::unique_ptr<CObject> object(
        CRuntimeClass::fromName(CString("MComplexOperationsGenerator"))->createObject());
    auto* set = dynamic_cast<MComplexOperationsGenerator*>(object.get());
    ASSERT_NE(set, nullptr);
    set->options = {0, 2, 0, 1, 1};
    set->optionsToDialog();
    int bracketed = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(question, nullptr);
        const MCustomQuestionContent content = MCustomQuestionGenerator::contentOf(*question);
        EXPECT_EQ(content.questionText, CString("[") + question->body.mathText(1) + CString("]"));
        bracketed += QString(content.questionText.constData()).contains(QRegularExpression("\\(-?\\d*i\\)"));
    }
    EXPECT_GT(bracketed, 0) << "a lone imaginary term keeps the parentheses the page draws";
}

} // namespace
