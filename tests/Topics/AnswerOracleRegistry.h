#pragma once

// The answer oracle's rows. The test file of a topic names the check of each
// of its topic classes with one line at namespace scope,
//     PLETHIC_ANSWER_ORACLE(MDeterminantsGenerator, oracle::checkDeterminant);
// and, where the topic wants them, the check of the form its directions ask
// (PLETHIC_ANSWER_ORACLE_FORM) and the judge of two choices that state one
// answer in two forms (PLETHIC_ANSWER_ORACLE_ALIKE). The rows join their
// tables while the test program starts (its objects are linked one by one, so
// every row is there); a second row of one kind for a class stops the program
// with a message naming both files.

#include <functional>
#include <map>
#include <string>

#include "Topics/AnswerOracleTable.h"

namespace oracle {

// Judges whether choices i and j are one answer in two forms.
using Alike = std::function<bool(const MExpQuestion&, int, int)>;

// The rows by class name.
const std::map<std::string, Check>& oracleChecks();
const std::map<std::string, Check>& oracleFormChecks();
const std::map<std::string, Alike>& oracleAlikeChecks();

// The judge of alike choices of the topic class; null when it has none.
const Alike* alikeCheckOfTopic(const char* className);

// One row, registered as it is made.
struct OracleRow
{
    enum Kind { answerRow, formRow };
    OracleRow(Kind kind, const char* className, Check check, const char* file);
    OracleRow(const char* className, Alike alike, const char* file);
};

} // namespace oracle

#define PLETHIC_ANSWER_ORACLE(ClassName, checkFunction)                                                      \
    static const oracle::OracleRow plethicOracleCheck_##ClassName(oracle::OracleRow::answerRow, #ClassName,  \
                                                                  oracle::Check(checkFunction), __FILE__)
#define PLETHIC_ANSWER_ORACLE_FORM(ClassName, checkFunction)                                                 \
    static const oracle::OracleRow plethicOracleForm_##ClassName(oracle::OracleRow::formRow, #ClassName,     \
                                                                 oracle::Check(checkFunction), __FILE__)
#define PLETHIC_ANSWER_ORACLE_ALIKE(ClassName, alikeFunction)                                                \
    static const oracle::OracleRow plethicOracleAlike_##ClassName(#ClassName, oracle::Alike(alikeFunction),  \
                                                                  __FILE__)
