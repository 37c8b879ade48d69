#include "Common/Expression/MMathList.h"

#include <climits>
#include <cstdlib>
#include <utility>

#include <QCoreApplication>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MVerticalList.h"

PLETHIC_CLASS_RECORD("MMathList", "CObject", MMathList)

namespace {

// The payload of an item when it is a vertical list.
MVerticalList* verticalListOf(const MMathObject& item)
{
    return item.payload<MVerticalList>();
}

} // namespace

MMathList::MMathList()
{
    resetStyle();
}

MMathList::MMathList(const MMathObject& item) : MMathList()
{
    append(item);
}

MMathList::MMathList(const MMathList& other) : CObject(), MPrintable(other)
{
    copyStyleFrom(other);
    copyItemsFrom(other);
}

MMathList::MMathList(MMathList&& other) noexcept
    : CObject(), MPrintable(other), m_items(std::move(other.m_items))
{
    copyStyleFrom(other);
    other.m_items.clear();
    other.resetStyle();
}

MMathList& MMathList::operator=(const MMathList& other)
{
    if (this != &other) {
        // Copy first: other may be one of this list's own lines.
        MMathList copy(other);
        moveAssign(copy);
    }
    return *this;
}

MMathList& MMathList::operator=(MMathList&& other) noexcept
{
    if (this != &other)
        moveAssign(other);
    return *this;
}

MMathList::~MMathList() = default;

void MMathList::resetStyle()
{
    m_fontSize = 0;
    m_color = 0;
    m_italic = 0;
    m_weight = 0;
    m_underline = 0;
}

void MMathList::copyStyleFrom(const MMathList& other)
{
    m_fontSize = other.m_fontSize;
    m_color = other.m_color;
    m_italic = other.m_italic;
    m_weight = other.m_weight;
    m_underline = other.m_underline;
}

void MMathList::copyItemsFrom(const MMathList& other)
{
    m_items.reserve(m_items.size() + other.m_items.size());
    for (const auto& item : other.m_items)
        m_items.push_back(std::make_unique<MMathObject>(*item));
}

// ---------------------------------------------------------------------------
// Editing

void MMathList::append(const MMathObject& item)
{
    m_items.push_back(std::make_unique<MMathObject>(item));
}

void MMathList::appendOwned(std::unique_ptr<MMathObject> item)
{
    if (!item)
        return;
    m_items.push_back(std::move(item));
}

void MMathList::appendCopies(const MMathList& other)
{
    if (&other == this) {
        const MMathList copy(other);
        copyItemsFrom(copy);
        return;
    }
    copyItemsFrom(other);
}

void MMathList::appendAsNewLine(const MMathList& other)
{
    const MMathList copy(other);
    if (isEmpty()) {
        copyItemsFrom(copy);
        return;
    }
    MVerticalList& stack = makeMultiLine();
    const int added = copy.lineCount();
    for (int i = 0; i < added; ++i)
        stack.addLine(copy.line(i));
    if (added == 0)
        stack.addLine(MMathList());
}

void MMathList::appendToLastLine(const MMathList& other)
{
    const MMathList copy(other);
    if (MVerticalList* stack = lines()) {
        stack->lineAt(stack->lineCount() - 1)->appendCopies(copy);
        return;
    }
    copyItemsFrom(copy);
}

bool MMathList::appendToLine(int index, const MMathObject& item)
{
    if (index < 0)
        return false;
    if (index == 0 && !lines()) {
        append(item);
        return true;
    }
    const MMathObject copy(item);
    MVerticalList& stack = makeMultiLine();
    while (stack.lineCount() <= index)
        stack.addLine(MMathList());
    stack.lineAt(index)->append(copy);
    return true;
}

void MMathList::moveAssign(MMathList& other)
{
    if (&other == this)
        return;
    m_items = std::move(other.m_items);
    other.m_items.clear();
    copyStyleFrom(other);
    other.resetStyle();
}

