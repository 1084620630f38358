/*
 * Wraps every event delivery: an OSError or standard exception thrown by a handler goes to the
 * error box, and the event then reports as not handled.
 */
#include "application.h"

#include "appmessagebox.h"
#include "platform/oserror.h"

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const platform::OSError& e) {
        ShowApplicationError(e.message());
    } catch (const std::exception& e) {
        ShowApplicationError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
