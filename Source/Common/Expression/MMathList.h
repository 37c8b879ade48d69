#pragma once

// MMathList: one line of math items, measured and drawn side by side on one
// baseline. Every question body, choice, answer and set of directions is one.
// A list becomes several lines by holding a single MVerticalList item (without
// brackets) whose lines are lists again; wrapping and the line operations make
// and keep that form.
//
// The list also reads the bracket markup of question texts: text outside
// square brackets becomes text items, each top-level bracket group math.

#include <memory>
#include <vector>

#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPrintable.h"

class CArchive;
class MExpression;
class MMathSet;
class MShape;
class MSolutionSet;
class MVerticalList;
class QPainter;

class MMathList : public CObject, public MPrintable
{
    PLETHIC_REGISTERED_CLASS(MMathList)

public:
    MMathList();
    explicit MMathList(const MMathObject& item);
    // The items of a set (MMathListSets.cpp): layout 3 puts one item per line,
    // any other layout separates them by ", ".
    MMathList(const MMathSet& set, int layout);
    // A solution set in words: its empty-set text, "All real numbers", "All
    // reals except " and the values, or the values; layout as for a set.
    MMathList(const MSolutionSet& set, int layout);
    MMathList(const MMathList& other);
    MMathList(MMathList&& other) noexcept;
    MMathList& operator=(const MMathList& other);
    MMathList& operator=(MMathList&& other) noexcept;
    ~MMathList() override;

    // Editing.
    void append(const MMathObject& item);
    // Takes ownership; a null item is ignored.
    void appendOwned(std::unique_ptr<MMathObject> item);
    // The figure becomes a figure item, owned from then on; null is ignored (Geometry/MMathFigureItem.cpp).
    void appendShape(MShape* shape);
    void appendCopies(const MMathList& other);
    // The other list's lines become new last lines (its items the first line
    // when this list is empty).
    void appendAsNewLine(const MMathList& other);
    // Copies of the other list's items go to the end of the last line.
    void appendToLastLine(const MMathList& other);
    // A copy of the item goes to the end of line index, making the list one of
    // several lines and creating empty lines as needed; false for index < 0.
    bool appendToLine(int index, const MMathObject& item);
    // Takes over the other list's items and style values, leaving it empty.
    void moveAssign(MMathList& other);
    // Deletes the items and resets the five style values.
    void clear();
    bool removeAt(int index);
    // The content becomes one text item.
    void setSingleText(const CString& text);

    // Access.
    int count() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    MMathObject* itemAt(int index);
    const MMathObject* itemAt(int index) const;
    // 0 for an empty list, the number of lines of a list of several lines, else 1.
    int lineCount() const;
    // A copy of line index; an empty list when there is no such line.
    MMathList line(int index) const;
    // The vertical list that holds the lines when the list has several; null otherwise.
    MVerticalList* lines() const;

    // Queries.
    // Same item count and pairwise equal items.
    bool equals(const MMathList& other) const;
    // h = itemHash - 3h over the items, from 0.
    int hash() const;
    // The expression when the list holds exactly one expression item, else null.
    MExpression* singleExpression() const;
    // The figure when the list holds exactly one figure item, else null.
    MShape* singleShape() const;
    // The items in the bracket markup that setText reads back.
    CString plainText() const;
    bool isEditableAsText() const;
    bool hasInvalidExpression() const;
    // Some figure item, also inside lines, draws something (Geometry/MMathFigureItem.cpp). Older graphs
    // and number lines are pictures of another kind and do not count.
    bool containsFigure() const;
    bool containsNodeKind(int nodeKind) const;
    // The items' texts, concatenated.
    CString description() const;

    // Styling of every item (also inside lines). Sizes are kept as absolute
    // values in drawing units; callers pass -20 x points.
    void setFontSize(int size);
    void setColor(int color);
    // 700 is bold.
    void setFontWeight(int weight);
    void setItalic(bool on);
    void setUnderline(bool on);
    // Items with a colour of their own take the answer colour.
    void useAnswerColors();
    // The list keeps no extent of its own: itemAt, lines and singleExpression
    // hand out parts that callers change in place, so it measures afresh every
    // time. recursive drops the layouts that the items keep (expressions cache
    // theirs), which a change of size or weight makes stale.
    void invalidateLayout(bool recursive);
    // The style values last applied to the whole list.
    int fontSize() const { return m_fontSize; }
    int color() const { return m_color; }
    int fontWeight() const { return m_weight; }
    bool isItalic() const { return m_italic != 0; }
    bool isUnderlined() const { return m_underline != 0; }

    // Replaces the items by the text read in the bracket markup and wraps them
    // to maxWidth drawing units. A null painter measures without a device.
    // Defined with the figure notations it reads (Toolkit/MMathListMarkup.cpp).
    void setText(const CString& text, int maxWidth, QPainter* painter);
    // Breaks the list into lines no wider than maxWidth, filling each greedily
    // by measured width: text breaks after blanks and at line feeds, other items
    // break between themselves. Existing lines are kept as breaks. With more
    // than one line the list becomes a single vertical-list item. A maxWidth of
    // 0 or less breaks at line feeds only.
    void wrapToWidth(int maxWidth, QPainter* painter);
    // The measured extent corrected to the inked pixels.
    MExtent inkExtent();

    // Archive record; see serialize for the layout.
    void serialize(CArchive& ar) override;
    static constexpr qint32 currentSchema = 1;

    // MPrintable: items side by side; widths add, the larger ascent and the
    // larger descent.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;
    // Text items as they are and each math item in web math delimiters
    // ("\(...\)" for mode 0, backticks for mode 1); lines one per text line.
    CString webText(int mode) const override;
    QList<const MPrintable*> children() const override;

private:
    void copyItemsFrom(const MMathList& other);
    void copyStyleFrom(const MMathList& other);
    void resetStyle();
    void readRecord(CArchive& ar);
    // Makes the list one of several lines (the current items the first line)
    // and returns the vertical list holding them.
    MVerticalList& makeMultiLine();
    // Replaces the items by one vertical-list item holding the lines, or by the
    // single line's items when there is only one.
    void takeLines(std::vector<MMathList>& lines);

    std::vector<std::unique_ptr<MMathObject>> m_items;
    // The five style values, in their archive order.
    qint32 m_fontSize;
    qint32 m_color;
    qint32 m_italic;
    qint32 m_weight;
    qint32 m_underline;
};
