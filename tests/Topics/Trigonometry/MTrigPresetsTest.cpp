// The five index presets over the angle, sector and triangle-area topics:
// each starts from its own choice, asks its base's questions for that choice,
// and stores and reloads under its own class with whatever options the set
// has by then.

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MTrigPresets.h"

namespace {

struct PresetCase
{
    const char* name;
    const char* base;
    std::vector<qint32> defaults;
    const char* prompt;
    const char* directions;
    const char* description;
};

const PresetCase kPresets[] = {
    {"MQuadrantGenerator",
     "MTrigAnglesGenerator",
     {0, 0, 0, 0, 1},
     "In which quadrant does this angle lie? ",
     "State the quadrant in which the terminal side of each angle lies.",
     "Angles & Quadrants"},
    {"MReferenceAngleGenerator",
     "MTrigAnglesGenerator",
     {0, 0, 0, 3, 1},
     "State the reference angle: ",
     "Find the reference angle.",
     "Finding Reference Angles"},
    {"MSketchAngleGenerator",
     "MTrigAnglesGenerator",
     {0, 0, 0, 2, 1},
     "Sketch: ",
     "Draw an angle with the given measure in standard position.",
     "Drawing Angles"},
    {"MSectorAreaGenerator",
     "MArcSectorGenerator",
     {0, 1, 0, 0, 1},
     "Find the sector area: ",
     "Find the area of each sector.",
     "Finding Sector Area"},
    {"MHeronsFormulaGenerator",
     "MLawOfSinesAreaGenerator",
     {0, 3, 0, 1, 0, 1, 1, 0, 0, 0},
     "Find the area to the nearest tenth: ",
     "Find the area of each triangle to the nearest tenth.",
     "Laws of Sines and Cosines - Area of Triangles"},
};

TEST(TrigPresets, StartFromTheirChoiceAndAskTheBaseQuestionsForIt)
{
    for (const PresetCase& c : kPresets) {
        SCOPED_TRACE(c.name);
        auto set = createTopicAs<MClassicGenerator>(c.name);
        ASSERT_TRUE(set);
        EXPECT_EQ(set->getRuntimeClass()->baseClassName(), CString(c.base));
        EXPECT_EQ(set->options, c.defaults);
        EXPECT_EQ(set->classicDialog()->values, c.defaults);
        auto base = createTopicAs<MClassicGenerator>(c.base);
        EXPECT_EQ(set->classicDialog()->windowTitle(), base->classicDialog()->windowTitle());
        for (unsigned seed : {3u, 11u}) {
            auto q = questionFromSeed(*set, seed);
            ASSERT_TRUE(q);
            auto baseQuestion = questionFromSeed(*base, seed);
            ASSERT_TRUE(baseQuestion);
            EXPECT_EQ(q->questionKindCode, baseQuestion->questionKindCode);
            EXPECT_EQ(q->prompt, CString(c.prompt));
            EXPECT_EQ(set->directions, CString(c.directions));
            EXPECT_EQ(set->description, CString(c.description));
        }
        set.reset();
        base.reset();
        flushDeferredDeletes();
    }
}

TEST(TrigPresets, ReloadUnderTheirOwnClassWithTheChangedOptions)
{
    for (const PresetCase& c : kPresets) {
        SCOPED_TRACE(c.name);
        auto set = createTopicAs<MClassicGenerator>(c.name);
        ASSERT_TRUE(set);
        std::vector<qint32> changed = c.defaults;
        changed[0] = 1;
        changed[2] = 1 - changed[2];
        set->options = changed;
        set->optionsToDialog();
        std::unique_ptr<MGenerator> loaded = loadSet(c.name, storeSet(*set));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->getRuntimeClass()->className(), CString(c.name));
        auto* classic = dynamic_cast<MClassicGenerator*>(loaded.get());
        ASSERT_TRUE(classic);
        EXPECT_EQ(classic->options, changed);
        EXPECT_EQ(classic->classicDialog()->values, changed);
        set.reset();
        loaded.reset();
        flushDeferredDeletes();
    }
}

} // namespace
