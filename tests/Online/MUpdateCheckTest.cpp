#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include "Online/MDownloader.h"
#include "Online/MOnlineRequest.h"
#include "Online/MVersionFile.h"
#include "Online/MWinUpdateAvailableDlg.h"
#include "Online/MWinUpdateCheckTask.h"
#include "Online/MWinUpdateWizard.h"
#include "OnlineTestSupport.h"

namespace {

const QByteArray kInstaller = QByteArray("MSI installer of the stand-in\n").repeated(2000);

QByteArray versionFile(const char* version, const QByteArray& digest)
{
    return QByteArray(version) +
           "\r\n/downloads/PlethicAlgebra2-new.msi\r\n/a2/PlethicAlgebra2-new.msi\r\nsha256:" + digest +
           "\r\n";
}

class UpdateCheck : public OnlineTest
{
protected:
    // Runs one check against the stand-in's version file.
    void runCheck(MWinUpdateCheckTask& task)
    {
        QSignalSpy done(&task, &MWinUpdateCheckTask::checkFinished);
        task.start();
        ASSERT_TRUE(waitUntil([&] { return done.count() > 0; }));
    }
    void serveVersionFile(const QByteArray& body, int status = 200)
    {
        web.setAnswer("/updates/Zt-X.txt", {status, body, {}});
    }
};

} // namespace

TEST(VersionFile, FormAndRefusals)
{
    const QByteArray digest(64, 'a');
    MVersionFile file;
    ASSERT_TRUE(parseVersionFile(versionFile("2.81.3.0", digest), file));
    EXPECT_EQ(file.version, MVersion(2, 81, 3, 0));
    EXPECT_EQ(file.webPath, QStringLiteral("/downloads/PlethicAlgebra2-new.msi"));
    EXPECT_EQ(file.contentPath, QStringLiteral("/a2/PlethicAlgebra2-new.msi"));
    EXPECT_EQ(file.sha256, digest);
    const QByteArray upper = versionFile("2.90", QByteArray(64, 'F'));
    ASSERT_TRUE(parseVersionFile(upper, file));
    EXPECT_EQ(file.sha256, QByteArray(64, 'f'));

    struct Case
    {
        const char* name;
        QByteArray text;
    };
    const QByteArray good = "/a/Setup.msi";
    const auto withPath = [&](const QByteArray& path) {
        return "2.81\n" + path + "\n" + good + "\nsha256:" + digest;
    };
    const Case refused[] = {
        {"empty", ""},
        {"three lines", "2.81\n/a/b.msi\n/a/b.msi"},
        {"five lines", versionFile("2.81", digest) + "extra"},
        {"version text", versionFile("new", digest)},
        {"one part", versionFile("3", digest)},
        {"short digest", versionFile("2.81", QByteArray(63, 'a'))},
        {"digest not hex", versionFile("2.81", QByteArray(64, 'g'))},
        {"no digest tag", "2.81\n/a/b.msi\n/a/b.msi\n" + digest},
        {"scheme", withPath("https://elsewhere.example/b.msi")},
        {"host", withPath("//elsewhere.example/b.msi")},
        {"relative", withPath("a/b.msi")},
        {"parent", withPath("/a/../b.msi")},
        {"dot segment", withPath("/./b.msi")},
        {"quote", withPath("/a/b\".msi")},
        {"backslash", withPath("/a\\b.msi")},
        {"blank", withPath("/a b.msi")},
        {"query", withPath("/b.msi?x=1")},
        {"not an installer", withPath("/a/b.exe")},
        {"too long", withPath("/" + QByteArray(200, 'a') + ".msi")},
        {"too large", versionFile("2.81", digest) + QByteArray(5000, ' ')},
    };
    for (const Case& c : refused) {
        QString reason;
        EXPECT_FALSE(parseVersionFile(c.text, file, &reason)) << c.name;
        EXPECT_FALSE(reason.isEmpty()) << c.name;
    }
}

