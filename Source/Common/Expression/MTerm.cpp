#include "Common/Expression/MTerm.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MTextUtils.h"

namespace {

constexpr unsigned int hashModulus = 4294967291u; // 2^32 - 5

// True when the factor is the plain imaginary letter with a positive power,
// the one thing the normal form folds into the coefficient.
bool isFoldableImaginary(const MVariableFactor& factor)
{
    return factor.isPlain('i') && factor.exponent > 0;
}

} // namespace

MTerm::MTerm() : numberPart(0, false), normalState(stateNormal), layoutValid(0) {}

MTerm::MTerm(int n) : numberPart(n, false), normalState(stateNormal), layoutValid(0) {}

MTerm::MTerm(const MNumber& c)
    : numberPart(c), normalState(c.kind() == MNumber::Integer ? stateNormal : stateMayNotBeNormal),
      layoutValid(0)
{
}

MTerm::MTerm(const MNumber& c, const MVariableFactor& f)
    : numberPart(c), normalState(stateMayNotBeNormal), layoutValid(0)
{
    variables.append(f);
    // A zero coefficient is not normal with a variable beside it: the
    // normaliser must still clear the list.
    if (c.kind() == MNumber::Integer && !c.isZero() && f.letter != 'i' && !f.hasSubscript() && f.exponent > 0)
        normalState = stateNormal;
}

MTerm::MTerm(const MNumber& c, bool imaginary, const char* letters)
    : numberPart(c), normalState(stateMayNotBeNormal), layoutValid(0)
{
    if (imaginary)
        numberPart.setImaginary();
    for (const char* p = letters; p && isLetter(*p); ++p)
        variables.append(MVariableFactor(*p, 1));
}

MTerm::MTerm(const MVariableFactor& f)
    : numberPart(1, false), normalState(stateMayNotBeNormal), layoutValid(0)
{
    variables.append(f);
}

MTerm::MTerm(char letter, int exponent) : numberPart(0, false), normalState(stateNormal), layoutValid(0)
{
    if (isLetter(letter) && letter != 'i') {
        numberPart = MNumber(1, false);
        variables.append(MVariableFactor(letter, exponent));
    }
}

MTerm::MTerm(char symbol, int exponent, int n)
    : numberPart(0, false), normalState(stateNormal), layoutValid(0)
{
    if (isSymbolCode(symbol)) {
        numberPart = MNumber(n, false);
        variables.append(MVariableFactor(symbol, exponent));
        if (n == 0)
            normalState = stateMayNotBeNormal;
    }
}

MTerm::MTerm(const char* text) : numberPart(1, false), normalState(stateMayNotBeNormal), layoutValid(0)
{
    if (!parse(text))
        becomeZero();
}

MTerm::MTerm(const MTerm& other)
    : MPrintable(other), numberPart(other.numberPart), variables(other.variables),
      normalState(other.normalState), layoutValid(other.layoutValid), layoutCache(other.layoutCache)
{
}

MTerm::MTerm(MTerm&& other) noexcept
    : MPrintable(other), numberPart(other.numberPart), variables(std::move(other.variables)),
      normalState(other.normalState), layoutValid(other.layoutValid), layoutCache(other.layoutCache)
{
}

MTerm& MTerm::operator=(const MTerm& other)
{
    if (this != &other) {
        numberPart = other.numberPart;
        variables = other.variables;
        normalState = other.normalState;
        layoutValid = other.layoutValid;
        layoutCache = other.layoutCache;
    }
    return *this;
}

MTerm& MTerm::operator=(MTerm&& other) noexcept
{
    if (this != &other) {
        numberPart = other.numberPart;
        variables = std::move(other.variables);
        normalState = other.normalState;
        layoutValid = other.layoutValid;
        layoutCache = other.layoutCache;
    }
    return *this;
}

MTerm::~MTerm() = default;

const MTerm& MTerm::constZero()
{
    static const MTerm term(MNumber(0, false));
    return term;
}

const MTerm& MTerm::constOne()
{
    static const MTerm term(MNumber(1, false));
    return term;
}

const MTerm& MTerm::constMinusOne()
{
    static const MTerm term(MNumber(-1, false));
    return term;
}

const MTerm& MTerm::constI()
{
    static const MTerm term(MNumber(1, true));
    return term;
}

const MTerm& MTerm::constE()
{
    static const MTerm term('e', 1);
    return term;
}

