#include "windowdrag.h"

#include <QWidget>

void WindowDrag::press(Qt::MouseButton button, QPoint screenPos)
{
    if (button == Qt::RightButton)
        return;
    dragging = true;
    dx = screenPos.x();
    dy = screenPos.y();
}

void WindowDrag::moveTo(QWidget* window, QPoint screenPos)
{
    if (!dragging)
        return;
    const int left = window->x() + screenPos.x() - dx;
    const int top = window->y() + screenPos.y() - dy;
    dx = screenPos.x();
    dy = screenPos.y();
    window->move(left, top);
}
