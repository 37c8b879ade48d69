#include <gtest/gtest.h>

#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MNumberWords.h"

namespace {

struct TextCase
{
    const char* input;
    const char* expected;
};

TEST(NumberWords, WholeAndDecimalNumbers)
{
    const TextCase cases[] = {
        {"7", "seven"},
        {"40", "forty"},
        {"47", "forty-seven"},
        {"105", "one hundred five"},
        {"123", "one hundred twenty-three"},
        {"1,000", "one thousand"},
        {"1000001", "one million, one"},
        {"1234", "one thousand, two hundred thirty-four"},
        {"2000", "two thousand"},
        {"0", "zero"},
        {"000", "zero"},
        {"2.5", "two and five tenths"},
        {"0.25", "twenty-five hundredths"},
        {"0.001", "one thousandth"},
        {"3.1", "three and one tenth"},
        {"1000000000000000000", "one TOO BIG"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(numberWords(c.input), c.expected) << c.input;
}

TEST(NumberWords, TextWithoutAReadingGivesNothing)
{
    for (const char* bad : {"-3", "12a", "1.2.3", "e5", "1e+06", "."})
        EXPECT_TRUE(numberWords(bad).isEmpty()) << bad;
    EXPECT_EQ(numberText(-3, 100), "-3");
    EXPECT_EQ(decimalNumberText(1000000.0, 100), "1e+06");
}

TEST(NumberWords, NumberTextsDrawOnce)
{
    seedRandom(5);
    EXPECT_EQ(numberText(15, 100), "fifteen");
    EXPECT_EQ(numberText(15, 0), "15");
    EXPECT_EQ(longNumberText(5000000000LL, 100), "five billion");
    EXPECT_EQ(decimalNumberText(0.5, 100), "five tenths");
    seedRandom(5);
    numberText(15, 0);
    const int next = randomDraw();
    seedRandom(5);
    randomDraw();
    EXPECT_EQ(next, randomDraw());
}

TEST(NumberWords, PlaceValuesAndOrdinals)
{
    EXPECT_EQ(placeValueName(3, true), "thousands");
    EXPECT_EQ(placeValueName(-4, false), "ten-thousandth");
    EXPECT_EQ(placeValueName(-5, true), "hundred-thousandths");
    EXPECT_EQ(placeValueName(15, false), "Error 644p");
    EXPECT_EQ(placeValueName(-15, true), "Error-644pths");
    const TextCase ordinals[] = {
        {"2", "2nd"}, {"12", "12th"}, {"23", "23rd"}, {"-1", "-1st"}, {"101", "101st"}};
    for (const TextCase& c : ordinals)
        EXPECT_EQ(ordinalText(atoi(c.input)), c.expected);
}

TEST(NumberWords, QuantitiesAndGrouping)
{
    EXPECT_EQ(quantityText(1, "apple", true), "one apple");
    EXPECT_EQ(quantityText(1, "apple", false), "1 apple");
    EXPECT_EQ(quantityText(3, "apple", true), "three apples");
    EXPECT_EQ(quantityText(12, "apple", true), "12 apples");
    EXPECT_EQ(quantityText(2.5, "cup", true), "2.5 cups");
    EXPECT_EQ(quantityText(-2, "degree", true), "-2 degrees");
    EXPECT_EQ(groupDigitsText("0012345.678"), "12,345.678");
    EXPECT_EQ(groupDigitsText("0.5"), "0.5");
    EXPECT_EQ(groupDigitsText("0"), "0");
    EXPECT_EQ(integerText(1234567, true), "1,234,567");
    EXPECT_EQ(integerText(999, true), "999");
    EXPECT_EQ(integerText(-123456, true), "-123,456");
    EXPECT_EQ(integerText(1234, false), "1234");
}

TEST(NumberWords, PolynomialNames)
{
    EXPECT_EQ(polynomialDegreeName(4, true, false), "quartic");
    EXPECT_EQ(polynomialDegreeName(4, false, true), "fourth degree");
    EXPECT_EQ(polynomialDegreeName(5, false, false), "fifth degree");
    EXPECT_EQ(polynomialDegreeName(12, false, false), "twelfth degree");
    EXPECT_EQ(polynomialDegreeName(13, false, false), "13th degree");
    EXPECT_EQ(polynomialNameByTerms(3), "trinomial");
    EXPECT_EQ(polynomialNameByTerms(7), "polynomial with seven terms");
    EXPECT_EQ(polynomialNameByTerms(10), "polynomial with 10 terms");
}

TEST(NumberWords, EnglishEdits)
{
    EXPECT_EQ(possessive("James"), "James'");
    EXPECT_EQ(possessive("Mary"), "Mary's");
    CString title("right-angled triangle");
    capitalizeWords(title);
    EXPECT_EQ(title, "Right-Angled Triangle");
    const TextCase lists[] = {{"red, blue, green", "red, blue, or green"},
                              {"red, blue", "red or blue"},
                              {"red", "red"},
                              {", red", ", red"}};
    for (const TextCase& c : lists) {
        CString list(c.input);
        insertConjunction(list, "or");
        EXPECT_EQ(list, c.expected) << c.input;
    }
    EXPECT_TRUE(hasRepeatedCharacter("ABCA"));
    EXPECT_FALSE(hasRepeatedCharacter("ABC"));
    EXPECT_FALSE(hasRepeatedCharacter(""));
}

} // namespace
