#include "settingsstore.h"

#include "wholenumber.h"

#include <QSettings>

namespace {

const QString Organization = QStringLiteral("KESTRIX");
const QString Application = QStringLiteral("Lumetta");
const QString Section = QStringLiteral("Settings");

} // namespace

TSettingsStore::TSettingsStore() = default;

// A fresh handle per access: QSettings objects belong to one thread, and the store is used first by
// the update check's thread and later by the main window.
std::unique_ptr<QSettings> TSettingsStore::open() const
{
    auto settings
        = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
    settings->beginGroup(Section);
    return settings;
}

QString TSettingsStore::readText(const QString& name, const QString& fallback) const
{
    const std::unique_ptr<QSettings> settings = open();
    if (settings->status() != QSettings::NoError)
        return fallback;
    const QVariant value = settings->value(name);
    if (value.typeId() != QMetaType::QString)
        return fallback;
    return value.toString();
}

int TSettingsStore::readInteger(const QString& name, int fallback) const
{
    return ParseWholeNumber(readText(name)).value_or(fallback);
}

bool TSettingsStore::writeText(const QString& name, const QString& value)
{
    const std::unique_ptr<QSettings> settings = open();
    if (settings->status() != QSettings::NoError)
        return false; // never write over a store that could not be read
    settings->setValue(name, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool TSettingsStore::writeInteger(const QString& name, int value)
{
    return writeText(name, QString::number(value));
}

QString TSettingsStore::location() const
{
    return open()->fileName();
}
