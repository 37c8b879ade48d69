// The form every key is judged for, on small questions as topics once showed
// them: like terms left apart, absolute values where nothing can be negative
// and missing where the directions ask for them, a denominator that is zero
// wherever the variables are positive, and choices rounded to other places
// than the directions ask. Each fault beside a tidy question of its kind.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MApproximation.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MNumber.h"
#include "Topics/AnswerOracleKeyForm.h"

namespace {

MMathList expressionList(const char* text)
{
    return MMathList(MMathObject(MExpression(text)));
}

MMathList textList(const char* text)
{
    return MMathList(MMathObject(CString(text)));
}

// p ≈ value to the places, then "%".
MMathList approximatePercent(double value, int places)
{
    MMathList list(
        MMathObject(MApproximation(MExpression("p"), MExpression(MNumber::withPlaces(value, places)))));
    list.append(MMathObject(CString("%")));
    return list;
}

// A multiple-choice question whose first choice is the key.
std::unique_ptr<MExpQuestion> question(const MMathList& body, const std::vector<MMathList>& choices)
{
    auto q = std::make_unique<MExpQuestion>();
    q->setQuestion(body);
    for (size_t i = 0; i < choices.size(); ++i)
        q->setChoiceList(static_cast<int>(i), choices[i], i == 0);
    q->numChoices = static_cast<int>(choices.size());
    q->questionType = MQuestion::multipleChoiceType;
    return q;
}

std::string faultOf(const char* directions, const char* body, const std::vector<const char*>& choices)
{
    std::vector<MMathList> lists;
    for (const char* choice : choices)
        lists.push_back(expressionList(choice));
    return oracle::keyFormFault(*question(expressionList(body), lists), directions, false);
}

struct Case
{
    const char* name;
    const char* directions;
    const char* body;
    std::vector<const char*> choices;
    // A part of the fault found, or empty for a key in form.
    const char* fault;
};

TEST(AnswerOracleKeyForm, KeysAreJudgedForTheFormTheDirectionsAsk)
{
    const char* simplify = "Simplify.";
    const char* withAbsolute = "Simplify.  Use absolute value signs when necessary.";
    const char* positive = "Simplify.  Assume that all variables are positive.";
    const std::vector<Case> cases = {
        {"fraction coefficients left apart",
         simplify,
         "(1/2x^2 + x) + 3/4x^2",
         {"1/2x^2 + 3/4x^2 + x", "x"},
         "like terms"},
        {"fraction coefficients combined", simplify, "(1/2x^2 + x) + 3/4x^2", {"5/4x^2 + x", "x"}, ""},
        {"like radicals left apart",
         simplify,
         "sqrt(2) + 7sqrt(2)",
         {"3sqrt(2) + 5sqrt(2)", "1"},
         "like terms"},
        {"unlike radicals", simplify, "x*sqrt(2) + x*sqrt(3)", {"x*sqrt(2) + x*sqrt(3)", "1"}, ""},
        {"logarithms of numbers", simplify, "ln(8)", {"ln(4) + ln(2)", "1"}, ""},
        {"a product of radicals whose letter cannot be negative",
         withAbsolute,
         "sqrt(6x)*sqrt(2x)",
         {"2abs(x)*sqrt(3)", "2x*sqrt(3)"},
         "absolute value"},
        {"the same product without the needless sign",
         withAbsolute,
         "sqrt(6x)*sqrt(2x)",
         {"2x*sqrt(3)", "2abs(x)*sqrt(3)"},
         ""},
        {"a radical of an odd power",
         withAbsolute,
         "sqrt(45v^3)",
         {"3abs(v)*sqrt(5v)", "3v*sqrt(5v)"},
         "absolute value"},
        {"a square under a root whose letter may be negative",
         withAbsolute,
         "sqrt(x^2*y)",
         {"abs(x)*sqrt(y)", "x*sqrt(y)"},
         ""},
        {"the sign left out where the letter may be negative",
         withAbsolute,
         "sqrt(x^2*y)",
         {"x*sqrt(y)", "abs(x)*sqrt(y)"},
         "negative"},
        {"a sign where all variables are positive",
         positive,
         "sqrt(x^2*y)",
         {"abs(x)*sqrt(y)", "x*sqrt(y)"},
         "absolute value"},
        {"a denominator zero for every positive x",
         positive,
         "6/(2x - 2sqrt(x^2))",
         {"3/(x - abs(x))", "3"},
         "zero denominator"},
        {"the key's denominator x - x", simplify, "6/(2x + 2)", {"3/(x - x)", "3/(x + 1)"}, "like terms"},
        {"a denominator that vanishes only at a point", positive, "6/(2x - 2)", {"3/(x - 1)", "3"}, ""},
        {"a small denominator", simplify, "8^9/(8^-9*8^-6)", {"8^24", "8^23"}, ""},
        {"terms of high unlike powers",
         positive,
         "17m^3n/(99n^2 - 10sqrt(51m^22n^24))",
         {"(1683m^3 + 170m^14n^10*sqrt(51))/(9801n - 5100n^21m^22)", "1"},
         ""},
    };
    for (const Case& c : cases) {
        const std::string fault = faultOf(c.directions, c.body, c.choices);
        if (*c.fault)
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
        else
            EXPECT_EQ(fault, "") << c.name;
    }
}

TEST(AnswerOracleKeyForm, ChoicesShowThePlacesTheDirectionsAsk)
{
    const char* hundredth = "Solve each question.  Round your answer to the nearest hundredth.";
    const std::vector<std::pair<std::vector<const char*>, bool>> times = {
        {{"4.8 hours", "5.25 hours", "6.17 hours"}, true},
        {{"6 hours", "5.25 hours", "4.81 hours"}, false},
        {{"4.808 hours", "5.25 hours", "6.17 hours"}, true},
        {{"6.00 hours", "5.25 hours", "4.80 hours"}, false},
    };
    for (const auto& [choices, faulty] : times) {
        std::vector<MMathList> lists;
        for (const char* choice : choices)
            lists.push_back(textList(choice));
        const std::string fault =
            oracle::keyFormFault(*question(textList("Two pipes fill a tank."), lists), hundredth, false);
        EXPECT_EQ(!fault.empty(), faulty) << choices[0] << ": " << fault;
    }
    // Rounded probabilities shown to the places of the others, asked or not.
    const auto mixed = question(textList("What is the probability?"),
                                {approximatePercent(0.35, 3), approximatePercent(0.298, 3)});
    EXPECT_EQ(oracle::keyFormFault(*mixed, "", false), "");
    const auto short_ = question(textList("What is the probability?"),
                                 {approximatePercent(0.35, 2), approximatePercent(0.298, 3)});
    EXPECT_NE(oracle::keyFormFault(*short_, "", false), "");
    EXPECT_NE(oracle::keyFormFault(*short_, "Round to the nearest thousandth.", false), "");
}

TEST(AnswerOracleKeyForm, DirectionsAreReadForPlacesPositivityAndAbsoluteValues)
{
    EXPECT_EQ(oracle::askedFormOf("Round your answers to the nearest tenth.").places, 1);
    EXPECT_EQ(oracle::askedFormOf("Approximate to the nearest thousandth: ").places, 3);
    EXPECT_EQ(oracle::askedFormOf("Round to the nearest ten-thousandth.").places, 4);
    EXPECT_EQ(oracle::askedFormOf("Round to four decimal places: ").places, 4);
    EXPECT_EQ(oracle::askedFormOf("Simplify.").places, -1);
    EXPECT_TRUE(oracle::askedFormOf("Round to the nearest hundredth if necessary.").placesIfNecessary);
    EXPECT_TRUE(oracle::askedFormOf("Simplify.  Assume that all variables are positive.").positiveVariables);
    EXPECT_TRUE(oracle::askedFormOf("Simplify.  Use absolute value signs when necessary.").absoluteValues);
}

} // namespace
