#include "Common/ObjectModel/CString.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTextCodec>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MTextUtils.h"

namespace {

// Every empty string that owns no buffer points here. It lives in read-only
// storage, so a stray write through it faults at once instead of corrupting
// the text of every other empty string.
const char kSharedEmptyText[1] = "";

char* sharedEmpty()
{
    return const_cast<char*>(kSharedEmptyText);
}

int textLength(const char* text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

// Decodes bytes with a named codec, falling back to the locale's codec when Qt
// does not know the name.
QTextCodec* codecOrLocale(const char* name)
{
    QTextCodec* codec = (name && *name) ? QTextCodec::codecForName(name) : nullptr;
    return codec ? codec : QTextCodec::codecForLocale();
}

// The two codecs the program names itself, looked up once: a look-up takes
// the codecs' lock, which every thread that converts text would wait on.
QTextCodec* utf8Codec()
{
    static QTextCodec* const codec = codecOrLocale("UTF-8");
    return codec;
}

QTextCodec* windows1252Codec()
{
    static QTextCodec* const codec = codecOrLocale("Windows-1252");
    return codec;
}

} // namespace

// Two words: the capacity with the lock flag and the length, then the buffer.
static_assert(sizeof(void*) != 8 || sizeof(CString) == 16, "a string takes two words on 64-bit builds");

CString::CString() : m_capacity(0), m_locked(0), m_buffer(sharedEmpty()) {}

CString::CString(const char* text) : m_capacity(0), m_locked(0), m_buffer(sharedEmpty())
{
    const int length = textLength(text);
    if (length == 0)
        return;
    growExactly(length + 1);
    std::memcpy(m_buffer, text, static_cast<size_t>(length) + 1);
    m_length = length;
}

CString::CString(const char* text, int count) : m_capacity(0), m_locked(0), m_buffer(sharedEmpty())
{
    if (!text || !*text || count <= 0)
        return;
    const int length = static_cast<int>(strnlen(text, static_cast<size_t>(count)));
    // The buffer is sized from the requested count; only INT_MAX would overflow.
    growExactly(count < INT_MAX ? count + 1 : length + 1);
    std::memcpy(m_buffer, text, static_cast<size_t>(length));
    m_buffer[length] = 0;
    m_length = length;
}

CString::CString(char byte) : m_capacity(0), m_locked(0), m_buffer(sharedEmpty())
{
    if (byte == 0)
        return;
    growExactly(2);
    m_buffer[0] = byte;
    m_buffer[1] = 0;
    m_length = 1;
}

CString::CString(const QString& text) : m_capacity(0), m_locked(0), m_buffer(sharedEmpty())
{
    const QByteArray bytes = text.toUtf8();
    const int length = bytes.size();
    growExactly(length + 1);
    std::memcpy(m_buffer, bytes.constData(), static_cast<size_t>(length));
    m_buffer[length] = 0;
    m_length = length;
}

CString::CString(const CString& other) : m_capacity(0), m_locked(0), m_buffer(sharedEmpty())
{
    growExactly(other.m_length + 1);
    std::memcpy(m_buffer, other.m_buffer, static_cast<size_t>(other.m_length));
    m_buffer[other.m_length] = 0;
    m_length = other.m_length;
}

CString::CString(CString&& other) noexcept
    : m_capacity(other.m_capacity), m_locked(other.m_locked), m_length(other.m_length),
      m_buffer(other.m_buffer)
{
    other.m_capacity = 0;
    other.m_length = 0;
    other.m_locked = false;
    other.m_buffer = sharedEmpty();
}

CString::~CString()
{
    if (!usesSharedEmptyBuffer())
        std::free(m_buffer);
}

bool CString::usesSharedEmptyBuffer() const
{
    return m_buffer == kSharedEmptyText;
}

void CString::growExactly(int size)
{
    if (size <= m_capacity)
        return;
    if (usesSharedEmptyBuffer()) {
        m_buffer = static_cast<char*>(std::malloc(static_cast<size_t>(size)));
        m_buffer[0] = 0;
    } else {
        m_buffer = static_cast<char*>(std::realloc(m_buffer, static_cast<size_t>(size)));
    }
    m_capacity = size;
}

// A locked buffer may have been written directly; the length is taken again from
// the terminator, which is forced inside the buffer when the caller left none.
void CString::unlockAndResync()
{
    if (!m_locked)
        return;
    m_locked = false;
    m_length = static_cast<int>(strnlen(m_buffer, static_cast<size_t>(m_capacity)));
    if (m_length >= m_capacity) {
        m_length = m_capacity - 1;
        m_buffer[m_length] = 0;
    }
}

bool CString::pointsInside(const char* text) const
{
    return text && !usesSharedEmptyBuffer() && text >= m_buffer && text < m_buffer + m_capacity;
}

CString& CString::operator=(const CString& other)
{
    if (this == &other || (usesSharedEmptyBuffer() && other.usesSharedEmptyBuffer()))
        return *this;
    unlockAndResync();
    growExactly(other.m_length + 1);
    std::memcpy(m_buffer, other.m_buffer, static_cast<size_t>(other.m_length));
    m_buffer[other.m_length] = 0;
    m_length = other.m_length;
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this == &other || (usesSharedEmptyBuffer() && other.usesSharedEmptyBuffer()))
        return *this;
    unlockAndResync();
    if (m_capacity < other.m_capacity) {
        if (!usesSharedEmptyBuffer())
            std::free(m_buffer);
        m_buffer = other.m_buffer;
        m_capacity = other.m_capacity;
        m_length = other.m_length;
        other.m_buffer = sharedEmpty();
        other.m_capacity = 0;
        other.m_length = 0;
        other.m_locked = false;
        return *this;
    }
    std::memcpy(m_buffer, other.m_buffer, static_cast<size_t>(other.m_length));
    m_buffer[other.m_length] = 0;
    m_length = other.m_length;
    return *this;
}

