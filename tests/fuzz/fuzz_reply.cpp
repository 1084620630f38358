// The update service's reply: its lines, the tags read from them, the download address and the
// IMPORTANT text, as the update check takes them.
#include "services/check.h"
#include "services/downloadaddress.h"
#include "services/replytext.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = SplitReplyLines(reply);
    for (const QString& line : lines) {
        // A line never holds what ends one.
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')) || line.contains(QChar(0)))
            std::abort();
    }
    const QString version = GetTagValue(lines.value(0), QStringLiteral("version"));
    const QString url = GetTagValue(lines.value(1), QStringLiteral("url"));
    const QString result = GetTagValue(lines.value(3), QStringLiteral("result"));
    const QString important = GetTagValue(lines.value(5), QStringLiteral("important"));
    // A value is always the inside of its own line.
    if (!lines.value(5).contains(important))
        std::abort();
    const QUrl page = UpdateDownloadUrl(url);
    const QString scheme = page.scheme();
    // Whatever the service announces, the browser is handed a web page and nothing else.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        std::abort();
    if (page.host().isEmpty())
        std::abort();
    (void)UpdateNoticeDue(version, QStringLiteral("1.7.0.0"));
    (void)result;
    return 0;
}
