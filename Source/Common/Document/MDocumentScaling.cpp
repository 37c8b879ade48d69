// Scaling the worksheet to a number of questions, and fitting it to a number
// of pages by growing or shrinking the working space below the questions.
// Page counts come from measureLayout without the answer key.

#include <algorithm>
#include <cmath>
#include <vector>

#include <QApplication>
#include <QCursor>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerationProgress.h"
#include "Common/Document/MGenerationThread.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Document/MLengthDialog.h"
#include "Common/Document/MPageLayout.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

// Largest number of questions a regenerable set is scaled to.
constexpr int kMaxSetCount = MGenerator::maxQuestionCount;
// Reserved at the foot of a page when it is spread, at least.
constexpr int kMinimumReserve = 74;
// The working space that fitting adds to every set at each step, in twips.
constexpr int kGrowStep = 50;

MGenerator* asSet(CObject* object)
{
    return static_cast<MGenerator*>(object);
}

bool isCustomSet(const MGenerator* set)
{
    return set->getRuntimeClass()->className() == "MCustomQuestionGenerator";
}

int roundHalfAway(double value)
{
    return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5);
}

bool nearlyZero(double value)
{
    return nearlyEqual(value, 0.0, 4);
}

struct ScaleTable
{
    std::vector<MGenerator*> sets;
    std::vector<int> counts;
    std::vector<int> minima;
    std::vector<int> maxima;
    std::vector<double> weights;
};

ScaleTable scaleTable(const CObList& sets)
{
    ScaleTable table;
    for (ListPosition p = sets.getHeadPosition(); p;) {
        MGenerator* set = asSet(sets.getNext(p));
        const int count = set->numberedQuestionCount();
        table.sets.push_back(set);
        table.counts.push_back(count);
        table.minima.push_back(1);
        if (isCustomSet(set)) {
            table.maxima.push_back(1);
            table.weights.push_back(1.0);
        } else {
            table.maxima.push_back(dynamic_cast<MReadOnlyGenerator*>(set) ? count : kMaxSetCount);
            table.weights.push_back(0.0);
        }
    }
    return table;
}

// One step of the adjustment: the set whose count, moved by delta, comes
// closest to its ideal share. -1 when no set may move.
int bestSetToMove(const ScaleTable& t, int delta)
{
    int best = -1;
    double bestScore = 0.0;
    for (size_t i = 0; i < t.sets.size(); ++i) {
        if (delta > 0 ? t.counts[i] >= t.maxima[i] : t.counts[i] <= t.minima[i])
            continue;
        const double score = std::fabs(t.weights[i] - (t.counts[i] + delta)) / t.weights[i];
        if (best < 0 || score < bestScore) {
            best = int(i);
            bestScore = score;
        }
    }
    return best;
}

QString scaleText(const char* text)
{
    return MDocument::tr(text);
}

// The lowest edge of the questions on a page (0 at the most, since y points up).
int lowestEdge(const CObList& questions)
{
    int low = 0;
    for (ListPosition p = questions.getHeadPosition(); p;) {
        const auto* question = static_cast<const MQuestion*>(questions.getNext(p));
        low = std::min(low, question->hitArea.rect().bottom);
    }
    return low;
}

bool anyWorkSpace(const std::vector<int>& heights)
{
    for (int h : heights) {
        if (h > 0)
            return true;
    }
    return false;
}

void adjustAll(const CObList& questions, int step)
{
    for (ListPosition p = questions.getHeadPosition(); p;)
        static_cast<MQuestion*>(questions.getNext(p))->adjustWorkSpaceHeight(step);
}

// Regenerates each set with its new count; read-only sets are shortened.
void applyScaledCounts(const ScaleTable& t)
{
    MRegenerateThreadController controller(true);
    for (size_t i = 0; i < t.sets.size(); ++i) {
        MGenerator* set = t.sets[i];
        if (!dynamic_cast<MReadOnlyGenerator*>(set)) {
            controller.addBatch(set, t.counts[i]);
            continue;
        }
        while (set->questionCount() > t.counts[i]) {
            if (!set->removeLastQuestion()) {
                MDocument::reportMessage(MDocument::informationMessage, scaleText("Scaling Error 3"),
                                         scaleText("Failed to shorten read-only question set."));
                break;
            }
        }
    }
    if (controller.requestedCount() > 0) {
        MGenerateProgress::run(&controller, true);
    }
}

