#pragma once

#include <QString>
#include <memory>

class QSettings;

// The per-user store of the update check: section "Settings", every value kept as text.
// A per-user file on Linux, the registry on Windows. Reads never fail (a missing, unreadable or
// corrupt store gives the default); writes report whether the value reached the store.
class TSettingsStore
{
public:
    TSettingsStore();

    QString readText(const QString& name, const QString& fallback = QString()) const;
    // The value read as a whole decimal number; fallback when missing, not text or not a number.
    int readInteger(const QString& name, int fallback) const;

    bool writeText(const QString& name, const QString& value);
    bool writeInteger(const QString& name, int value);

    // Where the store lives (a file path on Linux), for messages and tests.
    QString location() const;

private:
    std::unique_ptr<QSettings> open() const;
};
