#include "Common/ObjectModel/MTextUtils.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/ObjectModel/CStringArray.h"

namespace {

std::string str(const CString& text)
{
    return std::string(text.constData());
}

std::vector<std::string> items(const CStringArray& array)
{
    std::vector<std::string> result;
    for (int i = 0; i < array.getSize(); ++i)
        result.push_back(str(array[i]));
    return result;
}

} // namespace

TEST(MTextUtilsCompare, PrefixesAndSearch)
{
    EXPECT_TRUE(startsWithPrefix("Sin(x)", "sin", false));
    EXPECT_FALSE(startsWithPrefix("Sin(x)", "sin", true));
    EXPECT_TRUE(startsWithPrefix("sin", "sin", true));
    EXPECT_FALSE(startsWithPrefix("si", "sin", false));
    EXPECT_TRUE(startsWithPrefix("abc", "", true));

    EXPECT_TRUE(textStartsWith("Sin(x)", "sIN", false));
    EXPECT_FALSE(textStartsWith("Sin(x)", "sIN", true));
    EXPECT_FALSE(textStartsWith("s", "sin", false));

    EXPECT_EQ(findText("a Sin b sin", "sin", 0, true), 8);
    EXPECT_EQ(findText("a Sin b sin", "sin", 0, false), 2);
    EXPECT_EQ(findText("a Sin b sin", "sin", 3, false), 8);
    EXPECT_EQ(findText("abc", "z", 0, false), -1);
}

TEST(MTextUtilsEdit, CapitalizeFormatAndByteEdits)
{
    EXPECT_EQ(str(capitalizeFirst("word")), "Word");
    EXPECT_EQ(str(capitalizeFirst("\xC3\xA9t\xC3\xA9")), "\xC3\xA9t\xC3\xA9");
    EXPECT_TRUE(capitalizeFirst("").isEmpty());

    EXPECT_EQ(str(formatText("%d/%d", 3, 4)), "3/4");
    const std::string longText(3000, 'w');
    EXPECT_EQ(formatText("%s!", longText.c_str()).getLength(), 3001);

    CString text("abcd");
    deleteCharAt(text, 1);
    EXPECT_EQ(str(text), "acd");
    deleteCharAt(text, 3); // the terminator: nothing
    deleteCharAt(text, -1);
    deleteCharAt(text, 40);
    EXPECT_EQ(str(text), "acd");

    insertCharAt(text, 'b', 1);
    insertCharAt(text, 'e', 4);
    EXPECT_EQ(str(text), "abcde");
    insertCharAt(text, 'x', -1);
    insertCharAt(text, 'x', 6); // beyond the end: nothing, never a write past the text
    EXPECT_EQ(str(text), "abcde");
}

TEST(MTextUtilsClasses, LettersAndDigits)
{
    EXPECT_TRUE(isLetter('a'));
    EXPECT_TRUE(isLetter('Z'));
    EXPECT_TRUE(isLetter(0x100 + 'q')); // only the low byte counts
    EXPECT_FALSE(isLetter('_'));
    EXPECT_FALSE(isLetter(0xE9));
    EXPECT_TRUE(isDigit('7'));
    EXPECT_FALSE(isDigit('a'));
    EXPECT_TRUE(isAllLetters(""));
    EXPECT_TRUE(isAllLetters("abcXYZ"));
    EXPECT_FALSE(isAllLetters("ab1"));
}

TEST(MTextUtilsClasses, Utf8SequenceLength)
{
    struct Case
    {
        const char* bytes;
        int end;
        int expected;
    };
    const Case cases[] = {
        {"\xC3\xA9", 2, 2},
        {"\xC3\xA9", 1, -1}, // cut off by the end
        {"\xA9", 1, -1},     // lone continuation byte
        {"A", 1, 0},
        {"A", 0, 0}, // nothing left
        {"\xE2\x82\xAC", 3, 3},
        {"\xE2\x82\x41", 3, -1}, // wrong continuation byte
        {"\xF0\x9F\x98\x80", 4, 4},
        {"\xF8\x80\x80\x80\x80", 5, 5},
        {"\xFC\x80\x80\x80\x80\x80", 6, 6},
        {"\xFE\x80", 2, -1},
        {"\xFF", 1, -1},
        {"\xC0\x80", 2, 2}, // overlong forms are accepted
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8SequenceLength(c.bytes, 0, c.end), c.expected) << c.bytes;
    EXPECT_EQ(utf8SequenceLength("x\xC3\xA9", 1, 3), 2);
    EXPECT_EQ(utf8SequenceLength(nullptr, 0, 4), 0);
}

