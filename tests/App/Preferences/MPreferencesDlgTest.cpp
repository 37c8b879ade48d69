#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>

#include "App/Preferences/MAboutBox.h"
#include "App/Preferences/MPreferencePages.h"
#include "App/Preferences/MPreferencesDlg.h"
#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MPrintableWidget.h"
#include "PreferencesTestSupport.h"

namespace {

// A record in which every field the pages edit differs from its default,
// each with a value the record keeps when loaded.
MPreferences everyFieldChanged()
{
    MPreferences p;
    p.setDefaults();
    p.greatIntStyle = 2;
    p.combinatoricsStyle = 1;
    p.vectorStyle = 1;
    p.units = 2;
    p.variablePreference = 1;
    p.lineThickness = 1.37;
    p.letters = "PQRST - UVWXY";
    p.tightLayout = 1;
    p.scramble = 0;
    p.showReadOnlyNotice = 0;
    p.mergeMethod = 1;
    p.autoCheckForUpdates = 0;
    p.showNotifications = 0;
    p.warnOnHeadingClick = 0;
    p.largeToolbarIcons = 1;
    p.defaultPageSize = 9;
    p.defaultPageOrientation = 1;
    p.margins = QMargins(1001, 333, 2, 4320);
    p.subtitle = "Unit 4";
    p.title = "Quiz \xc3\xa9t\xc3\xa9";
    p.nameLineLabel = "Student";
    p.dateLineLabel = "Day";
    p.periodLineLabel = "Block";
    p.additionalLineLabel = "Score";
    p.nameLine = 0;
    p.dateLine = 0;
    p.periodLine = 0;
    p.includeVersion = 0;
    p.additionalLine = 1;
    p.numChoices = 5;
    p.noneOfThese = 1;
    p.showPunchHoles = 1;
    p.pageNum = 0;
    p.veltraRememberEmail = 0;
    p.veltraAutoSignOut = 1;
    return p;
}

class PreferencesDialog : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        theApp().preferences.setDefaults();
        theApp().document.reset();
        theApp().document.setModified(false);
        setModalDialogRunner([this](QDialog& dialog) {
            shownDialogs << dialog.metaObject()->className();
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        setModalDialogRunner({});
        theApp().preferences.setDefaults();
        theApp().document.reset();
        theApp().document.setModified(false);
        ShellTest::TearDown();
    }
    template <class T> static T* child(const QDialog& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QStringList shownDialogs;
};

} // namespace

TEST_F(PreferencesDialog, EveryFieldSurvivesItsPage)
{
    for (int units : {0, 1}) {
        QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), units);
        const MPreferences changed = everyFieldChanged();
        theApp().preferences = changed;
        MPreferencesDlg dialog;
        EXPECT_EQ(savedForm(dialog.editedPreferences()), savedForm(changed)) << "units " << units;
    }
    MPreferences defaults;
    defaults.setDefaults();
    theApp().preferences = defaults;
    MPreferencesDlg dialog;
    EXPECT_EQ(savedForm(dialog.editedPreferences()), savedForm(defaults));
}