void MMathList::clear()
{
    m_items.clear();
    resetStyle();
}

bool MMathList::removeAt(int index)
{
    if (index < 0 || index >= count())
        return false;
    m_items.erase(m_items.begin() + index);
    return true;
}

void MMathList::setSingleText(const CString& text)
{
    m_items.clear();
    m_items.push_back(std::make_unique<MMathObject>(text));
}

MVerticalList& MMathList::makeMultiLine()
{
    if (MVerticalList* stack = lines())
        return *stack;
    auto stack = std::make_unique<MVerticalList>();
    MMathList first;
    first.m_items = std::move(m_items);
    stack->addLine(std::move(first));
    m_items.clear();
    m_items.push_back(std::make_unique<MMathObject>(std::move(stack)));
    return *lines();
}

void MMathList::takeLines(std::vector<MMathList>& newLines)
{
    m_items.clear();
    if (newLines.size() == 1) {
        m_items = std::move(newLines.front().m_items);
        return;
    }
    if (newLines.empty())
        return;
    auto stack = std::make_unique<MVerticalList>();
    for (MMathList& line : newLines)
        stack->addLine(std::move(line));
    m_items.push_back(std::make_unique<MMathObject>(std::move(stack)));
}

// ---------------------------------------------------------------------------
// Access

MMathObject* MMathList::itemAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

const MMathObject* MMathList::itemAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

MVerticalList* MMathList::lines() const
{
    if (m_items.size() != 1)
        return nullptr;
    // A stack in brackets (an interval) is one item of one line, and so is an
    // empty stack.
    MVerticalList* stack = verticalListOf(*m_items.front());
    if (!stack || stack->bracketStyle() != MVerticalList::bracketsNone || stack->lineCount() == 0)
        return nullptr;
    return stack;
}

int MMathList::lineCount() const
{
    if (isEmpty())
        return 0;
    const MVerticalList* stack = lines();
    return stack ? stack->lineCount() : 1;
}

MMathList MMathList::line(int index) const
{
    MMathList result;
    if (const MVerticalList* stack = lines()) {
        stack->lineCopy(index, result);
    } else if (index == 0) {
        result.copyItemsFrom(*this);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Queries

bool MMathList::equals(const MMathList& other) const
{
    if (count() != other.count())
        return false;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (!m_items[i]->equals(*other.m_items[i]))
            return false;
    }
    return true;
}

int MMathList::hash() const
{
    int h = 0;
    for (const auto& item : m_items)
        h = item->hash() - 3 * h;
    return h;
}

MExpression* MMathList::singleExpression() const
{
    if (m_items.size() != 1 || m_items.front()->kind() != MMathObject::kindExpression)
        return nullptr;
    return m_items.front()->expression();
}

MShape* MMathList::singleShape() const
{
    return m_items.size() == 1 ? m_items.front()->payload<MShape>() : nullptr;
}

CString MMathList::plainText() const
{
    CString text;
    for (const auto& item : m_items)
        text += item->plainText();
    return text;
}

bool MMathList::isEditableAsText() const
{
    for (const auto& item : m_items) {
        if (!item->isEditableAsText())
            return false;
    }
    return true;
}

bool MMathList::hasInvalidExpression() const
{
    for (const auto& item : m_items) {
        if (item->hasInvalidExpression())
            return true;
    }
    return false;
}

bool MMathList::containsNodeKind(int nodeKind) const
{
    for (const auto& item : m_items) {
        if (item->containsNodeKind(nodeKind))
            return true;
    }
    return false;
}

CString MMathList::description() const
{
    CString text;
    for (const auto& item : m_items)
        text += item->description();
    return text;
}

// ---------------------------------------------------------------------------
// Styling

// A math object passes its style on to the items of a stack it holds.
void MMathList::setFontSize(int size)
{
    for (const auto& item : m_items)
        item->setFontSize(size);
    m_fontSize = size == INT_MIN ? INT_MAX : std::abs(size);
    invalidateLayout(true);
}

void MMathList::setColor(int color)
{
    for (const auto& item : m_items)
        item->setColor(color);
    m_color = color;
}

void MMathList::setFontWeight(int weight)
{
    for (const auto& item : m_items)
        item->setFontWeight(weight);
    m_weight = weight;
    invalidateLayout(true);
}

void MMathList::setItalic(bool on)
{
    for (const auto& item : m_items)
        item->setItalic(on);
    m_italic = on ? 1 : 0;
    invalidateLayout(true);
}

void MMathList::setUnderline(bool on)
{
    for (const auto& item : m_items)
        item->setUnderline(on);
    m_underline = on ? 1 : 0;
    invalidateLayout(true);
}

void MMathList::useAnswerColors()
{
    for (const auto& item : m_items)
        item->useAnswerColors();
}

void MMathList::invalidateLayout(bool recursive)
{
    if (!recursive)
        return;
    for (const auto& item : m_items)
        item->invalidateLayout();
}

// ---------------------------------------------------------------------------
// Archive

// Record (schema 1):
//   int32 schema
//   five int32 style values: font size, colour (0x00BBGGRR), italic, weight, underline
//   int32 item count
//   the items, each a class-tagged MMathObject record
// The items are owned by the list, so an item must be a new object of the
// stream: a reference to an object read earlier, or a null, is refused.
void MMathList::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << currentSchema << m_fontSize << m_color << m_italic << m_weight << m_underline;
        ar << static_cast<qint32>(m_items.size());
        for (const auto& item : m_items)
            ar.writeObject(item.get());
        return;
    }
    readRecord(ar);
}

