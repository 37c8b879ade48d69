#include "App/Shell/MTopicCatalogue.h"

#include <algorithm>

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QHash>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QStringList>

#include "App/Shell/MGlobalObject.h"
#include "Common/ObjectModel/CObject.h"
#include "Topics/MTopicPlaces.h"

namespace {

const char kIndent[] = "   ";
const char kCustomQuestionClass[] = "MCustomQuestionGenerator";

QString translated(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

bool isBlankRow(const QListWidgetItem* row)
{
    return row->text().trimmed().isEmpty();
}

bool rowMatches(const QListWidgetItem* row, const QStringList& words)
{
    const QString text = row->text();
    for (const QString& word : words) {
        if (text.indexOf(word, 0, Qt::CaseInsensitive) < 0)
            return false;
    }
    return true;
}

} // namespace

MTopicIndexEntry::MTopicIndexEntry(const QString& heading, const CString& className)
    : heading(heading), className(className)
{
}

MTopicIndexEntry::~MTopicIndexEntry() = default;

void MTopicIndexEntry::addSubEntry(const QString& text, const CString& className)
{
    subEntries.push_back(std::make_unique<MTopicIndexSubEntry>(text, className));
}

void MTopicIndexEntry::sortSubEntries()
{
    std::stable_sort(
        subEntries.begin(), subEntries.end(),
        [](const std::unique_ptr<MTopicIndexSubEntry>& a, const std::unique_ptr<MTopicIndexSubEntry>& b) {
            return topicTextLessThan(a->text, b->text);
        });
}

bool topicTextLessThan(const QString& a, const QString& b)
{
    return QString::localeAwareCompare(a, b) < 0;
}

MTopicCatalogue::MTopicCatalogue(QLineEdit* searchFilter, QComboBox* listOrder, QListWidget* listWidget,
                                 QObject* parent)
    : QObject(parent), m_searchFilter(searchFilter), m_listOrder(listOrder), m_listWidget(listWidget)
{
    buildTopicListRows();
    updateTopicList();
    if (m_searchFilter)
        connect(m_searchFilter, &QLineEdit::textChanged, this, &MTopicCatalogue::updateTopicList);
    if (m_listOrder) {
        connect(m_listOrder, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MTopicCatalogue::updateTopicList);
    }
}

MTopicCatalogue::~MTopicCatalogue()
{
    const bool widgetAlive = !m_listWidget.isNull();
    if (widgetAlive) {
        while (m_listWidget->count() > 0)
            m_listWidget->takeItem(0);
    }
    for (QList<QListWidgetItem*>* rows :
         {&indexOrderRows, &suggestedOrderRows, &noMatchRows, &trailingRows}) {
        for (QListWidgetItem* row : *rows) {
            if (widgetAlive || !m_shownRows.contains(row))
                delete row;
        }
        rows->clear();
    }
}

void MTopicCatalogue::buildTopicListRows()
{
    buildTopicIndexRows();
    fillTopicList();

    QListWidgetItem* noMatch = makeTopicItem(translated("No topics match your search terms"), CString());
    noMatch->setForeground(QBrush(Qt::red));
    noMatchRows << noMatch << makeTopicItem(translated("Enter your own question"), kCustomQuestionClass);

    trailingRows << makeTopicItem(QString(), CString())
                 << makeTopicItem(QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - -"), CString())
                 << makeTopicItem(QString(), CString())
                 << makeTopicItem(translated("Enter your own question"), kCustomQuestionClass);
}

void MTopicCatalogue::fillTopicList()
{
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        if (chapter > 0)
            suggestedOrderRows << makeTopicItem(QString(), CString());
        suggestedOrderRows << makeTopicItem(translated(chapterTitle(MChapter(chapter))), CString());
        std::vector<const MTopicPlace*> topics;
        for (const MTopicPlace& place : topicPlaces()) {
            if (place.kind == MTopicPlace::chapterRow && place.chapter == MChapter(chapter))
                topics.push_back(&place);
        }
        std::stable_sort(topics.begin(), topics.end(), [](const MTopicPlace* a, const MTopicPlace* b) {
            return a->position < b->position;
        });
        for (const MTopicPlace* topic : topics)
            suggestedOrderRows << makeIndentedTopicItem(translated(topic->text), topic->className);
    }
}

void MTopicCatalogue::fillTopicIndex()
{
    // One entry per heading text, in the order the headings first come; the
    // entries and their sub-entries are sorted afterwards.
    QHash<QString, MTopicIndexEntry*> byHeading;
    auto entryFor = [&](const char* heading) -> MTopicIndexEntry& {
        const QString text = translated(heading);
        MTopicIndexEntry*& entry = byHeading[text];
        if (!entry) {
            topicIndexEntries.push_back(std::make_unique<MTopicIndexEntry>(text, CString()));
            entry = topicIndexEntries.back().get();
        }
        return *entry;
    };
    for (const MTopicPlace& place : topicPlaces()) {
        if (place.kind == MTopicPlace::indexHeadingRow)
            entryFor(place.heading).className = CString(place.className);
        else if (place.kind == MTopicPlace::indexSubEntry)
            entryFor(place.heading).addSubEntry(translated(place.text), place.className);
    }
    entryFor(QT_TRANSLATE_NOOP("MainWindow", "Custom question")).className = CString(kCustomQuestionClass);
}

void MTopicCatalogue::buildTopicIndexRows()
{
    fillTopicIndex();
    std::stable_sort(
        topicIndexEntries.begin(), topicIndexEntries.end(),
        [](const std::unique_ptr<MTopicIndexEntry>& a, const std::unique_ptr<MTopicIndexEntry>& b) {
            return topicTextLessThan(a->heading, b->heading);
        });
    while (!topicIndexEntries.empty()) {
        std::unique_ptr<MTopicIndexEntry> entry = std::move(topicIndexEntries.front());
        topicIndexEntries.erase(topicIndexEntries.begin());
        entry->sortSubEntries();
        indexOrderRows << makeTopicItem(entry->heading, entry->className);
        for (const std::unique_ptr<MTopicIndexSubEntry>& sub : entry->subEntries)
            indexOrderRows << makeTopicItem(QLatin1String(kIndent) + sub->text, sub->className);
    }
}

QListWidgetItem* MTopicCatalogue::makeTopicItem(const QString& text, const CString& className)
{
    CRuntimeClass* record = className.isEmpty() ? nullptr : CRuntimeClass::fromName(className);
    auto* item = new QListWidgetItem(text, nullptr, 0);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(record)));
    item->setToolTip(text.trimmed());
    if (!record) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
    }
    return item;
}

