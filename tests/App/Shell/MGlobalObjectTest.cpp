#include "App/Shell/MGlobalObject.h"

#include <thread>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "App/CustomQuestions/MBiggerIconProxyStyle.h"
#include "App/Shell/MOperatingSystem.h"
#include "Common/Printable/MMathFont.h"
#include "Common/Document/MSvgAttributeDefaults.h"

namespace {

// Keeps settings and the start-up log of a test inside a temporary folder: the
// settings store through QSettings' user path, the data folder through HOME.
class IsolatedStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_savedHome = qgetenv("HOME");
        qputenv("HOME", m_dir.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           m_dir.filePath(QStringLiteral("config")));
        m_savedLogPath = theApp().log.path();
    }
    void TearDown() override
    {
        qInstallMessageHandler(nullptr);
        theApp().log.setPath(m_savedLogPath);
        qputenv("HOME", m_savedHome);
    }

    QTemporaryDir m_dir;
    QByteArray m_savedHome;
    CString m_savedLogPath;
};

QStringList logLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringList();
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            lines << QString::fromUtf8(line).mid(19);
    }
    return lines;
}

} // namespace

using StartUp = IsolatedStore;

// One test, in this order: the state built before main, then what start-up adds.
TEST_F(StartUp, ObjectBuiltBeforeMainIsCompletedByStartUp)
{
    MGlobalObject& app = theApp();
    EXPECT_EQ(&app, &theApp());
    // The shared code reaches this same object as its context.
    EXPECT_EQ(&appContext(), static_cast<MAppContext*>(&app));
    EXPECT_EQ(app.parent(), nullptr);
    EXPECT_EQ(app.document.parent(), nullptr);
    EXPECT_EQ(app.veltra.parent(), nullptr);
    EXPECT_EQ(app.mainWindow, nullptr);
    EXPECT_EQ(app.dialogParent, nullptr);
    EXPECT_EQ(app.platformName, QStringLiteral("Win"));
    EXPECT_EQ(app.log.minimumLevel(), 1);
    EXPECT_TRUE(app.log.timeStamps());
    // Start-up runs once per process; a repeated run of this test sees it done.
    if (app.programInfo.productId == 0) {
        EXPECT_TRUE(app.networkAccess.isNull());
        EXPECT_EQ(app.programInfo.version.print(2), CString("0.00"));
        EXPECT_TRUE(app.programInfo.title.isEmpty());
    }

    // Before start-up sets the path, a log call succeeds and creates nothing.
    ASSERT_TRUE(app.log.path().isEmpty());
    EXPECT_TRUE(app.log.log(1, "before the path"));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // A damaged value start-up reads is logged after the banner.
    const QString settingsFile =
        m_dir.filePath(QStringLiteral("config/Orvel Software/Plethic Algebra 2.conf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile).path()));
    {
        QFile file(settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("[Defaults]\nNumChoices=hello\n"), 28);
    }

    app.startUp();
    EXPECT_EQ(QSettings().fileName(), settingsFile);
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Orvel Software"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Plethic Algebra 2"));
    EXPECT_EQ(app.programInfo.productId, 5);
    EXPECT_EQ(app.preferences.greatIntStyle, 3);
    EXPECT_EQ(app.preferences.combinatoricsStyle, 0);
    ASSERT_FALSE(app.networkAccess.isNull());
    EXPECT_EQ(app.networkAccess->parent(), QCoreApplication::instance());
    EXPECT_NE(findSvgAttributeDefault(QStringLiteral("fill")), nullptr);

    const QString expectedPath =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/debug.log");
    EXPECT_EQ(app.log.path().toQString(), expectedPath);
    EXPECT_TRUE(expectedPath.startsWith(m_dir.path())) << expectedPath.toStdString();

    const QStringList lines = logLines(expectedPath);
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("(I)  "));
    EXPECT_EQ(lines[1], QStringLiteral("(I)  "));
    EXPECT_EQ(lines[2], QStringLiteral("(I) ") + QString(75, QLatin1Char('-')));
    EXPECT_EQ(lines[3], QStringLiteral("(I) Plethic Algebra 2 - Teacher Edition - v2.80"));
    EXPECT_EQ(lines[4], QStringLiteral("(I) ") + operatingSystemDescription());
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("(I) Built with Qt " QT_VERSION_STR " (")));
    EXPECT_EQ(lines[6], QStringLiteral("(I) Running on Qt ") + QString::fromLatin1(qVersion()));
    const QStringList damage = lines.mid(7).filter(QStringLiteral("Settings - 'Defaults/NumChoices' holds"));
    EXPECT_EQ(damage.size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(app.preferences.numChoices, 4);

    // Qt's own messages now reach the log.
    qWarning("%s", "a warning after start-up");
    EXPECT_TRUE(logLines(expectedPath).last().startsWith(QStringLiteral("(W) a warning after start-up")));
}

