#pragma once

// The preview of an options dialog: a vertical stack of question widgets, each
// drawing one sample question at a zoom.

#include <QWidget>

class MQuestion;
class QVBoxLayout;

class MQuestionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MQuestionWidget(QWidget* parent = nullptr, double zoom = 1.0);

    // Not owned; null shows nothing.
    void setQuestion(MQuestion* question);
    MQuestion* question() const { return m_question; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MQuestion* m_question = nullptr;
    double m_zoom;
    QSize m_size;
};

class MPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MPreviewWidget(QWidget* parent = nullptr);

    void addWidget(MQuestionWidget* widget);
    void setQuestion(int index, MQuestion* question);
    int count() const { return static_cast<int>(m_widgets.size()); }
    MQuestionWidget* widgetAt(int index) const;
    // Size that shows the first n previews whole.
    QSize sizeForCount(int n) const;

private:
    QVBoxLayout* m_layout;
    std::vector<MQuestionWidget*> m_widgets;
};
