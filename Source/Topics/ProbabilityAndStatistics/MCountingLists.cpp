#include "Topics/ProbabilityAndStatistics/MCountingLists.h"

#include <cstdint>
#include <limits>

#include <QSignalBlocker>
#include <QSlider>
#include <QString>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorFamilies.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MRandomChoices.h"

namespace {

const char* const kSpacer = "    ";
// Bounds the draws of one wrong count; a count that keeps leaving the range
// gives up instead of spinning.
const int kWrongCountDraws = 1000;

const char* const kItemSets[5][6] = {
    {"1", "2", "3", "4", "5", "6"},
    {"4", "5", "6", "7", "8", "9"},
    {"A", "B", "C", "D", "E", "F"},
    {"T", "V", "W", "X", "Y", "Z"},
    {"\xE2\x98\xBA", "\xE2\x98\xBC", "\xE2\x99\xA5", "\xE2\x96\xB2", "\xE2\x96\xA0", "\xE2\x98\x85"},
};

MVerticalList firstItems(const MVerticalList& items, int n)
{
    MVerticalList first;
    for (int i = 0; i < n && i < items.lineCount(); ++i)
        first.addLine(*items.lineAt(i));
    return first;
}

MVerticalList without(const MVerticalList& items, int skipped)
{
    MVerticalList rest;
    for (int i = 0; i < items.lineCount(); ++i) {
        if (i != skipped)
            rest.addLine(*items.lineAt(i));
    }
    return rest;
}

// Each line of the lines prefixed by a copy of the item, appended to out.
void appendPrefixed(MVerticalList& out, const MMathList& item, const MVerticalList& lines)
{
    for (int k = 0; k < lines.lineCount(); ++k) {
        MMathList line(item);
        line.appendCopies(*lines.lineAt(k));
        out.addLine(line);
    }
}

// The lines in columns of perColumn lines, spacers between the columns.
MMathList inColumns(const MVerticalList& lines, int perColumn)
{
    MMathList listing;
    if (perColumn < 1)
        perColumn = 1;
    for (int first = 0; first < lines.lineCount(); first += perColumn) {
        MVerticalList column;
        for (int k = first; k < first + perColumn && k < lines.lineCount(); ++k)
            column.addLine(*lines.lineAt(k));
        if (first > 0)
            listing.append(MMathObject(kSpacer));
        listing.append(MMathObject(column));
    }
    return listing;
}

} // namespace

MCountingItems pickItemSet()
{
    MCountingItems set;
    const int draw = randomInt(1, 5);
    set.itemKind = draw <= 2 ? 1 : (draw <= 4 ? 2 : 3);
    for (const char* text : kItemSets[draw - 1])
        set.items.addLine(MMathList(MMathObject(text)));
    return set;
}

MVerticalList permutationLines(const MVerticalList& items, int r)
{
    MVerticalList out;
    for (int i = 0; i < items.lineCount(); ++i) {
        if (r < 2)
            out.addLine(*items.lineAt(i));
        else
            appendPrefixed(out, *items.lineAt(i), permutationLines(without(items, i), r - 1));
    }
    return out;
}

MVerticalList combinationLines(const MVerticalList& items, int r)
{
    MVerticalList out;
    const int n = items.lineCount();
    if (n == r) {
        MMathList all;
        for (int i = 0; i < n; ++i)
            all.appendCopies(*items.lineAt(i));
        out.addLine(all);
        return out;
    }
    MVerticalList rest(items);
    for (int i = 0; i <= n - r; ++i) {
        if (r < 2) {
            out.addLine(*items.lineAt(i));
            continue;
        }
        const MMathList first(*rest.lineAt(0));
        rest.removeLine(0);
        appendPrefixed(out, first, combinationLines(rest, r - 1));
    }
    return out;
}

MMathList listPermutationsInColumns(const MVerticalList& items, int n, int r)
{
    const MVerticalList lines = permutationLines(firstItems(items, n), r);
    return inColumns(lines, n > 0 ? lines.lineCount() / n : 1);
}

MMathList listCombinationsInColumns(const MVerticalList& items, int n, int r)
{
    return inColumns(combinationLines(firstItems(items, n), r), n - 1 > 1 ? n - 1 : 1);
}

