#include "desktopnotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

namespace platform {

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// A service that is started on demand may take a moment; one that hangs must not keep the notice back for long.
constexpr int CallTimeoutMs = 5000;
} // namespace

DesktopNotification::DesktopNotification(QObject* parent)
    : QObject(parent)
{
}

void DesktopNotification::send(const QString& appName, const QString& summary, const QString& body,
                               const QStringList& actions, int timeoutMs)
{
    m_appName = appName;
    m_summary = summary;
    m_body = body;
    m_actions = actions;
    m_timeoutMs = timeoutMs;

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Reported from the event loop, so a caller that connects after send() still hears it.
        QTimer::singleShot(0, this, &DesktopNotification::fail);
        return;
    }
    // Listening before the notice exists: its signals may follow the reply closely. Only the service's own are taken.
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));

    const QDBusMessage ask
        = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopNotification::onCapabilities);
}

void DesktopNotification::onCapabilities(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<QStringList> reply = *call;
    if (reply.isError()) {
        fail();
        return;
    }
    const QStringList capabilities = reply.value();
    if (!m_actions.isEmpty() && !capabilities.contains(QStringLiteral("actions"))) {
        fail();
        return;
    }
    // Parts of the body may come from the network; a service that reads markup must not read them as markup.
    const QString body = capabilities.contains(QStringLiteral("body-markup")) ? m_body.toHtmlEscaped() : m_body;

    QDBusMessage notify = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    notify << m_appName << uint(0) << QString() << m_summary << body << m_actions << QVariantMap() << m_timeoutMs;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(notify, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopNotification::onNotified);
}

void DesktopNotification::onNotified(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError() || reply.value() == 0) {
        fail();
        return;
    }
    m_id = reply.value();
    Q_EMIT shown();
}

void DesktopNotification::onActionInvoked(uint id, const QString& key)
{
    // The service tells every listener about every notice; ours is the one with our id.
    if (m_id != 0 && id == m_id)
        Q_EMIT actionInvoked(key);
}

void DesktopNotification::onClosed(uint id, uint reason)
{
    Q_UNUSED(reason);
    if (m_id == 0 || id != m_id)
        return;
    m_id = 0;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.disconnect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                   SLOT(onActionInvoked(uint, QString)));
    bus.disconnect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
    Q_EMIT closed();
}

void DesktopNotification::fail()
{
    Q_EMIT failed();
}

} // namespace platform