void MTerm::becomeZero()
{
    numberPart = MNumber(0, false);
    variables.clear();
    normalState = stateNormal;
    layoutValid = 0;
}

MTerm MTerm::normalisedCopy() const
{
    MTerm copy(*this);
    copy.normalise(opSimplestCode);
    return copy;
}

void MTerm::normalise(int operation)
{
    if (normalState == stateNormal)
        return;
    if (numberPart.isZero()) {
        // A zero written to fixed places (0.000) keeps them.
        if (numberPart.shownPlaces() < 0)
            numberPart = MNumber(0, false);
        variables.clear();
    }
    // The exponent of the plain i in the canonical list (at most one factor).
    variables.canonicalise(opSimplestCode);
    int e = 0;
    for (int k = 0; k < variables.length(); ++k) {
        if (variables.at(k).isPlain('i')) {
            e = variables.at(k).exponent;
            break;
        }
    }
    if (e > 0) {
        switch (e % 4) {
        case 1:
            numberPart *= MNumber::imaginaryUnit();
            break;
        case 2:
            numberPart.negateInPlace();
            break;
        case 3:
            numberPart.negateInPlace();
            numberPart *= MNumber::imaginaryUnit();
            break;
        default:
            break;
        }
        variables.setFactorExponent(MVariableFactor('i', 0));
    }
    numberPart.normaliseAndReduce();
    variables.canonicalise(operation);
    normalState = stateNormal;
    layoutValid = 0;
}

void MTerm::setCoefficient(const MNumber& c)
{
    numberPart = c;
    normalState = stateMayNotBeNormal;
    layoutValid = 0;
}

void MTerm::setUnitCoefficient()
{
    numberPart = MNumber(1, numberPart.isImaginary());
    layoutValid = 0;
}

void MTerm::toRealCoefficient()
{
    numberPart.clearImaginary();
    variables.clear();
    normalState = stateMayNotBeNormal;
    layoutValid = 0;
}

bool MTerm::setFactorExponent(const MVariableFactor& factor)
{
    layoutValid = 0;
    // A positive power of the plain i, or a variable beside a zero
    // coefficient, is no longer in normal form.
    if (isFoldableImaginary(factor) || numberPart.isZero())
        normalState = stateMayNotBeNormal;
    return variables.setFactorExponent(factor);
}

bool MTerm::setExponent(char letter, int exponent)
{
    return setFactorExponent(MVariableFactor(letter, exponent));
}

void MTerm::setNormalised(bool normal)
{
    normalState = normal ? stateNormal : stateMayNotBeNormal;
}

bool MTerm::negateInPlace()
{
    layoutValid = 0;
    return numberPart.negateInPlace();
}

MTerm& MTerm::operator*=(const MTerm& other)
{
    if (&other == this) {
        const MTerm copy(other);
        return *this *= copy;
    }
    layoutValid = 0;
    if (numberPart.isZero() || other.numberPart.isZero()) {
        becomeZero();
        return *this;
    }
    numberPart *= other.numberPart;
    if (!other.variables.isEmpty())
        variables *= other.variables;
    normalState = stateMayNotBeNormal;
    normalise(opSimplestCode);
    return *this;
}

MTerm MTerm::operator*(const MTerm& other) const
{
    MTerm product(*this);
    product.numberPart = numberPart.multiply(other.numberPart);
    product.variables *= other.variables;
    product.normalState = stateMayNotBeNormal;
    product.layoutValid = 0;
    product.normalise(opSimplestCode);
    return product;
}

bool MTerm::addLike(MTerm& a, MTerm& b)
{
    if (&a == &b) {
        MTerm copy(b);
        return addLike(a, copy);
    }
    a.normalise(opSimplestCode);
    b.normalise(opSimplestCode);
    if (!a.numberPart.add(b.numberPart))
        return false;
    a.normalState = stateMayNotBeNormal;
    a.layoutValid = 0;
    a.normalise(opSimplestCode);
    return true;
}

namespace {

// An integer without letters is its own normal form but for the i of a 0.
bool isLetterFreeInteger(const MTerm& t)
{
    return t.variables.isEmpty() && t.numberPart.kind() == MNumber::Integer;
}

} // namespace

