#include "Common/ObjectModel/CStringArray.h"

#include <QString>

int CStringArray::add(const CString& text)
{
    m_strings.append(text);
    return m_strings.size() - 1;
}

int CStringArray::append(const CStringArray& other)
{
    const int formerSize = m_strings.size();
    // Copy first: the other array may be this one.
    const QList<CString> copies = other.m_strings;
    m_strings.append(copies);
    return formerSize;
}

void CStringArray::removeAt(int index)
{
    if (index >= 0 && index < m_strings.size())
        m_strings.removeAt(index);
}

void CStringArray::removeAll()
{
    m_strings.clear();
}

void CStringArray::removeDuplicates(bool caseSensitive)
{
    for (int i = 0; i < m_strings.size() - 1; ++i) {
        const CString first = m_strings[i];
        for (int j = i + 1; j < m_strings.size();) {
            const bool equal =
                caseSensitive ? m_strings[j] == first : m_strings[j].compareNoCase(first.constData()) == 0;
            if (equal)
                m_strings.removeAt(j);
            else
                ++j;
        }
    }
}

QStringList CStringArray::toQStringList() const
{
    QStringList list;
    list.reserve(m_strings.size());
    for (const CString& text : m_strings)
        list.append(text.toQString());
    return list;
}
