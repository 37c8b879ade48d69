#pragma once

// The preferences dialog: its pages edit a copy of the program's preferences.
// Accepting copies the copy into the program's record, gives the open
// worksheet the heading and page settings of the preferences, and saves them;
// cancelling changes nothing.

#include <QDialog>
#include <QList>

#include "Common/Context/MPreferences.h"

class MPreferencePage;
class QListWidget;
class QStackedWidget;

class MPreferencesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MPreferencesDlg(QWidget* parent = nullptr);

    const QList<MPreferencePage*>& pages() const { return m_pages; }
    template <class Page> Page* page() const
    {
        for (MPreferencePage* p : m_pages) {
            if (auto* found = qobject_cast<Page*>(p))
                return found;
        }
        return nullptr;
    }
    void showPage(int index);
    // What the pages hold now, on top of the copy the dialog started from.
    MPreferences editedPreferences() const;
    // Whether the last acceptance reached the settings store.
    bool savedOnAccept() const { return m_saved; }

public slots:
    void accept() override;

private:
    void addPage(MPreferencePage* page);
    void openProxyDialog();
    void applyToDocument(const MPreferences& preferences);

    MPreferences m_copy;
    QList<MPreferencePage*> m_pages;
    QListWidget* m_list = nullptr;
    QStackedWidget* m_stack = nullptr;
    bool m_saved = false;
};

// Saves the preferences and reads the store's status back; false with the
// reason when the settings could not be written.
bool savePreferencesChecked(const MPreferences& preferences, QString& reason);
