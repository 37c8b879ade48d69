#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "MPlatformStandIn.h"
#include "Online/MSecretStore.h"
#include "Online/MVeltraDialogs.h"
#include "Online/MVeltraInterface.h"
#include "Online/MVeltraProtocol.h"
#include "OnlineTestSupport.h"

namespace {

class VeltraSignIn : public OnlineTest
{
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        platform = std::make_unique<MPlatformStandIn>(web);
        connectClient(client);
    }
    void connectClient(MVeltraInterface& each)
    {
        each.setSecretStore([this] { return &secrets; });
        each.setNetwork(&manager);
    }
    // Signs in and waits for the answer; the error for the user, empty on success.
    QString signIn(MVeltraInterface& each, const QString& password)
    {
        bool answered = false;
        QString error;
        each.signIn(platform->email, password, [&](bool ok, const QString& reason) {
            answered = true;
            error = ok ? QString() : reason;
        });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        return error;
    }
    // Everything the settings store holds, keys and values.
    QString settingsText() const
    {
        QSettings settings;
        QString text;
        for (const QString& key : settings.allKeys())
            text += key + QLatin1Char('=') + settings.value(key).toString() + QLatin1Char('\n');
        return text;
    }

    std::unique_ptr<MPlatformStandIn> platform;
    MMemorySecretStore secrets;
    MVeltraInterface client;
};

} // namespace

TEST(VeltraProtocol, PasswordFormClientHeaderAndSignature)
{
    EXPECT_EQ(veltraClientConstant().size(), 25);
    const QByteArray sent = transformPassword(QStringLiteral("correct horse"));
    EXPECT_EQ(sent.size(), 64);
    EXPECT_FALSE(sent.contains("horse"));
    EXPECT_NE(sent, transformPassword(QStringLiteral("correct horse ")));

    const QJsonObject client = QJsonDocument::fromJson(veltraClientHeader()).object();
    EXPECT_EQ(client.value(QStringLiteral("OS")).toString(), QStringLiteral("Win"));
    EXPECT_EQ(client.keys().size(), 3);
    EXPECT_FALSE(veltraClientHeader().contains('\n'));

    // RFC 4231, test case 2.
    EXPECT_EQ(QByteArray::fromBase64(veltraBodySignature("Jefe", "what do ya want for nothing?")).toHex(),
              QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));

    MVeltraTokens tokens;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(parseVeltraTokens(R"({"accessToken":"a","refreshToken":"r","expiresIn":90})", now, tokens));
    EXPECT_EQ(now.secsTo(tokens.expiry), 90);
    for (const char* refused :
         {R"({"accessToken":"a","refreshToken":"r","expiresIn":0})", R"({"accessToken":"a","expiresIn":90})",
          R"({"refreshToken":"r","expiresIn":9})", "not json", "[]",
          R"({"accessToken":"a","refreshToken":"r","expiresIn":1e308})",
          R"({"accessToken":"a","refreshToken":"r","expiresIn":31536001})",
          R"({"accessToken":"a","refreshToken":"r","expiresIn":0.5})",
          R"({"accessToken":"a","refreshToken":"r","expiresIn":-90})",
          R"({"accessToken":"a","refreshToken":"r","expiresIn":"90"})"})
        EXPECT_FALSE(parseVeltraTokens(refused, now, tokens)) << refused;
    ASSERT_TRUE(
        parseVeltraTokens(R"({"accessToken":"a","refreshToken":"r","expiresIn":31536000})", now, tokens));
    EXPECT_EQ(now.daysTo(tokens.expiry), 365);
}

TEST_F(VeltraSignIn, SignedInUntilTheTokenExpiresWhenItCannotBeRenewed)
{
    platform->tokenLifetimeSeconds = 1.2;
    platform->refreshAllowed = false;
    QSignalSpy in(&client, &MVeltraInterface::signedIn);
    QSignalSpy out(&client, &MVeltraInterface::signedOut);
    ASSERT_EQ(signIn(client, platform->password), QString());
    EXPECT_TRUE(client.isSignedIn());
    EXPECT_EQ(in.count(), 1);
    ASSERT_TRUE(waitUntil([&] { return out.count() > 0; }, 5000));
    EXPECT_FALSE(client.isSignedIn());
    EXPECT_FALSE(client.hasRefreshToken());
    EXPECT_GE(platform->refreshes, 1);
    QTest::qWait(300);
    EXPECT_EQ(in.count(), 1);
    EXPECT_EQ(out.count(), 1);
    // Every request named the program and the sign-in sent the transformed password.
    const MStandInRequest& first = web.requests().first();
    EXPECT_EQ(first.headers.value("orvel-client"), veltraClientHeader());
    EXPECT_TRUE(first.body.contains(transformPassword(platform->password)));
    EXPECT_FALSE(first.body.contains("correct horse"));
}

