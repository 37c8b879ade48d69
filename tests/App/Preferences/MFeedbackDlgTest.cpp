#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "App/Preferences/MFeedbackDlg.h"
#include "App/Shell/MGlobalObject.h"
#include "Online/MFeedbackSender.h"
#include "Online/OnlineTestSupport.h"

namespace {

// A throw-away key for this test only.
const QByteArray kTestKey = "throw-away-key-7f3a9c";
const char* const kTestId = "test-client";

class FeedbackDialog : public OnlineTest
{
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        // The stand-in checks the signature the way the maker's service would.
        web.setHandler([](const MStandInRequest& request) {
            if (request.path != "/v1/feedback" || request.method != "POST")
                return MStandInAnswer{404, {}, {}};
            const QByteArray expected =
                "HMAC-SHA256 id=" + QByteArray(kTestId) + ";Signature=" +
                QMessageAuthenticationCode::hash(request.body, kTestKey, QCryptographicHash::Sha256)
                    .toBase64();
            if (request.headers.value("authorization") != expected)
                return MStandInAnswer{401, "signature refused", {}};
            if (request.body.contains("server-fault"))
                return MStandInAnswer{500, "internal trouble", {}};
            return MStandInAnswer{200, "{\"Received\":true}", {}};
        });
    }
    void configure(const QByteArray& key)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Online/FeedbackId"), QLatin1String(kTestId));
        settings.setValue(QStringLiteral("Online/FeedbackKey"), QString::fromLatin1(key));
    }
    // Writes the message, sends it and waits for the answer.
    void sendThrough(MFeedbackDlg& dialog, const QString& text)
    {
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("message"))->setPlainText(text);
        ASSERT_TRUE(dialog.sendButton()->isEnabled());
        const int before = web.requests().size();
        dialog.sendButton()->click();
        ASSERT_TRUE(waitUntil(
            [&] { return dialog.sendButton()->isEnabled() || dialog.result() == QDialog::Accepted; }));
        EXPECT_EQ(web.requests().size(), before + 1);
    }
};

} // namespace

TEST_F(FeedbackDialog, WithoutCredentialsNothingIsSent)
{
    MFeedbackDlg dialog(nullptr, &manager);
    EXPECT_FALSE(dialog.isConfigured());
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("message"))->setPlainText(QStringLiteral("Hello"));
    EXPECT_FALSE(dialog.sendButton()->isEnabled());
    dialog.send();
    EXPECT_TRUE(
        dialog.findChild<QLabel*>(QStringLiteral("status"))->text().contains(QStringLiteral("not set up")));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    dialog.adjustSize();
    EXPECT_TRUE(dialog.grab().save(picturePathFor("feedback-not-configured.png")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(web.requests().isEmpty());
}

TEST_F(FeedbackDialog, SignedMessageAndTheServiceAnswers)
{
    configure(kTestKey);
    {
        MFeedbackDlg dialog(nullptr, &manager);
        EXPECT_FALSE(dialog.sendButton()->isEnabled());
        dialog.findChild<QComboBox*>(QStringLiteral("kind"))->setCurrentIndex(1);
        dialog.findChild<QLineEdit*>(QStringLiteral("email"))->setText(QStringLiteral(" t@school.example "));
        dialog.adjustSize();
        EXPECT_TRUE(dialog.grab().save(picturePathFor("feedback.png")));
        sendThrough(dialog, QStringLiteral("The graphs print too faintly \u2013 body-marker-41"));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(failures.isEmpty());
    }
    const MStandInRequest& sent = web.requests().last();
    EXPECT_EQ(sent.headers.value("content-type"), "application/json");
    const QJsonObject json = QJsonDocument::fromJson(sent.body).object();
    EXPECT_EQ(json.value(QStringLiteral("Kind")).toString(), QStringLiteral("Problem"));
    EXPECT_EQ(json.value(QStringLiteral("Email")).toString(), QStringLiteral("t@school.example"));
    EXPECT_EQ(json.value(QStringLiteral("Message")).toString(),
              QStringLiteral("The graphs print too faintly \u2013 body-marker-41"));
    EXPECT_EQ(json.value(QStringLiteral("ProductVer")).toInt(), 28002);
    EXPECT_FALSE(json.value(QStringLiteral("System")).toString().isEmpty());

    // The service refuses a wrong key, and fails on its own: both are reported.
    {
        MFeedbackDlg dialog(nullptr, &manager);
        sendThrough(dialog, QStringLiteral("server-fault please"));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures.last().contains(QStringLiteral("HTTP 500")));
    }
    configure("a-wrong-key");
    {
        MFeedbackDlg dialog(nullptr, &manager);
        sendThrough(dialog, QStringLiteral("Signed with the wrong key"));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(failures.size(), 2);
        EXPECT_TRUE(failures.last().contains(QStringLiteral("signature")));
        EXPECT_TRUE(failures.last().contains(QStringLiteral("HTTP 401")));
    }
    // The log holds the address and the status, never the key, the signature or a body.
    const QString text = log();
    EXPECT_TRUE(text.contains(QStringLiteral("answered with status 200")));
    for (const char* secret : {"throw-away-key", "a-wrong-key", "body-marker-41",
                               "Signature=", "signature refused", "internal trouble", "server-fault"})
        EXPECT_FALSE(text.contains(QLatin1String(secret))) << secret;
}

TEST_F(FeedbackDialog, AuthorizationHeaderForm)
{
    MFeedbackCredentials credentials;
    credentials.id = QStringLiteral("client-9");
    credentials.key = "key";
    // HMAC-SHA256("key", "The quick brown fox jumps over the lazy dog"), a published test vector.
    EXPECT_EQ(feedbackAuthorization(credentials, "The quick brown fox jumps over the lazy dog"),
              "HMAC-SHA256 id=client-9;Signature=" +
                  QByteArray::fromHex("f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8")
                      .toBase64());
}
