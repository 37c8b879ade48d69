#pragma once

// Colours the math text of the custom question editor as it is typed: the
// square brackets that open and close math, the math between them, its numbers
// and its function and letter names, the escape "\[" of a literal bracket, and
// a closing bracket that closes nothing. A block's state is the depth of the
// brackets still open at its end, so math may run over several lines.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class MMathTextHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    enum Role { plainRole, bracketRole, mathRole, numberRole, nameRole, escapeRole, errorRole };

    explicit MMathTextHighlighter(QTextDocument* document);

    // The format a role is drawn with.
    QTextCharFormat formatFor(Role role) const;

protected:
    void highlightBlock(const QString& text) override;

private:
    // The end of the run of characters of one kind that starts at i.
    static int runEnd(const QString& text, int i, bool digits);
    void highlightMathWord(const QString& text, int& i);
};
