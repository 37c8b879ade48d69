// The compiled-in resources: every icon the main window asks for is there in
// the sizes the toolbar uses, and the English translation gives the plural
// forms of the counted texts.

#include <memory>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QWidgetAction>

#include "App/Shell/MainWindowForm.h"
#include "App/Shell/MainWindowTestSupport.h"

namespace {

// Why an icon fails; empty when it loaded in both toolbar sizes. An icon made
// from a missing file is not null, it only has no pictures.
QString iconFault(const QIcon& icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    if (icon.isNull() || sizes.isEmpty())
        return QStringLiteral("does not load");
    for (const QSize size : {QSize(16, 16), QSize(32, 32)}) {
        if (!sizes.contains(size))
            return QStringLiteral("has no %1 px picture").arg(size.width());
    }
    return QString();
}

// Objects that Qt makes for itself (clear button, extension buttons) carry
// the style's icons, not the program's.
bool isQtInternal(const QObject* object)
{
    return object->objectName().startsWith(QLatin1String("qt_")) ||
           object->objectName().startsWith(QLatin1String("_q_"));
}

// True when the picture holds at least a few pixels that are clearly coloured
// or dark, as every toolbar icon does and an empty button face does not.
bool showsAPicture(const QImage& image)
{
    int32_t marked = 0;
    for (int32_t y = 0; y < image.height(); ++y) {
        for (int32_t x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.hsvSaturation() > 100 || colour.value() < 130)
                ++marked;
        }
    }
    return marked >= 8;
}

// Saves a picture for a person to look at when PLETHIC_KEEP_PAGES names a folder.
void keepPicture(const QImage& image, const QString& name)
{
    if (!qEnvironmentVariableIsEmpty("PLETHIC_KEEP_PAGES"))
        image.save(qEnvironmentVariable("PLETHIC_KEEP_PAGES") + QLatin1Char('/') + name);
}

class ResourcesTest : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        MainWindowFixture::TearDown();
    }

    // Installs the translation the way the program's start does.
    bool installTranslation()
    {
        m_translator = std::make_unique<QTranslator>();
        return m_translator->load(QStringLiteral("common_en"), QStringLiteral(":/Lang/")) &&
               QCoreApplication::installTranslator(m_translator.get());
    }

    std::unique_ptr<QTranslator> m_translator;
};

} // namespace

TEST_F(ResourcesTest, IconCheckTellsAMissingFileFromNoIcon)
{
    // The check below relies on this: an icon made from a path carries an
    // engine even when the file is missing, an icon never given has none.
    const QIcon missing(QStringLiteral(":/res/Toolbar/NoSuchIcon.ico"));
    EXPECT_NE(missing.cacheKey(), 0);
    EXPECT_EQ(iconFault(missing), QStringLiteral("does not load"));
    EXPECT_EQ(QIcon().cacheKey(), 0);
}

TEST_F(ResourcesTest, EveryIconOfTheWindowLoadsInBothToolbarSizes)
{
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->icon().cacheKey() != 0 && !isQtInternal(action)) {
            EXPECT_EQ(iconFault(action->icon()), QString()) << action->objectName().toStdString();
        }
    }
    // A button with a default action shows that action's icon, checked above.
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->icon().cacheKey() != 0 && !button->defaultAction() && !isQtInternal(button)) {
            EXPECT_EQ(iconFault(button->icon()), QString())
                << button->metaObject()->className() << " " << button->objectName().toStdString();
        }
    }
    // Every command on the toolbar and every tool button has a picture.
    for (QAction* action : window->form()->mainToolBar->actions()) {
        if (!action->isSeparator() && !qobject_cast<QWidgetAction*>(action)) {
            EXPECT_EQ(iconFault(action->icon()), QString()) << action->objectName().toStdString();
        }
    }
    for (QToolButton* button : {window->scrambleMenuButton(), window->form()->onePageShorter,
                                window->form()->onePageLonger, window->form()->respaceWithinEachPage})
        EXPECT_EQ(iconFault(button->icon()), QString()) << button->objectName().toStdString();
}

