#pragma once

// MPointerIndexMap: what a storing archive knows, each pointer it numbered
// with its number. A figure stores thousands of small objects, each looked up,
// numbered and (in a shared part) forgotten again: the entries lie in one
// array, found by linear probing, and a removed entry closes its gap by
// moving the entries after it back, so no lookup meets a tombstone.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QtGlobal>

class MPointerIndexMap
{
public:
    MPointerIndexMap() : m_slots(kFirstCapacity) {}

    // The number of the pointer, or null when it has none.
    const qint32* find(const void* key) const
    {
        for (size_t i = home(key);; i = next(i)) {
            const Slot& slot = m_slots[i];
            if (slot.value < 0)
                return nullptr;
            if (slot.key == key)
                return &slot.value;
        }
    }

    // Numbers the pointer (a number of its own replaced); value is at least 0.
    void insert(const void* key, qint32 value)
    {
        if ((m_count + 1) * 2 > m_slots.size())
            grow();
        for (size_t i = home(key);; i = next(i)) {
            Slot& slot = m_slots[i];
            if (slot.value < 0) {
                slot = Slot{key, value};
                ++m_count;
                return;
            }
            if (slot.key == key) {
                slot.value = value;
                return;
            }
        }
    }

    void remove(const void* key)
    {
        size_t gap = home(key);
        for (;; gap = next(gap)) {
            if (m_slots[gap].value < 0)
                return;
            if (m_slots[gap].key == key)
                break;
        }
        // Each entry after the gap whose probe passed the gap moves into it.
        for (size_t i = next(gap); m_slots[i].value >= 0; i = next(i)) {
            if (distance(home(m_slots[i].key), i) >= distance(gap, i)) {
                m_slots[gap] = m_slots[i];
                gap = i;
            }
        }
        m_slots[gap] = Slot();
        --m_count;
    }

    size_t size() const { return m_count; }

private:
    struct Slot
    {
        const void* key = nullptr;
        qint32 value = -1;
    };
    static constexpr size_t kFirstCapacity = 16;

    size_t home(const void* key) const
    {
        // The low bits of an allocation say little: they are mixed into the high ones first.
        quint64 x = quint64(reinterpret_cast<std::uintptr_t>(key));
        x ^= x >> 33;
        x *= 0xFF51AFD7ED558CCDull;
        x ^= x >> 33;
        return size_t(x) & (m_slots.size() - 1);
    }
    size_t next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }
    // The steps from slot a forward to slot b.
    size_t distance(size_t a, size_t b) const { return (b - a) & (m_slots.size() - 1); }

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        m_count = 0;
        for (const Slot& slot : old) {
            if (slot.value >= 0)
                insert(slot.key, slot.value);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};
