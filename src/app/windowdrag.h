#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// Moves a window by the mouse's movement on screen while a button other than the right one is held.
struct WindowDrag
{
    bool dragging = false;
    int dx = 0;
    int dy = 0;

    void press(Qt::MouseButton button, QPoint screenPos);
    void moveTo(QWidget* window, QPoint screenPos);
    void release() { dragging = false; }
};
