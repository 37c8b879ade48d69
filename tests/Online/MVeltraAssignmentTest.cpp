// Posting a worksheet to the online classroom's stand-in: the export, the
// refusals, the pictures sent once, the signed posting and its failures.

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSpinBox>

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MGzip.h"
#include "Common/Document/MSvgAttributeDefaults.h"
#include "Common/Document/MVeltraImage.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MRandom.h"
#include "MPlatformStandIn.h"
#include "Online/MSecretStore.h"
#include "Online/MVeltraAssignment.h"
#include "Online/MVeltraDialogs.h"
#include "Online/MVeltraInterface.h"
#include "Online/MVeltraPosting.h"
#include "OnlineTestSupport.h"
#include "Topics/TopicTestSupport.h"

namespace {

class VeltraPosting : public OnlineTest
{
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        indexSvgAttributeDefaults();
        platform = std::make_unique<MPlatformStandIn>(web);
        platform->courses.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("c1")},
                                             {QStringLiteral("name"), QStringLiteral("Period 3")}});
        client.setSecretStore([this] { return &secrets; });
        client.setNetwork(&manager);
        document.reset();
    }
    void TearDown() override
    {
        document.reset();
        OnlineTest::TearDown();
    }
    void signIn()
    {
        bool done = false;
        client.signIn(platform->email, platform->password, [&](bool ok, const QString&) { done = ok; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }
    void addSet(const char* topic, int type, int count, unsigned int seed, bool repeatSeed = false)
    {
        std::unique_ptr<MGenerator> set = createTopic(topic);
        ASSERT_TRUE(set) << topic;
        set->setQuestionType(type);
        for (int i = 0; i < count; ++i) {
            seedRandom(repeatSeed ? seed : seed + unsigned(i));
            MQuestion* q = set->makeQuestion();
            ASSERT_NE(q, nullptr) << topic;
            set->questionList.addTail(dynamic_cast<MExpQuestion*>(q));
        }
        document.sets.addTail(set.release());
    }
    void addWorksheet()
    {
        addSet("MGraphQuadraticGenerator", MGenerator::multipleChoiceType, 2, 4100);
        addSet("MEqSystemSubstitutionGenerator", MGenerator::multipleChoiceType, 3, 4200);
    }
    // Answers every dialog of the posting as a teacher would.
    MVeltraAssignment::Runner teacher(int additional = 0)
    {
        return [this, additional](QDialog& dialog) {
            if (auto* signIn = qobject_cast<MVeltraSignInDlg*>(&dialog)) {
                signIn->findChild<QLineEdit*>(QStringLiteral("email"))->setText(platform->email);
                signIn->findChild<QLineEdit*>(QStringLiteral("password"))->setText(platform->password);
                signIn->accept();
                waitUntil([&] { return signIn->result() == QDialog::Accepted; });
                return signIn->result();
            }
            if (auto* options = qobject_cast<MVeltraPostOptionsDlg*>(&dialog)) {
                options->findChild<QSpinBox*>(QStringLiteral("additionalQuestions"))->setValue(additional);
                options->accept();
                return options->result();
            }
            return int(QDialog::Accepted);
        };
    }
    // Posts and waits for the platform's answer; what the teacher was told.
    QString postWorksheet(MVeltraAssignment::Runner run, bool expectStarted = true)
    {
        QString told;
        MVeltraAssignment assignment(document, client);
        assignment.setRunner(std::move(run));
        assignment.setNotifier([&](bool, const QString&, const QString& text) { told = text; });
        EXPECT_EQ(assignment.post(nullptr), expectStarted);
        if (expectStarted) {
            EXPECT_TRUE(waitUntil([&] { return !told.isEmpty() || !failures.isEmpty(); }, 20000));
        }
        return told;
    }
    QJsonObject lastAssignment() const
    {
        return QJsonDocument::fromJson(platform->assignments.last()).object();
    }

    MDocument document;
    std::unique_ptr<MPlatformStandIn> platform;
    MMemorySecretStore secrets;
    MVeltraInterface client;
};

} // namespace

