#pragma once

// A mapping diagram: the domain values stacked in a rounded box on the left,
// the range values in a rounded box on the right, and one arrow from each
// domain value to each range value it is paired with.

#include <memory>
#include <set>
#include <utility>

#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MMathSet.h"

class MExpression;
class MMathObject;
class MOrderedPair;
class MShape;

class MMappingDiagram
{
public:
    MMappingDiagram() = default;

    // Adds the value to the right column unless an equal one is there.
    void addRangeElement(const MExpression& value);
    // Adds both items to their columns (an item equal to one already present
    // is not added) and the arrow between them. Items that were not taken are
    // deleted when owned is set, else left to the caller.
    void addArrow(MMathObject* domainItem, MMathObject* rangeItem, bool owned);
    void addPairs(const MOrderedPair* pairs, int n);

    // The diagram as a new figure "Mapping Diagram" owned by the caller, its
    // upper-left corner at the origin.
    MShape* toShape() const;

    MMathSet domainItems;
    MMathSet rangeItems;
    // (domain index, range index) of each arrow.
    std::set<std::pair<qint32, qint32>> arrows;
    CString leftHeading;
    CString rightHeading;
};
