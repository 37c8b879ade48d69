#pragma once

// A plain-text field whose height follows its content: one line when empty,
// growing line by line up to four, after which it scrolls. The custom question
// editor uses it for the question, the answer and the choices.

#include <QPlainTextEdit>

class MResizingPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int minimumLines = 1;
    static constexpr int maximumLines = 4;

    explicit MResizingPlainTextEdit(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private slots:
    void onDocumentSizeChanged();

private:
    int m_height = 0;
};
