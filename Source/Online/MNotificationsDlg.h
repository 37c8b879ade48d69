#pragma once

// One notice from the maker, shown as plain text. Its link, when it is an
// HTTPS address on the maker's hosts, opens in the browser only when the
// teacher clicks the button; any other link is not offered.

#include "Common/Document/MFixedSizeDialog.h"
#include "Online/MNotificationsFeed.h"

class QPushButton;

class MNotificationsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MNotificationsDlg(QWidget* parent, const MNotification& notice);

    // Null when the notice has no link that may be opened.
    QPushButton* linkButton() const { return m_link; }

private:
    QPushButton* m_link = nullptr;
};