TEST_F(VeltraSignIn, ARenewedTokenKeepsTheSignInWithoutNewSignals)
{
    platform->tokenLifetimeSeconds = 1.0;
    QSignalSpy in(&client, &MVeltraInterface::signedIn);
    QSignalSpy out(&client, &MVeltraInterface::signedOut);
    ASSERT_EQ(signIn(client, platform->password), QString());
    ASSERT_TRUE(waitUntil([&] { return platform->refreshes >= 2; }, 6000));
    EXPECT_TRUE(client.isSignedIn());
    EXPECT_EQ(in.count(), 1);
    EXPECT_EQ(out.count(), 0);
    client.signOutAndClearCourses();
    EXPECT_FALSE(client.isSignedIn());
    EXPECT_EQ(out.count(), 1);
    EXPECT_TRUE(client.courses().isEmpty());
}

// A lifetime no platform gives is an unexpected answer: no sign-in is
// reported, and no renewal follows.
TEST_F(VeltraSignIn, AnAbsurdTokenLifetimeIsRefused)
{
    platform->tokenLifetimeSeconds = 1e308;
    QSignalSpy in(&client, &MVeltraInterface::signedIn);
    const QString error = signIn(client, platform->password);
    EXPECT_TRUE(error.contains(QStringLiteral("unexpected form"))) << qPrintable(error);
    EXPECT_FALSE(client.isSignedIn());
    QTest::qWait(300);
    EXPECT_EQ(in.count(), 0);
    EXPECT_EQ(platform->refreshes, 0);
}

TEST_F(VeltraSignIn, AWrongPasswordIsToldAndChangesNothing)
{
    QSignalSpy in(&client, &MVeltraInterface::signedIn);
    const QString error = signIn(client, QStringLiteral("wrong"));
    EXPECT_TRUE(error.contains(QStringLiteral("password"))) << qPrintable(error);
    EXPECT_FALSE(client.isSignedIn());
    EXPECT_EQ(in.count(), 0);

    MVeltraSignInDlg dialog(client);
    dialog.findChild<QLineEdit*>(QStringLiteral("email"))->setText(platform->email);
    dialog.accept();
    EXPECT_FALSE(dialog.message().isEmpty()) << "an empty password is asked for";
    dialog.findChild<QLineEdit*>(QStringLiteral("password"))->setText(QStringLiteral("wrong"));
    dialog.accept();
    ASSERT_TRUE(waitUntil([&] { return dialog.message().contains(QStringLiteral("not correct")); }));
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    dialog.findChild<QLineEdit*>(QStringLiteral("password"))->setText(platform->password);
    dialog.accept();
    ASSERT_TRUE(waitUntil([&] { return dialog.result() == QDialog::Accepted; }));
    EXPECT_TRUE(client.isSignedIn());
    EXPECT_TRUE(dialog.findChild<QLineEdit*>(QStringLiteral("password"))->text().isEmpty());
}

// The whole title fits over the dialog, and a long school address fits its
// field without scrolling (MVeltraSignInDlg.png under PLETHIC_PICTURE_DIR).
TEST_F(VeltraSignIn, TheDialogShowsItsTitleAndAWholeAddress)
{
    MVeltraSignInDlg dialog(client);
    auto* email = dialog.findChild<QLineEdit*>(QStringLiteral("email"));
    email->setText(QStringLiteral("margaret.hamilton@lincoln.k12.example"));
    dialog.show();
    QCoreApplication::processEvents();
    QFont bold = dialog.font();
    bold.setBold(true);
    EXPECT_GT(dialog.width(), QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 64);
    EXPECT_GE(email->width(), email->fontMetrics().horizontalAdvance(email->text()) + 8);
    if (!qEnvironmentVariableIsEmpty("PLETHIC_PICTURE_DIR"))
        dialog.grab().save(qEnvironmentVariable("PLETHIC_PICTURE_DIR") + "/MVeltraSignInDlg.png");
}