TEST(MTextUtilsBrackets, MatchingAndEnclosing)
{
    EXPECT_EQ(matchingBracket("(a(b)c)", 0), 6);
    EXPECT_EQ(matchingBracket("(a(b)c)", 2), 4);
    EXPECT_EQ(matchingBracket("(a(b)c)", 1), 0);
    EXPECT_EQ(matchingBracket("[(]", 0), 2); // only the bracket's own pair counts
    EXPECT_EQ(matchingBracket("{a{b}", 0), 0);
    EXPECT_EQ(matchingBracket("(a)", 9), 0);
    EXPECT_EQ(matchingBracket(nullptr, 0), 0);

    EXPECT_TRUE(isEnclosedInParentheses("(x + 1)"));
    EXPECT_FALSE(isEnclosedInParentheses("(x + 1"));
    EXPECT_FALSE(isEnclosedInParentheses("("));
    EXPECT_FALSE(isEnclosedInParentheses("(x)(y)"));
    EXPECT_TRUE(isEnclosedInBrackets("[a[b]]"));
    EXPECT_FALSE(isEnclosedInBrackets("[a]b"));
    EXPECT_TRUE(isEnclosedInBraces("{a}"));
    EXPECT_FALSE(isEnclosedInBraces(""));

    EXPECT_TRUE(isOpenParenthesized("(x + 1"));
    EXPECT_TRUE(isOpenParenthesized("(x)"));
    EXPECT_FALSE(isOpenParenthesized("(x)(y)"));
    EXPECT_FALSE(isOpenParenthesized("x"));
}

TEST(MTextUtilsBrackets, FindBracketTag)
{
    const CString sum("sum from [i=1] to [n] of [i^2]");
    int open = -1;
    int close = -1;
    ASSERT_TRUE(findBracketTag(sum, "to", &open, &close, 0));
    EXPECT_EQ(open, 18);
    EXPECT_EQ(close, 20);
    ASSERT_TRUE(findBracketTag(sum, "FROM", &open, &close, 0));
    EXPECT_EQ(open, 9);
    EXPECT_EQ(close, 13);
    ASSERT_TRUE(findBracketTag(sum, "of", &open, &close, 0));
    EXPECT_EQ(str(sum.mid(open + 1, close - open - 1)), "i^2");

    // A tag inside a bracket group is not a match.
    EXPECT_FALSE(findBracketTag("x [to] y", "to", &open, &close, 0));

    // With an empty tag and '[' at the start, the group found is the next one.
    ASSERT_TRUE(findBracketTagFrom("[a][b]", &open, &close, 0));
    EXPECT_EQ(open, 3);
    EXPECT_EQ(close, 5);

    // Failures leave the outputs untouched.
    open = close = 77;
    EXPECT_FALSE(findBracketTag("from [i=1", "from", &open, &close, 0));
    EXPECT_FALSE(findBracketTag("from nothing", "from", &open, &close, 0));
    EXPECT_FALSE(findBracketTag("", "from", &open, &close, 0));
    EXPECT_EQ(open, 77);
    EXPECT_EQ(close, 77);
}

TEST(MTextUtilsCalls, CheckFunctionCall)
{
    struct Case
    {
        const char* text;
        const char* name;
        const char* error;
    };
    const Case cases[] = {
        {"  f2_x(1, 2)  ", "f2_x", ""},
        {"f((x)", "f", ""},
        {"(x)", "", "No function name"},
        {"fx", "", "No open paren"},
        {"f(x)+1", "", "Function call must end with ')'"},
        {"f(x)(y)", "", "Last character does not close function call"},
        {"2f(x)", "", "First character in function name must be a letter"},
        {"f-g(x)", "", "Function name 'f-g' cannot contain the character '-'"},
    };
    for (const Case& c : cases) {
        CString error;
        EXPECT_EQ(str(checkFunctionCall(c.text, &error)), c.name) << c.text;
        EXPECT_EQ(str(error), c.error) << c.text;
    }
    EXPECT_TRUE(checkFunctionCall("", nullptr).isEmpty());
}

