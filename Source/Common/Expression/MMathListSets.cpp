// Lines built from sets: the items of an MMathSet and the values of an
// MSolutionSet in words, as the topics show domains, ranges and answers.

#include "Common/Expression/MMathList.h"

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathSet.h"
#include "Common/Expression/MSolutionSet.h"

namespace {

constexpr int kOnePerLine = 3;

// Appends item number index of a run laid out as layout asks.
void appendInLayout(MMathList& list, int index, const MMathList& item, int layout)
{
    if (layout == kOnePerLine) {
        for (int i = 0; i < item.count(); ++i)
            list.appendToLine(index, *item.itemAt(i));
        return;
    }
    if (index > 0)
        list.append(MMathObject(", "));
    list.appendCopies(item);
}

} // namespace

MMathList::MMathList(const MMathSet& set, int layout) : MMathList()
{
    for (int i = 0; i < set.count(); ++i)
        appendInLayout(*this, i, MMathList(*set.itemAt(i)), layout);
}

MMathList::MMathList(const MSolutionSet& set, int layout) : MMathList()
{
    if (set.isAllReals()) {
        append(MMathObject("All real numbers"));
        return;
    }
    if (set.count() == 0) {
        append(MMathObject(set.emptySetText()));
        return;
    }
    int index = 0;
    if (set.state() == MSolutionSet::stateAllExcept) {
        const MMathObject words("All reals except ");
        if (layout == kOnePerLine)
            appendToLine(index++, words);
        else
            append(words);
    }
    const int first = index;
    for (int i = 0; i < set.count(); ++i) {
        MMathList value{MMathObject(*set.solutionAt(i))};
        if (set.countsMultiplicities() && set.multiplicity(i) > 1) {
            CString text;
            text.format(" mult. %i", set.multiplicity(i));
            value.append(MMathObject(text));
        }
        // In one line the words run straight into the first value.
        if (layout != kOnePerLine && i == 0)
            appendCopies(value);
        else
            appendInLayout(*this, layout == kOnePerLine ? first + i : i, value, layout);
    }
}
