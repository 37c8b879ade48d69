#include "Common/Expression/MSimplifyOptions.h"

MSimplifyOptions::MSimplifyOptions()
    : rationalExponentsAsRoots(1), distributePowers(0), raiseTermPowers(0), expandPowersOfSums(1),
      exponentOperation(0), stepBudget(-1), combineBases(0), rationaliseDenominators(1), absoluteEvenRoots(1),
      factorisationFlag(1)
{
}
