#pragma once

// MMathObject: the tagged holder of one math item with its five style values;
// question bodies, choices and answers are lines of them, and the expression
// engine uses one as the subscript of a variable factor.
//
// Kinds 8 (empty), 108 (expression) and 508 (text) are held directly. Every
// other kind holds its payload class through MMathPayload, so a payload class
// joins without changes to this class:
//   1. beside the class, specialise MMathPayloadTraits (derive it from
//      MMathPayloadDefaults and give `kind` and whatever differs from the
//      defaults, e.g. description or plainText);
//   2. add one case to makeMathPayload in Registry/MMathObjectKinds.cpp, so that
//      archives can create the payload by its kind code.
// The item is then built with MMathObject(const T&) (a copy) or
// MMathObject(std::unique_ptr<T>) (taking ownership), and payload<T>() gives the
// held object back.
//
// Figures (kind 1208) are the one payload held through a class hierarchy: the
// item keeps the figure's own class (a coordinate plane, a triangle...), copies
// it by class and stores it class-tagged, so MShape has constructors of its own
// that take any figure class.

#include <memory>

#include <QFont>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Printable/MPrintable.h"

class MExpression;
class MShape;
class QPainter;

// One held payload of a kind other than empty, expression and text.
class MMathPayload
{
public:
    MMathPayload() = default;
    MMathPayload(const MMathPayload&) = delete;
    MMathPayload& operator=(const MMathPayload&) = delete;
    virtual ~MMathPayload();

    virtual int kind() const = 0;
    virtual std::unique_ptr<MMathPayload> clone() const = 0;
    // The held object; never null.
    virtual void* object() = 0;
    virtual MPrintable* printable() = 0;
    // Same kind and equal contents.
    virtual bool equals(const MMathPayload& other) const = 0;
    // The payload's own record, inline (no class tag).
    virtual void write(CArchive& ar) = 0;
    virtual void read(CArchive& ar) = 0;
    virtual MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                           bool measureOnly) = 0;
    virtual CString description() const = 0;
    virtual CString plainText() const = 0;
    virtual bool isEditableAsText() const = 0;
    virtual bool containsNodeKind(int nodeKind) const = 0;
    virtual bool hasInvalidExpression() const = 0;
    virtual int hash() const = 0;
    // The item's style setters pass on to payloads that hold items of their own.
    virtual void setFontSize(int size) = 0;
    virtual void setColor(int color) = 0;
    virtual void setFontWeight(int weight) = 0;
    virtual void setItalic(bool on) = 0;
    virtual void setUnderline(bool on) = 0;
    virtual void useAnswerColors() = 0;
    virtual void invalidateLayout() = 0;
};

// Defaults for the description of a payload class T; a traits specialisation
// derives from it and replaces what differs. T is an MPrintable with a copy
// constructor, equals(const T&) and serialize(CArchive&).
template <class T> struct MMathPayloadDefaults
{
    static std::unique_ptr<T> clone(const T& value) { return std::make_unique<T>(value); }
    static std::unique_ptr<T> create() { return std::make_unique<T>(); }
    static bool equals(const T& a, const T& b) { return a.equals(b); }
    static void write(T& value, CArchive& ar) { value.serialize(ar); }
    // Reads into the new, empty payload; a class-tagged payload may replace it
    // by an object of the stored class.
    static void read(std::unique_ptr<T>& value, CArchive& ar) { value->serialize(ar); }
    // The held item's font is offered; classes that draw in their own font ignore it.
    static MExtent render(T& value, MExtent& out, QPainter* painter, int position[2], const QFont&,
                          bool measureOnly)
    {
        return value.render(out, painter, position, measureOnly);
    }
    static CString description(const T&) { return CString(); }
    static CString plainText(const T&) { return CString(); }
    static bool isEditableAsText(const T&) { return false; }
    static bool containsNodeKind(const T&, int) { return false; }
    static bool hasInvalidExpression(const T&) { return false; }
    static int hash(const T&) { return 0; }
    // Style changes of the holding item; a payload without items of its own
    // draws in the item's font and colour and needs none of them.
    static void setFontSize(T&, int) {}
    static void setColor(T&, int) {}
    static void setFontWeight(T&, int) {}
    static void setItalic(T&, bool) {}
    static void setUnderline(T&, bool) {}
    static void useAnswerColors(T&) {}
    static void invalidateLayout(T&) {}
};

