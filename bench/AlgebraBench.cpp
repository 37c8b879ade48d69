// Algebra kernel against GiNaC: each case from math text to result to LaTeX,
// timed for both engines in the same run. Before timing, every result is
// checked to be mathematically equal to GiNaC's; the table goes to standard
// error (and to --check-out=FILE as tab-separated lines); --sympy-cases=FILE
// writes the cases for the SymPy peer.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "AlgebraCases.h"
#include "GinacPeer.h"

namespace {

bool checkResults(const char* outPath)
{
    std::ofstream out;
    if (outPath)
        out.open(outPath);
    bool allEqual = true;
    for (const AlgebraCase& c : algebraCases()) {
        const AlgebraResult ours = runOurs(c);
        const GinacResult theirs = runGinac(c);
        std::string why;
        const bool equal = resultsEqual(ours, theirs, why);
        allEqual = allEqual && equal;
        std::fprintf(stderr, "%-32s %-5s ours: %s\n%-38s ginac: %s%s%s\n", c.name, equal ? "equal" : "DIFF",
                     ours.latex.c_str(), "", theirs.latex.c_str(), equal ? "" : "  -- ", why.c_str());
        if (out)
            out << c.name << '\t' << (equal ? "equal" : "differ: " + why) << '\t' << ours.latex << '\t'
                << theirs.latex << '\n';
    }
    return allEqual;
}

// The cases for the SymPy peer (bench/sympy_peer.py): name, operation and
// SymPy's text, tab-separated.
void writeSympyCases(const char* path)
{
    static const char* const opNames[] = {"expand",  "factor", "divide",        "cancel",
                                          "combine", "solve",  "differentiate", "simplify"};
    std::ofstream out(path);
    for (const AlgebraCase& c : algebraCases())
        out << c.name << '\t' << opNames[static_cast<int>(c.op)] << '\t' << c.sympyText << '\n';
}

void registerCases()
{
    for (const AlgebraCase& c : algebraCases()) {
        benchmark::RegisterBenchmark((std::string("ours/") + c.name).c_str(), [&c](benchmark::State& state) {
            for (auto _ : state) {
                AlgebraResult r = runOurs(c);
                benchmark::DoNotOptimize(r.latex.data());
            }
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("ginac/") + c.name).c_str(), [&c](benchmark::State& state) {
            for (auto _ : state) {
                GinacResult r = runGinac(c);
                benchmark::DoNotOptimize(r.latex.data());
            }
        })->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

bool benchSetUp(int& argc, char** argv)
{
    const char* checkOut = nullptr;
    bool checkOnly = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--check-out=", 12) == 0)
            checkOut = argv[i] + 12;
        else if (std::strncmp(argv[i], "--sympy-cases=", 14) == 0)
            writeSympyCases(argv[i] + 14);
        else if (std::strcmp(argv[i], "--check-only") == 0)
            checkOnly = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    const bool equal = checkResults(checkOut);
    std::fprintf(stderr, equal ? "All results equal to GiNaC's.\n" : "SOME RESULTS DIFFER FROM GINAC'S.\n");
    if (checkOnly)
        return false;
    registerCases();
    return true;
}
