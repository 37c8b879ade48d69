#include "Common/Expression/MPayloadSupport.h"

#include <cctype>
#include <cstring>

#include <QObject>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

namespace payload {

namespace {

// The smallest expression record (the older layout's header) is five int32 values.
constexpr qint64 kMinExpressionRecordBytes = 20;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool matchesNoCase(const std::string& text, size_t at, const char* word)
{
    const size_t n = std::strlen(word);
    if (at + n > text.size())
        return false;
    for (size_t k = 0; k < n; ++k) {
        if (std::tolower(static_cast<unsigned char>(text[at + k])) !=
            std::tolower(static_cast<unsigned char>(word[k])))
            return false;
    }
    return true;
}

// Index of the "]" that closes the "[" at open; npos when it is never closed.
size_t closingBracket(const std::string& text, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '[') {
            ++depth;
        } else if (text[i] == ']') {
            if (--depth == 0)
                return i;
        }
    }
    return std::string::npos;
}

} // namespace

Part copyOf(const Part& part)
{
    return part ? std::make_unique<MExpression>(*part) : nullptr;
}

bool partsEqual(const Part& a, const Part& b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

bool partsIdentical(const Part& a, const Part& b)
{
    if (!a || !b)
        return !a && !b;
    return a->isIdentical(*b);
}

CString sourceText(const MExpression& part, bool bracketed)
{
    MExpression copy(part);
    return copy.writeSource(bracketed, 0);
}

bool anyContainsKind(std::initializer_list<const MExpression*> parts, int kind)
{
    for (const MExpression* p : parts) {
        if (p && p->containsKind(kind))
            return true;
    }
    return false;
}

void invalidateAll(std::initializer_list<MExpression*> parts)
{
    for (MExpression* p : parts) {
        if (p)
            p->invalidateLayout();
    }
}

QList<const MPrintable*> printables(std::initializer_list<const MExpression*> parts)
{
    QList<const MPrintable*> list;
    for (const MExpression* p : parts) {
        if (p)
            list.append(p);
    }
    return list;
}

bool largestOver(std::initializer_list<const MExpression*> parts, double* out)
{
    bool found = false;
    double largest = 0.0;
    for (const MExpression* p : parts) {
        if (!p)
            continue;
        // largestNumber leaves its output alone for a part without numbers.
        double value = -1.0;
        if (!largestNumber(*p, &value))
            return false;
        if (value >= 0.0 && (!found || value > largest)) {
            largest = value;
            found = true;
        }
    }
    if (found && out)
        *out = largest;
    return found;
}

quint32 combinedHash(std::initializer_list<const MExpression*> parts)
{
    quint32 h = 0;
    for (const MExpression* p : parts)
        h = h * 31u + (p ? static_cast<quint32>(p->hash()) : 0u);
    return h;
}

bool partsWriteMath(std::initializer_list<const MExpression*> parts, int notation)
{
    if (notation == 2)
        return partsWriteMath(parts, 0) || partsWriteMath(parts, 1);
    if (notation != 0 && notation != 1)
        return false;
    bool any = false;
    for (const MExpression* part : parts) {
        if (!part)
            continue;
        if (!isWellFormed(*part) || !part->canWriteMath(notation))
            return false;
        any = true;
    }
    return any;
}

CString partMath(const MExpression& part, int notation, bool bracketSum)
{
    return part.writeMathText(notation, bracketSum && part.kind == MExpression::kindSum);
}

CString scriptMath(int notation, const char* mark, const CString& text)
{
    if (notation == 1)
        return CString(mark) + "(" + text + ")";
    return CString(mark) + "{" + text + "}";
}

std::string trimmed(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

bool stripEnclosingBrackets(std::string& text)
{
    if (text.size() < 2 || text.front() != '[' || closingBracket(text, 0) != text.size() - 1)
        return false;
    text = text.substr(1, text.size() - 2);
    return true;
}

bool splitTopLevel(const std::string& text, char separator, std::vector<std::string>& items)
{
    items.clear();
    int parentheses = 0;
    int brackets = 0;
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == '(') {
            ++parentheses;
        } else if (c == ')') {
            --parentheses;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == separator && parentheses == 0 && brackets == 0) {
            items.push_back(text.substr(start, i - start));
            start = i + 1;
        }
        if (parentheses < 0 || brackets < 0)
            return false;
    }
    items.push_back(text.substr(start));
    return true;
}

bool taggedGroup(const std::string& text, const char* tag, size_t start, std::string& contents, size_t* close,
                 size_t* tagAt)
{
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[')
            ++depth;
        else if (text[i] == ']')
            --depth;
        if (i < start || depth != 0 || !matchesNoCase(text, i, tag))
            continue;
        size_t open = i + std::strlen(tag);
        while (open < text.size() && isBlank(text[open]))
            ++open;
        if (open >= text.size() || text[open] != '[')
            continue;
        const size_t end = closingBracket(text, open);
        if (end == std::string::npos)
            return false;
        contents = text.substr(open + 1, end - open - 1);
        if (close)
            *close = end;
        if (tagAt)
            *tagAt = i;
        return true;
    }
    return false;
}

bool holdsWord(const std::string& text, const char* word)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (matchesNoCase(text, i, word))
            return true;
    }
    return false;
}

Part readPart(const std::string& text)
{
    const std::string part = trimmed(text);
    if (part.empty())
        return nullptr;
    auto e = std::make_unique<MExpression>(part.c_str());
    if (!isWellFormed(*e))
        return nullptr;
    return e;
}

qint32 readInt(CArchive& ar)
{
    ar.checkAvailable(4);
    qint32 value = 0;
    ar >> value;
    return value;
}

qint32 readSchema(CArchive& ar, qint32 current)
{
    const qint32 schema = readInt(ar);
    if (schema > current)
        throwFutureVersion();
    if (schema < 1)
        throwDamaged();
    return schema;
}

void throwDamaged()
{
    throw MArchiveException(QObject::tr("A stored math object is damaged."));
}

void writeParts(CArchive& ar, std::initializer_list<const MExpression*> parts)
{
    qint32 mask = 0;
    qint32 bit = 1;
    for (const MExpression* p : parts) {
        if (p)
            mask |= bit;
        bit <<= 1;
    }
    ar << mask;
    for (const MExpression* p : parts) {
        if (p)
            ar << *p;
    }
}

void readParts(CArchive& ar, int count, Part* out)
{
    const qint32 mask = readInt(ar);
    if (mask < 0 || mask >= (1 << count))
        throwDamaged();
    for (int i = 0; i < count; ++i) {
        out[i].reset();
        if ((mask & (1 << i)) == 0)
            continue;
        ar.checkAvailable(1, kMinExpressionRecordBytes);
        auto e = std::make_unique<MExpression>();
        ar >> *e;
        out[i] = std::move(e);
    }
}

} // namespace payload
