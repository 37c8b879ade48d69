#include "App/Preferences/MPresentationView.h"

#include <functional>

#include <QKeyEvent>
#include <QPainter>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/Toolkit/MDrawingHelpers.h"
#include "Common/Document/MGeneratorSettings.h"

namespace {

// Questions are drawn once at this zoom and scaled to the window, so a
// projector's size never needs a second layout.
const int kPictureZoom = 300;
// Scaling up beyond the drawn size would only blur it.
const double kMaxScale = 1.0;
const int kBorder = 24;

// What was drawn on a white image, without the white around it; null when
// nothing was.
QImage cropToInk(const QImage& image)
{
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

// Measures a drawing on a scratch painter at the zoom, then draws it on white
// with a margin and crops it to its ink. measure answers the size in drawing
// units; draw paints with the drawing's top left corner at the origin.
QImage drawCropped(int zoomPercent, const std::function<CSize(QPainter&)>& measure,
                   const std::function<void(QPainter&)>& draw)
{
    const MNotationScope notation(preferenceNotation());
    const double zoom = zoomPercent / 100.0;
    CSize size;
    {
        QImage scratch(5, 5, QImage::Format_ARGB32);
        QPainter painter(&scratch);
        setUpPainterForZoom(&painter, 0, zoom);
        size = measure(painter);
        logicalToDeviceSize(&painter, size);
    }
    const int margin = zoomPercent / 2;
    QImage image(qMax(1, size.cx + 2 * margin), qMax(1, size.cy + 2 * margin), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpPainterForZoom(&painter, 0, zoom);
        painter.setViewport(painter.viewport().translated(margin, margin));
        draw(painter);
    }
    return cropToInk(image);
}

// A width of an image drawn at the zoom, in drawing units.
int unitsOfWidth(int pixels, int zoomPercent)
{
    QImage scratch(5, 5, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    setUpPainterForZoom(&painter, 0, zoomPercent / 100.0);
    CRect rect(0, 0, pixels, pixels);
    deviceToLogicalRect(&painter, rect);
    return qAbs(rect.right - rect.left);
}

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
    const QImage image = drawCropped(
        zoomPercent,
        [&question](QPainter& painter) {
            return question.paintQuestion(&painter, CSize(0, 0), true, true, true);
        },
        [&question](QPainter& painter) { question.paintQuestion(&painter, CSize(0, 0), false, true, true); });
    question.answerRevealed = revealed;
    question.invalidateLayout();
    question.hitArea = placement;
    return image;
}

// Bold and wrapped as the page sets them, so the class reads the words the
// printed sheet has.
QImage renderDirectionsPicture(const CString& directions, int widthUnits, int zoomPercent)
{
    if (directions.isEmpty())
        return QImage();
    MMathList list;
    MExtent extent;
    return drawCropped(
        zoomPercent,
        [&](QPainter& painter) {
            // The lines are broken in the regular face and drawn bold, which is
            // wider: the page leaves an eighth of the width for that, and so does this.
            list.setText(directions, widthUnits * 35 / 40, &painter);
            list.setFontWeight(700);
            int at[2] = {0, 0};
            list.render(extent, &painter, at, true);
            return CSize(extent.width(), extent.height());
        },
        [&](QPainter& painter) {
            // The list draws from its baseline, which lies its ascent below the top.
            int at[2] = {0, -extent.ascent()};
            MExtent drawn;
            list.render(drawn, &painter, at, false);
        });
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
        m_question = withDirections(*question, renderQuestionPicture(*question, kPictureZoom, m_showAnswer));
    updateTitle();
    update();
}

// The set's directions above the question, as on the page. They wrap to the
// question's width, but never to less than half the page's line, so that a
// short question does not stand under a narrow column of words.
QImage MPresentationView::withDirections(const MQuestion& question, const QImage& body) const
{
    const MGenerator* set = m_document.setOfQuestion(&question);
    if (!set || !set->hasDirections() || body.isNull())
        return body;
    const int pageLine = m_document.printableSize().cx;
    const int width = qMax(unitsOfWidth(body.width(), kPictureZoom), pageLine / 2);
    const QImage directions = renderDirectionsPicture(set->currentDirections(), width, kPictureZoom);
    if (directions.isNull())
        return body;
    // About the room the page leaves under its directions (a fifth of an inch).
    const int gap = kPictureZoom / 5;
    QImage both(qMax(directions.width(), body.width()), directions.height() + gap + body.height(),
                QImage::Format_ARGB32);
    if (both.isNull())
        return body;
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, directions);
    painter.drawImage(0, directions.height() + gap, body);
    return both;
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
