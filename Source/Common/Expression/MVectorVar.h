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

    void serialize(CArchive& ar) override;
    // Lays the variable out in the default math font or in the given one (null
    // for the default): bold, or with an arrow above it, as the vector-style
    // preference says.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont* font,
                   bool measureOnly) override;

    // A letter or a name is present.
    bool isValid() const { return letter != 0 || !name.isEmpty(); }
    // The same letter and name, and subscripts both absent or equal.
    bool equals(const MVectorVar& other) const;

    // The node kind, and the parts the node needs well formed (MNodePayload).
    int nodeKind() const override;
    bool isWellFormed() const override;

    // Without a subscript, or with one drawn on one line.
    bool isSingleLine() const override;
    void invalidateLayout() override;
    int hash() const override;
    bool containsNodeKind(int kind) const override;
    // A vector variable counts as a letter: the number 1.
    bool largestValue(double* out) const override;

    // The source text "vector(v)", "vector(v_n)" or "vector(AB)".
    CString plainText() const override;
    // The display text: the name, or the letter with its subscript.
    CString description() const override;
    // As drawn by the vector-style preference: bold, \\boldsymbol{v} and
    // bb(v), or with an arrow, \\vec{v} (\\overrightarrow{AB} for a name) and
    // vec(v); a subscript follows the letter. A name can be written when it
    // is made of letters and digits only.
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;

    char letter = 0;
    std::unique_ptr<MMathObject> subscript;
    CString name;

private:
    CString nameText() const;
};