// The length dialog when the shortest layout is already as long as the
// target: false to stop there (with the working space given back when the
// teacher cancelled), true to go on fitting to the target it leaves.
bool askForLength(double pages, double& target, const std::vector<int>& remembered, const CObList& sets)
{
    int rounded = static_cast<int>(std::ceil(pages));
    if (rounded - pages < 0.1)
        rounded += 1;
    MQueryLengthDlg dialog(appContext().dialogParent ? generationDialogParent() : nullptr);
    dialog.setLengths(pages, rounded);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    QApplication::restoreOverrideCursor();
    if (result == 0) {
        size_t k = 0;
        for (ListPosition p = sets.getHeadPosition(); p;) {
            const MGenerator* set = asSet(sets.getNext(p));
            for (ListPosition q = set->questionList.getHeadPosition(); q && k < remembered.size();)
                static_cast<MQuestion*>(set->questionList.getNext(q))->setWorkSpaceHeight(remembered[k++]);
        }
        return false;
    }
    if (result == MQueryLengthDlg::keepShortest)
        return false;
    if (result == MQueryLengthDlg::roundUp)
        target = rounded;
    return true;
}

} // namespace

void MDocument::computeScaleRange(int& total, int& smallest, int& largest) const
{
    const ScaleTable t = scaleTable(sets);
    total = smallest = largest = 0;
    for (size_t i = 0; i < t.sets.size(); ++i) {
        total += t.counts[i];
        smallest += t.minima[i];
        largest += t.maxima[i];
    }
}

bool MDocument::scaleQuestionCount(int wanted)
{
    int total = 0;
    int smallest = 0;
    int largest = 0;
    computeScaleRange(total, smallest, largest);
    if (sets.isEmpty() || wanted == total)
        return false;
    if (wanted < smallest) {
        reportMessage(
            informationMessage, scaleText("Quantity Too Low"),
            scaleText("The minimum number of questions that you can scale to is %1.").arg(smallest) + "\n" +
                scaleText("Shorten the assignment by deleting some question sets and then try again."));
        return false;
    }
    if (wanted > largest) {
        MDocument::reportMessage(
            MDocument::informationMessage, scaleText("Quantity Too High"),
            scaleText("You can only scale the number of questions into the range %1 to %2.")
                    .arg(smallest)
                    .arg(largest) +
                "\n" + scaleText("Custom questions cannot be duplicated.") + "\n" +
                scaleText("Question sets from other programs can only be shortened."));
        return false;
    }
    ScaleTable t = scaleTable(sets);
    // total is above 0 here: with no questions every wanted count is out of range or equal.
    const double ratio = double(wanted) / double(total);
    int sum = 0;
    for (size_t i = 0; i < t.sets.size(); ++i) {
        if (nearlyZero(t.weights[i])) {
            t.weights[i] = t.counts[i] * ratio;
            t.counts[i] = roundHalfAway(t.weights[i]);
            if (nearlyZero(t.weights[i]))
                t.weights[i] = 0.75;
        }
        t.counts[i] = std::max(std::min(t.counts[i], t.maxima[i]), t.minima[i]);
        sum += t.counts[i];
    }
    for (; sum != wanted; sum += sum < wanted ? 1 : -1) {
        const int delta = sum < wanted ? 1 : -1;
        const int i = bestSetToMove(t, delta);
        if (i < 0) {
            if (delta > 0)
                MDocument::reportMessage(MDocument::informationMessage, scaleText("Scaling Error 1"),
                                         scaleText("Unable to make that many questions."));
            else
                MDocument::reportMessage(MDocument::informationMessage, scaleText("Scaling Error 2"),
                                         scaleText("Unable to make so few questions."));
            return true;
        }
        t.counts[i] += delta;
    }
    applyScaledCounts(t);
    return true;
}

