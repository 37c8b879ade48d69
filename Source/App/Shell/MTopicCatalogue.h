#pragma once

// The topic catalogue of the main window: every topic a teacher can add from
// the topic list, in two orders (an alphabetical index with preset variants and
// the course's chapters), and the search filter over them. The catalogue makes
// its rows once and owns them; the list widget only ever borrows rows, so
// filtering never creates or deletes one.

#include <memory>
#include <vector>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include "Common/ObjectModel/CString.h"

class CRuntimeClass;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QStringList;

// One sub-entry of an index heading while the index is being built.
class MTopicIndexSubEntry
{
public:
    MTopicIndexSubEntry(const QString& text, const CString& className) : text(text), className(className) {}

    QString text;
    CString className;
};

// One heading of the alphabetical index while the index is being built.
class MTopicIndexEntry
{
public:
    MTopicIndexEntry(const QString& heading, const CString& className);
    ~MTopicIndexEntry();

    void addSubEntry(const QString& text, const CString& className);
    // Stable sort by the user's collation.
    void sortSubEntries();

    QString heading;
    CString className;
    std::vector<std::unique_ptr<MTopicIndexSubEntry>> subEntries;
};

// The collation order shared by the heading sort and the sub-entry sort.
bool topicTextLessThan(const QString& a, const QString& b);

class MTopicCatalogue : public QObject
{
    Q_OBJECT

public:
    // Builds every row, shows the current order and connects the search field
    // and the order choice to the filter. Any of the widgets may be null (the
    // rows are then built but nothing is shown or connected for it).
    MTopicCatalogue(QLineEdit* searchFilter, QComboBox* listOrder, QListWidget* listWidget,
                    QObject* parent = nullptr);
    // Deletes every row; a row still in the list widget leaves it. Destroy the
    // catalogue before the list widget when you can; a list widget destroyed
    // first has already deleted the rows it held, and those are skipped.
    ~MTopicCatalogue() override;

    void buildTopicListRows();
    void fillTopicList();
    void fillTopicIndex();
    void buildTopicIndexRows();

    // A new row without list widget; its user data is the class record found
    // under className, or null (then the row is italic).
    static QListWidgetItem* makeTopicItem(const QString& text, const CString& className);
    static QListWidgetItem* makeIndentedTopicItem(const QString& text, const CString& className);
    // The class record a row carries; null for a null row or one that opens nothing.
    static CRuntimeClass* classOfRow(const QListWidgetItem* item);

    QList<QListWidgetItem*> indexOrderRows;
    QList<QListWidgetItem*> suggestedOrderRows;
    QList<QListWidgetItem*> noMatchRows;
    QList<QListWidgetItem*> trailingRows;
    std::vector<std::unique_ptr<MTopicIndexEntry>> topicIndexEntries;

public slots:
    // Refills the list widget from the current order and search text.
    void updateTopicList();

private:
    void appendRows(const QList<QListWidgetItem*>& rows);
    bool showMatchingRows(const QList<QListWidgetItem*>& rows, const QStringList& words);
    void applyBackground(const QString& colourName);

    QPointer<QLineEdit> m_searchFilter;
    QPointer<QComboBox> m_listOrder;
    QPointer<QListWidget> m_listWidget;
    // The rows placed in the list widget by the last refill: the widget deletes
    // these itself when it is destroyed before the catalogue.
    QSet<QListWidgetItem*> m_shownRows;
};