TEST_F(VeltraPosting, TheExportIsStableAndRanWithUnicodeSymbols)
{
    addWorksheet();
    MVeltraAssignment first(document, client);
    first.waitForExport();
    EXPECT_FALSE(unicodeSymbols()) << "the export's symbols stay on its own thread";
    MVeltraAssignment second(document, client);
    second.waitForExport();
    EXPECT_EQ(first.canonicalBytes(), second.canonicalBytes());
    ASSERT_EQ(first.sets().size(), 2u);
    EXPECT_EQ(first.sets()[1].questions.size(), 3u);
    EXPECT_EQ(first.refusal(), QString());

    int pictures = 0;
    for (const auto& question : first.sets()[0].questions)
        for (const MVeltraContentPart* part : veltraPartsOf(*question)) {
            if (!part->isPicture())
                continue;
            ++pictures;
            QByteArray svg;
            ASSERT_TRUE(gzipUncompress(part->image()->compressedBytes(), svg));
            EXPECT_TRUE(svg.contains("<svg"));
            EXPECT_EQ(part->hash(),
                      QCryptographicHash::hash(part->image()->compressedBytes(), QCryptographicHash::Sha256));
        }
    EXPECT_GT(pictures, 0) << "graph choices travel as pictures";
}

TEST_F(VeltraPosting, AWorksheetGoesWithItsPicturesOnceAndASignedBody)
{
    addWorksheet();
    const QString told = postWorksheet(teacher());
    EXPECT_EQ(told, QStringLiteral("The assignment was posted.")) << qPrintable(failures.join('\n'));
    ASSERT_EQ(platform->assignments.size(), 1);
    EXPECT_EQ(platform->signIns, 1) << "the posting asked the teacher to sign in";
    const QJsonObject body = lastAssignment();
    EXPECT_EQ(body.value(QStringLiteral("courseId")).toString(), QStringLiteral("c1"));
    EXPECT_EQ(body.value(QStringLiteral("sets")).toArray().size(), 2);
    EXPECT_FALSE(body.value(QStringLiteral("worksheet")).toString().isEmpty());
    ASSERT_EQ(platform->uploads.size(), 1);
    const QStringList sent = platform->uploads.first();
    EXPECT_FALSE(sent.isEmpty());
    EXPECT_EQ(QSet<QString>(sent.begin(), sent.end()).size(), sent.size()) << "each picture once";
    for (const QJsonValue& set : body.value(QStringLiteral("sets")).toArray())
        for (const QJsonValue& question : set.toObject().value(QStringLiteral("questions")).toArray())
            for (const QJsonValue& choice : question.toObject().value(QStringLiteral("choices")).toArray())
                if (choice.toObject().contains(QStringLiteral("picture"))) {
                    EXPECT_TRUE(
                        platform->storedPictures.contains(choice.toObject().value("picture").toString()));
                }

    // Posted again, the platform has every picture: nothing is uploaded.
    EXPECT_EQ(postWorksheet(teacher()), QStringLiteral("The assignment was posted."));
    EXPECT_EQ(platform->uploads.size(), 1);
    EXPECT_EQ(platform->assignments.size(), 2);
    for (const char* secret : {"access-", "refresh-", "correct horse", "throw-away"})
        EXPECT_FALSE(log().contains(QLatin1String(secret))) << secret;
}

TEST_F(VeltraPosting, ExtraQuestionsAreNewQuestionsOfEachSet)
{
    addWorksheet();
    signIn();
    EXPECT_EQ(postWorksheet(teacher(2)), QStringLiteral("The assignment was posted."));
    ASSERT_EQ(platform->assignments.size(), 1);
    const QJsonArray sets = lastAssignment().value(QStringLiteral("sets")).toArray();
    ASSERT_EQ(sets.size(), 2);
    for (const QJsonValue& set : sets) {
        const QJsonArray extra = set.toObject().value(QStringLiteral("additionalQuestions")).toArray();
        EXPECT_EQ(extra.size(), 2);
        QSet<QString> ids;
        for (const QJsonValue& q : set.toObject().value(QStringLiteral("questions")).toArray())
            ids.insert(q.toObject().value(QStringLiteral("idConsts")).toString());
        for (const QJsonValue& q : extra)
            EXPECT_FALSE(ids.contains(q.toObject().value(QStringLiteral("idConsts")).toString()));
    }
}

