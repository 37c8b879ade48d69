#pragma once

// CPtrList: a doubly linked list of untyped pointers addressed by positions.
// CObList: the same list of CObject pointers, registered and serialisable; it is
// how the object models store ordered children. Neither list owns its elements.

#include <QSet>

#include "Common/ObjectModel/CObject.h"

struct CPtrListNode
{
    void* data;
    CPtrListNode* next;
    CPtrListNode* prev;
};

// A position names one node of a list; null means none (before the head or past
// the tail). It stays valid until its node is removed.
using ListPosition = CPtrListNode*;

class CPtrList : public CObject
{
public:
    CPtrList() = default;
    ~CPtrList() override;
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;

    int getCount() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    ListPosition getHeadPosition() const { return m_head; }
    ListPosition getTailPosition() const { return m_tail; }

    ListPosition addTail(void* element);
    void addHead(const CPtrList& other);
    void addTail(const CPtrList& other);
    // A null position appends (insertAfter) or inserts at the head (insertBefore).
    ListPosition insertAfter(ListPosition position, void* element);
    ListPosition insertBefore(ListPosition position, void* element);

    void*& getNext(ListPosition& position);
    void* getNext(ListPosition& position) const;
    void*& getPrev(ListPosition& position);
    void* getPrev(ListPosition& position) const;
    void*& getAt(ListPosition position);
    void* getAt(ListPosition position) const;
    void setAt(ListPosition position, void* element);

    ListPosition find(const void* element, ListPosition start = nullptr) const;
    ListPosition findIndex(int index) const;

    // Unlinks the node and returns its element, which is not deleted.
    void* removeAt(ListPosition position);
    void* removeHead();
    void* removeTail();
    void removeAll();

private:
    ListPosition linkAtHead(void* element);

    CPtrListNode* m_head = nullptr;
    CPtrListNode* m_tail = nullptr;
    qint32 m_count = 0;
};

// The accessors hand out elements by value; replace an element with setAt.
class CObList : public CPtrList
{
    PLETHIC_REGISTERED_CLASS(CObList)

    CObList() = default;

    ListPosition addTail(CObject* element) { return CPtrList::addTail(element); }
    void addHead(const CPtrList& other) { CPtrList::addHead(other); }
    void addTail(const CPtrList& other) { CPtrList::addTail(other); }
    ListPosition insertAfter(ListPosition position, CObject* element)
    {
        return CPtrList::insertAfter(position, element);
    }
    ListPosition insertBefore(ListPosition position, CObject* element)
    {
        return CPtrList::insertBefore(position, element);
    }

    CObject* getNext(ListPosition& position) const { return toObject(CPtrList::getNext(position)); }
    CObject* getPrev(ListPosition& position) const { return toObject(CPtrList::getPrev(position)); }
    CObject* getAt(ListPosition position) const { return toObject(CPtrList::getAt(position)); }
    void setAt(ListPosition position, CObject* element) { CPtrList::setAt(position, element); }

    ListPosition find(const CObject* element, ListPosition start = nullptr) const
    {
        return CPtrList::find(element, start);
    }

    CObject* removeAt(ListPosition position) { return toObject(CPtrList::removeAt(position)); }
    CObject* removeHead() { return toObject(CPtrList::removeHead()); }
    CObject* removeTail() { return toObject(CPtrList::removeTail()); }

    void serialize(CArchive& ar) override;
    // After a load: whether the element was made by it (and so is the
    // reader's to keep or free) rather than a reference to an object met
    // earlier in the stream, which belongs to whoever met it first.
    bool createdOnLoad(const CObject* element) const { return m_createdOnLoad.contains(element); }
    // Frees the elements that belong to whoever holds the list and empties it:
    // after a load, those the load made; otherwise every element. Each is
    // freed once, and the list itself, should it stand among its elements,
    // is not.
    void deleteOwnedElements();

private:
    static CObject* toObject(void* element) { return static_cast<CObject*>(element); }
    void load(CArchive& ar);

    QSet<const CObject*> m_createdOnLoad;
    bool m_loaded = false;
};
