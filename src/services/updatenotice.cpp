/*
 * Shows the update notice either as the popup or as a desktop notification with a Download action.
 * UpdateNotification wraps a platform::DesktopNotification, passes on its shown, failed and closed
 * signals, and opens the download when that action is picked. ShowUpdateNotice chooses the route,
 * ends the notification's life once it fails or closes, and falls back to the popup when no
 * service takes it.
 */
#include "updatenotice.h"

#include "app/identity.h"
#include "newversion.h"
#include "platform/desktopnotification.h"
#include "platform/displayplatform.h"

#include <QCoreApplication>

namespace {
const QString DownloadAction = QStringLiteral("download");
// As long as the popup stays; desktops that keep a history keep the action there.
constexpr int NoticeTimeoutMs = 11000;
} // namespace

UpdateNotification::UpdateNotification(QObject* parent)
    : QObject(parent)
    , m_notification(new platform::DesktopNotification(this))
{
    connect(m_notification, &platform::DesktopNotification::shown, this, &UpdateNotification::shown);
    connect(m_notification, &platform::DesktopNotification::failed, this, &UpdateNotification::unavailable);
    connect(m_notification, &platform::DesktopNotification::closed, this, &UpdateNotification::closed);
    // The key compared is the one sent with the action in send(); any other key is ignored.
    connect(m_notification, &platform::DesktopNotification::actionInvoked, this, [](const QString& key) {
        if (key == DownloadAction)
            OpenUpdateDownload();
    });
}

void UpdateNotification::send()
{
    m_notification->send(AppProductName, UpdateNoticeHeading(), UpdateNoticeLinkText(),
                         { DownloadAction, QCoreApplication::translate("UpdateNotice", "Download") }, NoticeTimeoutMs);
}

UpdateNoticeRoute PreferredUpdateNoticeRoute()
{
    return platform::programPlacesWindows() ? UpdateNoticeRoute::Popup : UpdateNoticeRoute::DesktopNotification;
}

UpdateNotification* ShowUpdateNotice(UpdateNoticeRoute route)
{
    if (route == UpdateNoticeRoute::Popup) {
        ShowUpdatePopup();
        return nullptr;
    }
    // Parented to the application so it outlives this call; the two connections below delete it
    // once it fails or closes, both made before send() so neither signal is missed.
    auto* notification = new UpdateNotification(QCoreApplication::instance());
    QObject::connect(notification, &UpdateNotification::unavailable, notification, [notification] {
        ShowUpdatePopup();
        notification->deleteLater();
    });
    QObject::connect(notification, &UpdateNotification::closed, notification, &QObject::deleteLater);
    notification->send();
    return notification;
}
