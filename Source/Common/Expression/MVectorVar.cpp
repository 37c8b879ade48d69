#include "Common/Expression/MVectorVar.h"

#include <cctype>

#include "Common/ObjectModel/MNotation.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MPayloadSupport.h"

PLETHIC_CLASS_RECORD("MVectorVar", "CObject", MVectorVar)

namespace {

constexpr qint32 kVectorVarSchema = 1;

std::unique_ptr<MMathObject> copyOf(const MMathObject* subscript)
{
    return subscript ? std::make_unique<MMathObject>(*subscript) : nullptr;
}

} // namespace

MVectorVar::MVectorVar() = default;

MVectorVar::MVectorVar(char letterValue, const MMathObject* subscriptValue)
    : letter(letterValue), subscript(copyOf(subscriptValue))
{
}

MVectorVar::MVectorVar(const MVectorVar& other)
    : MNodePayloadOf(other), letter(other.letter), subscript(copyOf(other.subscript.get())), name(other.name)
{
}

MVectorVar& MVectorVar::operator=(const MVectorVar& other)
{
    if (this != &other) {
        letter = other.letter;
        subscript = copyOf(other.subscript.get());
        name = other.name;
    }
    return *this;
}

MVectorVar::~MVectorVar() = default;

int MVectorVar::nodeKind() const
{
    return MExpression::kindVectorVariable;
}

bool MVectorVar::isWellFormed() const
{
    return isValid();
}

bool MVectorVar::readName(const CString& text)
{
    CString trimmedText = text;
    trimmedText.trim(" \t");
    const int length = trimmedText.getLength();
    if (length == 0)
        return false;
    if (length == 1) {
        if (!isLetter(trimmedText.getAt(0)))
            return false;
        letter = trimmedText.getAt(0);
        subscript.reset();
        name = CString();
        return true;
    }
    MTerm term;
    if (term.parse(trimmedText.constData()) && term.numberPart.equals(MNumber::one()) &&
        term.variables.length() == 1 && term.variables.at(0).exponent == 1) {
        const MVariableFactor& factor = term.variables.at(0);
        letter = factor.letter;
        subscript = copyOf(factor.subscript.get());
        name = CString();
        return true;
    }
    if (!isLetter(trimmedText.getAt(0)))
        return false;
    letter = 0;
    subscript.reset();
    name = trimmedText;
    return true;
}

// Record, schema 1: int32 schema, int32 letter (its byte value, 0 when the
// variable has a name instead), the name text, int32 subscript flag (0 none,
// 1 present), then the subscript's math-object record (written inline, without
// a class tag) when present. A newer schema is refused, and a letter outside a
// byte or another flag is refused as damaged; the variable keeps its value
// until the whole record is read.
void MVectorVar::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVectorVarSchema << static_cast<qint32>(static_cast<unsigned char>(letter));
        ar << name;
        ar << static_cast<qint32>(subscript ? 1 : 0);
        if (subscript)
            subscript->writeTo(ar);
        return;
    }
    payload::readSchema(ar, kVectorVarSchema);
    const qint32 storedLetter = payload::readInt(ar);
    if (storedLetter < 0 || storedLetter > 255)
        payload::throwDamaged();
    CString storedName;
    ar >> storedName;
    const qint32 hasSubscript = payload::readInt(ar);
    if (hasSubscript != 0 && hasSubscript != 1)
        payload::throwDamaged();
    std::unique_ptr<MMathObject> storedSubscript;
    if (hasSubscript) {
        storedSubscript = std::make_unique<MMathObject>();
        storedSubscript->readFrom(ar);
    }
    letter = static_cast<char>(storedLetter);
    name = storedName;
    subscript = std::move(storedSubscript);
}

bool MVectorVar::equals(const MVectorVar& other) const
{
    if (letter != other.letter || name != other.name)
        return false;
    if (!subscript || !other.subscript)
        return !subscript && !other.subscript;
    return subscript->equals(*other.subscript);
}

bool MVectorVar::isSingleLine() const
{
    return MVariableFactor(letter, 1, copyOf(subscript.get()).release()).isFlat();
}

void MVectorVar::invalidateLayout()
{
    if (subscript && subscript->expression())
        subscript->expression()->invalidateLayout();
}

int MVectorVar::hash() const
{
    quint32 h = static_cast<quint32>(static_cast<unsigned char>(letter)) * 257u +
                static_cast<quint32>(textChecksum(name));
    if (subscript && subscript->expression())
        h = h * 31u + static_cast<quint32>(subscript->expression()->hash());
    else if (subscript && subscript->text())
        h = h * 31u + static_cast<quint32>(textChecksum(*subscript->text()));
    return static_cast<int>(h);
}

bool MVectorVar::containsNodeKind(int kind) const
{
    return subscript && subscript->containsNodeKind(kind);
}

bool MVectorVar::largestValue(double* out) const
{
    if (!isValid())
        return false;
    if (out)
        *out = 1.0;
    return true;
}

CString MVectorVar::nameText() const
{
    if (!name.isEmpty() || letter == 0)
        return name;
    return MTerm(MVariableFactor(letter, 1, copyOf(subscript.get()).release())).sourceText();
}

CString MVectorVar::plainText() const
{
    return "vector(" + nameText() + ")";
}

CString MVectorVar::description() const
{
    return nameText();
}

bool MVectorVar::canWriteMath(int notation) const
{
    if (notation == 2)
        return canWriteMath(0) || canWriteMath(1);
    if (!isValid() || (notation != 0 && notation != 1))
        return false;
    if (letter == 0) {
        for (int i = 0; i < name.getLength(); ++i) {
            if (!std::isalnum(static_cast<unsigned char>(name.getAt(i))))
                return false;
        }
        return true;
    }
    const MVariableFactor factor =
        subscript ? MVariableFactor(letter, 1, *subscript) : MVariableFactor(letter, 1);
    return factor.canWriteMath(notation);
}

CString MVectorVar::mathText(int notation) const
{
    if (notation == 2 || !canWriteMath(notation))
        return CString();
    const bool arrowStyle = currentNotation().vectorStyle != 0;
    const bool latex = notation == 0;
    CString base = name;
    CString script;
    if (letter != 0) {
        const MVariableFactor factor =
            subscript ? MVariableFactor(letter, 1, *subscript) : MVariableFactor(letter, 1);
        base = factor.symbolMathText(notation);
        script = factor.subscriptMathText(notation);
    }
    const char* mark = nullptr;
    if (latex)
        mark = !arrowStyle ? "\\boldsymbol" : (letter == 0 ? "\\overrightarrow" : "\\vec");
    else
        mark = arrowStyle ? "vec" : "bb";
    const CString marked = latex ? mark + CString("{") + base + "}" : mark + CString("(") + base + ")";
    return marked + script;
}
