#pragma once

// CStringArray: an indexed array of strings that owns copies of them.

#include <QList>
#include <QStringList>

#include "Common/ObjectModel/CObject.h"

class CStringArray : public CObject
{
public:
    CStringArray() = default;

    int getSize() const { return m_strings.size(); }
    bool isEmpty() const { return m_strings.isEmpty(); }
    CString& operator[](int index) { return m_strings[index]; }
    const CString& operator[](int index) const { return m_strings[index]; }

    // Appends a copy; returns its index.
    int add(const CString& text);
    // Appends copies of every string of the other array; returns the former size.
    int append(const CStringArray& other);
    // An index out of range is ignored.
    void removeAt(int index);
    void removeAll();
    // Keeps the first of each group of equal strings, in order.
    void removeDuplicates(bool caseSensitive);
    QStringList toQStringList() const;

private:
    QList<CString> m_strings;
};
