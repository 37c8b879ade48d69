// The batches of a generation controller: a set, the questions asked of it,
// and the worker copies its questions are made on.

#include <algorithm>

#include "Common/Document/MGenerationThread.h"
#include "Common/Document/MGenerator.h"

MGenerationBatch::MGenerationBatch(MGenerator* target, int count, int limit, const std::atomic<bool>* stop)
    : set(target), costKey(target->getRuntimeClass()), requested(count), image(target->workerImage()),
      copyLimit(limit), stopFlag(stop)
{
}

MGenerationBatch::~MGenerationBatch() = default;

double MGenerationBatch::warmCostNs() const
{
    const int warm = made - firsts;
    if (warm > 0)
        return double(spentNs - firstNs) / warm;
    return made > 0 ? costPerQuestionNs() : expectedNs;
}

// A copy costs about as much as a cheap question to read, so one is made only
// when a thread needs one and every copy made is busy.
MGenerator* MGenerationBatch::takeFreeCopy()
{
    for (size_t i = 0; i < copies.size(); ++i) {
        if (!busy[i]) {
            busy[i] = true;
            return copies[i].get();
        }
    }
    if (int(copies.size()) >= copyLimit)
        return nullptr;
    std::unique_ptr<MGenerator> copy = set->copyFromWorkerImage(image);
    if (!copy) {
        copyLimit = int(copies.size());
        return nullptr;
    }
    copy->setStopFlag(stopFlag);
    copies.push_back(std::move(copy));
    busy.push_back(true);
    return copies.back().get();
}

void MGenerationBatch::releaseCopy(MGenerator* copy)
{
    for (size_t i = 0; i < copies.size(); ++i) {
        if (copies[i].get() == copy)
            busy[i] = false;
    }
}

bool MGenerationBatch::ownsCopy(MGenerator* copy) const
{
    return std::any_of(copies.begin(), copies.end(), [copy](const auto& c) { return c.get() == copy; });
}
