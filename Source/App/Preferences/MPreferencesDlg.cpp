#include "App/Preferences/MPreferencesDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "App/Preferences/MConfigureProxy.h"
#include "App/Preferences/MPreferencePages.h"
#include "App/Shell/MDialogRunner.h"
#include "App/Shell/MGlobalObject.h"
#include "Common/Document/MWorksheetHeading.h"

MPreferencesDlg::MPreferencesDlg(QWidget* parent) : QDialog(parent), m_copy(theApp().preferences)
{
    setObjectName(QStringLiteral("MPreferencesDlg"));
    setWindowTitle(tr("Preferences"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("pageList"));
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("pages"));
    row->addWidget(m_list);
    row->addWidget(m_stack, 1);
    layout->addLayout(row);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &MPreferencesDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    addPage(new MPreferencePageGeneral);
    addPage(new MPreferencePageHeading);
    addPage(new MPreferencePageChoices);
    addPage(new MPreferencePageLayout);
    addPage(new MPreferencePageFunctions);
    addPage(new MPreferencePageMargins);
    addPage(new MPreferencePageProblems);
    auto* online = new MPreferencePageOnline;
    addPage(online);
    connect(online->proxyButton(), &QPushButton::clicked, this, &MPreferencesDlg::openProxyDialog);
    m_list->setFixedWidth(m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() + 12);
    for (MPreferencePage* page : m_pages)
        page->load(m_copy);
    connect(m_list, &QListWidget::currentRowChanged, m_stack, &QStackedWidget::setCurrentIndex);
    showPage(0);
    resize(620, 480);
}

void MPreferencesDlg::addPage(MPreferencePage* page)
{
    m_pages.append(page);
    m_stack->addWidget(page);
    m_list->addItem(page->title());
}

void MPreferencesDlg::showPage(int index)
{
    m_list->setCurrentRow(index);
}

MPreferences MPreferencesDlg::editedPreferences() const
{
    MPreferences edited = m_copy;
    for (const MPreferencePage* page : m_pages)
        page->store(edited);
    return edited;
}

void MPreferencesDlg::openProxyDialog()
{
    MConfigureProxy dialog(this);
    runModalDialog(dialog);
}

void MPreferencesDlg::accept()
{
    for (int i = 0; i < m_pages.size(); ++i) {
        QString reason;
        if (!m_pages.at(i)->validate(reason)) {
            showPage(i);
            showMessageBox(this, QMessageBox::Warning, windowTitle(), reason);
            return;
        }
    }
    const MPreferences edited = editedPreferences();
    for (const MPreferencePage* page : m_pages)
        page->storeOwnSettings();
    theApp().preferences = edited;
    applyToDocument(edited);
    QString reason;
    m_saved = savePreferencesChecked(edited, reason);
    if (!m_saved) {
        theApp().log.log(2, "The preferences could not be saved: %s", reason.toUtf8().constData());
        showMessageBox(this, QMessageBox::Warning, windowTitle(),
                       tr("The preferences apply to this session but could not be saved: %1").arg(reason));
    }
    QDialog::accept();
}

// The open worksheet takes those of the heading, paper, orientation and
// margins that the teacher changed in the dialog; what was left alone keeps
// the worksheet's own (a custom heading stays). A change marks the worksheet
// modified so that closing offers to save it.
void MPreferencesDlg::applyToDocument(const MPreferences& edited)
{
    MDocument& doc = theApp().document;
    bool changed = false;
    MHeading heading = edited.defaultHeading();
    if (heading.differs(m_copy.defaultHeading())) {
        // The version number belongs to the worksheet, not to the preferences.
        heading.Version = doc.heading.Version;
        changed = changed || doc.heading.differs(heading);
        doc.setHeading(heading);
    }
    if (edited.defaultPageSize != m_copy.defaultPageSize) {
        changed = changed || doc.pageSizeCode != edited.defaultPageSize;
        doc.setPageSize(edited.defaultPageSize);
    }
    if (edited.defaultPageOrientation != m_copy.defaultPageOrientation) {
        changed = changed || doc.orientation != edited.defaultPageOrientation;
        doc.setOrientation(edited.defaultPageOrientation);
    }
    // Each margin on its own: a changed left margin leaves the others as they are.
    const QMargins& from = m_copy.margins;
    const QMargins& to = edited.margins;
    CRect margins = doc.margins;
    margins.left = to.left() != from.left() ? to.left() : margins.left;
    margins.top = to.top() != from.top() ? to.top() : margins.top;
    margins.right = to.right() != from.right() ? to.right() : margins.right;
    margins.bottom = to.bottom() != from.bottom() ? to.bottom() : margins.bottom;
    if (!(margins == doc.margins)) {
        changed = true;
        doc.setMargins(margins);
    }
    if (changed)
        doc.setModified(true);
}

bool savePreferencesChecked(const MPreferences& preferences, QString& reason)
{
    int status = QSettings::NoError;
    if (preferences.save(&status))
        return true;
    const QString file = QSettings().fileName();
    reason =
        status == QSettings::FormatError
            ? QCoreApplication::translate("MPreferencesDlg", "the settings file %1 is damaged.").arg(file)
            : QCoreApplication::translate("MPreferencesDlg", "the settings file %1 cannot be written.")
                  .arg(file);
    return false;
}