TEST_F(PreferencesDialog, PagesAndTheirControls)
{
    MPreferencesDlg dialog;
    QStringList titles;
    for (MPreferencePage* page : dialog.pages())
        titles << page->title();
    EXPECT_EQ(titles, QStringList({"General", "Heading", "Choices", "Layout", "Functions", "Margins",
                                   "Problems", "Online Platform"}));
    auto* preview = dialog.findChild<MPrintableWidget*>(QStringLiteral("diagramPreview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(preview->element(), nullptr);

    // Greatest integer: 1 single, 2 hollow, 3 floor, the default.
    auto* greatInt = child<QComboBox>(dialog, "greatIntStyle");
    ASSERT_EQ(greatInt->count(), 3);
    EXPECT_EQ(greatInt->currentData().toInt(), 3);
    EXPECT_TRUE(greatInt->currentText().contains(QStringLiteral("floor")));
    EXPECT_TRUE(greatInt->itemText(0).contains(QStringLiteral("single")));
    EXPECT_TRUE(greatInt->itemText(1).contains(QStringLiteral("hollow")));
    // Each offered value is one the record keeps.
    for (const char* name : {"numChoices", "noneOfThese", "mergeMethod", "defaultPageSize", "units",
                             "combinatoricsStyle", "vectorStyle", "variablePreference", "tightLayout"}) {
        auto* box = child<QComboBox>(dialog, name);
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            const MPreferences edited = dialog.editedPreferences();
            QSettings().clear();
            edited.save();
            MPreferences reloaded;
            reloaded.load();
            EXPECT_EQ(savedForm(reloaded), savedForm(edited)) << name << " item " << i;
        }
    }
    for (int i = 0; i < dialog.pages().size(); ++i) {
        dialog.showPage(i);
        EXPECT_TRUE(savePicture(dialog, m_dir.path(), QStringLiteral("preferences-%1.png").arg(i)));
    }
}

TEST_F(PreferencesDialog, AcceptingAppliesSavesAndCancellingChangesNothing)
{
    MDocument& doc = theApp().document;
    doc.heading.Version = 3;
    {
        MPreferencesDlg cancelled;
        child<QLineEdit>(cancelled, "title")->setText(QStringLiteral("Never kept"));
        cancelled.reject();
    }
    EXPECT_EQ(theApp().preferences.title, CString("Assignment"));
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
    EXPECT_FALSE(doc.modified);

    MPreferencesDlg dialog;
    child<QLineEdit>(dialog, "title")->setText(QStringLiteral("Chapter Test"));
    child<QComboBox>(dialog, "defaultPageSize")->setCurrentIndex(1); // A4
    child<QComboBox>(dialog, "defaultPageOrientation")->setCurrentIndex(1);
    child<QComboBox>(dialog, "marginUnits")->setCurrentIndex(1);
    child<QDoubleSpinBox>(dialog, "leftMargin")->setValue(2.54);
    child<QComboBox>(dialog, "greatIntStyle")->setCurrentIndex(0);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.savedOnAccept());

    const MPreferences& p = theApp().preferences;
    EXPECT_EQ(p.title, CString("Chapter Test"));
    EXPECT_EQ(p.defaultPageSize, 0);
    EXPECT_EQ(p.greatIntStyle, 1);
    EXPECT_EQ(p.margins, QMargins(1440, 576, 720, 432));
    EXPECT_EQ(doc.heading.Title, CString("Chapter Test"));
    EXPECT_EQ(doc.heading.Version, 3);
    EXPECT_EQ(doc.pageSizeCode, 0);
    EXPECT_EQ(doc.orientation, 1);
    EXPECT_TRUE(doc.margins == CRect(1440, 576, 720, 432));
    EXPECT_TRUE(doc.modified);

    MPreferences reloaded;
    reloaded.load();
    EXPECT_EQ(savedForm(reloaded), savedForm(p));
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/MarginUnits")).toInt(), 1);
}

TEST_F(PreferencesDialog, CustomLettersAreCheckedAndKeptApart)
{
    MPreferencesDlg dialog;
    auto* letters = child<QComboBox>(dialog, "letters");
    auto* custom = child<QLineEdit>(dialog, "customLetters");
    letters->setCurrentIndex(letters->findData(3));
    EXPECT_TRUE(custom->isEnabled());
    for (const char* bad : {"ABCD", "AB-DE", "ABCDE-FGHIJ", "ABCDE - FGHI"}) {
        custom->setText(QLatin1String(bad));
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << bad;
        EXPECT_EQ(theApp().preferences.letters, CString("ABCDE")) << bad;
    }
    EXPECT_EQ(shownDialogs.size(), 4);
    custom->setText(QStringLiteral("VWXYZ - abcde"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(theApp().preferences.letters, CString("VWXYZ - abcde"));
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/CustomLetters")).toString(),
              QStringLiteral("VWXYZ - abcde"));

    // A preset chosen later keeps the teacher's own letters for another time.
    MPreferencesDlg again;
    auto* lettersAgain = child<QComboBox>(again, "letters");
    EXPECT_EQ(lettersAgain->currentData().toInt(), 3);
    lettersAgain->setCurrentIndex(0);
    again.accept();
    EXPECT_EQ(theApp().preferences.letters, CString("ABCDE"));
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/CustomLetters")).toString(),
              QStringLiteral("VWXYZ - abcde"));
}

TEST_F(PreferencesDialog, AFailedSaveIsReportedNotHidden)
{
    QSettings settings;
    const QString file = settings.fileName();
    settings.sync();
    QFile::remove(file);
    // A folder where the settings file should be: nothing can be written.
    ASSERT_TRUE(QDir().mkpath(file));
    MPreferencesDlg dialog;
    child<QLineEdit>(dialog, "title")->setText(QStringLiteral("Kept for this session"));
    dialog.accept();
    EXPECT_FALSE(dialog.savedOnAccept());
    EXPECT_EQ(theApp().preferences.title, CString("Kept for this session"));
    EXPECT_EQ(shownDialogs, QStringList({"QMessageBox"}));
    EXPECT_TRUE(logMessages().join('\n').contains(QStringLiteral("could not be saved")));
    QDir(file).removeRecursively();
}

TEST_F(PreferencesDialog, AboutBoxShowsTheEdition)
{
    theApp().programInfo.editionText = QStringLiteral("Classroom Edition");
    MAboutBox box;
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Plethic Algebra 2"));
    EXPECT_EQ(child<QLabel>(box, "editionLabel")->text(), QStringLiteral("Classroom Edition"));
    EXPECT_EQ(child<QLabel>(box, "versionLabel")->text(), QStringLiteral("Version 2.80.02"));
    EXPECT_TRUE(savePicture(box, m_dir.path(), QStringLiteral("about.png")));
}