// The defaults of a payload built of expressions (relations, pairs, tuples,
// solution sets): it draws in the holding item's font, is written and
// described by its own texts, can be edited as text while it is valid, and
// answers the node-kind, hash and layout questions from its expressions.
template <class T> struct MExpressionPayloadDefaults : MMathPayloadDefaults<T>
{
    static MExtent render(T& value, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                          bool measureOnly)
    {
        return value.render(out, painter, position, font, measureOnly);
    }
    static CString description(const T& value) { return value.description(); }
    static CString plainText(const T& value) { return value.plainText(); }
    static bool isEditableAsText(const T& value) { return value.isValid(); }
    static bool containsNodeKind(const T& value, int nodeKind) { return value.containsNodeKind(nodeKind); }
    static bool hasInvalidExpression(const T& value) { return value.hasInvalidExpression(); }
    static int hash(const T& value) { return value.hash(); }
    static void invalidateLayout(T& value) { value.invalidateLayout(); }
};

// Specialised beside each payload class; the primary template is left undefined.
template <class T> struct MMathPayloadTraits;

// The holder of one payload class.
template <class T> class MMathPayloadOf final : public MMathPayload
{
public:
    using Traits = MMathPayloadTraits<T>;

    explicit MMathPayloadOf(std::unique_ptr<T> value) : m_value(std::move(value)) {}

    int kind() const override { return Traits::kind; }
    std::unique_ptr<MMathPayload> clone() const override
    {
        return std::make_unique<MMathPayloadOf<T>>(Traits::clone(*m_value));
    }
    void* object() override { return m_value.get(); }
    MPrintable* printable() override { return m_value.get(); }
    bool equals(const MMathPayload& other) const override
    {
        return other.kind() == kind() &&
               Traits::equals(*m_value, *static_cast<const MMathPayloadOf<T>&>(other).m_value);
    }
    void write(CArchive& ar) override { Traits::write(*m_value, ar); }
    void read(CArchive& ar) override { Traits::read(m_value, ar); }
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                   bool measureOnly) override
    {
        return Traits::render(*m_value, out, painter, position, font, measureOnly);
    }
    CString description() const override { return Traits::description(*m_value); }
    CString plainText() const override { return Traits::plainText(*m_value); }
    bool isEditableAsText() const override { return Traits::isEditableAsText(*m_value); }
    bool containsNodeKind(int nodeKind) const override
    {
        return Traits::containsNodeKind(*m_value, nodeKind);
    }
    bool hasInvalidExpression() const override { return Traits::hasInvalidExpression(*m_value); }
    int hash() const override { return Traits::hash(*m_value); }
    void setFontSize(int size) override { Traits::setFontSize(*m_value, size); }
    void setColor(int color) override { Traits::setColor(*m_value, color); }
    void setFontWeight(int weight) override { Traits::setFontWeight(*m_value, weight); }
    void setItalic(bool on) override { Traits::setItalic(*m_value, on); }
    void setUnderline(bool on) override { Traits::setUnderline(*m_value, on); }
    void useAnswerColors() override { Traits::useAnswerColors(*m_value); }
    void invalidateLayout() override { Traits::invalidateLayout(*m_value); }

private:
    std::unique_ptr<T> m_value;
};

// A new, empty payload of a kind, ready to read its record; null for the kinds
// held directly and for kinds no payload class serves yet. The maker names
// classes of every folder, so it sits with the class registry
// (Registry/MMathObjectKinds.cpp), and registerCommonClasses installs it; before
// that no payload is made.
using MathPayloadMaker = std::unique_ptr<MMathPayload> (*)(int kind);
void installMathPayloadMaker(MathPayloadMaker maker);
std::unique_ptr<MMathPayload> createMathPayload(int kind);

