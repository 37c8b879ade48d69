#include "App/CustomQuestions/MMathTextHighlighter.h"

#include <QColor>
#include <QFont>

#include "Common/Printable/MMathText.h"

MMathTextHighlighter::MMathTextHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

QTextCharFormat MMathTextHighlighter::formatFor(Role role) const
{
    QTextCharFormat format;
    switch (role) {
    case plainRole:
        break;
    case bracketRole:
        format.setForeground(QColor(0x00, 0x70, 0x00));
        format.setFontWeight(QFont::Bold);
        break;
    case mathRole:
        format.setForeground(QColor(0x00, 0x00, 0xAA));
        break;
    case numberRole:
        format.setForeground(QColor(0xA0, 0x00, 0x00));
        break;
    case nameRole:
        format.setForeground(QColor(0x00, 0x00, 0xAA));
        format.setFontWeight(QFont::Bold);
        break;
    case escapeRole:
        format.setForeground(QColor(0x80, 0x80, 0x80));
        break;
    case errorRole:
        format.setForeground(Qt::white);
        format.setBackground(QColor(0xCC, 0x00, 0x00));
        break;
    }
    return format;
}

int MMathTextHighlighter::runEnd(const QString& text, int i, bool digits)
{
    while (i < text.size() &&
           (digits ? (text[i].isDigit() || text[i] == QLatin1Char('.')) : text[i].isLetter()))
        ++i;
    return i;
}

void MMathTextHighlighter::highlightMathWord(const QString& text, int& i)
{
    if (text[i].isDigit()) {
        const int end = runEnd(text, i, true);
        setFormat(i, end - i, formatFor(numberRole));
        i = end;
        return;
    }
    const int end = runEnd(text, i, false);
    const QString word = text.mid(i, end - i);
    const bool known = word.size() > 1 && isKnownMathToken(CString(word));
    setFormat(i, end - i, formatFor(known ? nameRole : mathRole));
    i = end;
}

void MMathTextHighlighter::highlightBlock(const QString& text)
{
    int depth = qMax(0, previousBlockState());
    int i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (depth == 0 && c == QLatin1Char('\\') && i + 1 < text.size() && text[i + 1] == QLatin1Char('[')) {
            setFormat(i, 2, formatFor(escapeRole));
            i += 2;
        } else if (c == QLatin1Char('[')) {
            ++depth;
            setFormat(i++, 1, formatFor(bracketRole));
        } else if (c == QLatin1Char(']')) {
            setFormat(i++, 1, formatFor(depth > 0 ? bracketRole : errorRole));
            depth = qMax(0, depth - 1);
        } else if (depth > 0 && (c.isDigit() || c.isLetter())) {
            highlightMathWord(text, i);
        } else {
            if (depth > 0)
                setFormat(i, 1, formatFor(mathRole));
            ++i;
        }
    }
    setCurrentBlockState(depth);
}
