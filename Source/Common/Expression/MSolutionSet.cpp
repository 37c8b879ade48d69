// The state of a solution set, adding and removing values, and the set
// operations.

#include "Common/Expression/MSolutionSet.h"

#include <utility>

#include "Common/Expression/MMathValues.h"

MSolutionSet::MSolutionSet() : m_state(stateList), m_countMultiplicities(0), m_emptySetText("No solution.") {}

MSolutionSet::MSolutionSet(const MSolutionSet& other)
    : MPrintable(other), m_values(other.m_values), m_state(other.m_state),
      m_countMultiplicities(other.m_countMultiplicities), m_emptySetText(other.m_emptySetText)
{
}

MSolutionSet::MSolutionSet(MSolutionSet&& other) noexcept
    : MPrintable(other), m_values(std::move(other.m_values)), m_state(other.m_state),
      m_countMultiplicities(other.m_countMultiplicities), m_emptySetText(std::move(other.m_emptySetText))
{
    other.m_values.clear();
    other.m_state = stateList;
}

// The values are copied before anything is replaced: other may be a set that
// lives inside one of this set's own values.
MSolutionSet& MSolutionSet::operator=(const MSolutionSet& other)
{
    if (this != &other) {
        std::vector<Solution> values(other.m_values);
        const CString text = other.m_emptySetText;
        m_state = other.m_state;
        m_countMultiplicities = other.m_countMultiplicities;
        m_values = std::move(values);
        m_emptySetText = text;
    }
    return *this;
}

MSolutionSet& MSolutionSet::operator=(MSolutionSet&& other) noexcept
{
    if (this != &other) {
        m_values = std::move(other.m_values);
        m_state = other.m_state;
        m_countMultiplicities = other.m_countMultiplicities;
        m_emptySetText = std::move(other.m_emptySetText);
        other.m_values.clear();
        other.m_state = stateList;
    }
    return *this;
}

MSolutionSet::~MSolutionSet() = default;

bool MSolutionSet::setState(int state)
{
    if (state != stateList && state != stateAllExcept && state != stateAllReals)
        return false;
    m_state = state;
    if (state == stateAllReals)
        m_values.clear();
    return true;
}

void MSolutionSet::clear()
{
    m_values.clear();
    m_state = stateList;
}

bool MSolutionSet::isEmpty() const
{
    return m_state == stateList && m_values.empty();
}

bool MSolutionSet::isAllReals() const
{
    return canonicalState() == stateAllReals;
}

int MSolutionSet::canonicalState() const
{
    return m_state == stateAllExcept && m_values.empty() ? int(stateAllReals) : int(m_state);
}

void MSolutionSet::setCountMultiplicities(bool on)
{
    m_countMultiplicities = on ? 1 : 0;
}

void MSolutionSet::setEmptySetText(const CString& text)
{
    m_emptySetText = text;
}

void MSolutionSet::appendValue(const MExpression& value, int multiplicity)
{
    m_values.push_back(Solution{value, multiplicity < 1 ? 1 : multiplicity});
}

int MSolutionSet::addSolution(const MExpression& value, int count)
{
    if (m_state == stateAllReals)
        return nothingToAdd;
    const int index = indexOf(value);
    if (m_state == stateAllExcept) {
        if (index >= 0)
            removeAt(index);
        return exceptionRemoved;
    }
    if (index < 0) {
        appendValue(value, count);
        return added;
    }
    if (countsMultiplicities() && count > 0)
        m_values[static_cast<size_t>(index)].multiplicity += count;
    return alreadyPresent;
}

bool MSolutionSet::solution(int index, MExpression& out) const
{
    const MExpression* value = solutionAt(index);
    if (!value)
        return false;
    out = *value;
    return true;
}

const MExpression* MSolutionSet::solutionAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return &m_values[static_cast<size_t>(index)].value;
}

MExpression* MSolutionSet::solutionAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    return &m_values[static_cast<size_t>(index)].value;
}

int MSolutionSet::multiplicity(int index) const
{
    if (index < 0 || index >= count())
        return 0;
    return m_values[static_cast<size_t>(index)].multiplicity;
}

int MSolutionSet::shownMultiplicity(int index) const
{
    return countsMultiplicities() ? multiplicity(index) : 1;
}

bool MSolutionSet::removeAt(int index)
{
    if (index < 0 || index >= count())
        return false;
    m_values.erase(m_values.begin() + index);
    return true;
}

int MSolutionSet::indexOf(const MExpression& value) const
{
    for (int i = 0; i < count(); ++i) {
        if (mathvalues::sameValue(m_values[static_cast<size_t>(i)].value, value))
            return i;
    }
    return -1;
}

bool MSolutionSet::contains(const MExpression& value) const
{
    switch (m_state) {
    case stateAllReals:
        return true;
    case stateAllExcept:
        return indexOf(value) < 0;
    default:
        return indexOf(value) >= 0;
    }
}

