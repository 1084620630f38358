/*
 * Returns the trimmed environment override, or the built-in default when it is unset or blank.
 */
#include "servicehost.h"

#include <QtGlobal>

QString MakerHost()
{
    const QString host = qEnvironmentVariable("LUMETTA_SERVICE_HOST").trimmed();
    return host.isEmpty() ? QStringLiteral("kestrix.example") : host;
}
