#include "Common/ObjectModel/CString.h"

#include <climits>
#include <cstring>

// In-place editing, tokens and direct buffer access of CString. Edits move the
// terminator with the text and change the capacity only when the text grows.

namespace {

bool isAsciiLower(char c)
{
    return c >= 'a' && c <= 'z';
}

bool isAsciiUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

int textLength(const char* text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

} // namespace

CString& CString::makeLower()
{
    for (int i = 0; i < m_length; ++i) {
        if (isAsciiUpper(m_buffer[i]))
            m_buffer[i] = static_cast<char>(m_buffer[i] - 'A' + 'a');
    }
    return *this;
}

CString& CString::makeUpper()
{
    for (int i = 0; i < m_length; ++i) {
        if (isAsciiLower(m_buffer[i]))
            m_buffer[i] = static_cast<char>(m_buffer[i] - 'a' + 'A');
    }
    return *this;
}

int CString::insert(int position, char byte)
{
    if (position < 0)
        position = 0;
    if (position > m_length)
        position = m_length;
    if (byte == 0) {
        if (position < m_length) {
            m_buffer[position] = 0;
            m_length = position;
        }
        return m_length;
    }
    const char text[2] = {byte, 0};
    replaceText(position, 0, text, 1);
    return m_length;
}

int CString::insert(int position, const char* text)
{
    const int length = textLength(text);
    if (length == 0)
        return m_length;
    if (pointsInside(text))
        return insert(position, CString(text).constData());
    if (position < 0)
        position = 0;
    if (position > m_length)
        position = m_length;
    replaceText(position, 0, text, length);
    return m_length;
}

// Puts newLength bytes of text in place of oldLength bytes at position, moving
// the rest of the string (terminator included) and growing exactly when needed.
void CString::replaceText(int position, int oldLength, const char* text, int newLength)
{
    const int tail = m_length - position - oldLength;
    if (newLength > oldLength)
        growExactly(m_length + newLength - oldLength + 1);
    if (newLength != oldLength) {
        std::memmove(m_buffer + position + newLength, m_buffer + position + oldLength,
                     static_cast<size_t>(tail) + 1);
    }
    std::memcpy(m_buffer + position, text, static_cast<size_t>(newLength));
    m_length += newLength - oldLength;
}

int CString::erase(int index, int count)
{
    if (index < 0)
        index = 0;
    if (index >= m_length || count <= 0)
        return m_length;
    if (count > m_length - index)
        count = m_length - index;
    replaceText(index, count, "", 0);
    return m_length;
}

int CString::chop(int count)
{
    if (count <= 0)
        return 0;
    if (count > m_length)
        count = m_length;
    m_length -= count;
    m_buffer[m_length] = 0;
    return count;
}

int CString::remove(char byte)
{
    if (byte == 0)
        return 0;
    int kept = 0;
    for (int i = 0; i < m_length; ++i) {
        if (m_buffer[i] != byte)
            m_buffer[kept++] = m_buffer[i];
    }
    const int removed = m_length - kept;
    if (removed > 0) {
        m_length = kept;
        m_buffer[m_length] = 0;
    }
    return removed;
}

int CString::replace(char oldByte, char newByte)
{
    if (oldByte == 0)
        return 0;
    int count = 0;
    for (int i = 0; i < m_length; ++i) {
        if (m_buffer[i] != oldByte)
            continue;
        ++count;
        m_buffer[i] = newByte;
        if (newByte == 0) {
            m_length = i;
            break;
        }
    }
    return count;
}

int CString::replaceAll(const char* oldText, const char* newText, bool caseSensitive)
{
    const int oldLength = textLength(oldText);
    if (oldLength == 0)
        return 0;
    // Texts that live in this buffer would move while it is edited.
    if (pointsInside(oldText) || pointsInside(newText)) {
        const CString oldCopy(oldText);
        const CString newCopy(newText);
        return replaceAll(oldCopy.constData(), newCopy.constData(), caseSensitive);
    }
    const int newLength = textLength(newText);
    int count = 0;
    for (int at = findFrom(oldText, oldLength, 0, caseSensitive); at >= 0;
         at = findFrom(oldText, oldLength, at + oldLength, caseSensitive))
        ++count;
    if (count == 0)
        return 0;
    const qint64 finalLength = m_length + qint64(newLength - oldLength) * count;
    if (finalLength >= INT_MAX)
        return 0;
    growExactly(static_cast<int>(finalLength) + 1);
    int position = 0;
    for (int done = 0; done < count; ++done) {
        const int at = findFrom(oldText, oldLength, position, caseSensitive);
        if (at < 0)
            break;
        replaceText(at, oldLength, newText ? newText : "", newLength);
        position = at + newLength;
    }
    return count;
}

int CString::replace(const char* oldText, const char* newText)
{
    return replaceAll(oldText, newText, true);
}

int CString::replaceNoCase(const char* oldText, const char* newText)
{
    return replaceAll(oldText, newText, false);
}

CString& CString::trim(char byte)
{
    return trimRight(byte).trimLeft(byte);
}

CString& CString::trimLeft(char byte)
{
    const char set[2] = {byte, 0};
    return trimLeft(set);
}

CString& CString::trimRight(char byte)
{
    const char set[2] = {byte, 0};
    return trimRight(set);
}

CString& CString::trim(const char* set)
{
    return trimRight(set).trimLeft(set);
}

CString& CString::trimLeft(const char* set)
{
    if (!set || !*set)
        return *this;
    int count = 0;
    while (count < m_length && std::strchr(set, m_buffer[count]))
        ++count;
    if (count > 0)
        replaceText(0, count, "", 0);
    return *this;
}

CString& CString::trimRight(const char* set)
{
    if (!set || !*set)
        return *this;
    int length = m_length;
    while (length > 0 && std::strchr(set, m_buffer[length - 1]))
        --length;
    if (length < m_length) {
        m_length = length;
        m_buffer[m_length] = 0;
    }
    return *this;
}

CString CString::tokenize(const char* delimiters, int& position) const
{
    if (position < 0 || position > m_length) {
        position = -1;
        return CString();
    }
    const char* set = delimiters ? delimiters : "";
    auto isDelimiter = [set](char c) { return c != 0 && std::strchr(set, c) != nullptr; };
    int start = position;
    while (start < m_length && isDelimiter(m_buffer[start]))
        ++start;
    int end = start;
    while (end < m_length && !isDelimiter(m_buffer[end]))
        ++end;
    position = end + 1;
    if (position >= m_length)
        position = -1;
    return mid(start, end - start);
}

void CString::reserve(int size)
{
    growExactly(size);
}

char* CString::getBuffer(int count)
{
    if (m_locked)
        return nullptr;
    if (count < 0)
        count = 0;
    if (usesSharedEmptyBuffer() && count < 4)
        count = 4;
    if (count == INT_MAX)
        return nullptr;
    growExactly(count + 1);
    m_locked = true;
    return m_buffer;
}

void CString::releaseBuffer(int count)
{
    if (!m_locked)
        return;
    if (count >= 0)
        m_buffer[count < m_capacity - 1 ? count : m_capacity - 1] = 0;
    unlockAndResync();
}