bool MDocument::fitToPages(double target, bool askFirst)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<int> remembered = workSpaceHeights();
    setSpacingAll(0);
    double pages = measureLayout(false, false);
    bool go = true;
    if (pages >= target) {
        go = false;
        if (askFirst)
            go = askForLength(pages, target, remembered, sets);
    }
    if (go) {
        const CSize paper = pageSizeTwips();
        const int limit = paper.cy - margins.bottom - margins.top - 298;
        if (target > pages && limit > 0)
            pages = growToLength(target, pages, (limit + kGrowStep - 1) / kGrowStep);
        // Working space cannot shrink below 0: once every question has none
        // left the worksheet is as short as it gets, and the loop ends there.
        while (pages > target && anyWorkSpace(workSpaceHeights())) {
            for (ListPosition p = sets.getHeadPosition(); p;)
                asSet(sets.getNext(p))->adjustSpacing(-5);
            pages = measureLayout(false, false);
        }
        const int whole = static_cast<int>(target + 0.0005);
        const int last = whole >= 1 ? whole : static_cast<int>(std::ceil(measureLayout(false, false)));
        for (int i = 1; i <= last; ++i)
            spreadPage(i, 1.0);
        if (!nearlyEqual(target, double(whole), 4))
            spreadPage(whole + 1, target - whole);
    }
    QApplication::restoreOverrideCursor();
    return true;
}

// The working space grows in steps of kGrowStep on every set until the
// worksheet reaches target pages or maxSteps are taken: the same fit as laying
// out after every step, found with fewer layouts. Adding working space never
// shortens the worksheet (every question starts where the one before it ends,
// or further on), so the step count that first reaches the target is found by
// doubling the steps and then halving the range; the worksheet is left laid
// out at that count, and its length returned.
double MDocument::growToLength(double target, double pages, int maxSteps)
{
    int applied = 0;
    auto layOutAt = [&](int steps) {
        for (ListPosition p = sets.getHeadPosition(); p;)
            asSet(sets.getNext(p))->adjustSpacing((steps - applied) * kGrowStep);
        applied = steps;
        return measureLayout(false, false);
    };
    // Below: steps known to stay short of the target; above: the fewest known
    // to reach it (maxSteps when none does).
    int below = 0;
    int above = maxSteps;
    double lengthAbove = -1.0;
    for (int probe = 1; below < maxSteps; probe = std::min(2 * probe, maxSteps)) {
        const double length = layOutAt(probe);
        if (length >= target) {
            above = probe;
            lengthAbove = length;
            break;
        }
        below = probe;
        pages = length;
    }
    if (lengthAbove < 0)
        return pages;
    while (above - below > 1) {
        const int middle = below + (above - below) / 2;
        const double length = layOutAt(middle);
        if (length >= target) {
            above = middle;
            lengthAbove = length;
        } else {
            below = middle;
        }
    }
    return applied == above ? lengthAbove : layOutAt(above);
}

void MDocument::spreadAllPages(int pages)
{
    if (pages <= 0)
        pages = static_cast<int>(std::ceil(measureLayout(false, false)));
    for (int i = 1; i <= pages; ++i)
        spreadPage(i, 1.0);
}

void MDocument::spreadPage(int page, double fraction)
{
    CObList questions;
    questionsOnPage(page, questions);
    const int q = questions.getCount();
    if (q == 0)
        return;
    const CRect r = printableRect();
    const int height = std::abs(r.bottom - r.top);
    int reserve = roundHalfAway(height * (1.0 - fraction));
    if (reserve <= kMinimumReserve)
        reserve = kMinimumReserve;
    const int freeSpace = lowestEdge(questions) - r.bottom - reserve;
    const int step = freeSpace / q;
    if (step == 0)
        return;
    adjustAll(questions, step);
    measureLayout(false, false);
    const int freeAfter = lowestEdge(questions) - r.bottom - reserve;
    const int rows = (freeSpace - freeAfter) / step;
    if (rows != 0) {
        adjustAll(questions, freeAfter / rows);
        measureLayout(false, false);
    }
    questions.removeAll();
}