TEST(MThreadFontCache, EachThreadKeepsItsOwnCopy)
{
    MThreadFontCache cache;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(240);
    const QFont* mine = &cache.fontForCurrentThread(font);
    EXPECT_EQ(*mine, font);
    EXPECT_EQ(&cache.fontForCurrentThread(font), mine) << "the same thread gets the same object";

    const QFont* theirs = nullptr;
    QFont theirValue;
    std::thread worker([&] {
        theirs = &cache.fontForCurrentThread(font);
        theirValue = *theirs;
    });
    worker.join();
    EXPECT_NE(theirs, mine);
    EXPECT_EQ(theirValue, font);
    EXPECT_EQ(cache.threadCount(), 2);

    // Asking for another font changes this thread's copy in place.
    QFont bigger = font;
    bigger.setPixelSize(320);
    EXPECT_EQ(&cache.fontForCurrentThread(bigger), mine);
    EXPECT_EQ(mine->pixelSize(), 320);
}

TEST(MSvgAttributeDefaults, TableAndNameIndex)
{
    const QVector<MSvgAttributeDefault>& table = svgAttributeDefaults();
    ASSERT_EQ(table.size(), 19);
    EXPECT_EQ(table.first().name, QStringLiteral("fill"));
    EXPECT_EQ(table.first().defaultValue, QStringLiteral("#000"));
    EXPECT_EQ(table[3].defaultValue, QStringLiteral("<Depends>"));
    EXPECT_EQ(table.last().name, QStringLiteral("xml:space"));
    EXPECT_EQ(table.last().defaultValue, QStringLiteral("default"));
    for (int row = 0; row < table.size(); ++row) {
        EXPECT_EQ(table[row].group, row < 16) << table[row].name.toStdString();
        EXPECT_FALSE(table[row].flag1 || table[row].flag2 || table[row].flag3);
    }

    indexSvgAttributeDefaults();
    indexSvgAttributeDefaults();
    for (const MSvgAttributeDefault& row : table)
        EXPECT_EQ(findSvgAttributeDefault(row.name), &row) << row.name.toStdString();
    const MSvgAttributeDefault* transform = findSvgAttributeDefault(QStringLiteral("transform"));
    ASSERT_NE(transform, nullptr);
    EXPECT_FALSE(transform->group);
    EXPECT_EQ(findSvgAttributeDefault(QStringLiteral("Fill")), nullptr);
    EXPECT_EQ(findSvgAttributeDefault(QString()), nullptr);
}

TEST(MBiggerIconProxyStyle, SmallIconsAreDrawnAtTheStoredSize)
{
    MBiggerIconProxyStyle& style = biggerIconProxyStyle();
    EXPECT_EQ(&style, &biggerIconProxyStyle());
    EXPECT_EQ(int(QStyle::PM_SmallIconSize), 65);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SmallIconSize), 32);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_LargeIconSize),
              QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize));
    EXPECT_EQ(MBiggerIconProxyStyle(48).pixelMetric(QStyle::PM_SmallIconSize), 48);
}

// The application object outlives the Qt application, so shut-down lets go of
// everything in it that needs the application while it still exists.
TEST(ShutDown, ReleasesWhatNeedsTheApplication)
{
    MGlobalObject& app = theApp();
    app.fontCache.fontForCurrentThread(QFont(QStringLiteral("Times New Roman")));
    ASSERT_GE(app.fontCache.threadCount(), 1);
    int received = 0;
    QObject::connect(&app.veltra, &MVeltraInterface::signedIn, [&received] { ++received; });
    app.shutDown();
    EXPECT_EQ(app.fontCache.threadCount(), 0);
    emit app.veltra.signedIn();
    EXPECT_EQ(received, 0) << "nothing stays connected to the platform client";
}

// A thread that took the math font before shut-down gets a live copy after it,
// not the one the cleared cache freed.
TEST(ShutDown, MathFontIsTakenAgainAfterTheCacheIsCleared)
{
    MGlobalObject& app = theApp();
    const QFont before = defaultMathFont();
    app.fontCache.clear();
    const QFont& after = defaultMathFont();
    EXPECT_EQ(after, before);
    EXPECT_EQ(after.pixelSize(), 240);
    EXPECT_GT(QFontMetricsF(after).height(), 0.0);
    EXPECT_EQ(app.fontCache.threadCount(), 1);
}