TEST_F(ResourcesTest, EveryCompiledInIconFileLoads)
{
    const QDir folder(QStringLiteral(":/res/Toolbar"));
    const QStringList names = folder.entryList({QStringLiteral("*.ico")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const QIcon icon(folder.filePath(name));
        EXPECT_EQ(iconFault(icon), QString()) << name.toStdString();
        for (const int32_t size : {16, 24, 32, 48})
            EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << name.toStdString();
    }
}

TEST_F(ResourcesTest, ToolbarAndToolButtonsShowTheirIcons)
{
    // Wide enough for the large icons without the overflow menu; every
    // command enabled so that none is drawn in the pale disabled form.
    window->resize(1900, 650);
    window->show();
    QToolBar* toolBar = window->form()->mainToolBar;
    for (QAction* action : toolBar->actions())
        action->setEnabled(true);
    for (const int32_t size : {16, 32}) {
        toolBar->setIconSize(QSize(size, size));
        QCoreApplication::processEvents();
        const QImage strip = toolBar->grab().toImage();
        ASSERT_FALSE(strip.isNull());
        keepPicture(strip, QStringLiteral("toolbar-%1.png").arg(size));
        for (QAction* action : toolBar->actions()) {
            QWidget* button = toolBar->widgetForAction(action);
            if (action->isSeparator() || qobject_cast<QWidgetAction*>(action) || !button)
                continue;
            EXPECT_TRUE(showsAPicture(button->grab().toImage()))
                << action->objectName().toStdString() << " at " << size << " px";
        }
    }
    // The scramble button and the length buttons beside the page count.
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->defaultAction() || isQtInternal(button))
            continue;
        button->setEnabled(true);
        EXPECT_TRUE(showsAPicture(button->grab().toImage())) << button->objectName().toStdString();
    }
    keepPicture(window->grab().toImage(), QStringLiteral("window-icons.png"));
}

TEST_F(ResourcesTest, TranslationGivesEnglishPluralForms)
{
    ASSERT_TRUE(installTranslation());
    struct Case
    {
        const char* context;
        const char* source;
        const char* disambiguation;
        int32_t n;
        const char* expected;
    };
    const Case cases[] = {
        {"MainWindow", "%n question(s)", "", 1, "1 question"},
        {"MainWindow", "%n question(s)", "", 2, "2 questions"},
        {"MainWindow", "%n question(s)", "", 0, "0 questions"},
        {"MQueryLengthDlg", "%n page(s)", nullptr, 1, "1 page"},
        {"MQueryLengthDlg", "%n page(s)", nullptr, 3, "3 pages"},
        {"MQueryLengthDlg", "Would you like to make it that length or round up to %n page(s)?", nullptr, 1,
         "Would you like to make it that length or round up to 1 page?"},
        {"MQueryLengthDlg", "Would you like to make it that length or round up to %n page(s)?", nullptr, 4,
         "Would you like to make it that length or round up to 4 pages?"},
        {"MRegenerateFailedDlg", "Only %n unique question(s) could be generated.", nullptr, 1,
         "Only 1 unique question could be generated."},
        {"MRegenerateFailedDlg", "Only %n unique question(s) could be generated.", nullptr, 7,
         "Only 7 unique questions could be generated."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source, c.disambiguation, c.n),
                  QString::fromLatin1(c.expected))
            << c.context << " / " << c.source << " / " << c.n;
    }
    // A text without plural forms is shown as written.
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Zoom:"), QStringLiteral("Zoom:"));
}

TEST_F(ResourcesTest, StatusLabelCountsQuestionsInEnglish)
{
    ASSERT_TRUE(installTranslation());
    addSet(1);
    window->updateStatusLabels();
    EXPECT_EQ(window->form()->statusNumQuestionsLabel->text(), QStringLiteral("1 question"));
    addSet(2);
    window->updateStatusLabels();
    EXPECT_EQ(window->form()->statusNumQuestionsLabel->text(), QStringLiteral("3 questions"));
}
