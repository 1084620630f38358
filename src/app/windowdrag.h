#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// Moves a window by the mouse's movement on screen while a button other than the right one is held.
// Where the window system places windows itself (native Wayland) positions set by the program are
// ignored, so the press hands the move to the window system instead.
struct WindowDrag
{
    bool dragging = false;
    int dx = 0;
    int dy = 0;

    void press(QWidget* window, Qt::MouseButton button, QPoint screenPos);
    void moveTo(QWidget* window, QPoint screenPos);
    void release() { dragging = false; }
};
