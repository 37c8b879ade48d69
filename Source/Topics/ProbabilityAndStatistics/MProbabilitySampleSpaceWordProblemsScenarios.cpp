// The scenario tables of the sample-space word problems: one-stage draws with
// their sample spaces and five typical wrong ones each, two-stage experiments
// given by the element lists of their stages (or, for two picks without
// replacement, by the three lines of their sample space), and many-stage
// experiments counted by the Fundamental Counting Principle. The texts are
// kept as written, slips included ("{odd,, 3, ...}", "{car white}", the
// missing full stop of the sandwich toppings); only the subscript of one
// element that was written as a plain digit is given its subscript.

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ProbabilityAndStatistics/MProbabilitySampleSpaceWordProblems.h"

namespace {

// A row with a second text (the chess club or the band) takes either at 50 %.
struct OneStageRow
{
    const char* text;
    const char* otherText;
    const char* sampleSpace;
    std::array<const char*, 5> wrong;
};

// Rows 1-40 name the element lists of their two stages; rows 41-50 give the
// three lines of their sample space and the list whose pairs make the slips.
struct TwoStageRow
{
    const char* text;
    const char* otherText;
    const char* firstStage;
    const char* secondStage;
    std::array<const char*, 3> lines;
};

const OneStageRow kOneStage[] = {
    {"You flip a coin once.",
     nullptr,
     "{heads, tails}",
     {"{coin, heads, tails}", "{heads, heads}", "{tails, tails}", "{heads}", "{tails}"}},
    {"A spinner can land on either red or blue.  You spin once.",
     nullptr,
     "{red, blue}",
     {"{spinner, red}", "{red}", "{blue, blue}", "{spinner, red, blue}", "{blue}"}},
    {"A spinner can land on either red, blue, or green.  You spin once.",
     nullptr,
     "{red, blue, green}",
     {"{red, blue}", "{blue, green}", "{blue}", "{spinner, red, blue, green}", "{spinner, red}"}},
    {"A spinner can land on either red, blue, green, or yellow.  You spin once.",
     nullptr,
     "{red, blue, green, yellow}",
     {"{red}", "{red, blue, yellow}", "{blue, green, yellow}", "{spinner, red, blue, green, yellow}",
      "{spinner, yellow}"}},
    {"A pizza stand offers hand-tossed, pan, and thin-crust pizza.",
     nullptr,
     "{hand-tossed, pan, thin-crust}",
     {"{pizza, hand-tossed, pan, thin-crust}", "{hand-tossed, tomato, cheese}", "{pan, thin-crust, cheese}",
      "{thin-crust, thick-crust}", "{pizza, hand-tossed}"}},
    {"A hot dog stand offers both small and large hot dogs.",
     nullptr,
     "{small, large}",
     {"{size, small, medium, large}", "{size, small, large}", "{small, medium}",
      "{small, medium, large, extra large}", "{small, large, extra large}"}},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.",
     nullptr,
     "{ham, turkey, chicken}",
     {"{sandwich, ham, turkey, chicken}", "{sandwich, ham, turkey}", "{chicken, ham, turkey, meatball}",
      "{turkey, chicken}", "{ham}"}},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.",
     nullptr,
     "{ham, turkey, chicken, PB&J}",
     {"{sandwich, ham, turkey, chicken, PB&J}", "{ham, turkey, PB&J}", "{sandwich, ham}",
      "{ham, turkey, chicken, PB&J, white bread}", "{turkey, chicken, PB&J}"}},
    {"A bagel shop has two types of bagels: plain and onion.",
     nullptr,
     "{plain, onion}",
     {"{bagel, plain, onion}", "{bagel, onion}", "{plain}", "{onion}", "{plain, onion, raisin}"}},
    {"A bagel shop has three types of bagels: plain, onion, and raisin.",
     nullptr,
     "{plain, onion, raisin}",
     {"{bagel, plain}", "{bagel, onion}", "{bagel, plain, onion, raisin}",
      "{plain, onion, raisin, everything}", "{plain, raisin}"}},
    {"An ice cream stand offers three flavors: strawberry, chocolate, and vanilla.",
     nullptr,
     "{strawberry, chocolate, vanilla}",
     {"{strawberry, chocolate, mint}", "{strawberry}", "{ice cream, chocolate}",
      "{ice cream, strawberry, chocolate, vanilla}", "{vanilla}"}},
    {"An ice cream stand offers four flavors: strawberry, chocolate, vanilla, and mint chocolate chip.",
     nullptr,
     "{strawberry, chocolate, vanilla, mint chocolate chip}",
     {"{ice cream, strawberry, chocolate, vanilla, mint chocolate chip}", "{ice cream, strawberry}",
      "{bowl, cone}", "{strawberry, vanilla, mint chocolate chip}", "{vanilla}"}},
    {"A coffee shop offers French roast and Italian roast coffee.",
     nullptr,
     "{French roast, Italian roast}",
     {"{coffee, French roast, Italian roast}", "{coffee, French roast}", "{French roast}", "{Italian roast}",
      "{French roast, Italian roast, American roast}"}},
    {"A coffee shop offers French roast, Italian roast, and American roast coffee.",
     nullptr,
     "{French roast, Italian roast, American roast}",
     {"{coffee, French roast, Italian roast, American roast}", "{coffee, American roast}", "{French roast}",
      "{Italian roast}", "{Italian roast, American roast}"}},
    {"A new car is available in red, white, and green.",
     nullptr,
     "{red, white, green}",
     {"{car, red, white, green}", "{car, white}", "{red}", "{car white}", "{car, color, red, white, green}"}},
    {"A new car is available in red, white, green, and black.",
     nullptr,
     "{red, white, green, black}",
     {"{car, red, white, green, black}", "{car, color, red}", "{color, red, white, green, black}", "{red}",
      "{color, red}"}},
    {"A basketball player attempts a shot that can result in a score or a miss.",
     nullptr,
     "{score, miss}",
     {"{score}", "{miss}", "{shoot, score}", "{shoot, miss}", "{shoot, score, miss}"}},
    {"A softball player bats in a game.  The at-bat can result in an out, getting on base, or hitting a home "
     "run.",
     nullptr,
     "{out, on base, home run}",
     {"{at-bat, out, on base, home run}", "{at-bat, out}", "{out, on base}", "{on base, home run}",
      "{home run}"}},
    {"A football player attempts a pass in overtime.  The pass attempt can result in a completion, an "
     "incompletion, or a turnover.",
     nullptr,
     "{completion, incompletion, turnover}",
     {"{attempt, completion}", "{attempt, completion, incompletion, turnover}", "{completion, incompletion}",
      "{incompletion}", "{turnover}"}},
    {"A soccer player takes a penalty kick.  The attempt can result in a goal or a miss.",
     nullptr,
     "{goal, miss}",
     {"{goal}", "{miss}", "{kick, goal}", "{kick, miss}", "{kick, goal, miss}"}},
    {"A room in a house needs to be painted.  The room can be painted either white or yellow.",
     nullptr,
     "{white, yellow}",
     {"{paint, white, yellow}", "{paint, house, white, yellow}", "{paint, color, white, yellow}", "{white}",
      "{yellow}"}},
    {"A room in a house needs to be painted.  The room can be painted white, yellow, or pink.",
     nullptr,
     "{white, yellow, pink}",
     {"{paint, white, yellow, pink}", "{paint, house, color, white, yellow, pink}",
      "{paint, color, white, yellow, pink}", "{white}", "{pink}"}},
    {"A jewelry store sells rings with either a ruby, sapphire, or emerald gemstone.",
     nullptr,
     "{ruby, sapphire, emerald}",
     {"{gemstone, ruby, sapphire, emerald}", "{ruby, sapphire, emerald, diamond}", "{ruby}", "{sapphire}",
      "{gemstone, ruby}"}},
    {"A jewelry store sells rings with either a ruby, sapphire, emerald, or diamond gemstone.",
     nullptr,
     "{ruby, sapphire, emerald, diamond}",
     {"{gemstone, ruby, sapphire, emerald, diamond}", "{ruby, sapphire, emerald}", "{gemstone, ruby}",
      "{ruby}", "{diamond}"}},
    {"The chess club must decide when to meet for a practice.  The possible times are 3, 4, or 5 p.m.",
     "The band must decide when to meet for a practice.  The possible times are 3, 4, or 5 p.m.",
     "{3, 4, 5}",
     {"{time, 3, 4, 5}", "{time, 3}", "{3, 4, 5, 6}", "{4, 5, 6}", "{3}"}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.",
     "{Tuesday, Wednesday}",
     {"{date, Tuesday, Wednesday}", "{date, Tuesday}", "{Tuesday, Wednesday, Thursday}", "{date, Wednesday}",
      "{Tuesday, Thursday}"}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or "
     "Thursday.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or "
     "Thursday.",
     "{Tuesday, Wednesday, Thursday}",
     {"{date, Tuesday, Wednesday, Thursday}", "{date, Tuesday}", "{Wednesday}", "{Tuesday, Thursday}",
      "{Friday}"}},
    {"You roll a six-sided die.",
     nullptr,
     "{1, 2, 3, 4, 5, 6}",
     {"{six-sided die, 1, 2, 3, 4, 5, 6}", "{six-sided die, 6}", "{1, 2, 3}", "{1, 3, 5}", "{2, 4, 6}"}},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than "
     "11.  You press the button once.",
     nullptr,
     "{3, 5, 7, 9}",
     {"{1, 3, 5, 7, 9, 11}", "{press, 1, 11}", "{computer, 3, 5, 7, 9}", "{2, 3, 4, 5, 6, 7, 8, 9, 10}",
      "{computer, program, press, 5}"}},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than "
     "13.  You press the button once.",
     nullptr,
     "{3, 5, 7, 9, 11}",
     {"{press, 3, 5, 7, 9, 11}", "{odd,, 3, 5, 7, 9, 11}", "{program, 3, 5}", "{4, 6, 8, 10}", "{1, 11}"}},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than "
     "10.  You press the button once.",
     nullptr,
     "{2, 4, 6, 8}",
     {"{press, 2, 4}", "{even, 2, 4, 6, 8}", "{even, odd}", "{3, 5, 7}", "{program, 2, 8}"}},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than "
     "12.  You press the button once.",
     nullptr,
     "{2, 4, 6, 8, 10}",
     {"{even, 2, 4, 6, 8, 10}", "{even, odd}", "{2, 10}", "{1, 11}", "{2, 4, 6, 8}"}},
    {"A basket contains one apple, one peach, and one orange.  You randomly pick a piece of fruit.",
     nullptr,
     "{apple, peach, orange}",
     {"{apple, peach}", "{peach, orange}", "{fruit, apple, peach, orange}", "{fruit, apple}",
      "{fruit, peach}"}},
    {"A basket contains two apples and three peaches.  You randomly pick a piece of fruit.",
     nullptr,
     "{apple₁, apple₂, peach₁, peach₂, peach₃}",
     {"{apple₁, apple₂, peach}", "{fruit, apple₁, apple₂, peach₁, peach₂, peach₃}", "{fruit, apple}",
      "{apple₁, apple₂, apple₃, peach₁, peach₂}", "{apple₁, apple₂, peach₁, peach₂}"}},
    {"A bag contains one red marble, one green marble, and one blue marble.  You randomly pick a marble.",
     nullptr,
     "{red, green, blue}",
     {"{red}", "{marble, red}", "{marble, red, green, blue}", "{red, green}", "{blue}"}},
    {"A bag contains two red marbles and three blue marbles.  You randomly pick a marble.",
     nullptr,
     "{red₁, red₂, blue₁, blue₂, blue₃}",
     {"{red}", "{marble, red}", "{marble, red₁, red₂, blue₁, blue₂, blue₃}",
      "{red₁, red₂, red₃, blue₁, blue₂}", "{blue}"}},
    {"A bag contains three real diamonds and two fake diamonds.  You randomly pick a diamond.",
     nullptr,
     "{real₁, real₂, real₃, fake₁, fake₂}",
     {"{real}", "{diamond, real}", "{diamond, real₁, real₂, real₃, fake₁, fake₂}",
      "{real₁, real₂, fake₁, fake₂, fake₃}", "{fake}"}},
    {"There is one quarter, one dime, and one nickel in your pocket.  You randomly pick a coin.",
     nullptr,
     "{quarter, dime, nickel}",
     {"{quarter}", "{coin, quarter, dime, nickel}", "{quarter, dime}", "{coin, dime}",
      "{quarter, dime, nickel, penny}"}},
    {"There are two dimes and a nickel in your pocket.  You randomly pick a coin.",
     nullptr,
     "{dime₁, dime₂, nickel}",
     {"{dime}", "{coin, dime₁, dime₂, nickel}", "{coin, nickel}", "{nickel}", "{dime, nickel₁, nickel₂}"}},
    {"There are two girls and a boy on a trivia team.  One team member is randomly picked to answer a "
     "question.",
     nullptr,
     "{girl₁, girl₂, boy}",
     {"{girl}", "{boy}", "{question}", "{question, girl}", "{girl, boy₁, boy₂}"}},
};

