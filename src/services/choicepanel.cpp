/*
 * A frame that works as a choice button: a left click released inside it, or Space, Return or
 * Enter, emits clicked(). setChosen keeps the chosen state only in the palette and bevel, and
 * isChosen reads it back from the palette. paintEvent draws the caption centred over the frame,
 * with a focus rectangle while the panel has focus.
 */
#include "choicepanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ChoicePanel::ChoicePanel(const QString& caption, QWidget* parent)
    : QFrame(parent)
    , m_caption(caption)
{
    // Its own background, not the parent's, so the chosen colour shows.
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    // Chosen from the keyboard too: Tab reaches it, Space or Enter chooses it.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
    setLineWidth(1);
    setChosen(false);
}

void ChoicePanel::setChosen(bool chosen)
{
    // Colours come from the application palette, not the widget's own, so isChosen's comparison
    // with the application's button colour holds.
    const QPalette app = QApplication::palette();
    QPalette p = palette();
    p.setColor(QPalette::Window, app.color(chosen ? QPalette::Highlight : QPalette::Button));
    p.setColor(QPalette::WindowText, app.color(chosen ? QPalette::HighlightedText : QPalette::WindowText));
    setPalette(p);
    setFrameStyle(QFrame::Panel | (chosen ? QFrame::Sunken : QFrame::Raised));
    update();
}

bool ChoicePanel::isChosen() const
{
    return palette().color(QPalette::Window) != QApplication::palette().color(QPalette::Button);
}

void ChoicePanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(contentsRect(), Qt::AlignCenter, m_caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Inset by 2 px so the focus rectangle lies inside the bevel.
        focus.rect = contentsRect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ChoicePanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

void ChoicePanel::mousePressEvent(QMouseEvent* event)
{
    // Remembers only a left press made on this panel; a right press clears it.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ChoicePanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs the press and the release both on the panel: dragging off before release emits
    // nothing.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}
