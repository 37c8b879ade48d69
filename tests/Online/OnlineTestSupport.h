#pragma once

// The fixture of the online tests: two HTTPS stand-ins on 127.0.0.1 for the
// maker's web host and content host, the program's addresses pointed at
// them, the run's test authority trusted, a network access manager of the
// test's own (the classroom platform answers on the web host), and failure reports recorded instead of shown.

#include <QCryptographicHash>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSettings>

#include "Common/Context/ContextTestSupport.h"
#include "MHttpsStandIn.h"
#include "Online/MMessageWithDetailsDlg.h"
#include "Online/MOnlineConfig.h"
#include "TestPictures.h"

class OnlineTest : public ContextTest
{
protected:
    void SetUp() override
    {
        ContextTest::SetUp();
        ASSERT_TRUE(MTestAuthority::instance().isValid()) << qPrintable(MTestAuthority::instance().error);
        ASSERT_TRUE(web.start());
        ASSERT_TRUE(content.start());
        for (const char* name : {"PLETHIC_WEB_HOST", "PLETHIC_CONTENT_HOST", "PLETHIC_FEEDBACK_URL",
                                 "PLETHIC_NOTIFICATIONS_URL", "PLETHIC_FEEDBACK_ID", "PLETHIC_FEEDBACK_KEY",
                                 "PLETHIC_VELTRA_HOST", "PLETHIC_VELTRA_SIGNING_KEY"})
            qunsetenv(name);
        QSettings settings;
        settings.setValue(QStringLiteral("Online/WebHost"), web.baseUrl().toString());
        settings.setValue(QStringLiteral("Online/ContentHost"), content.baseUrl().toString());
        settings.setValue(QStringLiteral("Online/FeedbackEndpoint"),
                          web.baseUrl().toString() + "/v1/feedback");
        settings.setValue(QStringLiteral("Online/NotificationFeed"),
                          web.baseUrl().toString() + "/notices.xml");
        settings.setValue(QStringLiteral("Online/VeltraHost"), web.baseUrl().toString());
        setAdditionalCaCertificates({MTestAuthority::instance().caCertificate});
        manager.setProxy(QNetworkProxy::NoProxy);
        setOnlineFailureReporter(
            [this](QWidget*, const QString& title, const QString& text, const QString& details) {
                failures << title + QStringLiteral(": ") + text + QStringLiteral(" | ") + details;
            });
        setExternalUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        appContext().preferences.setDefaults();
    }
    void TearDown() override
    {
        setOnlineFailureReporter({});
        setExternalUrlOpener({});
        setAdditionalCaCertificates({});
        appContext().preferences.setDefaults();
        ContextTest::TearDown();
    }
    static QByteArray sha256Hex(const QByteArray& bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    }
    QString log() const { return logMessages().join('\n'); }

    MHttpsStandIn web;
    MHttpsStandIn content;
    QNetworkAccessManager manager;
    QStringList failures;
    QList<QUrl> opened;
};

inline QString picturePathFor(const QString& name)
{
    return testPicturePath(name);
}
