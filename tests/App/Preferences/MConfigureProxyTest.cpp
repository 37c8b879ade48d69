#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QRadioButton>
#include <QSpinBox>

#include "App/Preferences/MConfigureProxy.h"
#include "PreferencesTestSupport.h"

namespace {

class ConfigureProxy : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        auto store = std::make_unique<MMemorySecretStore>();
        m_store = store.get();
        theApp().setSecretStore(std::move(store));
        m_savedManager = theApp().networkAccess;
        theApp().networkAccess = &m_manager;
        m_savedHttpProxy = qgetenv("http_proxy");
        qunsetenv("http_proxy");
    }
    void TearDown() override
    {
        theApp().networkAccess = m_savedManager;
        theApp().setSecretStore(nullptr);
        if (!m_savedHttpProxy.isEmpty())
            qputenv("http_proxy", m_savedHttpProxy);
        ShellTest::TearDown();
    }
    template <class T> static T* child(const QDialog& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    MMemorySecretStore* m_store = nullptr;
    QNetworkAccessManager m_manager;
    QPointer<QNetworkAccessManager> m_savedManager;
    QByteArray m_savedHttpProxy;
};

} // namespace

TEST_F(ConfigureProxy, StoresTheCustomProxyWithThePasswordInTheSecretStore)
{
    {
        MConfigureProxy dialog;
        EXPECT_TRUE(child<QRadioButton>(dialog, "systemProxy")->isChecked());
        EXPECT_FALSE(child<QLineEdit>(dialog, "hostName")->isEnabled());
        child<QRadioButton>(dialog, "customProxy")->setChecked(true);
        EXPECT_TRUE(child<QLineEdit>(dialog, "hostName")->isEnabled());
        child<QComboBox>(dialog, "proxyType")->setCurrentIndex(1);
        child<QLineEdit>(dialog, "hostName")->setText(QStringLiteral(" proxy.school.test "));
        child<QSpinBox>(dialog, "port")->setValue(3128);
        child<QLineEdit>(dialog, "userName")->setText(QStringLiteral("teacher"));
        child<QLineEdit>(dialog, "password")->setText(QStringLiteral("s3cret-Pw"));
        EXPECT_TRUE(savePicture(dialog, m_dir.path(), QStringLiteral("proxy.png")));
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    QSettings settings;
    settings.beginGroup(QStringLiteral("Proxy"));
    EXPECT_EQ(settings.value(QStringLiteral("ProxyChoice")).toInt(), 2);
    EXPECT_EQ(settings.value(QStringLiteral("Type")).toInt(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("HostName")).toString(), QStringLiteral("proxy.school.test"));
    EXPECT_EQ(settings.value(QStringLiteral("Port")).toUInt(), 3128u);
    EXPECT_EQ(settings.value(QStringLiteral("UserName")).toString(), QStringLiteral("teacher"));
    EXPECT_FALSE(settings.contains(QStringLiteral("Design")));
    settings.endGroup();
    settings.sync();
    QFile file(settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("s3cret-Pw"));
    EXPECT_EQ(m_store->count(), 1);

    // The manager has the new proxy at once; the log masks the password.
    EXPECT_EQ(m_manager.proxy().type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(m_manager.proxy().hostName(), QStringLiteral("proxy.school.test"));
    EXPECT_EQ(m_manager.proxy().port(), 3128);
    EXPECT_EQ(m_manager.proxy().password(), QStringLiteral("s3cret-Pw"));
    const QString log = logMessages().join('\n');
    EXPECT_TRUE(log.contains(QStringLiteral("Using a custom proxy")));
    EXPECT_FALSE(log.contains(QStringLiteral("s3cret-Pw")));

    // Opened again, it shows what was stored; choosing no proxy drops it.
    MConfigureProxy again;
    EXPECT_TRUE(child<QRadioButton>(again, "customProxy")->isChecked());
    EXPECT_EQ(child<QSpinBox>(again, "port")->value(), 3128);
    EXPECT_EQ(child<QLineEdit>(again, "password")->text(), QStringLiteral("s3cret-Pw"));
    child<QRadioButton>(again, "noProxy")->setChecked(true);
    child<QLineEdit>(again, "password")->clear();
    again.accept();
    EXPECT_EQ(m_manager.proxy().type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(m_store->count(), 0);
}

TEST_F(ConfigureProxy, CancelWritesNothing)
{
    MConfigureProxy dialog;
    child<QRadioButton>(dialog, "noProxy")->setChecked(true);
    dialog.reject();
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
    EXPECT_EQ(m_store->count(), 0);
}
