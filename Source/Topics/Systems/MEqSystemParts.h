#pragma once

// What the two-variable system topics share: the answer of a drawn system
// (a pair, x alone, or the text of a special case), the body that stacks the
// two equations, and the walk of wrong answers that wanders away from a seed
// pair from one choice to the next.

#include <functional>
#include <memory>

#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/MClassicTopic.h"

class MExpQuestion;
class MGenerator;
class MMathList;
class MEquation;

// The integer system a x + b y = c, d x + e y = f with its solution (x0, y0)
// and how the two lines meet (25 one point, 30 the same line, 35 parallel).
struct MSystemCoefficients
{
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    int e = 0;
    int f = 0;
    int x0 = 0;
    int y0 = 0;
    int caseCode = 25;
};

// One point: x0 alone with xOnly, else the pair (x0, y0); the same line:
// "Infinite number of solutions"; parallel lines: "No solution".
MMathObject systemAnswer(int caseCode, int x0, int y0, bool xOnly);

// What the drawn system gives its question: the six coefficients as the
// signature, the case, the answer (systemAnswer) and the solution pair.
void takeSystemResults(const MSystemCoefficients& s, bool xOnly, MMathObject& answer, MOrderedPair& pair,
                       int& caseCode, qint32 signature[6]);

// The two relations one above the other as one item of the body.
void appendStackedRelations(MMathList& body, const MMathObject& first, const MMathObject& second);

// The next wrong answer of the walk: the pair is changed in place (signs,
// new coordinates within [-n, n], an exchange) and keeps its changes for the
// next call; one time in twenty the choice is a special-case text.
void makeSystemWrongChoice(MOrderedPair& pair, MMathObject& choice, int n, bool xOnly);

// The seed of the walk for a special case: two non-zero draws in [-n, n],
// the first the y, the second the x.
MOrderedPair randomSeedPair(int n);

// Choices 1 to 4 from the walk, each drawn again until the question takes it;
// false when one could not be placed within the bound (or a stop was asked).
bool placeSystemWrongChoices(MExpQuestion& question, MOrderedPair seed, int n, bool xOnly,
                             const MGenerator& generator, int bound);

// The directions and prompt of one method, for the full answer and for x alone.
struct MSystemMethodTexts
{
    const char* directions;
    const char* prompt;
    const char* xOnlyDirections;
    const char* xOnlyPrompt;
};

// The classic frame of the two-variable system topics, whose questions are
// assembled alike around the system each draws.
class MEqSystemGenerator : public MClassicGenerator
{
protected:
    using MClassicGenerator::MClassicGenerator;

    // The question of a drawn system: type, choices shown, signature, the
    // method's directions and prompt, the body, the answer as choice 0, the
    // wrong choices walked from the solution (or a random pair for a special
    // case) and one scramble. Null when a wrong choice could not be placed.
    std::unique_ptr<MExpQuestion> assembleSystemQuestion(int kindCode, const MSystemMethodTexts& texts,
                                                         bool xOnly, int n, const MMathList& body,
                                                         const MMathObject& answer, const MOrderedPair& pair,
                                                         int caseCode, const qint32 signature[6]);

    // Draws the system (body, answer, pair, case and signature) and assembles
    // its question; null when none was drawn or a wrong choice could not be
    // placed.
    using SystemBuild = std::function<bool(MMathList& body, MMathObject& answer, MOrderedPair& pair,
                                           int& caseCode, qint32 signature[6])>;
    MQuestion* buildSystemQuestion(int kindCode, const MSystemMethodTexts& texts, bool xOnly, int n,
                                   const SystemBuild& build);
};
