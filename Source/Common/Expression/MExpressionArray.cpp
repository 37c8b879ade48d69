#include "Common/Expression/MExpressionArray.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "Common/Expression/MExpression.h"

namespace {

constexpr int kInlineSlots = 2;
constexpr int kGrowthStep = 4;

} // namespace

MExpressionArray::MExpressionArray() : m_capacity(kInlineSlots), m_count(0), m_items(m_inline)
{
    m_inline[0] = nullptr;
    m_inline[1] = nullptr;
}

MExpressionArray::~MExpressionArray()
{
    if (isHeap())
        std::free(m_items);
}

MExpressionArray::MExpressionArray(const MExpressionArray& other) : MExpressionArray()
{
    assign(other);
}

MExpressionArray& MExpressionArray::operator=(const MExpressionArray& other)
{
    if (this != &other)
        assign(other);
    return *this;
}

MExpressionArray::MExpressionArray(MExpressionArray&& other) noexcept : MExpressionArray()
{
    *this = std::move(other);
}

MExpressionArray& MExpressionArray::operator=(MExpressionArray&& other) noexcept
{
    if (this == &other)
        return *this;
    if (isHeap())
        std::free(m_items);
    if (other.isHeap()) {
        m_items = other.m_items;
        m_capacity = other.m_capacity;
    } else {
        m_items = m_inline;
        m_capacity = kInlineSlots;
        m_inline[0] = other.m_inline[0];
        m_inline[1] = other.m_inline[1];
    }
    m_count = other.m_count;
    other.m_items = other.m_inline;
    other.m_capacity = kInlineSlots;
    other.m_count = 0;
    other.m_inline[0] = nullptr;
    other.m_inline[1] = nullptr;
    return *this;
}

void MExpressionArray::growTo(int newCapacity)
{
    if (newCapacity <= m_capacity)
        return;
    const size_t bytes = sizeof(MExpression*) * static_cast<size_t>(newCapacity);
    MExpression** block = nullptr;
    if (isHeap()) {
        block = static_cast<MExpression**>(std::realloc(m_items, bytes));
    } else {
        block = static_cast<MExpression**>(std::malloc(bytes));
        if (block)
            std::memcpy(block, m_inline, sizeof(m_inline));
    }
    if (!block)
        throw std::bad_alloc();
    m_items = block;
    m_capacity = newCapacity;
}

void MExpressionArray::append(MExpression* node)
{
    if (m_count == m_capacity)
        growTo(m_capacity + kGrowthStep);
    m_items[m_count++] = node;
}

void MExpressionArray::reserve(int n)
{
    if (m_capacity < n)
        growTo(n);
}

bool MExpressionArray::removeAt(int i)
{
    if (i < 0 || i >= m_count)
        return false;
    std::memmove(m_items + i, m_items + i + 1, sizeof(MExpression*) * static_cast<size_t>(m_count - i - 1));
    --m_count;
    return true;
}

bool MExpressionArray::remove(const MExpression* node)
{
    for (int i = 0; i < m_count; ++i) {
        if (m_items[i] == node)
            return removeAt(i);
    }
    return false;
}

void MExpressionArray::deleteAt(int i)
{
    if (i < 0 || i >= m_count)
        return;
    MExpression* node = m_items[i];
    removeAt(i);
    delete node;
}

void MExpressionArray::deleteAll()
{
    while (m_count > 0) {
        --m_count;
        delete m_items[m_count];
    }
}

void MExpressionArray::detachAt(int i)
{
    if (i >= 0 && i < m_count)
        m_items[i] = nullptr;
}

int MExpressionArray::compact()
{
    int kept = 0;
    for (int i = 0; i < m_count; ++i) {
        if (m_items[i])
            m_items[kept++] = m_items[i];
    }
    m_count = kept;
    return m_count;
}

MExpression* MExpressionArray::replaceAt(int i, MExpression* node)
{
    if (i < 0 || i >= m_count)
        return nullptr;
    MExpression* old = m_items[i];
    m_items[i] = node;
    return old;
}

void MExpressionArray::moveToFront(int i)
{
    if (i <= 0 || i >= m_count)
        return;
    MExpression* node = m_items[i];
    std::memmove(m_items + 1, m_items, sizeof(MExpression*) * static_cast<size_t>(i));
    m_items[0] = node;
}

void MExpressionArray::spliceAt(int i)
{
    MExpression* node = at(i);
    if (!node)
        return;
    const int inserted = node->childNodes.count();
    if (inserted == 0) {
        removeAt(i);
        return;
    }
    reserve(m_count + inserted - 1);
    std::memmove(m_items + i + inserted, m_items + i + 1,
                 sizeof(MExpression*) * static_cast<size_t>(m_count - i - 1));
    for (int k = 0; k < inserted; ++k)
        m_items[i + k] = node->childNodes.at(k);
    m_count += inserted - 1;
}

void MExpressionArray::appendAll(const MExpressionArray& other)
{
    const int n = other.m_count;
    reserve(m_count + n);
    for (int i = 0; i < n; ++i)
        append(other.m_items[i]);
}

void MExpressionArray::assign(const MExpressionArray& other)
{
    if (this == &other)
        return;
    reserve(other.m_count);
    m_count = other.m_count;
    if (m_count > 0)
        std::memcpy(m_items, other.m_items, sizeof(MExpression*) * static_cast<size_t>(m_count));
}

void MExpressionArray::negateFactors()
{
    for (int i = 0; i < m_count; ++i) {
        MExpression* node = m_items[i];
        if (node && node->kind == MExpression::kindTerm) {
            node->term.negateInPlace();
            node->invalidateLayout();
            node->simplifyState = MExpression::stateMaySimplify;
            return;
        }
    }
    append(new MExpression(-1));
    moveToFront(m_count - 1);
}

MExpression* MExpressionArray::toProduct() const
{
    if (m_count == 0)
        return new MExpression(1);
    if (m_count == 1)
        return m_items[0];
    auto* product = new MExpression();
    product->clear();
    product->kind = MExpression::kindProduct;
    product->childNodes.assign(*this);
    return product;
}

namespace {

bool isConstantLeaf(const MExpression* node, int value)
{
    return node && node->kind == MExpression::kindTerm && node->term.isConstant(value);
}

} // namespace

bool MExpressionArray::unwrapPowersOfOne()
{
    bool changed = false;
    for (int i = 0; i < m_count; ++i) {
        MExpression* node = m_items[i];
        if (node && node->kind == MExpression::kindPower && node->childNodes.count() == 2 &&
            isConstantLeaf(node->childNodes.at(1), 1)) {
            node->replaceByChild(0);
            changed = true;
        }
    }
    return changed;
}

bool MExpressionArray::removeUnitFactors()
{
    bool removed = false;
    for (int i = 0; i < m_count; ++i) {
        MExpression* node = m_items[i];
        bool unit = isConstantLeaf(node, 1);
        if (!unit && node && node->kind == MExpression::kindPower && node->childNodes.count() == 2)
            unit = isConstantLeaf(node->childNodes.at(1), 0) && !isConstantLeaf(node->childNodes.at(0), 0);
        if (unit) {
            delete node;
            m_items[i] = nullptr;
            removed = true;
        }
    }
    if (removed)
        compact();
    return removed;
}