QListWidgetItem* MTopicCatalogue::makeIndentedTopicItem(const QString& text, const CString& className)
{
    return makeTopicItem(QLatin1String(kIndent) + text, className);
}

CRuntimeClass* MTopicCatalogue::classOfRow(const QListWidgetItem* item)
{
    if (!item)
        return nullptr;
    const QVariant data = item->data(Qt::UserRole);
    if (!data.canConvert<void*>())
        return nullptr;
    return static_cast<CRuntimeClass*>(data.value<void*>());
}

void MTopicCatalogue::appendRows(const QList<QListWidgetItem*>& rows)
{
    for (QListWidgetItem* row : rows) {
        m_listWidget->addItem(row);
        m_shownRows.insert(row);
    }
}

void MTopicCatalogue::applyBackground(const QString& colourName)
{
    if (m_searchFilter) {
        m_searchFilter->setStyleSheet(colourName.isEmpty() ? QString()
                                                           : "QLineEdit{background:" + colourName + ";}");
    }
    m_listWidget->setStyleSheet(colourName.isEmpty() ? QString()
                                                     : "QListWidget{background:" + colourName + ";}");
}

void MTopicCatalogue::updateTopicList()
{
    const int order = (m_listOrder && m_listOrder->currentIndex() == 1) ? 1 : 0;
    MPreferences& preferences = theApp().preferences;
    if (preferences.sortBy != order) {
        preferences.sortBy = order;
        preferences.save();
    }
    if (!m_listWidget)
        return;

    while (m_listWidget->count() > 0)
        m_listWidget->takeItem(0);
    m_shownRows.clear();

    const QString search = m_searchFilter ? m_searchFilter->text() : QString();
    const QStringList words = search.split(QLatin1Char(' '), Qt::SkipEmptyParts);

    const bool lastShownBlank = showMatchingRows(order == 1 ? suggestedOrderRows : indexOrderRows, words);
    if (lastShownBlank && m_listWidget->count() > 0)
        m_shownRows.remove(m_listWidget->takeItem(m_listWidget->count() - 1));

    QColor background;
    if (m_listWidget->count() == 0 && rowMatches(noMatchRows.last(), words)) {
        // The search names the custom question itself: it is the match.
        appendRows({noMatchRows.last()});
        background = QColor(245, 245, 255);
    } else if (m_listWidget->count() == 0) {
        appendRows(noMatchRows);
        background = QColor(255, 245, 245);
    } else {
        appendRows(trailingRows);
        if (!words.isEmpty())
            background = QColor(245, 245, 255);
    }
    applyBackground(words.isEmpty() ? QString() : background.name());
}

// One pass over the rows: a matching chapter or heading brings all of its
// rows; a matching topic brings its chapter or heading once, just before it;
// blank rows never follow one another. True when the last row shown is blank.
bool MTopicCatalogue::showMatchingRows(const QList<QListWidgetItem*>& rows, const QStringList& words)
{
    bool lastShownBlank = true;
    bool groupMatched = false;
    bool groupRowShown = false;
    QListWidgetItem* groupRow = nullptr;
    auto show = [this](QListWidgetItem* row) {
        m_listWidget->addItem(row);
        m_shownRows.insert(row);
    };
    for (QListWidgetItem* row : rows) {
        if (isBlankRow(row)) {
            groupMatched = false;
            if (!lastShownBlank) {
                show(row);
                lastShownBlank = true;
            }
        } else if (row->text().startsWith(QLatin1Char(' '))) {
            if (groupMatched) {
                show(row);
                lastShownBlank = false;
            } else if (rowMatches(row, words)) {
                if (!groupRowShown && groupRow) {
                    show(groupRow);
                    groupRowShown = true;
                }
                show(row);
                lastShownBlank = false;
            }
        } else {
            groupRow = row;
            groupMatched = groupRowShown = rowMatches(row, words);
            if (groupMatched) {
                show(row);
                lastShownBlank = false;
            }
        }
    }
    return lastShownBlank;
}
