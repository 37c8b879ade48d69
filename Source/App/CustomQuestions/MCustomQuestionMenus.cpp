// The insert menus of the custom question editor: math templates and symbols,
// each entry inserting a bracketed math text into the field being edited.

#include "App/CustomQuestions/MCustomQuestionOptions.h"

#include <QFont>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "App/CustomQuestions/MBiggerIconProxyStyle.h"
#include "App/CustomQuestions/MResizingPlainTextEdit.h"

namespace {

struct InsertEntry
{
    // 0 the math menu, 1 the symbol menu.
    int menu;
    const char* name;
    // What the icon shows.
    const char* glyph;
    const char* text;
};

const InsertEntry kInsertEntries[] = {
    {0, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Fraction"), "a/b", "[a/b]"},
    {0, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Exponent"), "x\u00B2", "[x^2]"},
    {0, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Square root"), "\u221Ax", "[sqrt(x)]"},
    {0, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Root"), "\u221Bx", "[root(3, x)]"},
    {0, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Absolute value"), "|x|", "[abs(x)]"},
    {0, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Logarithm"), "log", "[log(2, x)]"},
    {0, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Natural logarithm"), "ln", "[ln(x)]"},
    {0, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Equation"), "y=", "[y = 2x + 1]"},
    {0, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Inequality"), "\u2264", "[x <= 5]"},
    {0, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Ordered pair"), "(,)", "[(2, 3)]"},
    {1, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Pi"), "\u03C0", "[pi]"},
    {1, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Theta"), "\u03B8", "[theta]"},
    {1, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Infinity"), "\u221E", "[infinity]"},
    {1, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Alpha"), "\u03B1", "[alpha]"},
    {1, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Beta"), "\u03B2", "[beta]"},
    {1, QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Literal bracket"), "\\[", "\\["},
};

// The entry's glyph drawn on a 64-pixel square, scaled down to the menu's icon size.
QIcon glyphIcon(const char* glyph)
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(36);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x60));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(glyph));
    painter.end();
    return QIcon(pixmap);
}

} // namespace

QHash<QString, QString>& insertMenuEntries()
{
    static QHash<QString, QString> entries;
    return entries;
}

void MCustomQuestionOptions::buildInsertMenus()
{
    QHash<QString, QString>& entries = insertMenuEntries();
    const bool fill = entries.isEmpty();
    QMenu* menus[] = {m_mathMenu, m_symbolMenu};
    for (const InsertEntry& entry : kInsertEntries) {
        const QString text = QString::fromUtf8(entry.text);
        QAction* action = menus[entry.menu]->addAction(glyphIcon(entry.glyph), tr(entry.name));
        action->setData(text);
        connect(action, &QAction::triggered, this, [this, text] { insertMathText(text); });
        if (fill)
            entries.insert(QString::fromLatin1(entry.name), text);
    }
    for (QMenu* menu : menus)
        menu->setStyle(&biggerIconProxyStyle());
}

void MCustomQuestionOptions::insertMathText(const QString& text)
{
    MResizingPlainTextEdit* field = m_lastField ? m_lastField : m_fields[0];
    if (!field || !field->isEnabled())
        return;
    field->insertPlainText(text);
    field->setFocus();
}
