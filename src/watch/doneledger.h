#pragma once

#include "platform/appendfile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

// What a watch folder did with each file, kept in the output folder so that a watcher started again
// never does a file twice: one line per file that ended, found again by the file's identity, size
// and modification time, so a file replaced or changed since is new.
class DoneLedger
{
public:
    struct Entry
    {
        QString input;
        QString output; // empty unless the status is "OK"
        QString status;
        QString reason;
    };

    static QString fileName() { return QStringLiteral(".lumetta-done.jsonl"); }

    // Reads what is recorded in folder and opens the record for adding to it; false with
    // errorString() when it cannot be written. Lines that do not read (cut short by a crash), lines
    // of files gone or changed since, and older lines of a file recorded again are dropped, and the
    // record is rewritten without them in one replacement, so it stays as long as the folder is.
    bool open(const QString& folder);
    // The entry of the file at path as it is now, when it ended in just this state before.
    std::optional<Entry> find(const QString& path) const;
    bool record(const QString& path, const Entry& entry);
    QString errorString() const { return m_file.errorString(); }

private:
    // Empty when path names no file.
    static QByteArray keyOf(const QString& path);

    QHash<QByteArray, Entry> m_entries;
    platform::AppendFile m_file;
};
