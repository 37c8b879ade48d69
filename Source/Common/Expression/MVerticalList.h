#pragma once

// MVerticalList: a stack of lines (each an MMathList) shown as one item, one
// line below the other, optionally between stretched brackets. A question body
// of several lines, a wrapped text and an interval such as "[2, 5)" are each one
// vertical list held by one MMathObject (kind 1008).

#include <memory>
#include <vector>

#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPrintable.h"

class CArchive;
class MExpression;
class QPainter;

class MVerticalList : public CObject, public MPrintable
{
    PLETHIC_REGISTERED_CLASS(MVerticalList)

public:
    // Bracket styles: none, parentheses, square brackets, square left with
    // parenthesis right, parenthesis left with square right.
    enum BracketStyle : int {
        bracketsNone = 0,
        bracketsParentheses = 1,
        bracketsSquare = 9,
        bracketsSquareParenthesis = 10,
        bracketsParenthesisSquare = 11
    };

    // No lines, no brackets, no extra gap.
    MVerticalList();
    // A block of text lines in the default math font, broken at line feeds and
    // wherever the next word would pass width (drawing units; 0 or less breaks
    // at line feeds only).
    MVerticalList(const char* text, int width);
    MVerticalList(const MVerticalList& other);
    MVerticalList(MVerticalList&& other) noexcept;
    MVerticalList& operator=(const MVerticalList& other);
    MVerticalList& operator=(MVerticalList&& other) noexcept;
    ~MVerticalList() override;

    // A new last line holding a copy of the list, or of one item.
    void addLine(const MMathList& line);
    void addLine(const MMathObject& item);
    // A new last line that takes the list's items, leaving it empty.
    void addLine(MMathList&& line);
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    // Line i, null out of range.
    MMathList* lineAt(int index);
    const MMathList* lineAt(int index) const;
    // Copies line i into out; false, out unchanged, when there is no line i.
    bool lineCopy(int index, MMathList& out) const;
    bool containsLine(const MMathList& line) const;
    bool removeLine(int index);
    void clear();

    int bracketStyle() const { return m_bracketStyle; }
    // Accepts the five styles above; false, unchanged, for any other code.
    bool setBracketStyle(int style);
    // Extra space between consecutive lines, in drawing units (0 or more).
    int lineGap() const { return m_lineGap; }
    void setLineGap(int gap);

    // Styling of every item of every line.
    void setFontSize(int size);
    void setColor(int color);
    void setFontWeight(int weight);
    void setItalic(bool on);
    void setUnderline(bool on);
    void useAnswerColors();
    void invalidateLayout(bool recursive);

    // Same line count, bracket style and pairwise equal lines.
    bool equals(const MVerticalList& other) const;
    int hash() const;
    // The lines' texts, one line per text line.
    CString description() const;
    // The lines in the bracket markup, separated by line feeds, which the markup
    // reads back as line breaks.
    CString plainText() const;
    // Every line is editable and there are no brackets (the markup has no form
    // for them).
    bool isEditableAsText() const;
    bool hasInvalidExpression() const;
    bool containsNodeKind(int kind) const;

    void serialize(CArchive& ar) override;
    static constexpr qint32 currentSchema = 1;

    // MPrintable. The baseline is that of the first line.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;
    QList<const MPrintable*> children() const override;

private:
    void copyFrom(const MVerticalList& other);
    void readRecord(CArchive& ar);

    std::vector<std::unique_ptr<MMathList>> m_lines;
    qint32 m_bracketStyle;
    qint32 m_lineGap;
};

// A vertical list is held by a math object as kind 1008.
template <> struct MMathPayloadTraits<MVerticalList> : MMathPayloadDefaults<MVerticalList>
{
    static constexpr int kind = MMathObject::kindVerticalList;
    static CString description(const MVerticalList& value) { return value.description(); }
    static CString plainText(const MVerticalList& value) { return value.plainText(); }
    static bool isEditableAsText(const MVerticalList& value) { return value.isEditableAsText(); }
    static bool containsNodeKind(const MVerticalList& value, int nodeKind)
    {
        return value.containsNodeKind(nodeKind);
    }
    static bool hasInvalidExpression(const MVerticalList& value) { return value.hasInvalidExpression(); }
    static int hash(const MVerticalList& value) { return value.hash(); }
    // The holding item's style reaches every item of every line.
    static void setFontSize(MVerticalList& value, int size) { value.setFontSize(size); }
    static void setColor(MVerticalList& value, int color) { value.setColor(color); }
    static void setFontWeight(MVerticalList& value, int weight) { value.setFontWeight(weight); }
    static void setItalic(MVerticalList& value, bool on) { value.setItalic(on); }
    static void setUnderline(MVerticalList& value, bool on) { value.setUnderline(on); }
    static void useAnswerColors(MVerticalList& value) { value.useAnswerColors(); }
    static void invalidateLayout(MVerticalList& value) { value.invalidateLayout(true); }
};
