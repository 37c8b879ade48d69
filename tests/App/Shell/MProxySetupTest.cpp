#include "App/Shell/MProxySetup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>

#include "App/Shell/ShellTestSupport.h"

namespace {

// Replaces the application's secret store for one test.
class ProxySetup : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        auto system = std::make_unique<MMemorySecretStore>();
        m_system = system.get();
        theApp().setSecretStore(std::make_unique<MFallbackSecretStore>(std::move(system)));
        m_savedHttpProxy = qgetenv("http_proxy");
        qunsetenv("http_proxy");
    }
    void TearDown() override
    {
        theApp().setSecretStore(nullptr);
        if (!m_savedHttpProxy.isEmpty())
            qputenv("http_proxy", m_savedHttpProxy);
        ShellTest::TearDown();
    }

    void storeProxy(int choice, int type, const QString& user)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Proxy"));
        settings.setValue(QStringLiteral("ProxyChoice"), choice);
        settings.setValue(QStringLiteral("HostName"), QStringLiteral("proxy.school.test"));
        settings.setValue(QStringLiteral("Port"), 8080u);
        settings.setValue(QStringLiteral("Type"), type);
        settings.setValue(QStringLiteral("UserName"), user);
    }

    QByteArray settingsFileBytes() const
    {
        QSettings settings;
        settings.sync();
        QFile file(settings.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    MMemorySecretStore* m_system = nullptr;
    QByteArray m_savedHttpProxy;
};

} // namespace

TEST(ProxyChoice, SocksBeforeHttpAndNothingElse)
{
    const QNetworkProxy http(QNetworkProxy::HttpProxy, QStringLiteral("h"), 80);
    const QNetworkProxy socks(QNetworkProxy::Socks5Proxy, QStringLiteral("s"), 1080);
    const QNetworkProxy caching(QNetworkProxy::HttpCachingProxy, QStringLiteral("c"), 3128);
    const QNetworkProxy none(QNetworkProxy::NoProxy);
    const QNetworkProxy byDefault(QNetworkProxy::DefaultProxy);

    EXPECT_EQ(preferredProxy({http, socks}).hostName(), QStringLiteral("s"));
    EXPECT_EQ(preferredProxy({caching, none, http}).hostName(), QStringLiteral("h"));
    for (const QList<QNetworkProxy>& list :
         {QList<QNetworkProxy>{}, QList<QNetworkProxy>{caching, none, byDefault}}) {
        const QNetworkProxy chosen = preferredProxy(list);
        EXPECT_EQ(chosen.type(), QNetworkProxy::NoProxy);
        EXPECT_TRUE(chosen.hostName().isEmpty());
        EXPECT_EQ(chosen.port(), 0);
    }
}

TEST(ProxyDescription, TypeNamesAndMaskedPassword)
{
    const std::pair<QNetworkProxy::ProxyType, const char*> names[] = {
        {QNetworkProxy::DefaultProxy, "Default"},
        {QNetworkProxy::Socks5Proxy, "SOCKS5"},
        {QNetworkProxy::NoProxy, "None"},
        {QNetworkProxy::HttpProxy, "HTTP"},
        {QNetworkProxy::HttpCachingProxy, "Http-caching"},
        {QNetworkProxy::FtpCachingProxy, "Ftp-caching"},
        // No enumerator, yet a value the type holds (its enumerators fill three bits).
        {QNetworkProxy::ProxyType(7), "Unknown"},
    };
    for (const auto& row : names)
        EXPECT_EQ(proxyTypeName(row.first), QLatin1String(row.second));

    const QNetworkProxy secret(QNetworkProxy::HttpProxy, QStringLiteral("%2.example"), 3128,
                               QStringLiteral("teacher %1"), QStringLiteral("hunter2"));
    EXPECT_EQ(proxyDescription(secret), QStringLiteral("Host: '%2.example'  /  Port: 3128  /  Type: HTTP  /  "
                                                       "User Name: 'teacher %1'  /  Password: '***'"));
    const QNetworkProxy open(QNetworkProxy::Socks5Proxy, QStringLiteral("s"), 1080);
    EXPECT_TRUE(proxyDescription(open).endsWith(QStringLiteral("Password: ''")));
}

TEST_F(ProxySetup, EachChoiceSetsTheManagerAndLogsIt)
{
    QNetworkAccessManager manager;
    applyProxySettings(manager);
    EXPECT_EQ(manager.proxy().type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(logMessages().last(), QStringLiteral("No system proxy detected.  Not using a proxy"));
    QSettings().setValue(QStringLiteral("Proxy/ProxyChoice"), QStringLiteral("none"));
    applyProxySettings(manager);
    EXPECT_EQ(logMessages().last(), QStringLiteral("No system proxy detected.  Not using a proxy"))
        << "an unreadable choice counts as missing: the system's proxy";

    qputenv("http_proxy", "http://cache.school.test:3128");
    applyProxySettings(manager);
    qunsetenv("http_proxy");
    EXPECT_EQ(manager.proxy().type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(manager.proxy().hostName(), QStringLiteral("cache.school.test"));
    EXPECT_EQ(logMessages().mid(logMessages().size() - 2),
              QStringList({QStringLiteral("Using the system proxy"),
                           QStringLiteral("Host: 'cache.school.test'  /  Port: 3128  /  Type: HTTP  /  "
                                          "User Name: ''  /  Password: ''")}));

    storeProxy(2, 0, QStringLiteral("teacher"));
    ASSERT_EQ(storeProxyPassword(QStringLiteral("s3cret")), MSecretStore::Status::Ok);
    applyProxySettings(manager);
    EXPECT_EQ(manager.proxy().type(), QNetworkProxy::Socks5Proxy);
    EXPECT_EQ(manager.proxy().port(), 8080);
    EXPECT_EQ(manager.proxy().user(), QStringLiteral("teacher"));
    EXPECT_EQ(manager.proxy().password(), QStringLiteral("s3cret"));
    const QStringList lines = logMessages();
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("Using a custom proxy"));
    EXPECT_EQ(lines.last(), QStringLiteral("Host: 'proxy.school.test'  /  Port: 8080  /  Type: SOCKS5  /  "
                                           "User Name: 'teacher'  /  Password: '***'"));
    QFile log(logPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains("s3cret"));

    storeProxy(0, 0, QString());
    applyProxySettings(manager);
    EXPECT_EQ(manager.proxy().type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(logMessages().last(), QStringLiteral("Proxy selection: None"));

    // A choice outside 0 to 2, with no last good copy to take the choice
    // from, leaves the manager's proxy alone; only the damage is logged.
    manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("kept"), 1));
    const int linesBefore = logMessages().size();
    storeProxy(3, 0, QString());
    applyProxySettings(manager);
    EXPECT_EQ(manager.proxy().hostName(), QStringLiteral("kept"));
    ASSERT_EQ(logMessages().size(), linesBefore + 1);
    EXPECT_TRUE(logMessages().last().startsWith(QStringLiteral("Settings - 'Proxy/ProxyChoice' holds 3")))
        << logMessages().last().toStdString();
}

