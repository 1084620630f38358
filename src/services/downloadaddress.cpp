/*
 * Accepts the announced address only when strictly parsed as http or https with a host; otherwise
 * uses the maker's site.
 */
#include "downloadaddress.h"

#include "app/servicehost.h"

QUrl UpdateDownloadUrl(const QString& announcedUrl)
{
    const QUrl url(announcedUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return url;
    return QUrl(QStringLiteral("http://") + MakerHost());
}
