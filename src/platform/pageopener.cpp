/*
 * Opens addresses and files through the desktop unless a test hook is set; then every call goes to
 * the hook, and openDocument reports success.
 */
#include "pageopener.h"

#include <QDesktopServices>

namespace platform {

namespace {
PageOpenerHook& hook()
{
    static PageOpenerHook h;
    return h;
}
} // namespace

void setPageOpenerForTesting(PageOpenerHook h)
{
    hook() = std::move(h);
}

void openPage(const QUrl& url)
{
    if (hook()) {
        hook()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

bool openDocument(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    if (hook()) {
        hook()(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace platform
