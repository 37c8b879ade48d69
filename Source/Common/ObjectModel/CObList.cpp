#include "Common/ObjectModel/CObList.h"

#include "Common/ObjectModel/CArchive.h"

// The list record has schema 0 (every other registered class but CObject has 1).
CRuntimeClass& CObList::classRecord()
{
    static CRuntimeClass record("CObList", "CObject", &CObList::createObject, 0);
    return record;
}

CPtrList::~CPtrList()
{
    removeAll();
}

ListPosition CPtrList::linkAtHead(void* element)
{
    auto* node = new CPtrListNode{element, m_head, nullptr};
    if (m_head)
        m_head->prev = node;
    else
        m_tail = node;
    m_head = node;
    ++m_count;
    return node;
}

ListPosition CPtrList::addTail(void* element)
{
    auto* node = new CPtrListNode{element, nullptr, m_tail};
    if (m_tail)
        m_tail->next = node;
    else
        m_head = node;
    m_tail = node;
    ++m_count;
    return node;
}

// Both list appends walk only as many nodes as the other list held at the start,
// so a list can be appended to itself without running forever.
void CPtrList::addHead(const CPtrList& other)
{
    CPtrListNode* node = other.m_tail;
    for (int remaining = other.m_count; remaining > 0 && node; --remaining) {
        CPtrListNode* previous = node->prev;
        linkAtHead(node->data);
        node = previous;
    }
}

void CPtrList::addTail(const CPtrList& other)
{
    CPtrListNode* node = other.m_head;
    for (int remaining = other.m_count; remaining > 0 && node; --remaining) {
        CPtrListNode* following = node->next;
        addTail(node->data);
        node = following;
    }
}

ListPosition CPtrList::insertAfter(ListPosition position, void* element)
{
    if (!position || position == m_tail)
        return addTail(element);
    auto* node = new CPtrListNode{element, position->next, position};
    position->next->prev = node;
    position->next = node;
    ++m_count;
    return node;
}

ListPosition CPtrList::insertBefore(ListPosition position, void* element)
{
    if (!position || position == m_head)
        return linkAtHead(element);
    auto* node = new CPtrListNode{element, position, position->prev};
    position->prev->next = node;
    position->prev = node;
    ++m_count;
    return node;
}

void*& CPtrList::getNext(ListPosition& position)
{
    CPtrListNode* node = position;
    position = node->next;
    return node->data;
}

void* CPtrList::getNext(ListPosition& position) const
{
    if (!position)
        return nullptr;
    CPtrListNode* node = position;
    position = node->next;
    return node->data;
}

void*& CPtrList::getPrev(ListPosition& position)
{
    CPtrListNode* node = position;
    position = node->prev;
    return node->data;
}

void* CPtrList::getPrev(ListPosition& position) const
{
    if (!position)
        return nullptr;
    CPtrListNode* node = position;
    position = node->prev;
    return node->data;
}

void*& CPtrList::getAt(ListPosition position)
{
    return position->data;
}

void* CPtrList::getAt(ListPosition position) const
{
    return position ? position->data : nullptr;
}

void CPtrList::setAt(ListPosition position, void* element)
{
    position->data = element;
}

ListPosition CPtrList::find(const void* element, ListPosition start) const
{
    for (CPtrListNode* node = start ? start->next : m_head; node; node = node->next) {
        if (node->data == element)
            return node;
    }
    return nullptr;
}

ListPosition CPtrList::findIndex(int index) const
{
    if (index < 0 || index >= m_count)
        return nullptr;
    CPtrListNode* node;
    if (index > m_count / 2) {
        node = m_tail;
        for (int i = m_count - 1; i > index; --i)
            node = node->prev;
    } else {
        node = m_head;
        for (int i = 0; i < index; ++i)
            node = node->next;
    }
    return node;
}

void* CPtrList::removeAt(ListPosition position)
{
    if (position->prev)
        position->prev->next = position->next;
    else
        m_head = position->next;
    if (position->next)
        position->next->prev = position->prev;
    else
        m_tail = position->prev;
    void* element = position->data;
    delete position;
    --m_count;
    return element;
}

void* CPtrList::removeHead()
{
    return m_head ? removeAt(m_head) : nullptr;
}

void* CPtrList::removeTail()
{
    return m_tail ? removeAt(m_tail) : nullptr;
}

void CPtrList::removeAll()
{
    CPtrListNode* node = m_head;
    while (node) {
        CPtrListNode* following = node->next;
        delete node;
        node = following;
    }
    m_head = nullptr;
    m_tail = nullptr;
    m_count = 0;
}

// Archive form: count (uint16, or 0xFFFF and int32), then each element as an
// object reference (class tag and data on first meeting, index later, 00 00 for
// null). Loading appends after the elements the list already holds. Schema 0;
// the list has had no other layout.
void CObList::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeCount(static_cast<quint32>(getCount()));
        for (ListPosition position = getHeadPosition(); position;)
            ar.writeObject(getNext(position));
        return;
    }
    load(ar);
}

// When an element fails halfway, the elements this load made are freed and
// taken out again (nobody else holds them yet); references are left alone.
void CObList::deleteOwnedElements()
{
    QSet<const CObject*> freed;
    for (ListPosition p = getHeadPosition(); p;) {
        CObject* element = getNext(p);
        if (!element || element == this || freed.contains(element))
            continue;
        freed.insert(element);
        if (!m_loaded || m_createdOnLoad.contains(element))
            delete element;
    }
    removeAll();
    m_createdOnLoad.clear();
}

void CObList::load(CArchive& ar)
{
    m_loaded = true;
    m_createdOnLoad.clear();
    const int count = ar.readCount();
    // Every element takes at least the two bytes of its tag.
    ar.checkAvailable(count, 2);
    const int before = getCount();
    try {
        for (int i = 0; i < count; ++i) {
            bool created = false;
            CObject* element = ar.readObject(nullptr, &created);
            addTail(element);
            if (created)
                m_createdOnLoad.insert(element);
        }
    } catch (...) {
        while (getCount() > before) {
            CObject* element = removeTail();
            if (m_createdOnLoad.remove(element))
                delete element;
        }
        m_createdOnLoad.clear();
        throw;
    }
}
