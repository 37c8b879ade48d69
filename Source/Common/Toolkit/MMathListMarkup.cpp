// The bracket markup of question texts: text outside square brackets is shown
// as it is, each top-level bracket group is read as math, and "\[" stands for a
// literal "[" in the text.

#include "Common/Expression/MMathList.h"

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Toolkit/MFigureNotation.h"

namespace {

// Line breaks of any origin become line feeds: CR LF and a lone CR alike.
CString withLineFeeds(const CString& text)
{
    CString result(text);
    result.replace("\r\n", "\n");
    result.replace('\r', '\n');
    return result;
}

// The math item a bracket group (brackets included) reads as: an expression,
// a relation or a tuple (MMathObject::setFromText); null for a group with
// nothing inside. Blanks and line breaks inside a group belong to the math
// text, not to the layout. Math that does not parse is kept as a text item of
// the line, so nothing the author wrote disappears and it takes the line's style.
// Figure notations such as "[angle ABC]" become their small figures.
std::unique_ptr<MMathObject> mathItemFromGroup(const CString& group)
{
    if (std::unique_ptr<MMathObject> figure = figureNotationFromGroup(group))
        return figure;
    CString inner = group.mid(1, group.getLength() - 2);
    inner.replace('\n', ' ');
    inner.replace('\t', ' ');
    CString compact(inner);
    compact.remove(' ');
    if (compact.isEmpty())
        return nullptr;
    auto item = std::make_unique<MMathObject>();
    item->setFromText(group);
    if (item->kind() == MMathObject::kindFancyText)
        return std::make_unique<MMathObject>(inner);
    return item;
}

} // namespace

void MMathList::setText(const CString& text, int maxWidth, QPainter* painter)
{
    clear();
    const CString source = withLineFeeds(text);
    const int length = source.getLength();
    CString run;
    auto flushRun = [&]() {
        if (!run.isEmpty())
            append(MMathObject(run));
        run = CString();
    };
    int i = 0;
    while (i < length) {
        const char c = source.getAt(i);
        if (c == '\\' && i + 1 < length && source.getAt(i + 1) == '[') {
            run += '[';
            i += 2;
            continue;
        }
        if (c != '[') {
            run += c;
            ++i;
            continue;
        }
        const int close = matchingBracket(source.constData(), i);
        if (close <= i) {
            // An unmatched bracket: the rest is text.
            run += source.mid(i);
            break;
        }
        flushRun();
        appendOwned(mathItemFromGroup(source.mid(i, close - i + 1)));
        i = close + 1;
    }
    flushRun();
    wrapToWidth(maxWidth, painter);
}