TEST_F(VeltraPosting, RefusedWorksheetsSendNothing)
{
    struct Case
    {
        const char* name;
        std::function<void()> build;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"empty", [] {}, "no questions"},
        {"free response only",
         [this] { addSet("MEqSystemSubstitutionGenerator", MGenerator::freeResponseType, 2, 4300); },
         "free response"},
        {"identical questions",
         [this] { addSet("MEqSystemSubstitutionGenerator", MGenerator::multipleChoiceType, 2, 4400, true); },
         "identical"},
    };
    for (const Case& c : cases) {
        document.reset();
        c.build();
        const int requests = web.requests().size();
        const QString told = postWorksheet(teacher(), false);
        EXPECT_TRUE(told.contains(QLatin1String(c.told))) << c.name << ": " << qPrintable(told);
        EXPECT_EQ(web.requests().size(), requests) << c.name;
    }
}

TEST_F(VeltraPosting, FailuresAreToldAsThePlatformGivesThem)
{
    addSet("MEqSystemSubstitutionGenerator", MGenerator::multipleChoiceType, 2, 4500);
    signIn();
    platform->assignmentStatus = 409;
    EXPECT_EQ(postWorksheet(teacher()), QStringLiteral("The course is closed for new assignments."));
    platform->assignmentStatus = 503;
    postWorksheet(teacher());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains(QLatin1String("HTTP 503"))) << qPrintable(failures.first());
    EXPECT_TRUE(platform->assignments.isEmpty());

    // Without a signing key from the platform or the deployment, nothing is posted.
    client.signOutAndClearCourses();
    platform->giveSigningKey = false;
    platform->assignmentStatus = 200;
    const QString told = postWorksheet(teacher());
    EXPECT_TRUE(told.contains(QLatin1String("signing key"))) << qPrintable(told);
    EXPECT_TRUE(platform->assignments.isEmpty());
}

// The export draws the questions with Unicode symbols on its own thread. The
// window draws them afterwards as a twin of the same seed is drawn that was
// never exported: no size the export measured is left to the window.
TEST_F(VeltraPosting, AnExportLeavesTheWindowsDrawingAsItWas)
{
    struct Case
    {
        const char* topic;
        int type;
    };
    const Case cases[] = {
        {"MInequalitySystemsGenerator", MGenerator::multipleChoiceType},
        {"MInequalitySystemsGenerator", MGenerator::freeResponseType},
        {"MCompoundInequalitiesGenerator", MGenerator::freeResponseType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        document.reset();
        addSet(c.topic, c.type, 2, 5100);
        std::unique_ptr<MGenerator> twin = createTopic(c.topic);
        twin->setQuestionType(c.type);
        for (unsigned int i = 0; i < 2; ++i) {
            seedRandom(5100 + i);
            twin->questionList.addTail(dynamic_cast<MExpQuestion*>(twin->makeQuestion()));
        }
        {
            MVeltraAssignment exported(document, client);
            exported.waitForExport();
        }
        ListPosition first = document.sets.getHeadPosition();
        MGenerator& set = *static_cast<MGenerator*>(document.sets.getNext(first));
        for (bool answers : {false, true}) {
            const QImage drawn = drawQuestionPage(set, 1.0, answers).image;
            const QImage expected = drawQuestionPage(*twin, 1.0, answers).image;
            const QString name =
                QStringLiteral("%1-%2-%3").arg(QLatin1String(c.topic)).arg(c.type).arg(answers);
            drawn.save(testPicturePath(name + QStringLiteral("-exported.png")));
            expected.save(testPicturePath(name + QStringLiteral("-never-exported.png")));
            EXPECT_EQ(drawn.size(), expected.size()) << answers;
            EXPECT_TRUE(drawn == expected) << answers;
        }
    }
}
