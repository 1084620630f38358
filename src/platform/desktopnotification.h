#pragma once

#include <QObject>
#include <QStringList>

class QDBusPendingCallWatcher;

namespace platform {

// One notice through the desktop's notification service (org.freedesktop.Notifications on the
// session bus): it reports whether the service took it and which of its actions the user chose.
class DesktopNotification : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotification(QObject* parent = nullptr);

    // Sends the notice once. The body is plain text, escaped for services that read markup.
    // actions holds pairs of key and label; a service that cannot offer actions does not take it.
    void send(const QString& appName, const QString& summary, const QString& body, const QStringList& actions,
              int timeoutMs);

Q_SIGNALS:
    void shown();
    // No service answered, it refused the notice, or it cannot show its actions.
    void failed();
    void actionInvoked(const QString& key);
    void closed();

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& key);
    void onClosed(uint id, uint reason);

private:
    void onCapabilities(QDBusPendingCallWatcher* call);
    void onNotified(QDBusPendingCallWatcher* call);
    void fail();

    QString m_appName;
    QString m_summary;
    QString m_body;
    QStringList m_actions;
    int m_timeoutMs = -1;
    uint m_id = 0;
};

} // namespace platform