CString& CString::operator=(const char* text)
{
    return *this = CString(text);
}

CString& CString::operator=(char byte)
{
    return *this = CString(byte);
}

CString& CString::operator=(const QString& text)
{
    return *this = CString(text);
}

CString& CString::operator+=(const CString& other)
{
    const int added = other.m_length;
    if (added == 0)
        return *this;
    growExactly(m_length + added + 1);
    // Read the source after growing: it may be this very string.
    std::memmove(m_buffer + m_length, other.m_buffer, static_cast<size_t>(added));
    m_length += added;
    m_buffer[m_length] = 0;
    return *this;
}

CString& CString::operator+=(char byte)
{
    // Appending a terminator would not change the text.
    if (byte == 0)
        return *this;
    growExactly(m_length + 2);
    m_buffer[m_length++] = byte;
    m_buffer[m_length] = 0;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (pointsInside(text))
        return *this += CString(text);
    const int added = textLength(text);
    if (added == 0)
        return *this;
    growExactly(m_length + added + 1);
    std::memcpy(m_buffer + m_length, text, static_cast<size_t>(added));
    m_length += added;
    m_buffer[m_length] = 0;
    return *this;
}

namespace {

// Concatenation gives a new string whose buffer holds exactly the joined text.
CString joinedText(const char* a, int aLength, const char* b, int bLength)
{
    CString result;
    result.reserve(aLength + bLength + 1);
    result += a;
    result += b;
    return result;
}

} // namespace

CString operator+(const CString& a, const CString& b)
{
    return joinedText(a.constData(), a.getLength(), b.constData(), b.getLength());
}

CString operator+(const CString& a, char b)
{
    const char text[2] = {b, 0};
    return joinedText(a.constData(), a.getLength(), text, b != 0 ? 1 : 0);
}

CString operator+(const CString& a, const char* b)
{
    return joinedText(a.constData(), a.getLength(), b ? b : "", textLength(b));
}