namespace {

// The tag in front of an object in the stream has its top bit set when a class
// (new or already seen) follows, that is, when a new object is stored; 0x7FFF
// announces a 32-bit tag with the same meaning.
bool nextObjectIsNew(CArchive& ar)
{
    char head[6];
    const int size = ar.peek(head, int(sizeof head));
    if (size < 2)
        return true; // Too short: reading the object reports the truncation.
    const quint16 tag =
        static_cast<quint16>(static_cast<quint8>(head[0]) | (static_cast<quint8>(head[1]) << 8));
    if (tag != 0x7FFF)
        return (tag & 0x8000u) != 0;
    if (size < 6)
        return true;
    return (static_cast<quint8>(head[5]) & 0x80u) != 0;
}

[[noreturn]] void refuseItem()
{
    throw MArchiveException(
        QCoreApplication::translate("MMathList", "A math list holds an item that is not a new math object."));
}

} // namespace

// Reads into a new list and takes it over only when the whole record has been
// read, so a damaged record leaves this list as it was.
void MMathList::readRecord(CArchive& ar)
{
    ar.checkAvailable(1, 28);
    ar.readSchema(currentSchema);
    MMathList loaded;
    ar >> loaded.m_fontSize >> loaded.m_color >> loaded.m_italic >> loaded.m_weight >> loaded.m_underline;
    qint32 itemCount = 0;
    ar >> itemCount;
    // Every item takes at least the two bytes of its tag.
    ar.checkAvailable(itemCount, 2);
    loaded.m_items.reserve(static_cast<size_t>(itemCount));
    for (qint32 i = 0; i < itemCount; ++i) {
        if (!nextObjectIsNew(ar))
            refuseItem();
        std::unique_ptr<CObject> object(ar.readObject(&MMathObject::classRecord()));
        auto* item = dynamic_cast<MMathObject*>(object.get());
        if (!item)
            refuseItem();
        object.release();
        loaded.m_items.emplace_back(item);
    }
    moveAssign(loaded);
}

QList<const MPrintable*> MMathList::children() const
{
    QList<const MPrintable*> result;
    for (const auto& item : m_items)
        result.append(item.get());
    return result;
}
