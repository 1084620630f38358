#pragma once

#include <QObject>
#include <QString>

namespace platform {
class DesktopNotification;
}

// The update notice as a desktop notification with a "Download" action (saying what the popup says), for window systems
// that place windows themselves, where the popup could not keep to its corner.
class UpdateNotification : public QObject
{
    Q_OBJECT

public:
    explicit UpdateNotification(QObject* parent = nullptr);
    void send();

Q_SIGNALS:
    void shown();
    // No notification service took the notice.
    void unavailable();
    void closed();

private:
    platform::DesktopNotification* m_notification = nullptr;
};

enum class UpdateNoticeRoute {
    Popup,
    DesktopNotification,
};

// Where this run's window system lets the program place its windows, the popup; elsewhere the desktop notification.
UpdateNoticeRoute PreferredUpdateNoticeRoute();

// Gives the notice its way: the popup, or a desktop notification that falls back to the popup when no service
// takes it. Returns the notification on its way, which lives until the desktop closes it.
UpdateNotification* ShowUpdateNotice(UpdateNoticeRoute route = PreferredUpdateNoticeRoute());
