// Fitting a worksheet to a length finds the working space with a few layouts:
// the result is exactly the one of growing the space 50 twips at a time with
// a layout after every step, which this test does itself as the reference.

#include <cmath>
#include <vector>

#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "MDocumentTestSupport.h"

namespace {

class Fitting : public DocumentTest
{
protected:
    // A worksheet of sets of the given sizes, the same for the same seed.
    void build(const std::vector<int>& sizes, int columns, unsigned int seed)
    {
        doc.reset();
        doc.setNumColumns(columns);
        seedRandom(seed);
        for (int n : sizes)
            addSet(n);
        doc.renumber();
    }

    // Fitting as it was first written: a layout after every step of 50 twips
    // up, then of 5 down, then the free space spread over the pages.
    void referenceFit(double target)
    {
        doc.setSpacingAll(0);
        double pages = doc.measureLayout(false, false);
        const CSize paper = doc.pageSizeTwips();
        const int limit = paper.cy - doc.margins.bottom - doc.margins.top - 298;
        auto adjustAll = [this](int delta) {
            for (ListPosition p = doc.sets.getHeadPosition(); p;)
                static_cast<MGenerator*>(doc.sets.getNext(p))->adjustSpacing(delta);
        };
        for (int added = 0; target > pages && added < limit; added += 50) {
            adjustAll(50);
            pages = doc.measureLayout(false, false);
        }
        auto anySpace = [this] {
            for (int h : doc.workSpaceHeights())
                if (h > 0)
                    return true;
            return false;
        };
        while (pages > target && anySpace()) {
            adjustAll(-5);
            pages = doc.measureLayout(false, false);
        }
        const int whole = static_cast<int>(target + 0.0005);
        const int last = whole >= 1 ? whole : static_cast<int>(std::ceil(doc.measureLayout(false, false)));
        for (int i = 1; i <= last; ++i)
            doc.spreadPage(i, 1.0);
        if (std::abs(target - whole) > 1e-4)
            doc.spreadPage(whole + 1, target - whole);
    }
};

TEST_F(Fitting, FindsTheSameWorkingSpaceAsLayingOutEveryStep)
{
    struct Case
    {
        std::vector<int> sizes;
        int columns;
        double target;
    };
    const Case cases[] = {
        {{4}, 1, 1.0},     {{4}, 1, 2.0},       {{1}, 1, 3.0},       {{12, 3}, 1, 1.5},
        {{12, 3}, 2, 2.0}, {{6, 6, 6}, 2, 3.0}, {{20}, 1, 2.75},     {{20, 10, 5}, 2, 4.0},
        {{2, 2}, 1, 0.5},  {{30}, 1, 1.0},      {{8, 1, 8}, 1, 6.0}, {{5, 5}, 2, 1.25},
    };
    for (const Case& c : cases) {
        for (unsigned int seed : {11u, 12u}) {
            build(c.sizes, c.columns, seed);
            referenceFit(c.target);
            const std::vector<int> expected = doc.workSpaceHeights();
            const double expectedPages = doc.measureLayout(false, false);

            build(c.sizes, c.columns, seed);
            EXPECT_TRUE(doc.fitToPages(c.target, false));
            EXPECT_EQ(doc.workSpaceHeights(), expected) << c.sizes.size() << " sets, target " << c.target;
            EXPECT_DOUBLE_EQ(doc.measureLayout(false, false), expectedPages) << "target " << c.target;
        }
    }
}

} // namespace
