#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include "Online/MNotificationsDlg.h"
#include "Online/MNotificationsFeed.h"
#include "Online/MNotificationsTask.h"
#include "OnlineTestSupport.h"

namespace {

QByteArray notice(const QByteArray& id, const QByteArray& attributes, const QByteArray& link = QByteArray())
{
    return "<Notification Id=\"" + id + "\" " + attributes + "><Title>Notice " + id +
           "</Title><Text>&lt;b&gt;Text of " + id + "&lt;/b&gt; <a href=\"x\">no link</a></Text>" +
           (link.isEmpty() ? QByteArray() : "<Link>" + link + "</Link>") + "</Notification>\n";
}

class Notifications : public OnlineTest
{
protected:
    QByteArray feed(const QByteArray& webLink) const
    {
        const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
        const QByteArray past = QDate::currentDate().addDays(-30).toString(Qt::ISODate).toLatin1();
        const QByteArray yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate).toLatin1();
        const QByteArray future = QDate::currentDate().addDays(5).toString(Qt::ISODate).toLatin1();
        return "<?xml version=\"1.0\"?>\n<Notifications>\n" +
               notice("ended", "Product=\"ZT\" Start=\"" + past + "\" End=\"" + yesterday + "\"") +
               notice("future", "Product=\"ZT\" Start=\"" + future + "\"") +
               notice("other-product", "Product=\"QX\"") + notice("too-new", "MinVersion=\"2.81\"") +
               notice("too-old", "MaxVersion=\"2.79.9\"") + notice("other-platform", "Platform=\"Mac\"") +
               notice("seen", "Product=\"Any\"") +
               notice("first",
                      "Product=\"ZT\" Platform=\"Win\" MinVersion=\"2.80\" MaxVersion=\"2.80.2\" Start=\"" +
                          today + "\" End=\"" + today + "\"",
                      webLink) +
               notice("second", "", "http://" + web.baseUrl().authority().toLatin1() + "/plain") +
               "<Unknown>ignored</Unknown></Notifications>\n";
    }
    // Runs the task once; the notice it showed, if any.
    MNotificationsDlg* runTask()
    {
        auto* task = new MNotificationsTask(&parent, &manager);
        QSignalSpy done(task, &MNotificationsTask::finished);
        task->start();
        EXPECT_TRUE(waitUntil([&] { return done.count() > 0; }));
        return task->shownDialog();
    }

    QWidget parent;
};

} // namespace

TEST_F(Notifications, OneApplyingNoticeAtATimeAndEachOnlyOnce)
{
    QSettings().setValue(QStringLiteral("Notifications/Shown"), QStringList{QStringLiteral("seen")});
    const QByteArray link = web.baseUrl().toEncoded() + "/news/spring";
    web.setAnswer("/notices.xml", {200, feed(link), {}});

    MNotificationsDlg* first = runTask();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(parent.findChildren<MNotificationsDlg*>().size(), 1);
    EXPECT_TRUE(first->isVisible());
    auto* text = first->findChild<QLabel*>(QStringLiteral("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(text->text(), QStringLiteral("<b>Text of first</b> no link"));
    EXPECT_EQ(first->findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("Notice first"));
    EXPECT_EQ(appContext().preferences.nextNotificationCheck, QDate::currentDate().addDays(7));
    EXPECT_EQ(MNotificationsTask::shownIds(), QStringList({"seen", "first"}));
    // The link opens only on a click.
    ASSERT_NE(first->linkButton(), nullptr);
    EXPECT_TRUE(opened.isEmpty());
    first->adjustSize();
    EXPECT_TRUE(first->grab().save(picturePathFor("notification.png")));
    first->linkButton()->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toEncoded(), link);
    first->close();

    // The next run shows the other notice; its plain-http link is not offered.
    MNotificationsDlg* second = runTask();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("Notice second"));
    EXPECT_EQ(second->linkButton(), nullptr);
    second->close();
    EXPECT_EQ(runTask(), nullptr);
    EXPECT_EQ(MNotificationsTask::shownIds(), QStringList({"seen", "first", "second"}));
    EXPECT_FALSE(log().contains(QStringLiteral("Text of")));
}

TEST_F(Notifications, BadFeedsShowNothing)
{
    const QByteArray entity = "<?xml version=\"1.0\"?><!DOCTYPE Notifications [<!ENTITY x SYSTEM "
                              "\"file:///etc/passwd\">]><Notifications>" +
                              notice("entity", "") + "</Notifications>";
    struct Case
    {
        const char* name;
        MStandInAnswer answer;
    };
    const Case cases[] = {
        {"entity", {200, entity, {}}},
        {"not xml", {200, "<Notifications><Notification", {}}},
        {"other root", {200, "<rss><Notification Id=\"a\"><Text>t</Text></Notification></rss>", {}}},
        {"missing", {404, {}, {}}},
        {"too large", {200, "<Notifications>" + QByteArray(300 * 1024, ' ') + "</Notifications>", {}}},
    };
    for (const Case& c : cases) {
        web.setAnswer("/notices.xml", c.answer);
        EXPECT_EQ(runTask(), nullptr) << c.name;
        EXPECT_EQ(appContext().preferences.nextNotificationCheck, QDate()) << c.name;
    }
    EXPECT_TRUE(MNotificationsTask::shownIds().isEmpty());
    EXPECT_TRUE(failures.isEmpty());

    // Offline the task ends at once.
    MNotificationsTask offline(&parent, nullptr);
    QSignalSpy done(&offline, &MNotificationsTask::finished);
    offline.start();
    EXPECT_EQ(done.count(), 1);
}

TEST(NotificationFilter, EachFilterOnItsOwn)
{
    const MNotificationTarget target{QStringLiteral("ZT"), QStringLiteral("Win"), MVersion(2, 80, 2, 0),
                                     QDate(2026, 12, 28)};
    MNotification open;
    open.id = QStringLiteral("n");
    EXPECT_TRUE(notificationApplies(open, target));
    MNotification n = open;
    n.product = QStringLiteral("zt");
    EXPECT_TRUE(notificationApplies(n, target));
    n.platform = QStringLiteral("Linux");
    EXPECT_FALSE(notificationApplies(n, target));
    n = open;
    n.start = QDate(2026, 12, 28);
    n.end = QDate(2026, 12, 28);
    EXPECT_TRUE(notificationApplies(n, target));
    n.start = QDate(2026, 12, 29);
    EXPECT_FALSE(notificationApplies(n, target));
    n = open;
    n.hasMaxVersion = true;
    n.maxVersion = MVersion(2, 80, 2, 0);
    EXPECT_TRUE(notificationApplies(n, target));
    n.maxVersion = MVersion(2, 80, 1, 9);
    EXPECT_FALSE(notificationApplies(n, target));
}

TEST(MessageWithDetails, DetailsShowOnRequest)
{
    MMessageWithDetailsDlg dialog(
        nullptr, QStringLiteral("Send Feedback"),
        QStringLiteral("Your feedback could not be sent. <b>The server answered with an error.</b>"),
        QStringLiteral("https://127.0.0.1:9/v1/feedback\nHTTP 500"));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    auto* message = dialog.findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    dialog.show();
    QWidget* details = dialog.findChild<QWidget*>(QStringLiteral("details"));
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(details->isVisible());
    dialog.findChild<QPushButton*>(QStringLiteral("toggleDetails"))->click();
    EXPECT_TRUE(details->isVisible());
    EXPECT_TRUE(dialog.grab().save(picturePathFor("message-with-details.png")));
}
