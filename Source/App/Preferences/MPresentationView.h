#pragma once

// The presentation window: one question of the worksheet at a time under its
// set's directions, as large as the window allows, for showing a class on a
// projector. The arrow, page and space keys move between questions, A shows
// or hides the answer, F leaves or enters full screen and Esc closes the
// window. It is made on
// demand, deletes itself when closed and never changes the worksheet.

#include <QImage>
#include <QWidget>

class CString;
class MDocument;
class MQuestion;

class MPresentationView : public QWidget
{
    Q_OBJECT

public:
    // Opens at the question with that number (1 when 0 is given); the caller shows it.
    MPresentationView(QWidget* parent, int questionNumber);

    int questionNumber() const { return m_number; }
    bool answerShown() const { return m_showAnswer; }
    // What the window shows, before it is scaled to the window.
    const QImage& picture() const { return m_question; }
    // Moves to the next or previous numbered question; false at either end.
    bool showNext();
    bool showPrevious();
    void setAnswerShown(bool shown);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MQuestion* current() const;
    bool moveTo(int number);
    void updateTitle();
    void renderCurrent();
    QImage withDirections(const MQuestion& question, const QImage& body) const;

    MDocument& m_document;
    int m_number = 1;
    bool m_showAnswer = false;
    QImage m_question;
};

// The question drawn on white at a zoom, with or without its answer marked,
// cropped to what was drawn. The question itself is left as it was.
QImage renderQuestionPicture(MQuestion& question, int zoomPercent, bool revealAnswer);
// A set's directions on white at a zoom, wrapped to a width in drawing units
// and cropped to what was drawn; null for empty directions.
QImage renderDirectionsPicture(const CString& directions, int widthUnits, int zoomPercent);
