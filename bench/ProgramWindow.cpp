#include "ProgramWindow.h"

#include <set>

#include <QApplication>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>

#include "App/Shell/MTopicCatalogue.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/Document/MGenerationProgress.h"
#include "Common/Document/MQueryOptions.h"

std::vector<QListWidgetItem*> topicRows(const MTopicCatalogue& catalogue)
{
    std::vector<QListWidgetItem*> rows;
    std::set<CRuntimeClass*> seen;
    for (QListWidgetItem* row : catalogue.suggestedOrderRows) {
        CRuntimeClass* record = MTopicCatalogue::classOfRow(row);
        if (record && seen.insert(record).second)
            rows.push_back(row);
    }
    return rows;
}

QListWidgetItem* rowOfTopic(const MTopicCatalogue& catalogue, const char* className)
{
    for (const QList<QListWidgetItem*>* rows : {&catalogue.suggestedOrderRows, &catalogue.indexOrderRows}) {
        for (QListWidgetItem* row : *rows) {
            CRuntimeClass* record = MTopicCatalogue::classOfRow(row);
            if (record && record->name() == CString(className))
                return row;
        }
    }
    return nullptr;
}

OptionsAnswerer::OptionsAnswerer(int quantity) : m_quantity(quantity)
{
    connect(&m_timer, &QTimer::timeout, this, &OptionsAnswerer::poll);
    m_timer.start(1);
}

void OptionsAnswerer::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // A topic that cannot fill the set: the questions made are kept.
    if (auto* shortfall = qobject_cast<MRegenerateFailedDlg*>(modal)) {
        if (shortfall->isVisible())
            shortfall->okButton()->click();
        return;
    }
    auto* dialog = qobject_cast<MQueryOptions*>(modal);
    if (!dialog || !dialog->isVisible() || dialog == m_last)
        return;
    m_last = dialog;
    dialog->quantityEdit->setText(QString::number(m_quantity));
    clicked = std::chrono::steady_clock::now();
    dialog->okButton->click();
}