void MSolutionSet::removeValue(const MExpression& value)
{
    if (m_state == stateAllReals) {
        m_state = stateAllExcept;
        appendValue(value, 1);
    } else if (m_state == stateAllExcept) {
        if (indexOf(value) < 0)
            appendValue(value, 1);
    } else {
        removeAt(indexOf(value));
    }
}

void MSolutionSet::mergeEqualValues()
{
    for (int i = 0; i < count(); ++i) {
        for (int j = count() - 1; j > i; --j) {
            if (!mathvalues::sameValue(m_values[static_cast<size_t>(i)].value,
                                       m_values[static_cast<size_t>(j)].value))
                continue;
            if (countsMultiplicities())
                m_values[static_cast<size_t>(i)].multiplicity +=
                    m_values[static_cast<size_t>(j)].multiplicity;
            removeAt(j);
        }
    }
}

// ---------------------------------------------------------------------------
// Set operations. An all-except set is the reals less its listed values, so
// every case reduces to operations on the two lists.

void MSolutionSet::unite(const MSolutionSet& other)
{
    if (this == &other)
        return;
    const int mine = canonicalState();
    const int theirs = other.canonicalState();
    if (mine == stateAllReals || theirs == stateAllReals) {
        setState(stateAllReals);
        return;
    }
    if (mine == stateList && theirs == stateList) {
        for (const Solution& s : other.m_values)
            addSolution(s.value, s.multiplicity);
        return;
    }
    // At least one side excepts values: what stays excepted is what neither
    // side holds.
    std::vector<Solution> exceptions;
    const MSolutionSet& excepting = mine == stateAllExcept ? *this : other;
    const MSolutionSet& second = mine == stateAllExcept ? other : *this;
    for (const Solution& s : excepting.m_values) {
        if (!second.contains(s.value))
            exceptions.push_back(s);
    }
    m_values = std::move(exceptions);
    m_state = stateAllExcept;
}

MSolutionSet& MSolutionSet::united(MSolutionSet& out, const MSolutionSet& other) const
{
    MSolutionSet result(*this);
    result.unite(other);
    out = std::move(result);
    return out;
}

void MSolutionSet::subtract(const MSolutionSet& other)
{
    const int mine = canonicalState();
    const int theirs = other.canonicalState();
    if (this == &other || theirs == stateAllReals) {
        clear();
        return;
    }
    if (theirs == stateList) {
        if (mine == stateList) {
            for (const Solution& s : other.m_values)
                removeAt(indexOf(s.value));
            return;
        }
        m_state = stateAllExcept;
        for (const Solution& s : other.m_values) {
            if (indexOf(s.value) < 0)
                appendValue(s.value, 1);
        }
        return;
    }
    // Less the reals without other's exceptions: what stays is among those
    // exceptions.
    std::vector<Solution> kept;
    if (mine == stateList) {
        for (const Solution& s : m_values) {
            if (other.indexOf(s.value) >= 0)
                kept.push_back(s);
        }
    } else {
        for (const Solution& s : other.m_values) {
            if (contains(s.value))
                kept.push_back(Solution{s.value, 1});
        }
    }
    m_values = std::move(kept);
    m_state = stateList;
}

MSolutionSet& MSolutionSet::intersected(MSolutionSet& out, const MSolutionSet& other) const
{
    MSolutionSet result(*this);
    result.subtract(other);
    out = std::move(result);
    return out;
}

MSolutionSet& intersectionOf(const MSolutionSet& a, const MSolutionSet& b, MSolutionSet& out)
{
    MSolutionSet difference;
    a.intersected(difference, b);
    MSolutionSet result(a);
    result.subtract(difference);
    out = std::move(result);
    return out;
}

bool MSolutionSet::equals(const MSolutionSet& other) const
{
    const int mine = canonicalState();
    if (mine != other.canonicalState())
        return false;
    if (mine == stateAllReals)
        return true;
    if (count() != other.count())
        return false;
    const bool counted = countsMultiplicities() || other.countsMultiplicities();
    for (int i = 0; i < count(); ++i) {
        const int j = other.indexOf(m_values[static_cast<size_t>(i)].value);
        if (j < 0)
            return false;
        if (counted && shownMultiplicity(i) != other.shownMultiplicity(j))
            return false;
    }
    return true;
}

bool MSolutionSet::containsNodeKind(int kind) const
{
    for (const Solution& s : m_values) {
        if (s.value.containsKind(kind))
            return true;
    }
    return false;
}

bool MSolutionSet::hasInvalidExpression() const
{
    for (const Solution& s : m_values) {
        if (!s.value.isValid() || s.value.containsKind(MExpression::kindInvalid))
            return true;
    }
    return false;
}

void MSolutionSet::invalidateLayout()
{
    for (Solution& s : m_values)
        s.value.invalidateLayout();
}