TEST(MTextUtilsCalls, SplitArguments)
{
    using List = std::vector<std::string>;
    struct Case
    {
        const char* text;
        List expected;
        const char* error;
    };
    const Case cases[] = {
        {"f(a, g(b, c), [d, e])", {"a", " g(b, c)", " [d, e]"}, ""},
        {"  f(x)  ", {"x"}, ""},
        {"f(\"a,b\", c)", {"\"a,b\"", " c"}, ""},
        {"f(\"[\", c)", {"\"[\", c"}, ""}, // brackets inside quotes still count
        {"f(a,,b)", {}, "Two commas with nothing between them"},
        {"f()", {}, "Two commas with nothing between them"},
        {"f(a,)", {}, "Two commas with nothing between them"},
        {"(", {}, "Two commas with nothing between them"},
        {"no call", {}, ""},
    };
    for (const Case& c : cases) {
        CStringArray array;
        array.add("stale");
        CString error("stale");
        splitArguments(c.text, &array, &error);
        EXPECT_EQ(items(array), c.expected) << c.text;
        EXPECT_EQ(str(error), c.error) << c.text;
    }
}

TEST(MTextUtilsCalls, ArgumentAndWordBreaks)
{
    const CString args("a(b,c),[d,e],\"x,y\",z");
    EXPECT_EQ(nextArgumentEnd(args, -1), 6);
    EXPECT_EQ(nextArgumentEnd(args, 6), 12);
    EXPECT_EQ(nextArgumentEnd(args, 12), 18);
    EXPECT_EQ(nextArgumentEnd(args, 18), -1);
    EXPECT_EQ(nextArgumentEnd("", 0), -1);

    const CString words("one two\nthree");
    EXPECT_EQ(nextWordBreak(words, 0), 3);
    EXPECT_EQ(nextWordBreak(words, 4), 7);
    EXPECT_EQ(nextWordBreak(words, 8), 13);
    EXPECT_EQ(nextWordBreak(words, 99), 13);
}

TEST(MTextUtilsCalls, CheckExpressionText)
{
    EXPECT_TRUE(checkExpressionText("2x^2 + 3(x - 1)"));
    EXPECT_TRUE(checkExpressionText(""));
    EXPECT_TRUE(checkExpressionText("f(x)=[a_1, \"b\"]/2 <= 3.5 > -1*y"));
    EXPECT_FALSE(checkExpressionText(")x("));
    EXPECT_FALSE(checkExpressionText("(x"));
    EXPECT_FALSE(checkExpressionText("]x["));
    EXPECT_FALSE(checkExpressionText("x!"));
    EXPECT_FALSE(checkExpressionText("{x}"));
    EXPECT_FALSE(checkExpressionText("caf\xC3\xA9"));
}

TEST(MTextUtilsNames, TrigNamesAndColours)
{
    EXPECT_EQ(str(trigFunctionName(0)), "sin");
    EXPECT_EQ(str(trigFunctionName(5)), "cot");
    EXPECT_EQ(str(trigFunctionName(6)), "Error 5722");
    EXPECT_EQ(str(trigFunctionName(-1)), "Error 5722");

    struct Case
    {
        int colour;
        const char* text;
    };
    const Case cases[] = {
        {255, "red"},          {0, "#000"},           {0xFFFFFF, "#FFF"}, {170 << 16, "#00A"},
        {0x102030, "#302010"}, {0x0000FE, "#FE0000"}, {0x110000, "#001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(colourText(c.colour)), c.text) << c.colour;
}

TEST(MTextUtilsNames, TextChecksum)
{
    EXPECT_EQ(textChecksum(""), 0);
    EXPECT_EQ(textChecksum("ab"), 195);   // 0 * 3 + 97, then + 98
    EXPECT_EQ(textChecksum("abc"), 684);  // 195 * 3 + 99
    EXPECT_EQ(textChecksum("\xE9"), -23); // bytes count as signed
    // Forty bytes run far past 32 bits; the value wraps around.
    EXPECT_EQ(textChecksum(std::string(40, 'z').c_str()), 185934496);
}