CString operator+(char a, const CString& b)
{
    const char text[2] = {a, 0};
    return joinedText(text, a != 0 ? 1 : 0, b.constData(), b.getLength());
}

CString operator+(const char* a, const CString& b)
{
    return joinedText(a ? a : "", textLength(a), b.constData(), b.getLength());
}

bool CString::operator==(const CString& other) const
{
    return m_length == other.m_length &&
           std::memcmp(m_buffer, other.m_buffer, static_cast<size_t>(m_length)) == 0;
}

bool CString::operator==(const char* text) const
{
    return std::strcmp(m_buffer, text ? text : "") == 0;
}

int CString::compare(const char* text) const
{
    const int result = std::strcmp(m_buffer, text ? text : "");
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CString::compareNoCase(const char* text) const
{
    return qstricmp(m_buffer, text ? text : "");
}

bool CString::startsWith(const char* text) const
{
    if (!text)
        return false;
    const int length = textLength(text);
    return length <= m_length && std::memcmp(m_buffer, text, static_cast<size_t>(length)) == 0;
}

bool CString::endsWith(const char* text) const
{
    if (!text)
        return false;
    const int length = textLength(text);
    return length <= m_length &&
           std::memcmp(m_buffer + m_length - length, text, static_cast<size_t>(length)) == 0;
}

char CString::getAt(int position) const
{
    return (position >= 0 && position < m_length) ? m_buffer[position] : 0;
}

void CString::setAt(int position, char byte)
{
    if (position < 0 || position >= m_length)
        return;
    m_buffer[position] = byte;
    if (byte == 0)
        m_length = position;
}

int CString::find(char byte, int start) const
{
    if (start < 0 || start >= m_length)
        return -1;
    const void* hit = std::memchr(m_buffer + start, byte, static_cast<size_t>(m_length - start));
    return hit ? static_cast<int>(static_cast<const char*>(hit) - m_buffer) : -1;
}

int CString::findFrom(const char* text, int textLength, int start, bool caseSensitive) const
{
    if (!text || start < 0 || start > m_length)
        return -1;
    if (textLength == 0)
        return start;
    for (int i = start; i + textLength <= m_length; ++i) {
        const bool equal = caseSensitive
                               ? std::memcmp(m_buffer + i, text, static_cast<size_t>(textLength)) == 0
                               : qstrnicmp(m_buffer + i, text, static_cast<uint>(textLength)) == 0;
        if (equal)
            return i;
    }
    return -1;
}

int CString::find(const char* text, int start) const
{
    return findFrom(text, textLength(text), start, true);
}

int CString::findNoCase(const char* text, int start) const
{
    return findFrom(text, textLength(text), start, false);
}

int CString::findOneOf(const char* set) const
{
    if (!set || !*set)
        return -1;
    const size_t position = std::strcspn(m_buffer, set);
    return static_cast<int>(position) < m_length ? static_cast<int>(position) : -1;
}

int CString::reverseFind(char byte) const
{
    for (int i = m_length - 1; i >= 0; --i) {
        if (m_buffer[i] == byte)
            return i;
    }
    return -1;
}

CString CString::left(int count) const
{
    return mid(0, count);
}

CString CString::right(int count) const
{
    if (count < 0)
        count = 0;
    if (count > m_length)
        count = m_length;
    return mid(m_length - count, count);
}

CString CString::mid(int start, int count) const
{
    if (start < 0)
        start = 0;
    if (count < 0 || start >= m_length)
        return CString();
    if (count > m_length - start)
        count = m_length - start;
    if (count == 0)
        return CString();
    if (start == 0 && count == m_length)
        return CString(*this);
    return CString(m_buffer + start, count);
}

CString CString::mid(int start) const
{
    return mid(start, m_length - (start < 0 ? 0 : start));
}

void CString::format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    formatV(format, args);
    va_end(args);
}

