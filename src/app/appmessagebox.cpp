/*
 * Routes every box through show, which either records the box and returns a queued answer in test
 * mode or runs a modal QMessageBox. The test state is one function-local static shared by all
 * calls and guarded by a mutex, because a box can come from another thread.
 */
#include "appmessagebox.h"

#include <QMutex>

namespace {

struct TestState
{
    bool on = false;
    QList<QMessageBox::StandardButton> answers;
    QList<AppMessageBox::Shown> shown;
    QMutex mutex; // the update check can raise a box from its own thread
};

TestState& state()
{
    static TestState s;
    return s;
}

} // namespace

QMessageBox::StandardButton AppMessageBox::show(QWidget* parent, const QString& caption, const QString& text,
                                                QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                                Qt::TextFormat format)
{
    {
        // The lock is released before a real box runs, so a modal box never holds it during its
        // event loop.
        QMutexLocker lock(&state().mutex);
        if (state().on) {
            state().shown.append({ caption, text, icon, format });
            // Answers are used first in, first out; with none queued the answer is Ok, whatever
            // buttons were offered.
            return state().answers.isEmpty() ? QMessageBox::Ok : state().answers.takeFirst();
        }
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(format);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void AppMessageBox::setTestMode(bool on)
{
    QMutexLocker lock(&state().mutex);
    state().on = on;
}

void AppMessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    QMutexLocker lock(&state().mutex);
    state().answers.append(answer);
}

QList<AppMessageBox::Shown> AppMessageBox::shown()
{
    QMutexLocker lock(&state().mutex);
    return state().shown;
}

void AppMessageBox::clearShown()
{
    QMutexLocker lock(&state().mutex);
    state().shown.clear();
    state().answers.clear();
}

QString ApplicationTitle()
{
    return QStringLiteral("Lumetta");
}

void ShowApplicationError(const QString& text)
{
    AppMessageBox::show(nullptr, ApplicationTitle(), text, QMessageBox::Critical);
}