const TwoStageRow kTwoStages[] = {
    {"You flip a coin twice.", nullptr, "H,T", "H,T", {}},
    {"A spinner can land on either red or blue.  You spin twice.", nullptr, "R,B", "R,B", {}},
    {"A spinner can land on either red, blue, or green.  You spin twice.", nullptr, "R,B,G", "R,B,G", {}},
    {"A spinner can land on either red or blue.  You spin and then roll a six-sided die.",
     nullptr,
     "R,B",
     "1,2,3,4,5,6",
     {}},
    {"You flip a coin and then roll a six-sided die.", nullptr, "H,T", "1,2,3,4,5,6", {}},
    {"A spinner can land on either red or blue.  You flip a coin and then spin the spinner.",
     nullptr,
     "H,T",
     "R,B",
     {}},
    {"A spinner can land on either red, blue, or green.  You flip a coin and then spin the spinner.",
     nullptr,
     "H,T",
     "R,B,G",
     {}},
    {"A spinner can land on either red, blue, green, or yellow.  You flip a coin and then spin the spinner.",
     nullptr,
     "H,T",
     "R,B,G,Y",
     {}},
    {"A spinner can land on either red, blue, green, yellow, or purple.  You flip a coin and then spin the "
     "spinner.",
     nullptr,
     "H,T",
     "R,B,G,Y,P",
     {}},
    {"A spinner can land on either red, blue, green, yellow, purple, or orange.  You flip a coin and then "
     "spin the spinner.",
     nullptr,
     "H,T",
     "R,B,G,Y,P,O",
     {}},
    {"A pizza stand offers both hand-tossed and pan pizza.  Each pizza can either be a white pizza with no "
     "sauce or a red pizza with sauce.",
     nullptr,
     "H,P",
     "W,R",
     {}},
    {"A pizza stand offers hand-tossed, pan, and thin-crust pizza.  Each pizza can either be a white pizza "
     "with no sauce or a red pizza with sauce.",
     nullptr,
     "H,P,T",
     "W,R",
     {}},
    {"A hot dog stand offers both small and large hot dogs.  Each hot dog can be ordered plain or with "
     "ketchup.",
     nullptr,
     "S,L",
     "P,K",
     {}},
    {"A hot dog stand offers both small and large hot dogs.  Each hot dog can be ordered plain or with "
     "mustard.",
     nullptr,
     "S,L",
     "P,M",
     {}},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can be ordered "
     "with white bread or multi-grain bread.",
     nullptr,
     "H,T,C",
     "W,M",
     {}},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.  Each sandwich can be "
     "ordered with white bread or multi-grain bread.",
     nullptr,
     "H,T,C,P",
     "W,M",
     {}},
    {"A sandwich shop has three types of sandwiches: ham, turkey, and chicken.  Each sandwich can be ordered "
     "with white bread, multi-grain bread, or rye bread.",
     nullptr,
     "H,T,C",
     "W,M,R",
     {}},
    {"A sandwich shop has four types of sandwiches: ham, turkey, chicken, and PB&J.  Each sandwich can be "
     "ordered with white bread, multi-grain bread, or rye bread.",
     nullptr,
     "H,T,C,P",
     "W,M,R",
     {}},
    {"A bagel shop has two types of bagels: plain and onion.  Each bagel can be ordered with no spread, with "
     "butter, or with cream cheese.",
     nullptr,
     "P,O",
     "N,B,C",
     {}},
    {"A bagel shop has three types of bagels: plain, onion, and raisin.  Each bagel can be ordered with no "
     "spread, with butter, or with cream cheese.",
     nullptr,
     "P,O,R",
     "N,B,C",
     {}},
    {"An ice cream stand offers single-scoop waffle-cones or bowls.  Three flavors are available: "
     "strawberry, chocolate, and vanilla.",
     nullptr,
     "W,B",
     "S,C,V",
     {}},
    {"An ice cream stand offers single-scoop waffle-cones or bowls.  Four flavors are available: strawberry, "
     "chocolate, vanilla, and mint chocolate chip.",
     nullptr,
     "W,B",
     "S,C,V,M",
     {}},
    {"A coffee shop offers small, medium, and large sizes.  Customers can choose between French roast and "
     "Italian roast.",
     nullptr,
     "S,M,L",
     "F,I",
     {}},
    {"A coffee shop offers small, medium, and large sizes.  Customers can choose between French roast, "
     "Italian roast, and American roast.",
     nullptr,
     "S,M,L",
     "F,I,A",
     {}},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, white, and "
     "green.",
     nullptr,
     "S,H",
     "R,W,G",
     {}},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, white, green, "
     "and black.",
     nullptr,
     "S,H",
     "R,W,G,B",
     {}},
    {"A new car is available in a sedan model and a hatchback model.  It is available in red, white, green, "
     "black, and yellow.",
     nullptr,
     "S,H",
     "R,W,G,B,Y",
     {}},
    {"A basketball player attempts two free throws.  Each attempt results in a score or a miss.",
     nullptr,
     "S,M",
     "S,M",
     {}},
    {"A softball player bats twice in a game.  Each at-bat results in an out, getting on base, or hitting a "
     "home run.",
     nullptr,
     "O,B,H",
     "O,B,H",
     {}},
    {"A football player attempts two passes in overtime.  Each pass attempt results in a completion, an "
     "incompletion, or a turnover.",
     nullptr,
     "C,I,T",
     "C,I,T",
     {}},
    {"A soccer player takes two penalty kicks in a game.  Each attempt results in a goal or a miss.",
     nullptr,
     "G,M",
     "G,M",
     {}},
    {"Two rooms in a house need to be painted.  Each room can be painted either white or yellow.",
     nullptr,
     "W,Y",
     "W,Y",
     {}},
    {"Two rooms in a house need to be painted.  Each room can be painted white, yellow, or pink.",
     nullptr,
     "W,Y,P",
     "W,Y,P",
     {}},
    {"A jewelry store sells gold and platinum rings.  Each ring is fitted with a ruby, sapphire, or emerald "
     "gemstone.",
     nullptr,
     "G,P",
     "R,S,E",
     {}},
    {"A jewelry store sells gold and platinum rings.  Each ring is fitted with a ruby, sapphire, emerald, or "
     "diamond gemstone.",
     nullptr,
     "G,P",
     "R,S,E,D",
     {}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or "
     "Thursday.  The possible times are 3, 4, or 5 p.m.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or "
     "Thursday.  The possible times are 3, 4, or 5 p.m.",
     "T,W,R",
     "3,4,5",
     {}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.  "
     "The possible times are 3, 4, or 5 p.m.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday or Wednesday.  The "
     "possible times are 3, 4, or 5 p.m.",
     "T,W",
     "3,4,5",
     {}},
    {"The chess club must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or "
     "Thursday.  The possible times are 3 or 4 p.m.",
     "The band must decide when to meet for a practice.  The possible days are Tuesday, Wednesday, or "
     "Thursday.  The possible times are 3 or 4 p.m.",
     "T,W,R",
     "3,4",
     {}},
    {"When a button is pressed, a computer program outputs a random odd number greater than 1 and less than "
     "9.  You press the button twice.",
     nullptr,
     "3,5,7",
     "3,5,7",
     {}},
    {"When a button is pressed, a computer program outputs a random even number greater than 0 and less than "
     "8.  You press the button twice.",
     nullptr,
     "2,4,6",
     "2,4,6",
     {}},
    {"A bag contains one red marble, one green marble, and one blue marble.  You randomly pick a marble and "
     "keep it to play with.  Then your friend picks a marble from the bag.",
     nullptr,
     nullptr,
     "R,G,B",
     {"{(R, G), (R, B), ", " (G, R), (G, B), ", " (B, R), (B, G)}"}},
    {"A bag contains one red marble and two green marbles.  You randomly pick a marble and keep it to play "
     "with.  Then your friend picks a marble from the bag.",
     nullptr,
     nullptr,
     "R,G₁,G₂",
     {"{(R, G₁), (R, G₂), ", " (G₁, R), (G₁, G₂), ", " (G₂, R), (G₂, G₁)}"}},
    {"A basket contains one apple, one peach, and one orange.  You randomly pick a piece of fruit to eat.  "
     "Then you pick another piece to eat later.",
     nullptr,
     nullptr,
     "A,P,O",
     {"{(A, P), (A, O), ", " (P, A), (P, O), ", " (O, A), (O, P)}"}},
    {"A basket contains two apples and a peach.  You randomly pick a piece of fruit to eat.  Then you pick "
     "another piece to eat later.",
     nullptr,
     nullptr,
     "A₁,A₂,P",
     {"{(A₁, A₂), (A₁, P), ", " (A₂, A₁), (A₂, P), ", " (P, A₁), (P, A₂)}"}},
    {"A bag contains two real diamonds and a fake diamond.  You randomly pick a diamond for your friend and "
     "then pick another for yourself.",
     nullptr,
     nullptr,
     "R₁,R₂,F",
     {"{(R₁, R₂), (R₁, F), ", " (R₂, R₁), (R₂, F), ", " (F, R₁), (F, R₂)}"}},
    {"There is one quarter, one dime, and one nickel in your pocket.  You randomly pick a coin from your "
     "pocket and place it on the counter.  Then you pick a second coin from your pocket.",
     nullptr,
     nullptr,
     "Q,D,N",
     {"{(Q, D), (Q, N), ", " (D, Q), (D, N), ", " (N, Q), (N, D)}"}},
    {"There are two dimes and a nickel in your pocket.  You randomly pick a coin from your pocket and place "
     "it on the counter.  Then you pick a second coin from your pocket.",
     nullptr,
     nullptr,
     "D₁,D₂,N",
     {"{(D₁, D₂), (D₁, N), ", " (D₂, D₁), (D₂, N), ", " (N, D₁), (N, D₂)}"}},
    {"There are two boys and a girl on a trivia team.  Two questions remain.  One team member is randomly "
     "picked to answer the first question and a different member is picked to answer the second question.",
     nullptr,
     nullptr,
     "B₁,B₂,G",
     {"{(B₁, B₂), (B₁, G), ", " (B₂, B₁), (B₂, G), ", " (G, B₁), (G, B₂)}"}},
    {"There are two girls and a boy on a trivia team.  Two questions remain.  One team member is randomly "
     "picked to answer the first question and a different member is picked to answer the second question.",
     nullptr,
     nullptr,
     "G₁,G₂,B",
     {"{(G₁, G₂), (G₁, B), ", " (G₂, G₁), (G₂, B), ", " (B, G₁), (B, G₂)}"}},
    {"Three chocolates remain in a box of chocolates.  One has cherry filling and the other two have nuts "
     "inside.  You randomly pick a piece for yourself.  Then you pick a piece for your friend.",
     nullptr,
     nullptr,
     "C,P₁,P₂",
     {"{(C, P₁), (C, P₂), ", " (P₁, C), (P₁, P₂), ", " (P₂, C), (P₂, P₁)}"}},
};

