#include "App/CustomQuestions/MResizingPlainTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextDocument>

MResizingPlainTextEdit::MResizingPlainTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &MResizingPlainTextEdit::onDocumentSizeChanged);
    m_height = sizeHint().height();
}

QSize MResizingPlainTextEdit::sizeHint() const
{
    QSize hint = QPlainTextEdit::sizeHint();
    // The plain-text layout measures the document's height in lines.
    const int lines = qBound(minimumLines, qRound(document()->size().height()), maximumLines);
    const int spacing = QFontMetrics(font()).lineSpacing();
    hint.setHeight(spacing * lines + 2 * int(document()->documentMargin()) + 2 * frameWidth() + 1);
    return hint;
}

QSize MResizingPlainTextEdit::minimumSizeHint() const
{
    return sizeHint();
}

void MResizingPlainTextEdit::onDocumentSizeChanged()
{
    const int height = sizeHint().height();
    if (height == m_height)
        return;
    m_height = height;
    updateGeometry();
}
