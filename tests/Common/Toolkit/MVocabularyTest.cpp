#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MVocabulary.h"

namespace {

// Seeds the generator and restores the units preference.
class Vocabulary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        seedRandom(31337);
        saved = appContext().preferences.units;
    }
    void TearDown() override { appContext().preferences.units = saved; }
    int saved = 0;
};

double valueOf(const MExpression& e)
{
    double v = 0.0;
    return evaluate(e, &v, 0, 0.0) ? v : std::nan("");
}

TEST_F(Vocabulary, NamesComeWithTheirPronouns)
{
    std::set<std::string> names;
    for (int i = 0; i < 3000; ++i) {
        CString name, pronoun, owner;
        randomPersonName(name, pronoun, owner);
        names.insert(name.constData());
        if (name == "Kim" || name == "Ming") {
            EXPECT_EQ(pronoun + owner, "sheher");
        }
        if (name == "Castel" || name == "Norachai") {
            EXPECT_EQ(pronoun + owner, "hehis");
        }
        EXPECT_NE(randomPersonNameOtherThan("Mary"), "Mary");
    }
    EXPECT_EQ(names.size(), 86u);
}

// A name clashes with itself and with a name it begins; a second name drawn
// beside Daniel is never Dan or Danielle.
TEST_F(Vocabulary, NamesThatBeginOneAnotherClash)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Daniel", "Danielle", true}, {"Danielle", "Dan", true}, {"Mary", "Mary", true},
        {"Joe", "Jose", false},       {"Julia", "Julio", false}, {"", "Dan", false},
    };
    for (const auto& [a, b, clash] : cases)
        EXPECT_EQ(namesClash(a, b), clash) << a << " / " << b;
    for (int i = 0; i < 3000; ++i) {
        const CString other = randomPersonNameOtherThan("Daniel");
        EXPECT_FALSE(other == "Dan" || other == "Danielle" || other == "Daniel") << other.constData();
    }
}

TEST_F(Vocabulary, UnitsFollowThePreference)
{
    appContext().preferences.units = 1;
    std::set<std::string> metric;
    for (int i = 0; i < 300; ++i) {
        metric.insert(randomLengthUnit().constData());
        EXPECT_EQ(randomUnitSystem(), 1);
    }
    EXPECT_EQ(metric, (std::set<std::string>{"cm", "m", "km"}));
    appContext().preferences.units = 2;
    std::set<std::string> imperial;
    for (int i = 0; i < 300; ++i) {
        imperial.insert(randomVolumeUnit().constData());
        EXPECT_EQ(randomUnitSystem(), 2);
    }
    EXPECT_EQ(imperial, (std::set<std::string>{"gal.", "fl. oz.", "qt."}));
    EXPECT_TRUE(isImperialUnits());
    appContext().preferences.units = 0;
    EXPECT_FALSE(isImperialUnits());
    std::set<std::string> either;
    for (int i = 0; i < 700; ++i)
        either.insert(randomMassUnit().constData());
    EXPECT_EQ(either, (std::set<std::string>{"kg", "oz.", "lb.", "mg"}));
}

TEST_F(Vocabulary, VertexLabelsKeepSidesOpposite)
{
    for (int i = 0; i < 200; ++i) {
        char sides[4] = {0};
        char vertices[4] = {0};
        randomVertexLabels(sides, vertices);
        // Side k joins vertices k and k + 1 and is named after the third one.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(sides[k], vertices[(k + 2) % 3] - 'A' + 'a') << vertices << " " << sides;
    }
}

TEST_F(Vocabulary, LetterRunsAvoidLettersAndEnd)
{
    for (int i = 0; i < 300; ++i) {
        const CString run = randomLetterRun(3, "ab");
        ASSERT_EQ(run.getLength(), 3);
        EXPECT_LT(run.findOneOf("ABO"), 0) << run.constData();
        const int step = run.getAt(1) - run.getAt(0);
        EXPECT_TRUE(step == 1 || step == -1);
    }
    EXPECT_EQ(randomLetterRun(14, "").getLength(), 14);
    // Runs of 15 to 25 letters all pass "O": no draw can succeed.
    for (int count : {15, 20, 25, 26, -1})
        EXPECT_TRUE(randomLetterRun(count, "").isEmpty()) << count;
    EXPECT_TRUE(randomLetterRun(3, "aa").isEmpty());
    EXPECT_TRUE(randomLetterRun(10, "ABCDEFGHPQRSTUVWXYZ").isEmpty());
}

TEST_F(Vocabulary, RightTrianglesAreRightAndWithinTheLimit)
{
    for (int limit : {3, 5, 30, 100}) {
        for (int i = 0; i < 100; ++i) {
            int a = 0, b = 0, c = 0;
            randomScaledPythagoreanTriple(a, b, c, limit);
            EXPECT_EQ(a * a + b * b, c * c);
            EXPECT_LE(c, std::max(limit, 5));
        }
    }
    for (int limit : {1, 2, 20}) {
        for (int i = 0; i < 200; ++i) {
            MExpression a, b, c;
            randomRightTriangleSides(a, b, c, limit, 20);
            const double x = valueOf(a), y = valueOf(b), h = valueOf(c);
            EXPECT_NEAR(x * x + y * y, h * h, 1e-9) << limit;
            EXPECT_GT(x, 0);
            EXPECT_GT(y, 0);
        }
    }
}

} // namespace

namespace {

TEST(WordProblemTypography, KeepsNumbersWithUnitsAndMendsStopsAndPlurals)
{
    const char* const nb = "\xC2\xA0";
    const struct
    {
        const char* in;
        std::string out;
    } cases[] = {
        {"4 L of Brand B", std::string("4") + nb + "L of Brand B"},
        {"mixed 2.5 gal. of juice", std::string("mixed 2.5") + nb + "gal. of juice"},
        {"took 3 hours, then 1 hour", std::string("took 3") + nb + "hours, then 1" + nb + "hour"},
        {"7 and 12", "7 and 12"},
        {"which cost $3/oz..  Find the cost per oz. of it.",
         "which cost $3/oz.  Find the cost per oz. of it."},
        {"cost $4/lbs.  Find the cost per lbs. of the mix.",
         "cost $4/lb.  Find the cost per lb. of the mix."},
        {"3 lbs. of walnuts", std::string("3") + nb + "lbs. of walnuts"},
        {"Wait... then go.", "Wait... then go."},
        {"[2 x] and 2 L", std::string("[2 x] and 2") + nb + "L"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(wordProblemTypography(CString(c.in)).constData()), c.out) << c.in;
}

} // namespace