MMathList listingWithLinesMissing(const MMathList& listing, int n)
{
    MMathList copy(listing);
    if (copy.count() == 0)
        return copy;
    if (n == 2 || chance(50)) {
        copy.removeAt(copy.count() - 1);
        if (copy.count() > 0)
            copy.removeAt(copy.count() - 1);
        return copy;
    }
    const auto* firstColumn = copy.itemAt(0)->payload<MVerticalList>();
    const int perColumn = firstColumn ? firstColumn->lineCount() : 1;
    const int removed = randomInt(0, perColumn - 1);
    for (int i = 0; i < copy.count(); ++i) {
        if (auto* column = copy.itemAt(i)->payload<MVerticalList>())
            column->removeLine(removed);
    }
    copy.invalidateLayout(true);
    return copy;
}

QString listingRangeText(int size)
{
    static const char* const kClasses[4] = {"1 - 9", "10 - 19", "20 - 29", "30+"};
    if (size >= 0 && size < 4)
        return QString::fromLatin1(kClasses[size]);
    return boundRangeText(size);
}

QString boundRangeText(int bound)
{
    return integerText(bound, true).toQString();
}

bool drawWrongCount(int v, const MWrongCountRule& rule, int& out)
{
    const int bound = rule.factorBound < 2 ? 2 : rule.factorBound;
    for (int draws = 0; draws < kWrongCountDraws; ++draws) {
        if (chance(40)) {
            int w = v / 2 < 1000000 ? v / 2 : 1000000;
            if (w < 5)
                w = 5;
            int b = 0;
            int tries = 0;
            do {
                b = v + randomInt(-w, w, true);
            } while ((b < -1000000 || (v > 0 && b < 1)) && ++tries < kWrongCountDraws);
            if (tries >= kWrongCountDraws)
                continue;
            if (v % 10 == 0 && chance(rule.roundPercent))
                b = roundIntToMultiple(b, rule.roundStep);
            out = b;
            return true;
        }
        if (chance(50)) {
            out = v / randomIntFavoringSmall(2, bound);
            return true;
        }
        const int64_t product = int64_t(v) * randomIntFavoringSmall(2, bound);
        if (product <= std::numeric_limits<qint32>::max() && product >= std::numeric_limits<qint32>::min()) {
            out = static_cast<int>(product);
            return true;
        }
    }
    return false;
}

bool fillWrongCounts(MExpQuestion& question, const MGenerator& set, int next, int v,
                     const MWrongCountRule& rule, int bound, const std::function<MMathList(int)>& write)
{
    for (int tries = 0; next < 5; ++tries) {
        if (tries >= bound || set.stopRequested())
            return false;
        int b = 0;
        if (!drawWrongCount(v, rule, b))
            return false;
        if (rule.positiveOnly && b <= 0)
            continue;
        const MMathList choice = write ? write(b) : MMathList(MMathObject(integerText(b, true)));
        if (question.setChoiceList(next, choice, false))
            ++next;
    }
    return true;
}

MMathList listingBody(const MVerticalList& items, int n, int r, bool alwaysTaken)
{
    MMathList body;
    for (int i = 0; i < n && i < items.lineCount(); ++i) {
        if (i > 0)
            body.append(MMathObject(", "));
        body.appendCopies(*items.lineAt(i));
    }
    if (alwaysTaken || r < n)
        body.append(MMathObject(CString(", taken ") + longNumberText(r, 100) + " at a time"));
    return body;
}

bool completeCountingChoices(MExpQuestion& question, MDeferredChoicesGenerator& set, bool listing, int v,
                             const MWrongCountRule& rule, int bound)
{
    int next = 1;
    set.fillChoicesFromPool(next, &question, 1, 0);
    if (!listing)
        return fillWrongCounts(question, set, next, v, rule, bound);
    question.setNumChoices(next);
    if (next < preferenceNumChoices())
        question.setNumChoicesShown(next);
    return true;
}

int countingSpacing(int multipleChoice, bool listing)
{
    return multipleChoice == 1 ? 400 : (listing ? 2000 : 1300);
}

int sizeSliderMaximum(int complexity)
{
    return complexity == 0 ? 3 : 9;
}

int rescaleSizeSlider(QSlider* slider, int complexity, int size)
{
    if (!slider)
        return size;
    const int m = sizeSliderMaximum(complexity);
    const int current = slider->maximum();
    if (current > 0)
        size = roundToInt(double(size) * m / current);
    const QSignalBlocker blocker(slider);
    slider->setRange(0, m);
    slider->setValue(size);
    return size;
}

void fitSizeSlider(QSlider* slider, int complexity)
{
    if (!slider)
        return;
    const QSignalBlocker blocker(slider);
    slider->setRange(0, sizeSliderMaximum(complexity));
}
