#include "Topics/ShownSigns.h"

#include <cctype>
#include <cstring>

#include "Common/Document/MExpQuestion.h"

namespace {

bool startsWith(const std::string& text, size_t at, const char* word)
{
    return text.compare(at, std::strlen(word), word) == 0;
}

bool isLetterAt(const std::string& text, size_t at)
{
    return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]));
}

// The length of the sign at the position: "+", "-", "\pm" or "\mp"; 0 for
// anything else.
size_t signAt(const std::string& text, size_t at)
{
    if (text[at] == '+' || text[at] == '-')
        return 1;
    for (const char* word : {"\\pm", "\\mp"}) {
        if (startsWith(text, at, word) && !isLetterAt(text, at + std::strlen(word)))
            return std::strlen(word);
    }
    return 0;
}

// Past the blanks and opening braces, which show nothing between two signs.
size_t pastInvisible(const std::string& text, size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '{'))
        ++at;
    return at;
}

std::string around(const std::string& text, size_t from, size_t to)
{
    const size_t start = from > 12 ? from - 12 : 0;
    return text.substr(start, to + 12 - start);
}

// The position after the bracket that closes the one opening at the
// position ("(" or "\left("), or npos.
size_t pastClosingBracket(const std::string& text, size_t at)
{
    int depth = 0;
    while (at < text.size()) {
        if (startsWith(text, at, "\\left(")) {
            ++depth;
            at += 6;
        } else if (startsWith(text, at, "\\right)")) {
            at += 7;
            if (--depth == 0)
                return at;
        } else if (text[at] == '(') {
            ++depth;
            ++at;
        } else if (text[at] == ')') {
            ++at;
            if (--depth == 0)
                return at;
        } else {
            ++at;
        }
    }
    return std::string::npos;
}

// Past a superscript after a function name: ^2, ^{-1}.
size_t pastScript(const std::string& text, size_t at)
{
    if (at >= text.size() || text[at] != '^')
        return at;
    ++at;
    if (at < text.size() && text[at] == '{') {
        const size_t close = text.find('}', at);
        return close == std::string::npos ? text.size() : close + 1;
    }
    return at + 1;
}

bool degreeSignAt(const std::string& text, size_t at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
    return startsWith(text, at, "\\text{\xC2\xB0") || startsWith(text, at, "\xC2\xB0") ||
           startsWith(text, at, "^\\circ") || startsWith(text, at, "^{\\circ");
}

} // namespace

std::string doubledSignIn(const std::string& latex)
{
    for (size_t at = 0; at < latex.size(); ++at) {
        const size_t first = signAt(latex, at);
        if (first == 0)
            continue;
        const size_t next = pastInvisible(latex, at + first);
        if (next < latex.size() && signAt(latex, next) != 0)
            return around(latex, at, next);
        at += first - 1;
    }
    return std::string();
}

std::string argumentSignOutsideIn(const std::string& latex)
{
    for (const char* name : {"sin", "cos", "tan", "sec", "csc", "cot"}) {
        for (const std::string& written : {"\\" + std::string(name), "\\text{" + std::string(name) + " }"}) {
            for (size_t at = latex.find(written); at != std::string::npos; at = latex.find(written, at + 1)) {
                size_t next = at + written.size();
                if (isLetterAt(latex, next))
                    continue;
                next = pastScript(latex, next);
                while (next < latex.size() && latex[next] == ' ')
                    ++next;
                if (next < latex.size() && signAt(latex, next) != 0)
                    return latex.substr(at, next + 8 - at);
                if (next >= latex.size() || !(latex[next] == '(' || startsWith(latex, next, "\\left(")))
                    continue;
                const size_t end = pastClosingBracket(latex, next);
                if (end != std::string::npos && degreeSignAt(latex, end))
                    return latex.substr(at, end + 8 - at);
            }
        }
    }
    return std::string();
}

std::string misplacedSignIn(const MExpQuestion& q)
{
    const int shown = q.isMultipleChoice() ? q.numChoices : 0;
    for (int i = -1; i < 5; ++i) {
        if (i >= 0 && i >= shown && i != q.correctChoice())
            continue;
        const std::string latex(i < 0 ? q.body.mathText(0).constData()
                                      : q.choiceList(i).mathText(0).constData());
        std::string found = doubledSignIn(latex);
        if (found.empty())
            found = argumentSignOutsideIn(latex);
        if (!found.empty())
            return found;
    }
    return std::string();
}
