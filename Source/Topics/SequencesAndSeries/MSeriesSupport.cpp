#include "Topics/SequencesAndSeries/MSeriesSupport.h"

#include <QComboBox>

#include "Common/Printable/MEquation.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Common/Printable/MSummation.h"
#include "Topics/SequencesAndSeries/MArithmeticSequence.h"

namespace {

const char* const kSeparator = ",  ";

} // namespace

void fillComboItems(QWidget& dialog, const char* name, const char* const* items, int count)
{
    if (auto* box = dialog.findChild<QComboBox*>(QString::fromLatin1(name))) {
        for (int i = 0; i < count; ++i)
            box->insertItem(box->count(), QString::fromLatin1(items[i]));
    }
}

MExpression letterExpression(char letter)
{
    return makeLetterVariable(letter);
}

MMathList equationLine(std::initializer_list<MEquation> equations)
{
    MMathList line;
    for (const MEquation& e : equations) {
        if (line.count() > 0)
            line.append(MMathObject(kSeparator));
        line.append(MMathObject(e));
    }
    return line;
}

MMathList beginningLine(const MExpression& beginning, const MEquation& equation)
{
    MMathList line(MMathObject{beginning});
    line.append(MMathObject("...,  "));
    line.append(MMathObject(equation));
    return line;
}

bool seriesValue(const MSummation& sum, MExpression& value)
{
    MExpression written;
    if (!sum.expand(written, 0, false))
        return false;
    written.apply(MExpression::opSimplify);
    value = written;
    return true;
}

MExpression seriesBeginning(const MSummation& sum)
{
    MExpression written;
    sum.expand(written, MExpression::opSimplify, true);
    return written;
}

bool changeUntilDifferent(MExpression& value, int bound, const std::function<void(MExpression&)>& change)
{
    const MExpression before(value);
    for (int tries = 0; tries < bound; ++tries) {
        MExpression changed(value);
        change(changed);
        changed.apply(MExpression::opSimplify);
        if (!changed.isValid())
            continue;
        value = changed;
        if (value != before)
            return true;
    }
    value = before;
    return false;
}