bool MTerm::equals(const MTerm& other) const
{
    if (normalState == stateNormal && other.normalState == stateNormal)
        return numberPart.equals(other.numberPart) && variables.equals(other.variables);
    if (isLetterFreeInteger(*this) && isLetterFreeInteger(other)) {
        const int n = numberPart.integerValue();
        return n == other.numberPart.integerValue() &&
               (n == 0 || numberPart.isImaginary() == other.numberPart.isImaginary());
    }
    const MTerm a = normalisedCopy();
    const MTerm b = other.normalisedCopy();
    return a.numberPart.equals(b.numberPart) && a.variables.equals(b.variables);
}

bool MTerm::isLike(const MTerm& a, const MTerm& b)
{
    if (a.normalState == stateNormal && b.normalState == stateNormal)
        return a.variables.equals(b.variables) && MNumber::sameImaginaryFlag(a.numberPart, b.numberPart);
    const MTerm c = a.normalisedCopy();
    const MTerm d = b.normalisedCopy();
    return c.variables.equals(d.variables) && MNumber::sameImaginaryFlag(c.numberPart, d.numberPart);
}

bool MTerm::isImaginary() const
{
    if (normalState == stateNormal)
        return numberPart.isImaginary();
    return normalisedCopy().numberPart.isImaginary();
}

bool MTerm::hasVariable(bool countImaginary) const
{
    return !variables.isEmpty() || (countImaginary && numberPart.isImaginary());
}

bool MTerm::isConstant(int n) const
{
    return variables.isEmpty() && numberPart.isInteger(n);
}

bool MTerm::isRealInteger() const
{
    return variables.isEmpty() && numberPart.isReal() && numberPart.kind() == MNumber::Integer;
}

bool MTerm::integerValue(int& out) const
{
    if (!isRealInteger())
        return false;
    MNumber copy(numberPart);
    return copy.toInteger(out);
}

bool MTerm::isVariableFree(bool ignorePi, bool ignoreE) const
{
    return variables.count(ignoreE, ignorePi) == 0;
}

bool MTerm::isRealNumber(bool allowPiAndE) const
{
    const MTerm copy = normalisedCopy();
    if (!copy.numberPart.isReal())
        return false;
    if (allowPiAndE)
        return true;
    for (int k = 0; k < copy.variables.length(); ++k) {
        const MVariableFactor& f = copy.variables.at(k);
        if ((f.isPlain(symbolPi) || f.isPlain('e')) && f.exponent > 0)
            return false;
    }
    return true;
}

bool MTerm::isNonNegativeWithEvenPowers()
{
    normalise(opSimplestCode);
    return numberPart.isReal() && numberPart.isAtLeast(MNumber::zero()) && variables.allExponentsEven();
}

bool MTerm::containsPlainLetter(char letter) const
{
    return variables.containsPlainLetter(letter);
}

bool MTerm::subscriptsContainKind(int kind) const
{
    return variables.subscriptsContainKind(kind);
}

bool MTerm::subscriptsContainBigOperator() const
{
    return variables.subscriptsContainBigOperator();
}

int MTerm::count(bool skipE, bool skipPi) const
{
    return variables.count(skipE, skipPi);
}

int MTerm::degree(bool skipE) const
{
    return variables.degree(skipE);
}

CString MTerm::letters()
{
    return variables.letters(false, false);
}

int MTerm::exponentOfLetter(char letter) const
{
    int index = 0;
    if (variables.isCanonical())
        return variables.indexOf(MVariableFactor(letter, 0), index) ? variables.at(index).exponent : 0;
    // The lookup canonicalises; a copy keeps this term as it is.
    MVariableList copy(variables);
    MVariableFactor probe(letter, 0);
    return copy.exponentOf(probe);
}

bool MTerm::highestPowerFactor(MVariableFactor& out, bool skipE) const
{
    out = variables.highestPowerFactor(skipE);
    return out.letter != 0;
}

char MTerm::highestPowerLetter(bool skipE) const
{
    return variables.highestPowerFactor(skipE).letter;
}

int MTerm::factorCount() const
{
    const int n = variables.count(false, false) + (numberPart.notEquals(MNumber::one()) ? 1 : 0);
    return std::max(n, 1);
}

double MTerm::largestNumber() const
{
    const double exponent = variables.highestPowerFactor(false).exponent;
    return std::max(std::fabs(numberPart.toDouble()), exponent);
}

int MTerm::hash() const
{
    const unsigned int base = static_cast<unsigned int>(numberPart.hash());
    const int exponent = rotateRight32(variables.hash(), 5);
    return static_cast<int>(powMod(base, exponent, hashModulus));
}

