#include "Common/Expression/MMathSet.h"

#include <utility>

#include "Common/ObjectModel/CArchive.h"

PLETHIC_CLASS_RECORD("MMathSet", "CObject", MMathSet)

MMathSet::MMathSet() = default;

MMathSet::MMathSet(const MMathSet& other) : CObject()
{
    m_items.reserve(other.m_items.size());
    for (const auto& item : other.m_items)
        m_items.push_back(std::make_unique<MMathObject>(*item));
}

MMathSet& MMathSet::operator=(const MMathSet& other)
{
    if (this != &other) {
        MMathSet copy(other);
        m_items = std::move(copy.m_items);
    }
    return *this;
}

MMathSet::~MMathSet() = default;

bool MMathSet::insert(const MMathObject& item)
{
    if (contains(item))
        return false;
    m_items.push_back(std::make_unique<MMathObject>(item));
    return true;
}

bool MMathSet::insert(std::unique_ptr<MMathObject>& item)
{
    if (!item || contains(*item))
        return false;
    m_items.push_back(std::move(item));
    return true;
}

bool MMathSet::contains(const MMathObject& item) const
{
    return indexOf(item) >= 0;
}

int MMathSet::indexOf(const MMathObject& item) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_items[static_cast<size_t>(i)]->equals(item))
            return i;
    }
    return -1;
}

const MMathObject* MMathSet::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

MMathObject MMathSet::itemCopy(int index) const
{
    const MMathObject* item = itemAt(index);
    return item ? MMathObject(*item) : MMathObject();
}

void MMathSet::clear()
{
    m_items.clear();
}

// Record, schema 1 (the only one so far): int32 schema, int32 item count n,
// then n math-object records inline (MMathObject::writeTo), in set order. The
// stored items are taken as they are: a file is not checked for repeats.
void MMathSet::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << currentSchema << qint32(m_items.size());
        for (const auto& item : m_items)
            item->writeTo(ar);
        return;
    }
    ar.readSchema(currentSchema);
    ar.checkAvailable(1, 4);
    qint32 n = 0;
    ar >> n;
    // A math-object record holds at least its schema, kind and style values.
    ar.checkAvailable(n, 28);
    std::vector<std::unique_ptr<MMathObject>> items;
    items.reserve(static_cast<size_t>(n));
    for (qint32 i = 0; i < n; ++i) {
        auto item = std::make_unique<MMathObject>();
        item->readFrom(ar);
        items.push_back(std::move(item));
    }
    m_items = std::move(items);
}
