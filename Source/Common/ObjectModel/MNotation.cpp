#include "Common/ObjectModel/MNotation.h"

namespace {

const MNotation kDefaultNotation;

thread_local const MNotation* t_notation = nullptr;

} // namespace

bool MNotation::operator==(const MNotation& other) const
{
    return greatIntStyle == other.greatIntStyle && combinatoricsStyle == other.combinatoricsStyle &&
           vectorStyle == other.vectorStyle && lineThickness == other.lineThickness;
}

MNotationScope::MNotationScope(const MNotation& notation) : m_previous(t_notation), m_notation(notation)
{
    t_notation = &m_notation;
}

MNotationScope::~MNotationScope()
{
    t_notation = m_previous;
}

const MNotation& currentNotation()
{
    return t_notation ? *t_notation : kDefaultNotation;
}

// Styles 0 and 3 of the greatest integer draw the same floor brackets.
int notationLayoutCode(const MNotation& notation)
{
    const int greatInt = notation.greatIntStyle == 1 ? 1 : (notation.greatIntStyle == 2 ? 2 : 0);
    return greatInt + (notation.combinatoricsStyle != 0 ? 3 : 0) + (notation.vectorStyle != 0 ? 6 : 0);
}
