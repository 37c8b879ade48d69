// Scrambling the questions of a whole worksheet of real topics: every question
// stays in a set of its own topic, settings, directions and type, and reads
// under its own heading, never under the heading of a set above it.

#include <QHash>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <cstdio>

#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MTopicRegistration.h"

namespace {

std::string text(const CString& value)
{
    return std::string(value.constData(), value.getLength());
}

// The worksheet as a PDF in PLETHIC_PICTURE_DIR, to look at, when that is set.
void keepPdf(const QString& name)
{
    const QString dir = qEnvironmentVariable("PLETHIC_PICTURE_DIR");
    if (dir.isEmpty())
        return;
    MDocument& worksheet = theApp().document;
    const double pages = worksheet.measureLayout(false, false);
    QPdfWriter writer(dir + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    setUpPainterForZoom(&painter, 0, 1.0);
    worksheet.printPages(&painter, 1, int(std::ceil(pages)), false, true);
    std::printf("%s: %d sets, %.2f pages\n", name.toUtf8().constData(), worksheet.setCount(), pages);
}

struct SetPlan
{
    const char* className;
    int count;
    int type;
    const char* customDirections;
};

// What a question came with: its set's class, settings and directions, its type.
struct Origin
{
    QByteArray className;
    QByteArray settings;
    CString directions;
    int type = 0;
    int space = 0;
};

class ScrambleWorksheet : public MainWindowFixture
{
protected:
    static MGenerator* addTopicSet(const SetPlan& plan)
    {
        registerTopicClasses();
        const CRuntimeClass* topic = CRuntimeClass::fromName(CString(plan.className));
        auto* set = topic ? dynamic_cast<MGenerator*>(topic->createObject()) : nullptr;
        if (!set)
            return nullptr;
        if (plan.customDirections) {
            set->p_strCustomDirections = CString(plan.customDirections);
            set->p_bUseCustomDirections = 1;
        }
        for (int guard = 0; set->questionCount() < plan.count && guard < 1000; ++guard) {
            if (MQuestion* question = set->makeQuestion()) {
                question->setQuestionType(plan.type);
                if (set->addQuestionIfUnique(question) == 0)
                    delete question;
            }
        }
        doc().sets.addTail(set);
        return set;
    }

    static QHash<MQuestion*, Origin> origins()
    {
        QHash<MQuestion*, Origin> found;
        for (ListPosition p = doc().sets.getHeadPosition(); p;) {
            auto* set = static_cast<MGenerator*>(doc().sets.getNext(p));
            const Origin origin{set->getRuntimeClass()->className().constData(), set->settingsBytes(),
                                set->currentDirections()};
            for (int i = 0; i < set->questionCount(); ++i) {
                Origin own = origin;
                own.type = set->questionAt(i)->questionType;
                own.space = set->questionAt(i)->workSpaceHeight;
                found.insert(set->questionAt(i), own);
            }
        }
        return found;
    }

    // The heading each question reads under: the directions of its set, or,
    // for a set without directions, the last heading drawn above it.
    static QHash<MQuestion*, CString> headingsRead()
    {
        QHash<MQuestion*, CString> read;
        CString shown;
        for (ListPosition p = doc().sets.getHeadPosition(); p;) {
            auto* set = static_cast<MGenerator*>(doc().sets.getNext(p));
            if (set->hasDirections())
                shown = set->currentDirections();
            for (int i = 0; i < set->questionCount(); ++i)
                read.insert(set->questionAt(i), shown);
        }
        return read;
    }
};

TEST_F(ScrambleWorksheet, EveryQuestionKeepsItsSetAndReadsUnderItsOwnHeading)
{
    const int mc = MGenerator::multipleChoiceType;
    const int fr = MGenerator::freeResponseType;
    // Word problems have no directions; two sets share "Simplify."; one set
    // has directions of the teacher's own; both question types are present.
    const SetPlan plan[] = {
        {"MMixtureGenerator", 3, mc, nullptr},
        {"MComplexOperationsGenerator", 4, fr, nullptr},
        {"MRationalizeDenominatorGenerator", 3, mc, nullptr},
        {"MMatrixOperationsGenerator", 3, mc, nullptr},
        {"MSolveQuadFactorGenerator", 4, fr, "Solve by factoring.  Show your work."},
        {"MSolveQuadFactorGenerator", 2, mc, nullptr},
        {"MComplexMultiplyGenerator", 3, fr, nullptr},
    };
    for (const SetPlan& set : plan)
        ASSERT_NE(addTopicSet(set), nullptr) << set.className;
    doc().renumber();
    const QHash<MQuestion*, Origin> before = origins();
    for (auto it = before.begin(); it != before.end(); ++it)
        ASSERT_EQ(text(headingsRead().value(it.key())), text(it.value().directions))
            << "it reads right at first";
    keepPdf(QStringLiteral("before-scrambling"));

    for (unsigned seed : {1u, 2u, 3u, 17u, 123u}) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        ASSERT_TRUE(doc().scrambleAllQuestions());
        keepPdf(QStringLiteral("scrambled-%1").arg(seed));
        const QHash<MQuestion*, Origin> after = origins();
        ASSERT_EQ(after.size(), before.size());
        const QHash<MQuestion*, CString> read = headingsRead();
        for (auto it = before.begin(); it != before.end(); ++it) {
            ASSERT_TRUE(after.contains(it.key()));
            const Origin& now = after[it.key()];
            EXPECT_EQ(now.className, it.value().className);
            EXPECT_EQ(now.settings, it.value().settings) << it.value().className.constData();
            EXPECT_EQ(text(now.directions), text(it.value().directions));
            EXPECT_EQ(now.type, it.value().type);
            EXPECT_EQ(now.space, it.value().space);
            EXPECT_EQ(text(read[it.key()]), text(it.value().directions)) << it.value().className.constData();
        }
        // Numbers run on from the start number through the new order.
        int expected = doc().startNum;
        for (ListPosition p = doc().sets.getHeadPosition(); p;) {
            auto* set = static_cast<MGenerator*>(doc().sets.getNext(p));
            for (int i = 0; i < set->questionCount(); ++i)
                EXPECT_EQ(set->questionAt(i)->number, expected++);
        }
    }
}

} // namespace
