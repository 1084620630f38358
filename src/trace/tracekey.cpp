/*
 * Loads, checks and creates the trace key. parse accepts only the exact hexadecimal form, and read
 * feeds it at most the first 4096 bytes of a file. obtain chooses between a named file, the
 * existing default file and a new random key. A new key is written to a temporary file and renamed
 * into place, so a key another run placed first wins over this run's own.
 */
#include "tracekey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryFile>

QString TraceKey::defaultPath()
{
    // One folder for the window and the command line, whose application names differ.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/lumetta/trace.key");
}

QByteArray TraceKey::parse(const QByteArray& bytes, QString* error)
{
    // White space around the digits, such as the newline obtain writes, is dropped; white space
    // inside them fails the count or the digit test.
    const QByteArray digits = bytes.trimmed();
    const bool hex = digits.size() == 2 * Bytes && std::all_of(digits.begin(), digits.end(), [](char c) {
                         return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
                     });
    if (!hex) {
        *error = QCoreApplication::translate("TraceKey", "it does not hold a trace key (%1 hexadecimal digits)")
                     .arg(2 * Bytes);
        return QByteArray();
    }
    // Only 64 checked digits reach this, so the result is always 32 bytes, whatever the case of
    // the letters.
    return QByteArray::fromHex(digits);
}

QByteArray TraceKey::read(const QString& path, QString* error)
{
    QFile file(path);
    // A key is one line; anything much longer is not one, and is not read whole.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("TraceKey", "The trace key %1 cannot be read: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return QByteArray();
    }
    QString why;
    // A key file of 64 digits and a newline is 65 bytes; a longer file is cut at 4096 and then
    // fails the digit count.
    const QByteArray key = parse(file.read(4096), &why);
    if (key.isEmpty())
        *error = QCoreApplication::translate("TraceKey", "The trace key %1 cannot be used: %2.")
                     .arg(QDir::toNativeSeparators(path), why);
    return key;
}

QByteArray TraceKey::obtain(const QString& path, QString* error, bool* created)
{
    // Cleared first, so that every failure, and every key read rather than made, leaves it false.
    if (created)
        *created = false;
    if (!path.isEmpty())
        return read(path, error);
    const QString target = defaultPath();
    if (QFileInfo::exists(target))
        return read(target, error);
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("TraceKey", "The folder %1 for the trace key cannot be made.")
                     .arg(QDir::toNativeSeparators(folder));
        return QByteArray();
    }
    QByteArray key(Bytes, Qt::Uninitialized);
    // Bytes is a multiple of four, so the 32 bytes are filled as eight 32-bit words from the
    // system's random source.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(key.data()),
                                         reinterpret_cast<quint32*>(key.data() + Bytes));
    // Written whole under another name, owner-only from the start, then given its name only if no
    // other run made one meanwhile: a key once used is never replaced.
    QTemporaryFile file(folder + QStringLiteral("/trace.key.XXXXXX"));
    if (!file.open() || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(key.toHex() + '\n') != 2 * Bytes + 1 || !file.flush()) {
        *error = QCoreApplication::translate("TraceKey", "The trace key %1 cannot be written: %2")
                     .arg(QDir::toNativeSeparators(target), file.errorString());
        return QByteArray();
    }
    file.close();
    if (!file.rename(target)) {
        // The rename failed because a key now sits at the target, so this run drops its own key
        // and returns that one.
        if (QFileInfo::exists(target))
            return read(target, error);
        *error = QCoreApplication::translate("TraceKey", "The trace key %1 cannot be written: %2")
                     .arg(QDir::toNativeSeparators(target), file.errorString());
        return QByteArray();
    }
    // Without this, the temporary file would delete the renamed key when it goes out of scope; on
    // the failure paths above, that removal clears the half-written file.
    file.setAutoRemove(false);
    if (created)
        *created = true;
    return key;
}
