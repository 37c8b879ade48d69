#pragma once

// The preview of an options dialog: a white vertical stack of question
// widgets, each drawing one sample question at a zoom and sized to exactly
// the ink the question draws (answers above their question and italic
// overhang included).

#include <vector>

#include <QRect>
#include <QWidget>

class MQuestion;
class QVBoxLayout;

class MQuestionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MQuestionWidget(QWidget* parent = nullptr);

    MQuestion* question() const { return m_question; }
    int zoom() const { return m_zoom; }
    // The pixels the question's drawing covers, relative to its drawing
    // origin at the zoom; empty without a question.
    QRect drawnRect() const { return m_drawnRect; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

public slots:
    // Not owned; null shows nothing. Neither slot repaints: the owner
    // repaints the stack, and an unchanged value does nothing at all.
    void setQuestion(MQuestion* question);
    // In percent; 100 is actual size.
    void setZoom(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void measure();

    int m_zoom = 100;
    QRect m_drawnRect;
    MQuestion* m_question = nullptr;
};

class MPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MPreviewWidget(QWidget* parent = nullptr);

    int count() const { return static_cast<int>(m_widgets.size()); }
    MQuestionWidget* widgetAt(int index) const;
    // Size that shows the first n previews whole.
    QSize sizeForCount(int n) const;

public slots:
    // Appended once; the stack becomes its parent.
    void addWidget(MQuestionWidget* widget);
    // Ignored for an index outside the stack.
    void setQuestion(int index, MQuestion* question);

private:
    QVBoxLayout* m_layout;
    std::vector<MQuestionWidget*> m_widgets;
};