const char* pickText(const char* text, const char* otherText)
{
    return otherText && !chance(50) ? otherText : text;
}

int countInLines(const MMathList& list, char sign)
{
    int found = 0;
    for (int i = 0; i < list.lineCount(); ++i) {
        const std::string text = list.line(i).plainText().constData();
        for (char c : text)
            found += c == sign ? 1 : 0;
    }
    return found;
}

} // namespace

MSampleSpaceScenario MProbabilitySampleSpaceWordProblemsGenerator::drawScenario(int stages)
{
    MSampleSpaceScenario s;
    if (stages == oneStage) {
        s.scenario = randomInt(1, static_cast<int>(std::size(kOneStage)));
        const OneStageRow& row = kOneStage[s.scenario - 1];
        s.text = pickText(row.text, row.otherText);
        s.sampleSpace.append(MMathObject(row.sampleSpace));
        s.outcomeCount = countInLines(s.sampleSpace, ',') + s.sampleSpace.lineCount();
    } else if (stages == twoStages) {
        s.scenario = randomInt(1, static_cast<int>(std::size(kTwoStages)));
        const TwoStageRow& row = kTwoStages[s.scenario - 1];
        s.text = pickText(row.text, row.otherText);
        if (row.firstStage) {
            buildPairSampleSpace(row.firstStage, row.secondStage, s.sampleSpace, 0);
        } else {
            for (int i = 0; i < 3; ++i)
                s.sampleSpace.appendToLine(i, MMathObject(row.lines[size_t(i)]));
        }
        s.outcomeCount = countInLines(s.sampleSpace, '(');
    } else {
        drawManyStages(s);
    }
    return s;
}

void MProbabilitySampleSpaceWordProblemsGenerator::makeWrongSampleSpace(int k, int stages, int scenario,
                                                                        MMathList& list)
{
    if (stages == oneStage) {
        if (k >= 0 && k < 5 && scenario >= 1 && scenario <= static_cast<int>(std::size(kOneStage)))
            list.append(MMathObject(kOneStage[scenario - 1].wrong[size_t(k)]));
    } else if (stages == twoStages && scenario >= 1 && scenario <= static_cast<int>(std::size(kTwoStages))) {
        const TwoStageRow& row = kTwoStages[scenario - 1];
        buildPairSampleSpace(row.firstStage ? row.firstStage : row.secondStage, row.secondStage, list, k);
    }
}