TEST_F(UpdateCheck, OnlyAValidFileMovesTheDateAndOnlyANewerVersionIsAnnounced)
{
    const QByteArray digest = sha256Hex(kInstaller);
    struct Case
    {
        const char* name;
        QByteArray body;
        int status;
        bool valid;
        bool newer;
    };
    const Case cases[] = {
        {"newer", versionFile("2.81", digest), 200, true, true},
        {"newer build", versionFile("2.80.3", digest), 200, true, true},
        {"equal", versionFile("2.80.2.0", digest), 200, true, false},
        {"older", versionFile("2.70.9", digest), 200, true, false},
        {"malformed", "<html>not a version file</html>", 200, false, false},
        {"missing", "", 404, false, false},
        {"server error", versionFile("2.81", digest), 500, false, false},
    };
    // "Never switch to HTTPS" has no effect: the stand-in speaks TLS only.
    appContext().preferences.useHttps = 2;
    for (const Case& c : cases) {
        appContext().preferences.lastUpdateCheck = QDate(2020, 1, 1);
        serveVersionFile(c.body, c.status);
        MWinUpdateCheckTask task(nullptr, &manager);
        QSignalSpy announced(&task, &MWinUpdateCheckTask::updateAvailable);
        runCheck(task);
        EXPECT_EQ(task.hasVersionFile(), c.valid) << c.name;
        EXPECT_EQ(announced.count(), c.newer ? 1 : 0) << c.name;
        EXPECT_EQ(appContext().preferences.lastUpdateCheck,
                  c.valid ? QDate::currentDate() : QDate(2020, 1, 1))
            << c.name;
        if (c.valid) {
            EXPECT_TRUE(task.newestVersion().greaterThan(MVersion(2, 0, 0, 0))) << c.name;
        }
    }
    // Every request carried the program's user agent; the log has the status, never a body.
    ASSERT_FALSE(web.requests().isEmpty());
    for (const MStandInRequest& request : web.requests())
        EXPECT_EQ(request.headers.value("user-agent"), onlineUserAgent());
    EXPECT_TRUE(onlineUserAgent().startsWith("Plethic Algebra 2/2.80"));
    EXPECT_TRUE(log().contains(QStringLiteral("Checking for software updates")));
    EXPECT_TRUE(log().contains(QStringLiteral("answered with status 500")));
    EXPECT_FALSE(log().contains(QStringLiteral("not a version file")));
    EXPECT_FALSE(log().contains(QString::fromLatin1(digest)));
}

TEST_F(UpdateCheck, PlainHttpAndOtherHostsAreRefused)
{
    serveVersionFile(versionFile("2.81", sha256Hex(kInstaller)));
    const QUrl secure = web.baseUrl();
    QUrl plain = secure;
    plain.setScheme(QStringLiteral("http"));
    QSettings().setValue(QStringLiteral("Online/WebHost"), plain.toString());
    {
        MWinUpdateCheckTask task(nullptr, &manager);
        runCheck(task);
        EXPECT_FALSE(task.hasVersionFile());
        EXPECT_TRUE(task.failure().contains(QStringLiteral("https")));
    }
    EXPECT_TRUE(web.requests().isEmpty());

    // A certificate from an authority nobody trusts is refused.
    QSettings().setValue(QStringLiteral("Online/WebHost"), secure.toString());
    setAdditionalCaCertificates({});
    {
        MWinUpdateCheckTask task(nullptr, &manager);
        runCheck(task);
        EXPECT_FALSE(task.hasVersionFile());
    }
    EXPECT_TRUE(web.requests().isEmpty());
    setAdditionalCaCertificates({MTestAuthority::instance().caCertificate});

    // A redirect to the other host is not followed.
    web.setAnswer("/updates/Zt-X.txt",
                  {302, {}, {{"Location", content.baseUrl().toEncoded() + "/updates/Zt-X.txt"}}});
    content.setAnswer("/updates/Zt-X.txt", {200, versionFile("2.81", sha256Hex(kInstaller)), {}});
    MWinUpdateCheckTask task(nullptr, &manager);
    runCheck(task);
    EXPECT_FALSE(task.hasVersionFile());
    EXPECT_TRUE(content.requests().isEmpty());
    EXPECT_EQ(appContext().preferences.lastUpdateCheck, QDate());
}

TEST_F(UpdateCheck, WithoutTheHostsTheTaskEndsQuietly)
{
    {
        MWinUpdateCheckTask offline(nullptr, nullptr);
        QSignalSpy done(&offline, &MWinUpdateCheckTask::checkFinished);
        offline.start();
        EXPECT_EQ(done.count(), 1);
    }
    // Nothing listens at the web host's address any more.
    web.close();
    MWinUpdateCheckTask task(nullptr, &manager);
    QSignalSpy announced(&task, &MWinUpdateCheckTask::updateAvailable);
    runCheck(task);
    EXPECT_EQ(announced.count(), 0);
    EXPECT_FALSE(task.hasVersionFile());
    EXPECT_EQ(appContext().preferences.lastUpdateCheck, QDate());
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("Checking for software updates")));
}

