#include <tuple>
#include <vector>

#include "MDocumentTestSupport.h"
#include "Common/Document/MGenerator.h"

namespace {

using Placement = std::tuple<int, int, int>; // page, x, y of a question

class LayoutMarksTest : public DocumentTest
{
protected:
    // A set of n questions under the given directions (empty: none).
    TestTopic* setWith(int n, const char* directions)
    {
        TestTopic* set = makeSet(n, MQuestion::freeResponseType, 30);
        set->directions = CString(directions);
        set->setAnswersRevealed(doc.answersRevealed != 0);
        return set;
    }

    std::vector<Placement> placements() const
    {
        std::vector<Placement> all;
        for (ListPosition p = doc.sets.getHeadPosition(); p;) {
            auto* set = static_cast<MGenerator*>(doc.sets.getNext(p));
            for (ListPosition q = set->questionList.getHeadPosition(); q;) {
                const MHitArea& area = static_cast<MQuestion*>(set->questionList.getNext(q))->hitArea;
                all.emplace_back(area.page, area.position.cx, area.position.cy);
            }
        }
        return all;
    }

    // What a measurement of the questions and of the whole job gives.
    struct Measured
    {
        double questions = 0;
        double withKey = 0;
        double oddKey = 0;
        std::vector<Placement> placed;
    };

    Measured measure()
    {
        Measured m;
        m.withKey = doc.measureLayout(true, false);
        m.oddKey = doc.measureLayout(true, true);
        m.questions = doc.measureLayout(false, false);
        m.placed = placements();
        return m;
    }

    // Marks the change as the add command does, measuring while it is
    // signalled as the window's views do; then measures from the top.
    void expectResumedEqualsFull(int first, bool resumes)
    {
        Measured resumed;
        int start = -1;
        const QMetaObject::Connection watch = QObject::connect(&doc, &MDocument::changed, [&]() {
            resumed = measure();
            start = doc.lastLayoutStart();
        });
        doc.setModifiedFrom(first);
        QObject::disconnect(watch);
        const Measured full = measure();
        EXPECT_EQ(doc.lastLayoutStart(), 0) << "no change is being signalled";
        EXPECT_DOUBLE_EQ(resumed.questions, full.questions);
        EXPECT_DOUBLE_EQ(resumed.withKey, full.withKey);
        EXPECT_DOUBLE_EQ(resumed.oddKey, full.oddKey);
        EXPECT_EQ(resumed.placed, full.placed);
        if (resumes) {
            EXPECT_GT(start, 0) << "the measurement resumed past the first set";
        }
    }
};

// After every change declared to leave the sets before a given one alone
// (sets appended, a set removed at the end, a set put in the middle of runs
// of shared directions, with and without the tight layout of one-question
// directions blocks), the measurement that resumes at the marks lays the
// worksheet out exactly as one from the top: the same length with and
// without the key, every question on the same page at the same place.
TEST_F(LayoutMarksTest, AResumedMeasurementLaysOutAsAFullOne)
{
    const char* const directions[] = {"Find each sum.", "", "Simplify.", "Simplify.", "Evaluate each.", ""};
    for (const int tight : {0, 1}) {
        SCOPED_TRACE(tight ? "tight layout" : "ordinary layout");
        doc.reset();
        doc.setTightLayout(tight);
        for (int i = 0; i < 14; ++i)
            doc.sets.addTail(setWith(i % 4 == 1 ? 1 : 6 + i % 5, directions[i % 6]));
        doc.renumber();
        EXPECT_GT(measure().questions, 2.0) << "sets on several pages";
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(round);
            // A one-question set under directions of its own, then a set whose
            // directions decide whether it stands as a block beside the next.
            const char* own = round % 2 ? "Evaluate each." : "Simplify.";
            doc.sets.addTail(setWith(1, own));
            expectResumedEqualsFull(std::min(doc.renumber(), doc.setCount() - 1), true);
            const char* following[] = {"", own, "Find each sum."};
            doc.sets.addTail(setWith(round % 2 ? 1 : 4, following[round % 3]));
            expectResumedEqualsFull(std::min(doc.renumber(), doc.setCount() - 1), true);
        }
        delete doc.sets.removeTail();
        expectResumedEqualsFull(std::min(doc.renumber(), doc.setCount()), true);
        // A one-question set within a run of its directions: the run's first
        // set counts its questions.
        doc.sets.insertBefore(doc.sets.findIndex(9), setWith(1, "Simplify."));
        expectResumedEqualsFull(std::min(doc.renumber(), 9), false);
    }
}

} // namespace
