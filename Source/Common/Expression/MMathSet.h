#pragma once

// MMathSet: math items without repeats, in the order they were added; the
// distinct values of a relation's domain and range, or the answers a topic has
// used. Items are compared with MMathObject::equals, so an item equal to one
// already present is kept once. A line can show a set (MMathList's
// constructor from a set).

#include <memory>
#include <vector>

#include "Common/ObjectModel/CObject.h"
#include "Common/Expression/MMathObject.h"

class CArchive;

class MMathSet : public CObject
{
    PLETHIC_REGISTERED_CLASS(MMathSet)

public:
    MMathSet();
    MMathSet(const MMathSet& other);
    MMathSet& operator=(const MMathSet& other);
    ~MMathSet() override;

    // Adds a copy unless an equal item is present; true when it was added.
    bool insert(const MMathObject& item);
    // Takes the item over unless an equal item is present: then false, and
    // item still holds it for the caller. A null item is refused.
    bool insert(std::unique_ptr<MMathObject>& item);
    bool contains(const MMathObject& item) const;
    // Index of the equal item; -1 when none.
    int indexOf(const MMathObject& item) const;
    int count() const { return static_cast<int>(m_items.size()); }
    // Item index, null out of range.
    const MMathObject* itemAt(int index) const;
    // A copy of item index; the empty item out of range.
    MMathObject itemCopy(int index) const;
    // Deletes all items.
    void clear();

    // Record, schema 1: int32 schema, int32 item count n, then n math-object
    // records written inline. A damaged record leaves the set unchanged.
    void serialize(CArchive& ar) override;
    static constexpr qint32 currentSchema = 1;

private:
    std::vector<std::unique_ptr<MMathObject>> m_items;
};
