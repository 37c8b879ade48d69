#pragma once

// MVectorVar: a vector variable, the payload of kind 42: a letter with an
// optional subscript (v, v with subscript 1), or a name of two or more
// characters (AB, the vector from A to B).

#include <memory>

#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MNodePayload.h"

class MMathObject;
class QFont;

class MVectorVar : public MNodePayloadOf<MVectorVar>
{
    PLETHIC_REGISTERED_CLASS(MVectorVar)

public:
    MVectorVar();
    // The letter with a copy of the subscript (none when null) and an empty name.
    explicit MVectorVar(char letterValue, const MMathObject* subscriptValue = nullptr);
    MVectorVar(const MVectorVar& other);
    MVectorVar& operator=(const MVectorVar& other);
    ~MVectorVar() override;

    // Reads a name text, blanks at both ends ignored: a single letter; a term
    // with the coefficient 1 and one variable to the first power (its letter
    // and subscript); or two or more characters beginning with a letter, kept
    // as the name. Anything else is refused: false, and nothing changes.
    bool readName(const CString& text);

    // A letter or a name is present.
    bool isValid() const { return letter != 0 || !name.isEmpty(); }
    // The same letter and name, and subscripts both absent or equal.
    bool equals(const MVectorVar& other) const;

    int nodeKind() const override;
    // Without a subscript, or with one drawn on one line.
    bool isSingleLine() const override;

    // render: bold, or with an arrow above it, as the vector-style preference
    // says.
    // largestValue: a vector variable counts as a letter, the number 1.
    // plainText: "vector(v)", "vector(v_n)" or "vector(AB)".
    // description: the name, or the letter with its subscript.
    // mathText: as drawn by the vector-style preference, bold,
    // \\boldsymbol{v} and bb(v), or with an arrow, \\vec{v}
    // (\\overrightarrow{AB} for a name) and vec(v); a subscript follows the
    // letter. A name can be written when it is made of letters and digits only.
    PLETHIC_NODE_PAYLOAD_MEMBERS

    char letter = 0;
    std::unique_ptr<MMathObject> subscript;
    CString name;

private:
    CString nameText() const;
};