class MMathObject : public CObject, public MPrintable
{
    PLETHIC_REGISTERED_CLASS(MMathObject)

public:
    enum Kind : int {
        kindEmpty = 8,
        kindExpression = 108,
        kindEquation = 208,
        kindInequality = 308,
        kindSolutionSet = 408,
        kindText = 508,
        kindGraph = 608,
        kindNumberLine = 708,
        kindCompoundInequality = 808,
        kindOrderedPair = 908,
        kindVerticalList = 1008,
        kindFancyText = 1108,
        kindShape = 1208,
        kindOrderedTuple = 1308,
        kindApproximation = 1408
    };

    // The empty object, ready to read itself from an archive.
    MMathObject();
    // A deep copy of the expression; the second argument is not used.
    explicit MMathObject(const MExpression& expression, int unused = 0);
    explicit MMathObject(const CString& text);
    explicit MMathObject(const char* text);
    // A copy of a payload object of a class that has MMathPayloadTraits.
    template <class T, class = decltype(MMathPayloadTraits<T>::kind)>
    explicit MMathObject(const T& value) : MMathObject()
    {
        adopt(std::make_unique<MMathPayloadOf<T>>(MMathPayloadTraits<T>::clone(value)));
    }
    // Takes ownership of a payload object (null gives the empty object).
    template <class T, class = decltype(MMathPayloadTraits<T>::kind)>
    explicit MMathObject(std::unique_ptr<T> value) : MMathObject()
    {
        if (value)
            adopt(std::make_unique<MMathPayloadOf<T>>(std::move(value)));
    }
    // A figure item (kind 1208): a deep copy of the figure in its own class, or
    // the figure itself taken over (null gives the empty object). The figure
    // item is defined with the figures (Geometry/MMathFigureItem.cpp).
    explicit MMathObject(const MShape& shape);
    explicit MMathObject(MShape* shape);
    explicit MMathObject(std::unique_ptr<MShape> shape);
    MMathObject(const MMathObject& other);
    MMathObject& operator=(const MMathObject& other);
    ~MMathObject() override;

    int kind() const { return m_kind; }
    // The held expression (kind 108) or text (kind 508); null for other kinds.
    MExpression* expression() const { return m_expression.get(); }
    const CString* text() const;
    // The held object when it is of class T (MExpression, CString or a payload
    // class with traits); null otherwise.
    template <class T> T* payload() const;
    // The held object as a printable; null when empty or a text.
    MPrintable* printablePayload() const;

    // Same kind and equal payload. Expressions are equal as trees (sums and
    // products with their terms in any order) or through simplified copies.
    bool equals(const MMathObject& other) const;
    bool containsNodeKind(int nodeKind) const;
    bool hasInvalidExpression() const;
    int hash() const;

    // Drawing size in drawing units (the absolute value is kept); 0 draws in
    // the default math font's size.
    void setFontSize(int size);
    int fontSize() const { return m_fontSize; }
    // 0x00BBGGRR; 0 draws in the painter's colour.
    void setColor(int color);
    int color() const { return m_color; }
    // Font weight on the 100-900 scale (700 bold); 0 keeps the font's own.
    void setFontWeight(int weight);
    int fontWeight() const { return m_bold; }
    void setItalic(bool on);
    bool isItalic() const { return m_italic != 0; }
    void setUnderline(bool on);
    bool isUnderlined() const { return m_underline != 0; }
    // An item with a colour of its own takes the answer colour instead; so do
    // the colours inside its payload.
    void useAnswerColors();
    // Drops the cached layout of the payload.
    void invalidateLayout();
    static constexpr int answerColor = 0x000A0AFF;