MTerm MTerm::variablePart(bool dropE, bool dropPi) const
{
    MTerm part(*this);
    part.numberPart = MNumber(1, false);
    if (dropE)
        part.variables.setFactorExponent(MVariableFactor('e', 0));
    if (dropPi)
        part.variables.setFactorExponent(MVariableFactor(symbolPi, 0));
    part.layoutValid = 0;
    return part;
}

MTerm MTerm::constantSymbolsPart(bool dropPi, bool dropE) const
{
    MTerm part(*this);
    MVariableList source(variables);
    source.canonicalise(opSimplestCode);
    part.variables.clear();
    for (int k = 0; k < source.length(); ++k) {
        const MVariableFactor& f = source.at(k);
        const bool keep = (!dropPi && f.isPlain(symbolPi)) || (!dropE && f.isPlain('e'));
        if (keep && f.exponent > 0)
            part.variables.append(f);
    }
    part.layoutValid = 0;
    return part;
}

std::vector<MVariableFactor> MTerm::factorArray(bool keepExponents) const
{
    MVariableList copy(variables);
    copy.canonicalise(opSimplestCode);
    std::vector<MVariableFactor> factors = copy.factorArray(false, false, false);
    if (!keepExponents) {
        for (MVariableFactor& f : factors)
            f.exponent = 1;
    }
    return factors;
}

bool MTerm::canWriteMath(int notation) const
{
    return variables.canWriteMath(notation);
}

CString MTerm::mathText(int notation) const
{
    return writeMath(notation, false, false);
}

QList<const MPrintable*> MTerm::children() const
{
    return variables.children();
}

namespace {

// A coefficient written to fixed places adds (places + 1) x this to the stored
// state word; the word stays below 100 for every other term.
constexpr qint32 kPlacesStep = 100;

qint32 storedState(const MTerm& term)
{
    const int places = term.numberPart.shownPlaces();
    return term.normalState + (places < 0 ? 0 : (places + 1) * kPlacesStep);
}

// The normal state a stored word gives, and the places it carries (-1 for
// none). A word of no known form is a term that may not be normal.
MTerm::NormalState readState(qint32 word, int& places)
{
    places = -1;
    const qint32 state = word % kPlacesStep;
    const qint32 step = word / kPlacesStep;
    const bool known = word > 0 && (state == MTerm::stateNormal || state == MTerm::stateMayNotBeNormal) &&
                       step <= MNumber::maxShownPlaces + 1;
    if (!known)
        return MTerm::stateMayNotBeNormal;
    places = step - 1;
    return state == MTerm::stateNormal ? MTerm::stateNormal : MTerm::stateMayNotBeNormal;
}

} // namespace

// Record: the MNumber record, the MVariableList record, then the state word as
// int32. The layout cache is not stored.
// The state word is normalState (40 normal, 45 possibly not), plus, for a
// decimal coefficient written to fixed places (2.010, -2.0; MNumber::
// withPlaces), 100 x (places + 1): 140 to 1040 normal, 145 to 1045 possibly
// not. The number record has no room for the places: a newer number schema
// makes older programs refuse the whole file.
// History: the places were first kept in memory only, so the state word was
// 40 or 45 and a reopened term lost them (4.000 came back as 4); such records
// read as before. Older readers take any word but 40 as 45: they read a term
// with places as a term that may not be normal, whose value is the decimal of
// its number record, and normalising it keeps that value (an integral one,
// 4.000, becomes the integer 4); they only write it without its places. Any
// word of no known form, or one that gives places to a coefficient that is no
// decimal, reads as 45 without places, so a damaged record is normalised
// again rather than trusted.
CArchive& operator<<(CArchive& ar, const MTerm& term)
{
    ar << term.numberPart;
    ar << term.variables;
    ar << storedState(term);
    return ar;
}

CArchive& operator>>(CArchive& ar, MTerm& term)
{
    MNumber number;
    MVariableList list;
    qint32 state = 0;
    ar >> number;
    ar >> list;
    ar.checkAvailable(4);
    ar >> state;
    int places = -1;
    term.normalState = readState(state, places);
    // Places belong to a decimal only: a word that gives them to another kind
    // does not fit its record and is not trusted.
    if (places >= 0 && number.kind() != MNumber::Decimal)
        term.normalState = MTerm::stateMayNotBeNormal;
    number.setShownPlaces(places);
    term.numberPart = number;
    term.variables = std::move(list);
    term.layoutValid = 0;
    return ar;
}
