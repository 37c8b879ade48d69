#pragma once

// MExpressionArray: the child list of an expression node, also used as a plain
// list of factors by the algebra. It stores node pointers, keeping the first two
// inside the object (most nodes have one or two children). The array never
// deletes a node unless the operation's name says so (deleteAt, deleteAll,
// removeUnitFactors); the owning node deletes its children.

class MExpression;

class MExpressionArray
{
public:
    MExpressionArray();
    ~MExpressionArray();
    // Shallow: the new array holds the same pointers.
    MExpressionArray(const MExpressionArray& other);
    MExpressionArray& operator=(const MExpressionArray& other);
    MExpressionArray(MExpressionArray&& other) noexcept;
    MExpressionArray& operator=(MExpressionArray&& other) noexcept;

    int count() const { return m_count; }
    int capacity() const { return m_capacity; }
    bool isEmpty() const { return m_count == 0; }

    void append(MExpression* node);
    void reserve(int n);
    // Null for an index out of range.
    MExpression* at(int i) const { return i < 0 || i >= m_count ? nullptr : m_items[i]; }
    bool removeAt(int i);
    bool remove(const MExpression* node);
    void deleteAt(int i);
    void deleteAll();
    void clear() { m_count = 0; }
    void detachAt(int i);
    int compact();
    MExpression* replaceAt(int i, MExpression* node);
    void moveToFront(int i);
    void spliceAt(int i);
    void appendAll(const MExpressionArray& other);
    void assign(const MExpressionArray& other);

    // Operations that read the array as the factors of a product.
    void negateFactors();
    MExpression* toProduct() const;
    bool unwrapPowersOfOne();
    bool removeUnitFactors();

private:
    void growTo(int newCapacity);
    bool isHeap() const { return m_items != m_inline; }

    int m_capacity;
    int m_count;
    MExpression** m_items;
    MExpression* m_inline[2];
};