    // A short text of the object: a text object's own text, an expression's
    // plain display text.
    CString description() const;
    // The object in the parser's source syntax; "[" in a text is written "\[".
    CString plainText() const;
    bool isEditableAsText() const;
    // Replaces the object by what math text reads as (MMathObjectText.cpp):
    // an approximation ("~=" or "=~"), a compound inequality or an inequality,
    // an equation, an ordered tuple (a top-level comma), an expression, or else
    // styled text holding the text; an empty text gives an empty text item.
    // One enclosing pair of square brackets and every blank are ignored. The
    // style values are kept.
    void setFromText(const CString& text);
    // The function a graph command plots: an expression whose only variable
    // is y is a function of y, any other of at most one variable a function of
    // x; an equation gives the side opposite a lone y (or Y) as a function of
    // x, else opposite a lone x (or X) as a function of y. False with the
    // message ("Too many variables", "Isolate x or y on one side") otherwise.
    bool toGraphFunction(MExpression& out, bool& isX, CString& error) const;

    // Archive form: int32 schema, int32 kind, the payload, five int32 style
    // values. writeTo and readFrom are the two directions, for holders that
    // write the record inline without a class tag.
    void serialize(CArchive& ar) override;
    void writeTo(CArchive& ar) const;
    void readFrom(CArchive& ar);

    // MPrintable.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;
    QList<const MPrintable*> children() const override;

    static constexpr qint32 currentSchema = 3;

private:
    void adopt(std::unique_ptr<MMathPayload> payload);
    void clearPayload();
    void copyFrom(const MMathObject& other);
    void readPayload(CArchive& ar, int storedKind);
    void takeOver(MMathObject& loaded);
    QFont drawingFont() const;

    std::unique_ptr<MExpression> m_expression;
    CString m_text;
    std::unique_ptr<MMathPayload> m_other;
    // The kind beside the five style values, so that no padding goes between
    // them: an item takes 72 bytes.
    qint32 m_kind;
    // The five style values, in their archive order.
    qint32 m_fontSize;
    qint32 m_color;
    qint32 m_italic;
    qint32 m_bold;
    qint32 m_underline;
};

// A figure item. The figure draws in its own pens and sizes, so the holding
// item's style values do not change it; in a text line it sits as its in-text
// alignment mode says. Its text forms are its manual-edit text.
template <> struct MMathPayloadTraits<MShape>
{
    static constexpr int kind = MMathObject::kindShape;
    static std::unique_ptr<MShape> clone(const MShape& value);
    static std::unique_ptr<MShape> create();
    static bool equals(const MShape& a, const MShape& b);
    // The figure as a class-tagged object, so that it reads back in its class.
    static void write(MShape& value, CArchive& ar);
    static void read(std::unique_ptr<MShape>& value, CArchive& ar);
    static MExtent render(MShape& value, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                          bool measureOnly);
    static CString description(const MShape& value);
    static CString plainText(const MShape& value);
    // Only a figure with a manual-edit text has a text form; the others would
    // be lost by editing the line as text.
    static bool isEditableAsText(const MShape& value);
    static bool containsNodeKind(const MShape& value, int nodeKind);
    static bool hasInvalidExpression(const MShape& value);
    static int hash(const MShape& value);
    // Whether the figure draws anything (MShape::containsFigure).
    static bool containsFigure(const MShape& value);
    static void setFontSize(MShape&, int) {}
    static void setColor(MShape&, int) {}
    static void setFontWeight(MShape&, int) {}
    static void setItalic(MShape&, bool) {}
    static void setUnderline(MShape&, bool) {}
    static void useAnswerColors(MShape&) {}
    // The labels' lines cache the layouts of their expressions.
    static void invalidateLayout(MShape& value);
};

template <class T> T* MMathObject::payload() const
{
    if (!m_other || m_other->kind() != MMathPayloadTraits<T>::kind)
        return nullptr;
    return static_cast<T*>(m_other->object());
}

template <> inline MExpression* MMathObject::payload<MExpression>() const
{
    return m_expression.get();
}

template <> inline CString* MMathObject::payload<CString>() const
{
    return m_kind == kindText ? const_cast<CString*>(&m_text) : nullptr;
}
