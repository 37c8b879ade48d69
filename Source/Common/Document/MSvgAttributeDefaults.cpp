#include "Common/Document/MSvgAttributeDefaults.h"

#include <QHash>

namespace {

QVector<MSvgAttributeDefault> buildTable()
{
    struct Row
    {
        const char* name;
        const char* value;
        bool group;
    };
    static const Row rows[] = {
        {"fill", "#000", true},
        {"fill-opacity", "1", true},
        {"fill-rule", "nonzero", true},
        {"font-family", "<Depends>", true},
        {"font-size", "medium", true},
        {"font-style", "normal", true},
        {"font-variant", "normal", true},
        {"font-weight", "400", true},
        {"stroke", "none", true},
        {"stroke-dasharray", "none", true},
        {"stroke-dashoffset", "0", true},
        {"stroke-linecap", "butt", true},
        {"stroke-linejoin", "miter", true},
        {"stroke-miterlimit", "4", true},
        {"stroke-opacity", "1", true},
        {"stroke-width", "1", true},
        {"transform", "none", false},
        {"vector-effect", "none", false},
        {"xml:space", "default", false},
    };
    QVector<MSvgAttributeDefault> table;
    for (const Row& row : rows) {
        MSvgAttributeDefault entry;
        entry.name = QString::fromLatin1(row.name);
        entry.defaultValue = QString::fromLatin1(row.value);
        entry.group = row.group;
        table.append(entry);
    }
    return table;
}

QHash<QString, int>& nameIndex()
{
    static QHash<QString, int> index;
    return index;
}

// Both exist before main, so that start-up and every later reader find them built.
const bool tableBuiltBeforeMain = (svgAttributeDefaults(), nameIndex(), true);

} // namespace

const QVector<MSvgAttributeDefault>& svgAttributeDefaults()
{
    static const QVector<MSvgAttributeDefault> table = buildTable();
    return table;
}

void indexSvgAttributeDefaults()
{
    QHash<QString, int>& index = nameIndex();
    index.clear();
    const QVector<MSvgAttributeDefault>& table = svgAttributeDefaults();
    for (int row = 0; row < table.size(); ++row)
        index.insert(table[row].name, row);
}

const MSvgAttributeDefault* findSvgAttributeDefault(const QString& name)
{
    const QHash<QString, int>& index = nameIndex();
    const auto found = index.constFind(name);
    if (found == index.constEnd())
        return nullptr;
    return &svgAttributeDefaults()[found.value()];
}
