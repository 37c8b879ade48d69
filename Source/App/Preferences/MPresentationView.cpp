#include "App/Preferences/MPresentationView.h"

#include <QKeyEvent>
#include <QPainter>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Toolkit/MDrawingHelpers.h"

namespace {

// Questions are drawn once at this zoom and scaled to the window, so a
// projector's size never needs a second layout.
const int kPictureZoom = 300;
// Scaling up beyond the drawn size would only blur it.
const double kMaxScale = 1.0;
const int kBorder = 24;

} // namespace

// The question alone, as a compact picture: free of the worksheet's column,
// its choices stand in a grid (two by two for four) rather than one per line,
// so that a question with a graph in every choice keeps the screen's room.
QImage renderQuestionPicture(MQuestion& question, int zoomPercent, bool revealAnswer)
{
    // The worksheet's own state comes back afterwards: its placement on the
    // page and whether it shows its answer.
    const MHitArea placement = question.hitArea;
    const qint32 revealed = question.answerRevealed;
    question.answerRevealed = revealAnswer ? 1 : 0;
    question.invalidateLayout();
    const double zoom = zoomPercent / 100.0;
    CSize size;
    {
        QImage scratch(5, 5, QImage::Format_ARGB32);
        QPainter painter(&scratch);
        setUpPainterForZoom(&painter, 0, zoom);
        size = question.paintQuestion(&painter, CSize(0, 0), true, true, true);
        logicalToDeviceSize(&painter, size);
    }
    const int margin = zoomPercent / 2;
    QImage image(qMax(1, size.cx + 2 * margin), qMax(1, size.cy + 2 * margin), QImage::Format_ARGB32);
    if (!image.isNull()) {
        image.fill(Qt::white);
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, zoom);
        painter.setViewport(painter.viewport().translated(margin, margin));
        question.paintQuestion(&painter, CSize(0, 0), false, true, true);
    }
    question.answerRevealed = revealed;
    question.invalidateLayout();
    question.hitArea = placement;
    if (image.isNull())
        return image;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    findImageMargins(image, &top, &bottom, &left, &right, QColor(Qt::white).rgba());
    const QRect drawn(QPoint(left, top), QPoint(image.width() - 1 - right, image.height() - 1 - bottom));
    return drawn.isValid() ? image.copy(drawn) : QImage();
}

MPresentationView::MPresentationView(QWidget* parent, int questionNumber)
    : QWidget(parent, Qt::Window), m_document(appContext().document),
      m_number(questionNumber == 0 ? 1 : questionNumber)
{
    setObjectName(QStringLiteral("MPresentationView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    resize(1024, 768);
    setWindowState(Qt::WindowFullScreen);
    renderCurrent();
}

MQuestion* MPresentationView::current() const
{
    return m_document.questionByNumber(m_number);
}

bool MPresentationView::moveTo(int number)
{
    if (number < 1 || !m_document.questionByNumber(number))
        return false;
    m_number = number;
    m_showAnswer = false;
    renderCurrent();
    return true;
}

bool MPresentationView::showNext()
{
    return moveTo(m_number + 1);
}

bool MPresentationView::showPrevious()
{
    return moveTo(m_number - 1);
}

void MPresentationView::setAnswerShown(bool shown)
{
    m_showAnswer = shown;
    renderCurrent();
}

void MPresentationView::updateTitle()
{
    setWindowTitle(tr("Presentation View - Question %1").arg(m_number));
}

void MPresentationView::renderCurrent()
{
    m_question = QImage();
    if (MQuestion* question = current())
        m_question = renderQuestionPicture(*question, kPictureZoom, m_showAnswer);
    updateTitle();
    update();
}

void MPresentationView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        showNext();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Backspace:
        showPrevious();
        return;
    case Qt::Key_A:
        setAnswerShown(!m_showAnswer);
        return;
    case Qt::Key_F:
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MPresentationView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_question.isNull()) {
        painter.drawText(rect(), Qt::AlignCenter,
                         tr("There is no question %1 on this worksheet.").arg(m_number));
        return;
    }
    const QSize room = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder).size();
    const double scale = qMin(kMaxScale, qMin(double(room.width()) / m_question.width(),
                                              double(room.height()) / m_question.height()));
    const QSizeF shown(m_question.width() * scale, m_question.height() * scale);
    const QPointF origin((width() - shown.width()) / 2.0, (height() - shown.height()) / 2.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(origin, shown), m_question);
}
