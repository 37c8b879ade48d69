// Algebra kernel against GiNaC and Giac: each case from math text to result
// to LaTeX, timed for the three engines in the same run. Before timing, every
// case is checked: each side's result must take the form the operation
// promises (AlgebraForms.h), and ours must equal GiNaC's and Giac's in value.
// The table goes to standard error and to --check-out=FILE (tab-separated:
// case, the form check of ours, GiNaC's and Giac's, the value checks against
// GiNaC and Giac, the three LaTeX texts); --sympy-cases=FILE writes the cases
// for the SymPy peer; --no-check leaves the checks out (for profiling the
// timed part alone).

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "AlgebraCases.h"
#include "AlgebraForms.h"
#include "GiacPeer.h"
#include "GinacPeer.h"

namespace {

struct CaseCheck
{
    std::string ours = "ok", ginac = "ok", giac = "ok", equalGinac = "equal", equalGiac = "equal";
};

std::string printed(const std::vector<GiNaC::ex>& values)
{
    std::ostringstream out;
    for (const GiNaC::ex& v : values)
        out << v << ' ';
    return out.str();
}

// The form and value checks of one case; ok is false when ours fails one.
CaseCheck checkCase(const AlgebraCase& c, bool& ok, GinacResult& theirs, GiacResult& giac)
{
    CaseCheck check;
    const AlgebraResult ours = runOurs(c);
    theirs = runGinac(c);
    giac = runGiac(c, true);
    std::vector<GiNaC::ex> converted, giacValues;
    std::string why;
    for (const MExpression& v : ours.values) {
        GiNaC::ex e;
        if (!toGinac(v, e))
            check.ours = "not convertible";
        converted.push_back(e);
    }
    for (const std::string& text : giac.values) {
        try {
            giacValues.push_back(parseGinac(text));
        } catch (const std::exception&) {
            check.giac = "not readable: " + text;
        }
    }
    if (!ours.ok)
        check.ours = "the operation failed";
    else if (check.ours == "ok" && !(ourFormHolds(c, ours, why) && formHolds(c, converted, ours.latex, why)))
        check.ours = why;
    if (!theirs.ok)
        check.ginac = "the operation failed";
    else if (!formHolds(c, theirs.values, printed(theirs.values), why))
        check.ginac = why;
    if (check.giac == "ok" && !formHolds(c, giacValues, giac.text, why))
        check.giac = why;
    if (!valuesEqual(converted, theirs.values, why))
        check.equalGinac = "differ: " + why;
    if (check.giac.rfind("not readable", 0) == 0 || !valuesEqual(converted, giacValues, why))
        check.equalGiac = "differ: " + why;
    ok = check.ours == "ok" && check.equalGinac == "equal" && check.equalGiac == "equal";
    return check;
}

// The form check must tell a result from its input: each case's input, as if
// handed back unchanged, is put through it. Counts the inputs it rejects of
// the cases that ask for a form.
void checkInputsRejected()
{
    int asked = 0;
    int rejected = 0;
    for (const AlgebraCase& c : algebraCases()) {
        if (c.form == AlgebraForm::any)
            continue;
        ++asked;
        std::string why;
        AlgebraResult input;
        input.values.emplace_back(c.text);
        const bool oneInput =
            c.op != AlgebraOp::divide && c.op != AlgebraOp::system && c.op != AlgebraOp::solve;
        if (!formHolds(c, {ginacInput(c)}, c.peerText, why) || (oneInput && !ourFormHolds(c, input, why)))
            ++rejected;
        else
            std::fprintf(stderr, "input already in form: %s\n", c.name);
    }
    std::fprintf(stderr, "Inputs handed back unchanged that the form check rejects: %d of %d.\n", rejected,
                 asked);
}

// The checks of every case, to standard error and to outPath when given;
// false when outPath could not be written.
bool checkResults(const char* outPath)
{
    std::ofstream out;
    if (outPath)
        out.open(outPath);
    int passed = 0;
    for (const AlgebraCase& c : algebraCases()) {
        bool ok = false;
        GinacResult theirs;
        GiacResult giac;
        const CaseCheck k = checkCase(c, ok, theirs, giac);
        passed += ok ? 1 : 0;
        const AlgebraResult ours = runOurs(c);
        std::fprintf(stderr, "%-40s %s ours: %s [%s]\n%44s ginac: %s [%s; %s]\n%44s giac: %s [%s; %s]\n",
                     c.name, ok ? "ok  " : "FAIL", ours.latex.c_str(), k.ours.c_str(), "",
                     theirs.latex.c_str(), k.ginac.c_str(), k.equalGinac.c_str(), "", giac.latex.c_str(),
                     k.giac.c_str(), k.equalGiac.c_str());
        if (out)
            out << c.name << '\t' << k.ours << '\t' << k.ginac << '\t' << k.giac << '\t' << k.equalGinac
                << '\t' << k.equalGiac << '\t' << ours.latex << '\t' << theirs.latex << '\t' << giac.latex
                << '\n';
    }
    std::fprintf(stderr, "%d of %zu cases pass the form and value checks.\n", passed, algebraCases().size());
    checkInputsRejected();
    return !outPath || bool(out.flush());
}

// The cases for the SymPy peer (bench/sympy_peer.py): name, operation and
// SymPy's text (GiNaC's with ** for powers), tab-separated.
bool writeSympyCases(const char* path)
{
    std::ofstream out(path);
    for (const AlgebraCase& c : algebraCases()) {
        std::string text = c.peerText;
        for (size_t at; (at = text.find('^')) != std::string::npos;)
            text.replace(at, 1, "**");
        out << c.name << '\t' << algebraOpName(c.op) << '\t' << text << '\n';
    }
    return bool(out.flush());
}

template <typename Run> void registerSide(const char* side, const AlgebraCase& c, Run run)
{
    benchmark::RegisterBenchmark((std::string(side) + "/" + c.name).c_str(), [&c,
                                                                              run](benchmark::State& state) {
        for (auto _ : state) {
            const std::string latex = run(c);
            benchmark::DoNotOptimize(latex.data());
        }
    })->Unit(benchmark::kMicrosecond);
}

void registerCases()
{
    for (const AlgebraCase& c : algebraCases()) {
        registerSide("ours", c, [](const AlgebraCase& k) { return runOurs(k).latex; });
        registerSide("ginac", c, [](const AlgebraCase& k) { return runGinac(k).latex; });
        registerSide("giac", c, [](const AlgebraCase& k) { return runGiac(k, false).latex; });
    }
}

} // namespace

bool benchSetUp(int& argc, char** argv)
{
    const char* checkOut = nullptr;
    bool checkOnly = false;
    bool check = true;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--check-out=", 12) == 0)
            checkOut = argv[i] + 12;
        else if (std::strncmp(argv[i], "--sympy-cases=", 14) == 0) {
            if (!writeSympyCases(argv[i] + 14))
                std::fprintf(stderr, "cannot write %s\n", argv[i] + 14);
        } else if (std::strcmp(argv[i], "--check-only") == 0)
            checkOnly = true;
        else if (std::strcmp(argv[i], "--no-check") == 0)
            check = false;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (check && !checkResults(checkOut) && checkOut)
        std::fprintf(stderr, "cannot write %s\n", checkOut);
    if (checkOnly)
        return false;
    registerCases();
    return true;
}
