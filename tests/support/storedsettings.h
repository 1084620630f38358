#pragma once

#include <QSettings>
#include <QString>

// Reads and writes the update check's per-user values the way another program would see them.
namespace storedsettings {

inline QString value(const QString& name)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KESTRIX"),
                       QStringLiteral("Lumetta"));
    return settings.value(QStringLiteral("Settings/") + name, QStringLiteral("<absent>")).toString();
}

inline void setValue(const QString& name, const QString& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KESTRIX"),
                       QStringLiteral("Lumetta"));
    settings.setValue(QStringLiteral("Settings/") + name, value);
}

} // namespace storedsettings
