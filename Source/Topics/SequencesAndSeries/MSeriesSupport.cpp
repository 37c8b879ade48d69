#include "Topics/SequencesAndSeries/MSeriesSupport.h"

#include <cmath>
#include <vector>

#include <QComboBox>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/SequencesAndSeries/MArithmeticSequence.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

const char* const kSeparator = ",  ";

// One piece of what a choice says: a text as written, or a value.
struct ValuePiece
{
    CString text;
    double value = 0;
    bool isValue = false;

    bool operator==(const ValuePiece& other) const
    {
        if (isValue != other.isValue)
            return false;
        if (!isValue)
            return text == other.text;
        return std::fabs(value - other.value) <= 1e-9 * (1 + std::fabs(value) + std::fabs(other.value));
    }
};

void appendText(std::vector<ValuePiece>& out, const CString& text)
{
    out.push_back(ValuePiece{text, 0, false});
}

// A number by its value, a formula in n by its values at n = 1 to 6, anything
// else as written.
void appendExpression(std::vector<ValuePiece>& out, const MExpression& e)
{
    double v = 0;
    if (evaluate(e, &v, 0, 0.0) && std::isfinite(v)) {
        out.push_back(ValuePiece{CString(), v, true});
        return;
    }
    std::vector<ValuePiece> values;
    for (int n = 1; n <= 6 && containsLetter(e, 'n'); ++n) {
        if (!evaluate(e, &v, 'n', n) || !std::isfinite(v))
            break;
        values.push_back(ValuePiece{CString(), v, true});
    }
    if (values.size() == 6)
        out.insert(out.end(), values.begin(), values.end());
    else
        appendText(out, MMathList(MMathObject(e)).plainText());
}

void appendPieces(std::vector<ValuePiece>& out, const MMathList& list)
{
    for (int k = 0; k < list.count(); ++k) {
        const MMathObject& item = *list.itemAt(k);
        if (item.kind() == MMathObject::kindExpression) {
            appendExpression(out, *item.expression());
        } else if (item.kind() == MMathObject::kindEquation) {
            const MEquation& e = *item.payload<MEquation>();
            appendText(out, MMathList(MMathObject(e.left())).plainText() + "=");
            appendExpression(out, e.right());
        } else if (item.kind() == MMathObject::kindVerticalList) {
            const MVerticalList& lines = *item.payload<MVerticalList>();
            for (int l = 0; l < lines.lineCount(); ++l) {
                appendPieces(out, *lines.lineAt(l));
                appendText(out, "/");
            }
        } else {
            appendText(out, MMathList(item).plainText());
        }
    }
}

std::vector<ValuePiece> piecesOf(const MMathList& list)
{
    std::vector<ValuePiece> out;
    appendPieces(out, list);
    return out;
}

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
    apply(written, MExpression::opSimplify);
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
        apply(changed, MExpression::opSimplify);
        if (!changed.isValid())
            continue;
        value = changed;
        if (value != before)
            return true;
    }
    value = before;
    return false;
}

bool equalsAChoiceInValue(const MExpQuestion& question, int before, const MMathList& candidate)
{
    const std::vector<ValuePiece> pieces = piecesOf(candidate);
    for (int i = 0; i < before && i < 5; ++i) {
        if (piecesOf(question.choiceList(i)) == pieces)
            return true;
    }
    return false;
}

void offerDistinctChoice(MExpQuestion& question, int& place, const MMathList& candidate)
{
    if (place > 4 || candidate.isEmpty() || candidate.hasInvalidExpression() ||
        equalsAChoiceInValue(question, place, candidate))
        return;
    if (question.setChoiceList(place, candidate, false))
        ++place;
}

bool fillDistinctChoices(MExpQuestion& question, const MGenerator& set, int bound,
                         const std::function<MMathList()>& draw, int firstPlace)
{
    int tries = 0;
    for (int place = firstPlace; place < 5;) {
        if (tries >= bound || set.stopRequested())
            return false;
        ++tries;
        const int before = place;
        offerDistinctChoice(question, place, draw());
        if (place != before)
            tries = 0;
    }
    return true;
}
