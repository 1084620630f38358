#pragma once

#include <QString>
#include <QUrl>

// The page the update popup's link opens. The announced address comes from the network, so only
// an http or https address with a host is handed to the browser; anything else (empty, a local
// path, another scheme, a program name) gives the maker's home page, "http://" + MakerHost().
QUrl UpdateDownloadUrl(const QString& announcedUrl);
