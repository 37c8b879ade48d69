// The answer oracle's tables, filled by the rows of the topics' test files
// while the test program starts.

#include "Topics/AnswerOracleRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

template <typename Value> struct RowTable
{
    std::map<std::string, Value> rows;
    // The file of each row, for the message on a second row.
    std::map<std::string, std::string> files;
};

RowTable<oracle::Check>& checkTable()
{
    static RowTable<oracle::Check> table;
    return table;
}

RowTable<oracle::Check>& formTable()
{
    static RowTable<oracle::Check> table;
    return table;
}

RowTable<oracle::Alike>& alikeTable()
{
    static RowTable<oracle::Alike> table;
    return table;
}

// A second row would shadow the first without a word: it stops the program.
template <typename Value>
void addRow(RowTable<Value>& table, const char* kind, const char* className, Value value, const char* file)
{
    const auto added = table.files.emplace(className, file);
    if (!added.second) {
        std::fprintf(stderr, "answer oracle: two %s rows for %s, in %s and in %s\n", kind, className,
                     added.first->second.c_str(), file);
        std::fflush(stderr);
        std::abort();
    }
    table.rows.emplace(className, std::move(value));
}

template <typename Value> const Value* rowOf(const std::map<std::string, Value>& rows, const char* className)
{
    const auto found = rows.find(className);
    return found == rows.end() ? nullptr : &found->second;
}

} // namespace

oracle::OracleRow::OracleRow(Kind kind, const char* className, Check check, const char* file)
{
    if (kind == answerRow)
        addRow(checkTable(), "answer", className, std::move(check), file);
    else
        addRow(formTable(), "form", className, std::move(check), file);
}

oracle::OracleRow::OracleRow(const char* className, Alike alike, const char* file)
{
    addRow(alikeTable(), "alike", className, std::move(alike), file);
}

const std::map<std::string, oracle::Check>& oracle::oracleChecks()
{
    return checkTable().rows;
}

const std::map<std::string, oracle::Check>& oracle::oracleFormChecks()
{
    return formTable().rows;
}

const std::map<std::string, oracle::Alike>& oracle::oracleAlikeChecks()
{
    return alikeTable().rows;
}

const oracle::Check* oracle::checkOfTopic(const char* className)
{
    return rowOf(oracleChecks(), className);
}

const oracle::Check* oracle::formCheckOfTopic(const char* className)
{
    return rowOf(oracleFormChecks(), className);
}

const oracle::Alike* oracle::alikeCheckOfTopic(const char* className)
{
    return rowOf(oracleAlikeChecks(), className);
}
