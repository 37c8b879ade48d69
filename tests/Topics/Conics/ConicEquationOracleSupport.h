#pragma once

// The check that the equation topics' tests run on every question they make:
// the answer oracle finds the key answers it and no other choice does.

#include <functional>

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;

using ConicEquationCheck = std::function<oracle::Verdict(const MExpQuestion&, int)>;

void expectJudgedByOracle(const MExpQuestion& q, const ConicEquationCheck& check);