// A port beyond 16 bits is damage: never cut to another port (70000 is not
// 4464). With no last good copy the port is the default.
TEST_F(ProxySetup, CustomProxyTypeAndPortAsStored)
{
    storeProxy(2, 1, QString());
    QNetworkProxy proxy = readCustomProxy();
    EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(proxy.port(), 8080);
    EXPECT_TRUE(proxy.password().isEmpty());
    for (const QVariant& port : {QVariant(70000u), QVariant(QStringLiteral("4294975376")), QVariant(-1)}) {
        QSettings().setValue(QStringLiteral("Proxy/Port"), port);
        proxy = readCustomProxy();
        EXPECT_EQ(proxy.port(), 0) << port.toString().toStdString();
        EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy);
    }
    EXPECT_EQ(logMessages().filter(QStringLiteral("'Proxy/Port'")).size(), 3);
}

// The password is never written to the settings, in any form.
TEST_F(ProxySetup, PasswordGoesToTheSecretStoreOnly)
{
    QSettings().setValue(QStringLiteral("Proxy/Design"), QByteArray("\x12\x34\x56"));
    ASSERT_EQ(storeProxyPassword(QString::fromUtf8("Gr\xC3\xBCn-42")), MSecretStore::Status::Ok);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Proxy/Design")));
    EXPECT_EQ(m_system->count(), 1);
    storeProxy(2, 0, QStringLiteral("t"));
    EXPECT_EQ(readCustomProxy().password(), QString::fromUtf8("Gr\xC3\xBCn-42"));
    EXPECT_FALSE(settingsFileBytes().contains("n-42"));

    ASSERT_EQ(storeProxyPassword(QString()), MSecretStore::Status::Ok);
    EXPECT_EQ(m_system->count(), 0);
    EXPECT_TRUE(readCustomProxy().password().isEmpty());
}

TEST_F(ProxySetup, WithoutASecretStoreThePasswordLastsForThisRunOnly)
{
    m_system->setAvailable(false);
    ASSERT_EQ(storeProxyPassword(QStringLiteral("only-today")), MSecretStore::Status::Ok);
    auto& store = static_cast<MFallbackSecretStore&>(theApp().secretStore());
    EXPECT_TRUE(store.keptForRunOnly(proxyPasswordKey()));
    storeProxy(2, 0, QStringLiteral("t"));
    EXPECT_EQ(readCustomProxy().password(), QStringLiteral("only-today"));
    EXPECT_FALSE(settingsFileBytes().contains("only-today"));

    // The next run starts with a fresh store: nothing of the password is left.
    theApp().setSecretStore(std::make_unique<MFallbackSecretStore>(std::make_unique<MMemorySecretStore>()));
    EXPECT_TRUE(readCustomProxy().password().isEmpty());
}

TEST(MFallbackSecretStore, SystemStoreWinsOnceItIsBack)
{
    auto system = std::make_unique<MMemorySecretStore>();
    MMemorySecretStore* raw = system.get();
    MFallbackSecretStore store(std::move(system));
    raw->setAvailable(false);
    ASSERT_EQ(store.write(QStringLiteral("k"), QStringLiteral("run")), MSecretStore::Status::Ok);
    raw->setAvailable(true);
    ASSERT_EQ(store.write(QStringLiteral("k"), QStringLiteral("kept")), MSecretStore::Status::Ok);
    EXPECT_FALSE(store.keptForRunOnly(QStringLiteral("k")));
    QString secret;
    ASSERT_EQ(store.read(QStringLiteral("k"), secret), MSecretStore::Status::Ok);
    EXPECT_EQ(secret, QStringLiteral("kept"));
    EXPECT_EQ(store.remove(QStringLiteral("k")), MSecretStore::Status::Ok);
    EXPECT_EQ(store.read(QStringLiteral("k"), secret), MSecretStore::Status::NotFound);
}

// Without a session bus (as in CI) the system store answers at once that it
// is not there; it neither hangs nor falls back to a plain-text file.
TEST(MKeychainSecretStore, AnswersWithoutASessionBus)
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "a session bus is present; the real keyring is left alone";
    MKeychainSecretStore store(QStringLiteral("Plethic Algebra 2 test"), 5000);
    QElapsedTimer timer;
    timer.start();
    QString secret;
    const MSecretStore::Status status = store.read(QStringLiteral("absent"), secret);
    EXPECT_NE(status, MSecretStore::Status::Ok);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(secret.isEmpty());
}
