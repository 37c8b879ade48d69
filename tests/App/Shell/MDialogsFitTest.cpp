// Every dialog the program opens fits a 1366 x 768 laptop screen: the window,
// with room left for a title bar and a panel, holds at least the smallest size
// its layout allows, and every button it shows lies inside it. A picture of
// each dialog is left in PLETHIC_PICTURE_DIR (or the test's folder).

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QNetworkAccessManager>
#include <QScrollArea>

#include <functional>
#include <memory>

#include "App/CustomQuestions/MAddGraphDialogs.h"
#include "App/CustomQuestions/MCustomQuestionOptions.h"
#include "App/CustomQuestions/MGraphDialog.h"
#include "App/Preferences/MAboutBox.h"
#include "App/Preferences/MConfigureProxy.h"
#include "App/Preferences/MFeedbackDlg.h"
#include "App/Preferences/MPreferencesDlg.h"
#include "App/Shell/MDirectionsEditor.h"
#include "App/Shell/MNotATopicDialog.h"
#include "App/Shell/ShellTestSupport.h"
#include "Common/Document/MHeadingOptions.h"
#include "Common/Document/MPrintOptionsDlg.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Online/MMessageWithDetailsDlg.h"
#include "Online/MNotificationsDlg.h"
#include "Online/MVeltraDialogs.h"
#include "Online/MVeltraInterface.h"
#include "Online/MVeltraPosting.h"
#include "Online/MWinUpdateAvailableDlg.h"

namespace {

// The laptop's screen less a title bar and a task bar.
const QSize roomOnALaptop(1366, 768 - 64);

// What the dialogs are given: a window to stand over, the network, the platform.
struct Owner
{
    QWidget window;
    QNetworkAccessManager network;
    MVeltraInterface platform;
};

struct DialogCase
{
    const char* name;
    std::function<QDialog*(Owner& owner)> make;
    // A graph dialog is also tried with its plane at the largest size.
    bool largestPlane = false;
};

void PrintTo(const DialogCase& value, std::ostream* out)
{
    *out << value.name;
}

MCustomGraph graphWithElements()
{
    MCustomGraph graph;
    // One element in error, whose message takes room of its own.
    for (const char* command : {"y = 2x + 1", "y > x^2 - 3", "y = 2x +", "(1, 3)"}) {
        auto* element = new MUserGraphElement;
        element->command = command;
        (graph.elements.count() < 3 ? graph.elements : graph.answerElements).add(element);
    }
    return graph;
}

MNotification longNotice()
{
    MNotification notice;
    notice.title = QStringLiteral("Planned maintenance of the online classroom");
    notice.text =
        QString(QStringLiteral("The online classroom will be unavailable on Saturday. ")).repeated(12);
    notice.link = QStringLiteral("https://example.com/notice");
    return notice;
}

class DialogFits : public ShellTest, public ::testing::WithParamInterface<DialogCase>
{
};

TEST_P(DialogFits, OnALaptopScreenWithItsButtonsInView)
{
    Owner owner;
    std::unique_ptr<QDialog> dialog(GetParam().make(owner));
    ASSERT_NE(dialog, nullptr);
    if (GetParam().largestPlane) {
        auto* size = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("graphSize"));
        ASSERT_NE(size, nullptr);
        size->setValue(size->maximum());
    }
    dialog->show();
    QCoreApplication::processEvents();
    const QSize least = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
    EXPECT_LE(least.width(), roomOnALaptop.width()) << least.width() << " x " << least.height();
    EXPECT_LE(least.height(), roomOnALaptop.height()) << least.width() << " x " << least.height();
    const QSize shown = dialog->frameGeometry().size();
    EXPECT_LE(shown.width(), roomOnALaptop.width()) << shown.width() << " x " << shown.height();
    EXPECT_LE(shown.height(), roomOnALaptop.height()) << shown.width() << " x " << shown.height();
    // At the size it takes on the laptop every button is in the dialog, or
    // can be scrolled into view where it stands in a scrolling part.
    dialog->resize(dialog->sizeHint().boundedTo(roomOnALaptop).expandedTo(least));
    QCoreApplication::processEvents();
    int buttons = 0;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(dialog.get()))
            continue;
        ++buttons;
        QWidget* view = dialog.get();
        for (QWidget* up = button->parentWidget(); up != dialog.get(); up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(button, 0, 0);
                view = area->viewport();
                break;
            }
        }
        QCoreApplication::processEvents();
        const QRect at(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
        const QRect room(view->mapTo(dialog.get(), QPoint(0, 0)), view->size());
        EXPECT_TRUE(room.contains(at) && dialog->rect().contains(room))
            << button->text().toStdString() << " of " << button->parentWidget()->objectName().toStdString();
    }
    EXPECT_GT(buttons, 0);
    dialog->grab().save(qEnvironmentVariable("PLETHIC_PICTURE_DIR", m_dir.path()) +
                        QStringLiteral("/fit-%1.png").arg(QLatin1String(GetParam().name)));
}

