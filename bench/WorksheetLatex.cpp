#include "WorksheetLatex.h"

#include <cmath>
#include <string>

#include <QFile>
#include <QTextStream>

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/Expression/MMathList.h"

namespace {

const char* const kPreamble = R"(\documentclass[11pt]{exam}
\usepackage{amsmath,amssymb}
\usepackage{pgfplots}
\pgfplotsset{compat=1.18}
\newcommand{\sheetgrid}[1]{\begin{tikzpicture}\begin{axis}[width=2.1in, height=2.1in, xmin=-5.5, xmax=5.5,
  ymin=-5.5, ymax=5.5, axis lines=middle, grid=both, xtick={-5,...,5}, ytick={-5,...,5},
  xticklabels={}, yticklabels={}, xlabel={$x$}, ylabel={$y$}, axis line style={<->, thick}]#1
  \end{axis}\end{tikzpicture}}
\pagestyle{headandfoot}
\cfoot{-\thepage-}
)";

bool isGraphSet(const MGenerator& set)
{
    const CRuntimeClass* record = set.getRuntimeClass();
    return record && record->name().toQString().contains(QStringLiteral("Graph"));
}

// The value of left - right at (x, y) of a graph question's equation.
bool sideDifference(const MExpression& difference, double x, double y, double& out)
{
    MExpression at;
    if (!substituteAndCheck(difference, MExpression("y"), MExpression(y), at))
        return false;
    return evaluate(at, &out, 'x', x);
}

// The graph of an equation linear in y (a line, an absolute-value graph) as
// pgfplots coordinates over the grid; a vertical line when y drops out.
QString graphCoordinates(const MExpQuestion& question)
{
    // AsciiMath writes |a| where the math source writes abs(a).
    QString text = question.questionBody().mathText(1).toQString();
    for (bool open = true; text.contains('|'); open = !open)
        text.replace(text.indexOf('|'), 1, open ? QStringLiteral("abs(") : QStringLiteral(")"));
    const int equals = text.indexOf('=');
    if (equals < 0)
        return QString();
    const MExpression difference = MExpression(text.left(equals).toUtf8().constData()) +
                                   MExpression(text.mid(equals + 1).toUtf8().constData()).negated();
    QString points;
    double f0 = 0.0, f1 = 0.0;
    if (sideDifference(difference, 0.0, 0.0, f0) && sideDifference(difference, 0.0, 1.0, f1) && f1 == f0) {
        double g1 = 0.0;
        if (!sideDifference(difference, 1.0, 0.0, g1) || g1 == f0)
            return QString();
        const double x = -f0 / (g1 - f0);
        return QStringLiteral("(%1,-5.5) (%1,5.5)").arg(x);
    }
    for (double x = -5.5; x <= 5.5; x += 0.25) {
        if (!sideDifference(difference, x, 0.0, f0) || !sideDifference(difference, x, 1.0, f1) || f1 == f0)
            continue;
        const double y = -f0 / (f1 - f0);
        if (std::fabs(y) <= 5.5)
            points += QStringLiteral("(%1,%2) ").arg(x).arg(y);
    }
    return points;
}

void writeQuestion(QTextStream& out, const MExpQuestion& question, bool graph)
{
    out << "\\question \\(" << question.questionBody().mathText(0).toQString() << "\\)\n";
    if (graph) {
        out << "\n\\sheetgrid{}\n";
        return;
    }
    if (question.isMultipleChoice()) {
        out << "\\begin{choices}\n";
        for (int c = 0; c < question.numChoicesShown; ++c)
            out << "\\choice \\(" << question.choiceList(c).mathText(0).toQString() << "\\)\n";
        out << "\\end{choices}\n";
    }
    out << "\\vspace{2.5in}\n";
}

void writeAnswer(QTextStream& out, const MExpQuestion& question, bool graph, int number)
{
    out << "\\begin{minipage}{0.32\\textwidth}" << number << ") ";
    if (graph)
        out << "\\sheetgrid{\\addplot[blue, thick, <->] coordinates {" << graphCoordinates(question) << "};}";
    else
        out << "\\(" << question.choiceList(question.correctChoice()).mathText(0).toQString() << "\\)";
    out << "\\end{minipage}\\hfill\n";
}

} // namespace

bool writeWorksheetLatex(MDocument& doc, const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    const MHeading& h = doc.heading;
    out << kPreamble << "\\firstpageheader{" << h.Subtitle.toQString() << "}{}{" << h.NameLabel.toQString()
        << "\\underline{\\hspace{2.5in}} ID: 1}\n\\begin{document}\n{\\Large " << h.Title.toQString()
        << "}\\hfill " << h.DateLabel.toQString() << "\\underline{\\hspace{1in}} "
        << h.PeriodLabel.toQString() << "\\underline{\\hspace{0.4in}}\n\\begin{questions}\n";
    QString key;
    QTextStream keyOut(&key);
    int number = 0;
    for (int s = 0; s < doc.setCount(); ++s) {
        MGenerator* set = doc.setAt(s);
        const bool graph = isGraphSet(*set);
        out << "\\fullwidth{\\textbf{" << set->currentDirections().toQString() << "}}\n";
        for (int k = 0; k < set->questionCount(); ++k) {
            auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(k));
            if (!question)
                continue;
            writeQuestion(out, *question, graph);
            writeAnswer(keyOut, *question, graph, ++number);
        }
    }
    keyOut.flush();
    out << "\\end{questions}\n\\newpage\n\\begin{center}\\large Answers to " << h.Title.toQString()
        << " (ID: 1)\\end{center}\n\\noindent\n"
        << key << "\\end{document}\n";
    out.flush();
    return out.status() == QTextStream::Ok && file.flush();
}

bool writeAmcSource(MDocument& doc, const char* path, int copies)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "\\documentclass[11pt]{article}\n\\usepackage{amsmath,amssymb}\n"
        << "\\usepackage[box,completemulti]{automultiplechoice}\n\\begin{document}\n";
    QString copy;
    int number = 0;
    for (int s = 0; s < doc.setCount(); ++s) {
        MGenerator* set = doc.setAt(s);
        const QString group = QStringLiteral("set%1").arg(s + 1);
        for (int k = 0; k < set->questionCount(); ++k) {
            auto* question = dynamic_cast<MExpQuestion*>(set->questionAt(k));
            if (!question)
                continue;
            // The question's text starts on a line of its own: AMC reads what
            // follows the identifier on its line as part of the environment's start.
            out << "\\element{" << group << "}{\n\\begin{question}{q" << ++number << "}\n\\("
                << question->questionBody().mathText(0).toQString() << "\\)\n\\begin{choices}\n";
            for (int c = 0; c < question->numChoicesShown; ++c)
                out << (c == question->correctChoice() ? "\\correctchoice{\\(" : "\\wrongchoice{\\(")
                    << question->choiceList(c).mathText(0).toQString() << "\\)}\n";
            out << "\\end{choices}\n\\end{question}\n}\n";
        }
        copy += QStringLiteral("\\noindent\\textbf{%1}\n\\shufflegroup{%2}\\insertgroup{%2}\n")
                    .arg(set->currentDirections().toQString(), group);
    }
    const MHeading& h = doc.heading;
    out << "\\onecopy{" << copies << "}{\n"
        << h.Subtitle.toQString() << "\\hfill\\namefield{" << h.NameLabel.toQString()
        << "\\hrulefill}\n\n{\\Large " << h.Title.toQString() << "}\n\n"
        << copy << "\\AMCcleardoublepage\n}\n\\end{document}\n";
    out.flush();
    return out.status() == QTextStream::Ok && file.flush();
}
