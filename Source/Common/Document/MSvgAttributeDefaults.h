#pragma once

// The SVG presentation attributes that the picture simplifier of the online
// export handles, with their default values, and an index of them by name. The
// table exists before main; the index is filled once at start-up.

#include <QString>
#include <QVector>

struct MSvgAttributeDefault
{
    QString name;
    QString defaultValue;
    // Set for the attributes that a group element may carry down to its children.
    bool group = false;
    // Working flags of the simplifier; all false in the table.
    bool flag1 = false;
    bool flag2 = false;
    bool flag3 = false;
};

// The 19 rows, in their fixed order.
const QVector<MSvgAttributeDefault>& svgAttributeDefaults();

// Enters every row into the name index; running it again rebuilds the same index.
void indexSvgAttributeDefaults();
// The start-up's name of the same step.
inline void buildSvgDefaultStyleTable()
{
    indexSvgAttributeDefaults();
}

// The row of that attribute, or null when the name is not a row (or the index
// has not been filled yet).
const MSvgAttributeDefault* findSvgAttributeDefault(const QString& name);