TEST_F(VeltraSignIn, ASignInOutlivesTheRunOnlyThroughTheSecretStore)
{
    appContext().preferences.veltraRememberEmail = 1;
    ASSERT_EQ(signIn(client, platform->password), QString());
    client.saveOnClose();
    EXPECT_TRUE(secrets.contains(veltraRefreshTokenKey()));
    EXPECT_TRUE(settingsText().contains(platform->email));
    for (const char* secret : {"access-", "refresh-", "correct horse", "throw-away"}) {
        EXPECT_FALSE(settingsText().contains(QLatin1String(secret))) << secret;
        EXPECT_FALSE(log().contains(QLatin1String(secret))) << secret;
    }

    MVeltraInterface nextRun;
    nextRun.setSecretStore([this] { return &secrets; });
    nextRun.loadStoredSignIn();
    EXPECT_EQ(nextRun.email(), platform->email);
    QSignalSpy in(&nextRun, &MVeltraInterface::signedIn);
    nextRun.setNetwork(&manager);
    ASSERT_TRUE(waitUntil([&] { return in.count() == 1; }));
    EXPECT_TRUE(nextRun.isSignedIn());

    // With the automatic sign-out the kept sign-in goes at the close, and with
    // the e-mail not remembered the e-mail goes too.
    appContext().preferences.veltraAutoSignOut = 1;
    appContext().preferences.veltraRememberEmail = 0;
    nextRun.saveOnClose();
    EXPECT_FALSE(secrets.contains(veltraRefreshTokenKey()));
    EXPECT_FALSE(settingsText().contains(platform->email));
    MVeltraInterface third;
    connectClient(third);
    third.loadStoredSignIn();
    QTest::qWait(200);
    EXPECT_FALSE(third.isSignedIn());
    EXPECT_FALSE(third.hasRefreshToken());
}

TEST_F(VeltraSignIn, WithoutASecretStoreTheSignInLastsForTheRunOnly)
{
    auto system = std::make_unique<MMemorySecretStore>();
    system->setAvailable(false);
    MFallbackSecretStore fallback(std::move(system));
    client.setSecretStore([&fallback] { return &fallback; });
    ASSERT_EQ(signIn(client, platform->password), QString());
    client.saveOnClose();
    EXPECT_TRUE(fallback.keptForRunOnly(veltraRefreshTokenKey()));
    EXPECT_FALSE(settingsText().contains(QLatin1String("refresh-")));
}

TEST_F(VeltraSignIn, CoursesAreListedAndAddedWithTheBearerToken)
{
    platform->courses.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("c1")},
                                         {QStringLiteral("name"), QStringLiteral("Algebra 2, period 3")}});
    bool done = false;
    QString error;
    client.fetchCourses([&](bool ok, const QString& reason) {
        done = true;
        error = ok ? QString() : reason;
    });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_FALSE(error.isEmpty()) << "not signed in: the course list needs a sign-in";

    ASSERT_EQ(signIn(client, platform->password), QString());
    done = false;
    client.fetchCourses([&](bool ok, const QString&) { done = ok; });
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ASSERT_EQ(client.courses().size(), 1);
    EXPECT_EQ(client.courses().first().name, QStringLiteral("Algebra 2, period 3"));

    MVeltraAddCourseDlg dialog(client);
    dialog.accept();
    EXPECT_FALSE(dialog.message().isEmpty()) << "a course needs a name";
    dialog.findChild<QLineEdit*>(QStringLiteral("courseName"))
        ->setText(QStringLiteral("Algebra 2, period 5"));
    dialog.accept();
    ASSERT_TRUE(waitUntil([&] { return dialog.result() == QDialog::Accepted; }));
    EXPECT_EQ(dialog.course().id, QStringLiteral("c2"));
    EXPECT_EQ(client.courses().size(), 2);
    EXPECT_TRUE(web.requests().last().headers.value("authorization").startsWith("Bearer access-"));
}