const DialogCase dialogCases[] = {
    {"customQuestion", [](Owner& o) { return new MCustomQuestionOptions(&o.window); }},
    {"graphForTheQuestion",
     [](Owner& o) { return new MAddGraphToQuestionDlg(graphWithElements(), true, &o.window); }},
    {"graphForTheChoice",
     [](Owner& o) { return new MAddGraphToChoiceDlg(graphWithElements(), true, &o.window); }},
    {"graphPaper", [](Owner& o) { return new MGraphDialog(&o.window); }},
    {"graphForTheQuestionLargest",
     [](Owner& o) { return new MAddGraphToQuestionDlg(graphWithElements(), true, &o.window); }, true},
    {"graphForTheChoiceLargest",
     [](Owner& o) { return new MAddGraphToChoiceDlg(graphWithElements(), true, &o.window); }, true},
    {"graphPaperLargest", [](Owner& o) { return new MGraphDialog(&o.window); }, true},
    {"heading", [](Owner& o) { return new MHeadingOptions(nullptr, &o.window); }},
    {"printOptions", [](Owner& o) { return new MPrintOptionsDlg(&o.window); }},
    {"preferences", [](Owner& o) { return new MPreferencesDlg(&o.window); }},
    {"proxy", [](Owner& o) { return new MConfigureProxy(&o.window); }},
    {"about", [](Owner& o) { return new MAboutBox(&o.window); }},
    {"directions", [](Owner& o) { return new MChangeDirectionsDlg(&o.window); }},
    {"justAHeading", [](Owner& o) { return new MJustAHeadingDlg(&o.window); }},
    {"update", [](Owner& o) { return new MWinUpdateAvailableDlg(&o.window); }},
    {"notice", [](Owner& o) { return new MNotificationsDlg(&o.window, longNotice()); }},
    {"readOnlyNotice", [](Owner& o) { return new MReadOnlyGeneratorWarningDlg(&o.window); }},
    {"feedback", [](Owner& o) { return new MFeedbackDlg(&o.window, &o.network); }},
    {"signIn", [](Owner& o) { return new MVeltraSignInDlg(o.platform, &o.window); }},
    {"course", [](Owner& o) { return new MVeltraAddCourseDlg(o.platform, &o.window); }},
    {"posting",
     [](Owner& o) {
         return new MVeltraPostOptionsDlg(o.platform, QStringLiteral("Chapter 3 review"), &o.window);
     }},
    {"failureDetails",
     [](Owner& o) {
         return new MMessageWithDetailsDlg(&o.window, QStringLiteral("Posting failed"),
                                           QStringLiteral("The assignment could not be posted."),
                                           QStringLiteral("HTTP 500").repeated(200));
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogFits, ::testing::ValuesIn(dialogCases),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

} // namespace
