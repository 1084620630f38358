#include "settingsstore.h"

#include "wholenumber.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringDecoder>
#include <filesystem>
#include <system_error>

namespace {

const QString Organization = QStringLiteral("KESTRIX");
const QString Application = QStringLiteral("Lumetta");
const QString Section = QStringLiteral("Settings");

// Whether a store file is all text of sections and name=value lines. Anything else was damaged or written
// by something else: writing through QSettings would rebuild the file from the part it could read and lose
// the rest, so such a file is left as it is.
bool isWholeStoreFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return true; // not a file (the registry), or not there yet
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(file.readAll());
    if (utf8.hasError())
        return false;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        for (const QChar c : line) {
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                return false;
        }
        const bool section = line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'));
        if (!section && !line.contains(QLatin1Char('=')))
            return false;
    }
    return true;
}

// The settings library keeps what it last read of a file and reads it again only when the file's size
// or its time, to the millisecond, changed. A new store of the replaced one's size written within the
// same millisecond would be taken for the replaced one by the next read, so it is given a later time.
void keepTimeApart(const QString& written, const QDateTime& replaced)
{
    if (QFileInfo(written).lastModified() != replaced)
        return;
    QFile file(written);
    if (file.open(QIODevice::ReadOnly)) // a file takes a time only while it is open
        file.setFileTime(replaced.addMSecs(1), QFileDevice::FileModificationTime);
}

// Writes the value on a copy of the file under a name of its own; the copy's name when the settings
// library read the file whole, else nothing is left. A name of its own each time: the settings library
// caches what it read by name, size and time, and two copies made within the file system's clock tick
// could look the same to it (found by fuzzing).
QString writtenCopy(const QString& from, const QString& name, const QString& value)
{
    const QString copyName
        = from + QStringLiteral(".new-") + QString::number(QRandomGenerator::global()->generate64(), 36);
    if (!QFile::copy(from, copyName))
        return QString();
    QSettings::Status status;
    {
        QSettings copy(copyName, QSettings::IniFormat);
        copy.beginGroup(Section);
        copy.setValue(name, value);
        copy.sync();
        status = copy.status();
    }
    if (status == QSettings::NoError)
        return copyName;
    QFile::remove(copyName);
    return QString();
}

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
        return false;
    const QString path = settings->fileName();
    if (!QFileInfo(path).isFile()) {
        // The registry, or no store yet: nothing to lose.
        settings->setValue(name, value);
        settings->sync();
        return settings->status() == QSettings::NoError;
    }
    if (!isWholeStoreFile(path))
        return false; // never write over a store that could not be read whole
    const QDateTime replaced = QFileInfo(path).lastModified();
    // The settings library reads a file only when it is first used, and says that it could not read it
    // all only when it writes it back, rebuilt from the part it understood. So the write is made on a
    // copy, which replaces the store only when it was read whole.
    const QString trial = writtenCopy(path, name, value);
    if (trial.isEmpty())
        return false;
    // What the settings library wrote must read whole again, or every later write would be refused: a
    // name ending in "/" comes out ending in a backslash, which it cannot read back (found by fuzzing).
    const QString check = writtenCopy(trial, name, value);
    const bool readsWhole = !check.isEmpty();
    if (readsWhole)
        QFile::remove(check);
    std::error_code error;
    if (readsWhole) {
        keepTimeApart(trial, replaced);
        std::filesystem::rename(QFile::encodeName(trial).toStdString(), QFile::encodeName(path).toStdString(), error);
    }
    if (!readsWhole || error) {
        QFile::remove(trial);
        return false;
    }
    return true;
}

bool TSettingsStore::writeInteger(const QString& name, int value)
{
    return writeText(name, QString::number(value));
}

QString TSettingsStore::location() const
{
    return open()->fileName();
}
