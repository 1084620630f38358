#include "windowdrag.h"

#include "platform/displayplatform.h"

#include <QWidget>
#include <QWindow>

void WindowDrag::press(QWidget* window, Qt::MouseButton button, QPoint screenPos)
{
    if (button == Qt::RightButton)
        return;
    // The system move follows the pointer until the button is released; no step of ours is needed.
    if (!platform::programPlacesWindows() && window->windowHandle() && window->windowHandle()->startSystemMove())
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
