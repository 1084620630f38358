#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// Hands a web address to the user's default browser. The result is not reported.
void openPage(const QUrl& url);

// Opens a local file in the desktop's viewer for its type, the path passed as one argument.
// Returns false when nothing could be started.
bool openDocument(const QString& path);

// Tests route every opening here instead of starting a browser or viewer.
using PageOpenerHook = std::function<void(const QUrl&)>;
void setPageOpenerForTesting(PageOpenerHook hook);

} // namespace platform
