#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "App/Shell/MDirectionsEditor.h"
#include "App/Shell/MNotATopicDialog.h"
#include "App/Shell/MOperatingSystem.h"
#include "App/Shell/ShellTestSupport.h"

TEST(OperatingSystem, DescriptionNamesTheSystemAndItsKernel)
{
    const QString text = operatingSystemDescription();
    EXPECT_TRUE(text.startsWith(QSysInfo::prettyProductName() + QStringLiteral(" (")));
    EXPECT_TRUE(text.endsWith(QSysInfo::kernelVersion() + QStringLiteral(")")));
}

using NotATopicDialog = ShellTest;

TEST_F(NotATopicDialog, FormAndTheStoredWarning)
{
    MJustAHeadingDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Not a Topic"));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    auto* label = dialog.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->text(),
              QStringLiteral("What you selected is just a heading.  Please select a topic below "
                             "this heading to generate questions."));
    QCheckBox* box = dialog.findChild<QCheckBox*>(QStringLiteral("dontShowAgain"));
    ASSERT_EQ(box, dialog.dontShowAgain());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->text(), QStringLiteral("Don't show this again"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok);
    dialog.grab().save(qEnvironmentVariable("PLETHIC_PICTURE_DIR", m_dir.path()) +
                       QStringLiteral("/not-a-topic.png"));

    // Accepting with the box checked turns the warning off and saves it.
    theApp().preferences.setDefaults();
    dialog.accept();
    EXPECT_EQ(theApp().preferences.warnOnHeadingClick, 0);
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/WarnOnHeadingClick")).toInt(), 0);

    // The same choice again changes nothing and writes nothing.
    QSettings().clear();
    MJustAHeadingDlg again;
    again.accept();
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Defaults/WarnOnHeadingClick")));

    // Cancelling never stores; unchecking turns the warning back on.
    MJustAHeadingDlg cancelled;
    cancelled.dontShowAgain()->setChecked(false);
    cancelled.reject();
    EXPECT_EQ(theApp().preferences.warnOnHeadingClick, 0);
    MJustAHeadingDlg unchecked;
    unchecked.dontShowAgain()->setChecked(false);
    unchecked.accept();
    EXPECT_EQ(theApp().preferences.warnOnHeadingClick, 1);
    EXPECT_EQ(QSettings().value(QStringLiteral("Defaults/WarnOnHeadingClick")).toInt(), 1);
    theApp().preferences.setDefaults();
}

using DirectionsEditor = ShellTest;

TEST_F(DirectionsEditor, FormAndTextHandling)
{
    theApp().preferences.setDefaults();
    MChangeDirectionsDlg dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("MChangeDirectionsDlg"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change Directions"));
    EXPECT_EQ(dialog.size(), QSize(637, 172));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    for (const char* name : {"verticalLayout", "label", "plainTextEdit", "label_2", "preview", "buttonBox"})
        EXPECT_NE(dialog.findChild<QObject*>(QLatin1String(name)), nullptr) << name;

    // An empty text on a new dialog changes nothing.
    dialog.setDirections(CString());
    EXPECT_TRUE(dialog.editor()->toPlainText().isEmpty());
    EXPECT_EQ(dialog.previewUpdates(), 0);

    dialog.setDirections("Solve for [x].");
    EXPECT_EQ(dialog.editor()->toPlainText(), QStringLiteral("Solve for [x]."));
    const int updates = dialog.previewUpdates();
    EXPECT_GE(updates, 1);
    EXPECT_FALSE(dialog.preview()->pixmap(Qt::ReturnByValue).isNull());
    dialog.setDirections("Solve for [x].");
    EXPECT_EQ(dialog.previewUpdates(), updates) << "the same text again leaves the edit alone";

    // Typing changes only the preview; OK hands over the edited text, and
    // accepting without an edit gives back the text that was put in.
    dialog.editor()->setPlainText(QStringLiteral("Simplify."));
    EXPECT_EQ(dialog.directions, CString("Solve for [x]."));
    dialog.accept();
    EXPECT_EQ(dialog.directions, CString("Simplify."));
    MChangeDirectionsDlg untouched;
    untouched.setDirections("Graph each line.");
    untouched.accept();
    EXPECT_EQ(untouched.directions, CString("Graph each line."));
    MChangeDirectionsDlg cancelled;
    cancelled.setDirections("Keep me.");
    cancelled.editor()->setPlainText(QStringLiteral("Lost."));
    cancelled.reject();
    EXPECT_EQ(cancelled.directions, CString("Keep me."));
}

TEST_F(DirectionsEditor, PreviewWrapsAtSevenEighthsOfThePrintableWidth)
{
    EXPECT_EQ(directionsWrapWidth(10548), 9230);
    EXPECT_EQ(directionsWrapWidth(8), 7);
    MPreferences& preferences = theApp().preferences;
    preferences.setDefaults();
    MChangeDirectionsDlg dialog;
    // Letter paper, 8.5 inches, less the default margins of 0.675 and 0.5 inch.
    EXPECT_EQ(dialog.wrapWidth(), directionsWrapWidth(12240 - 972 - 720));
    preferences.defaultPageSize = 3;
    preferences.defaultPageOrientation = 1;
    EXPECT_EQ(dialog.wrapWidth(), directionsWrapWidth(20160 - 972 - 720));

    const CString longText(
        "Write each expression in simplest form.  Leave no negative exponents and rationalize "
        "every denominator before you choose an answer.");
    preferences.setDefaults();
    dialog.setDirections(longText);
    const QPixmap letterWide = dialog.preview()->pixmap(Qt::ReturnByValue);
    preferences.defaultPageSize = 3;
    preferences.defaultPageOrientation = 1;
    dialog.editor()->setPlainText(longText.toQString());
    const QPixmap legalLandscape = dialog.preview()->pixmap(Qt::ReturnByValue);
    preferences.setDefaults();
    ASSERT_FALSE(letterWide.isNull());
    ASSERT_FALSE(legalLandscape.isNull());
    EXPECT_GT(letterWide.height(), legalLandscape.height()) << "more lines on the narrower page";
    EXPECT_LT(letterWide.width(), legalLandscape.width());
    // Set PLETHIC_PICTURE_DIR to keep the picture for a look.
    const QString pictures = qEnvironmentVariable("PLETHIC_PICTURE_DIR", m_dir.path());
    dialog.setDirections("Solve for [x^2 + 3x = 10] and check each answer.");
    dialog.grab().save(pictures + QStringLiteral("/directions-dialog.png"));
}