// Two runs of vsnprintf: one to measure, one to write. The text is written into
// a scratch buffer first because the arguments may point into this string.
void CString::formatV(const char* format, va_list args)
{
    if (m_locked || !format)
        return;
    va_list measureArgs;
    va_copy(measureArgs, args);
    const int length = std::vsnprintf(nullptr, 0, format, measureArgs);
    va_end(measureArgs);
    if (length < 0 || length == INT_MAX)
        return;
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    growExactly(length + 1);
    std::memcpy(m_buffer, text.data(), text.size());
    m_length = length;
}

QString CString::toQString() const
{
    return utf8Codec()->toUnicode(m_buffer, textLength(m_buffer));
}

QString CString::toQString(const char* codecName) const
{
    return codecOrLocale(codecName)->toUnicode(m_buffer, textLength(m_buffer));
}

uint qHash(const CString& key, uint seed)
{
    const char* bytes = key.constData();
    return qHash(QByteArray::fromRawData(bytes, static_cast<int>(std::strlen(bytes))), seed);
}

// Archive form (little-endian):
//   length 0..254           uint8 length
//   length 255..0xFFFD      uint8 0xFF, uint16 length
//   length 0xFFFE and above uint8 0xFF, uint16 0xFFFF, int32 length
// followed by the bytes without terminator. On reading, the prefix 0xFF 0xFFFE
// also stands for the empty string, and a negative int32 length gives it too.
void CString::serialize(CArchive& ar)
{
    if (ar.isLoading())
        readFrom(ar);
    else
        writeTo(ar);
}

void CString::writeTo(CArchive& ar) const
{
    if (m_length < 0xFF) {
        ar << static_cast<quint8>(m_length);
    } else if (m_length < 0xFFFE) {
        ar << static_cast<quint8>(0xFF) << static_cast<quint16>(m_length);
    } else {
        ar << static_cast<quint8>(0xFF) << static_cast<quint16>(0xFFFF) << static_cast<qint32>(m_length);
    }
    ar.write(m_buffer, m_length);
}

void CString::readFrom(CArchive& ar, bool wholeOnly)
{
    quint8 shortLength = 0;
    ar >> shortLength;
    qint32 length = shortLength;
    if (shortLength == 0xFF) {
        quint16 wordLength = 0;
        ar >> wordLength;
        length = wordLength;
        if (wordLength == 0xFFFE) {
            length = 0;
        } else if (wordLength == 0xFFFF) {
            ar >> length;
            if (length < 0)
                length = 0;
        }
    }
    m_locked = false;
    if (wholeOnly)
        ar.checkAvailable(length);
    // The stored length is outside input: never allocate beyond what the device holds.
    const qint64 available = ar.bytesLeft();
    const int toRead = static_cast<int>(qMax<qint64>(0, qMin<qint64>(length, available)));
    if (toRead == 0) {
        m_length = 0;
        if (!usesSharedEmptyBuffer())
            m_buffer[0] = 0;
        return;
    }
    growExactly(toRead + 1);
    m_buffer[0] = 0;
    m_length = 0;
    const int got = ar.read(m_buffer, toRead);
    m_length = got > 0 ? got : 0;
    m_buffer[m_length] = 0;
    repairInvalidUtf8();
}

// Older files hold Windows-1252 text; a string that is not valid UTF-8 is taken
// to be such text and converted.
void CString::repairInvalidUtf8()
{
    bool valid = true;
    for (int i = 0; i < m_length && valid;) {
        const int sequence = utf8SequenceLength(m_buffer, i, m_length);
        valid = sequence >= 0;
        i += sequence > 0 ? sequence : 1;
    }
    if (valid)
        return;
    const QString decoded = windows1252Codec()->toUnicode(m_buffer, textLength(m_buffer));
    const QByteArray utf8 = decoded.toUtf8();
    growExactly(utf8.size() + 1);
    std::memcpy(m_buffer, utf8.constData(), static_cast<size_t>(utf8.size()) + 1);
    m_length = utf8.size();
}
