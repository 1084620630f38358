/*
 * Keeps the done record as JSON lines, each keyed by file identity, size and modification time in
 * milliseconds. open loads the record into m_entries, keeping a line only when the file at its
 * input path still has that key, and rewrites the file when anything was dropped. find looks up a
 * path's current key in memory, and record adds an entry to memory and appends its line.
 */
#include "doneledger.h"

#include "platform/fileidentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

QByteArray key(const QByteArray& identity, qint64 size, qint64 modifiedMs)
{
    // For example, identity "abc", size 1048576 and time 5000 give "abc 1048576 5000"; the spaces
    // mean a key is never empty.
    return identity + ' ' + QByteArray::number(size) + ' ' + QByteArray::number(modifiedMs);
}

} // namespace

QByteArray DoneLedger::keyOf(const QString& path)
{
    const QByteArray identity = platform::fileIdentity(path);
    // Without an identity there is no file; the empty key returned can match no stored key,
    // because stored keys always hold spaces.
    if (identity.isEmpty())
        return {};
    const QFileInfo info(path);
    return key(identity, info.size(), info.lastModified().toMSecsSinceEpoch());
}

bool DoneLedger::open(const QString& folder)
{
    const QString path = QDir(folder).filePath(fileName());
    QFile existing(path);
    // The lines worth keeping, one for each file that is still there as it was when it ended.
    QHash<QByteArray, QByteArray> kept;
    QList<QByteArray> order;
    // Counts every line, kept or not, so a kept count below it shows a dropped line or a repeated
    // key.
    int lines = 0;
    if (existing.open(QIODevice::ReadOnly)) {
        while (!existing.atEnd()) {
            const QByteArray line = existing.readLine();
            ++lines;
            // A line cut short parses to an empty object, whose empty "file" field skips it.
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            const QString identity = o.value(QStringLiteral("file")).toString();
            if (identity.isEmpty())
                continue;
            const Entry entry { o.value(QStringLiteral("input")).toString(),
                                o.value(QStringLiteral("output")).toString(),
                                o.value(QStringLiteral("status")).toString(),
                                o.value(QStringLiteral("reason")).toString() };
            const QByteArray entryKey = key(identity.toUtf8(), qint64(o.value(QStringLiteral("size")).toDouble()),
                                            qint64(o.value(QStringLiteral("modified")).toDouble()));
            // A file gone, or changed since, is new when it comes again: its line can never match.
            if (keyOf(entry.input) != entryKey)
                continue;
            m_entries.insert(entryKey, entry);
            // A key seen again keeps its first place in order but takes the latest line, and
            // m_entries keeps the latest entry.
            if (!kept.contains(entryKey))
                order << entryKey;
            kept.insert(entryKey, line.endsWith('\n') ? line : line + '\n');
        }
        existing.close();
    }
    // A folder watched for months would otherwise read every file it ever did at each start.
    if (kept.size() < lines) {
        // QSaveFile replaces the record only on commit, so a failed rewrite leaves the old record
        // whole.
        QSaveFile compacted(path);
        if (compacted.open(QIODevice::WriteOnly)) {
            for (const QByteArray& entryKey : std::as_const(order))
                compacted.write(kept.value(entryKey));
            // Left as it was when it cannot be written: it still reads the same.
            compacted.commit();
        }
    }
    return m_file.open(path);
}

std::optional<DoneLedger::Entry> DoneLedger::find(const QString& path) const
{
    const auto it = m_entries.constFind(keyOf(path));
    if (it == m_entries.constEnd())
        return std::nullopt;
    return *it;
}

bool DoneLedger::record(const QString& path, const Entry& entry)
{
    const QByteArray identity = platform::fileIdentity(path);
    if (identity.isEmpty())
        return false;
    const QFileInfo info(path);
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    QJsonObject o;
    o.insert(QStringLiteral("file"), QString::fromUtf8(identity));
    o.insert(QStringLiteral("size"), double(info.size()));
    o.insert(QStringLiteral("modified"), double(modified));
    o.insert(QStringLiteral("input"), entry.input);
    o.insert(QStringLiteral("output"), entry.output);
    o.insert(QStringLiteral("status"), entry.status);
    o.insert(QStringLiteral("reason"), entry.reason);
    // Stored under the same key that keyOf builds, so find matches this file until its identity,
    // size or time change.
    m_entries.insert(key(identity, info.size(), modified), entry);
    return m_file.append(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
}