TEST_F(UpdateCheck, TheInstallerIsKeptOnlyWhenItsDigestMatches)
{
    MVersionFile file;
    ASSERT_TRUE(parseVersionFile(versionFile("2.81", sha256Hex(kInstaller)), file));
    QByteArray tampered = kInstaller;
    tampered[100] = 'X';
    struct Case
    {
        const char* name;
        MStandInAnswer fromContent;
        MStandInAnswer fromWeb;
        bool kept;
    };
    const Case cases[] = {
        {"content host", {200, kInstaller, {}}, {404, {}, {}}, true},
        {"web host after a missing copy", {404, {}, {}}, {200, kInstaller, {}}, true},
        {"tampered on both", {200, tampered, {}}, {200, tampered, {}}, false},
        {"tampered then good", {200, tampered, {}}, {200, kInstaller, {}}, true},
        {"neither", {500, {}, {}}, {404, {}, {}}, false},
    };
    for (const Case& c : cases) {
        content.setAnswer("/a2/PlethicAlgebra2-new.msi", c.fromContent);
        web.setAnswer("/downloads/PlethicAlgebra2-new.msi", c.fromWeb);
        MInstallerDownload download(&manager, file);
        QSignalSpy done(&download, &MInstallerDownload::finished);
        download.start();
        ASSERT_TRUE(waitUntil([&] { return done.count() > 0; })) << c.name;
        EXPECT_EQ(done.first().first().toBool(), c.kept) << c.name;
        const QString path = download.installerPath();
        EXPECT_EQ(path.isEmpty(), !c.kept) << c.name;
        if (!c.kept) {
            EXPECT_FALSE(download.error().isEmpty()) << c.name;
            continue;
        }
        QFile installer(path);
        ASSERT_TRUE(installer.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(installer.readAll(), kInstaller) << c.name;
        EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("PlethicAlgebra2-update.msi"));
        const QFileInfo folder(QFileInfo(path).absolutePath());
        EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0)
            << c.name;
        QDir(folder.absoluteFilePath()).removeRecursively();
    }
    EXPECT_TRUE(log().contains(QStringLiteral("digest differs")));

    // An answer larger than allowed is cut off and leaves nothing behind.
    content.setAnswer("/a2/PlethicAlgebra2-new.msi", {200, kInstaller, {}});
    web.setAnswer("/downloads/PlethicAlgebra2-new.msi", {200, kInstaller, {}});
    MInstallerDownload capped(&manager, file);
    capped.setMaxBytes(kInstaller.size() - 1);
    QSignalSpy done(&capped, &MInstallerDownload::finished);
    capped.start();
    ASSERT_TRUE(waitUntil([&] { return done.count() > 0; }));
    EXPECT_FALSE(done.first().first().toBool());
    EXPECT_TRUE(capped.installerPath().isEmpty());
    EXPECT_TRUE(capped.error().contains(QStringLiteral("more data than expected")));
}

TEST_F(UpdateCheck, DownloaderReportsAFailureAndTheNoticeNamesTheVersion)
{
    MVersionFile file;
    ASSERT_TRUE(parseVersionFile(versionFile("2.81", sha256Hex(kInstaller)), file));
    {
        MDownloader downloader(nullptr, &manager, file);
        EXPECT_TRUE(downloader.grab().save(picturePathFor("downloader.png")));
        downloader.start();
        ASSERT_TRUE(
            waitUntil([&] { return downloader.result() == QDialog::Rejected && !failures.isEmpty(); }));
        EXPECT_TRUE(downloader.installerPath().isEmpty());
        EXPECT_TRUE(failures.first().contains(QStringLiteral("HTTP 404")));
    }

    MWinUpdateAvailableDlg notice;
    notice.setNewVersion(QStringLiteral("2.81"));
    EXPECT_EQ(notice.versionText(), QStringLiteral("Version 2.81 is now available."));
    EXPECT_TRUE(notice.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    notice.adjustSize();
    EXPECT_TRUE(notice.grab().save(picturePathFor("update-available.png")));
}

TEST_F(UpdateCheck, WizardOpensTheUpdatePageOrDownloadsTheCheckedInstaller)
{
    serveVersionFile(versionFile("2.81", sha256Hex(kInstaller)));
    MWinUpdateCheckTask task(nullptr, &manager);
    runCheck(task);
    MWinUpdateWizard wizard(nullptr, &task);
    wizard.setInstallsInPlace(false);
    wizard.restart();
    EXPECT_TRUE(wizard.updateFound());
    EXPECT_TRUE(wizard.grab().save(picturePathFor("update-wizard.png")));
    wizard.accept();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_TRUE(wizard.installerPath().isEmpty());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), web.baseUrl().toString() + "/update/ztsingleupdates.html");

    // Where the program installs in place, Finish downloads and checks the installer.
    QByteArray tampered = kInstaller;
    tampered[7] = '#';
    content.setAnswer("/a2/PlethicAlgebra2-new.msi", {200, tampered, {}});
    web.setAnswer("/downloads/PlethicAlgebra2-new.msi", {200, tampered, {}});
    MWinUpdateWizard refused(nullptr, &task);
    refused.setInstallsInPlace(true);
    refused.accept();
    EXPECT_NE(refused.result(), QDialog::Accepted);
    EXPECT_TRUE(refused.installerPath().isEmpty());
    EXPECT_TRUE(failures.last().contains(QStringLiteral("not the one the maker published")));
    content.setAnswer("/a2/PlethicAlgebra2-new.msi", {200, kInstaller, {}});
    MWinUpdateWizard installing(nullptr, &task);
    installing.setInstallsInPlace(true);
    installing.accept();
    EXPECT_EQ(installing.result(), QDialog::Accepted);
    ASSERT_FALSE(installing.installerPath().isEmpty());
    QFile installer(installing.installerPath());
    ASSERT_TRUE(installer.open(QIODevice::ReadOnly));
    EXPECT_EQ(sha256Hex(installer.readAll()), sha256Hex(kInstaller));
    QDir(QFileInfo(installing.installerPath()).absolutePath()).removeRecursively();
    EXPECT_EQ(opened.size(), 1);

    // Opened from the menu it checks by itself.
    MWinUpdateWizard own(nullptr, nullptr, &manager);
    ASSERT_NE(own.task(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !own.task()->isRunning(); }));
    EXPECT_TRUE(own.updateFound());
}
