#pragma once

// CString: the program's own 8-bit string. It always holds UTF-8; lengths and
// positions count bytes, and case operations touch ASCII letters only. Data-model
// text is CString; QString appears only where text meets Qt.

#include <cstdarg>

#include <QtGlobal>

class QString;
class CArchive;

class CString
{
public:
    CString();
    CString(const char* text);
    CString(const char* text, int count);
    explicit CString(char byte);
    CString(const QString& text);
    CString(const CString& other);
    CString(CString&& other) noexcept;
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const char* text);
    CString& operator=(char byte);
    CString& operator=(const QString& text);

    // Reads the string when the archive is loading, writes it otherwise.
    void serialize(CArchive& ar);
    // The two directions of the archive form; the archive's string operators call them.
    // Reading takes what the device holds of a text cut off by the end of the
    // data; with wholeOnly such a text throws MArchiveTruncated instead.
    void writeTo(CArchive& ar) const;
    void readFrom(CArchive& ar, bool wholeOnly = false);

    CString& operator+=(const CString& other);
    CString& operator+=(char byte);
    CString& operator+=(const char* text);

    bool operator==(const CString& other) const;
    bool operator==(const char* text) const;
    bool operator!=(const CString& other) const { return !(*this == other); }
    bool operator!=(const char* text) const { return !(*this == text); }
    int compare(const char* text) const;
    int compareNoCase(const char* text) const;
    bool startsWith(const char* text) const;
    bool endsWith(const char* text) const;

    int getLength() const { return m_length; }
    bool isEmpty() const { return m_length == 0; }
    const char* constData() const { return m_buffer; }
    char getAt(int position) const;
    void setAt(int position, char byte);

    int find(char byte, int start = 0) const;
    int find(const char* text, int start = 0) const;
    int findNoCase(const char* text, int start = 0) const;
    int findOneOf(const char* set) const;
    int reverseFind(char byte) const;

    CString left(int count) const;
    CString right(int count) const;
    CString mid(int start, int count) const;
    CString mid(int start) const;

    CString& makeLower();
    CString& makeUpper();
    int insert(int position, char byte);
    int insert(int position, const char* text);
    int erase(int index, int count = 1);
    int chop(int count);
    int remove(char byte);
    int replace(char oldByte, char newByte);
    int replace(const char* oldText, const char* newText);
    int replaceNoCase(const char* oldText, const char* newText);
    CString& trim(char byte);
    CString& trimLeft(char byte);
    CString& trimRight(char byte);
    CString& trim(const char* set);
    CString& trimLeft(const char* set);
    CString& trimRight(const char* set);

    CString tokenize(const char* delimiters, int& position) const;

    void reserve(int size);
    char* getBuffer(int count);
    void releaseBuffer(int count = -1);
    void format(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    void formatV(const char* format, va_list args);

    QString toQString() const;
    QString toQString(const char* codecName) const;

    // Capacity of the buffer including the terminator; 0 on the shared empty buffer.
    int capacity() const
    {
        return m_capacity;
    }
    bool usesSharedEmptyBuffer() const;

private:
    void growExactly(int size);
    void unlockAndResync();
    bool pointsInside(const char* text) const;
    void replaceText(int position, int oldLength, const char* text, int newLength);
    int replaceAll(const char* oldText, const char* newText, bool caseSensitive);
    int findFrom(const char* text, int textLength, int start, bool caseSensitive) const;
    void repairInvalidUtf8();

    // The lock flag shares a word with the capacity (never above INT_MAX), so
    // that a string takes 16 bytes: every figure element and math item has one.
    unsigned m_capacity : 31;
    unsigned m_locked : 1;
    int m_length = 0;
    char* m_buffer;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(const CString& a, const char* b);
CString operator+(char a, const CString& b);
CString operator+(const char* a, const CString& b);

uint qHash(const CString& key, uint seed = 0);
