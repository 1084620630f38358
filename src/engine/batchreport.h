#pragma once

#include "platform/appendfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// The machine-readable record of a batch: one JSON object per line for each input as it ends,
// appended whole, so the tasks of one array can share a report on a shared folder.
class BatchReport
{
public:
    struct Entry
    {
        QString input;
        QString output; // empty unless the status is "OK"
        QString status;
        QString reason;
        double seconds = -1.0; // negative: not known
        double duration = -1.0; // the input's, in seconds; negative: not known
        QList<std::pair<QString, QString>> recipient; // the copy's recipient's fields; empty for none
    };

    // {"input":…,"output":…,"status":…,"reason":…,"seconds":…,"duration":…} and a line end;
    // unknown values are null. A copy for a recipient adds "recipient":{field:value,…} in the
    // list's order.
    static QByteArray line(const Entry& entry);

    bool open(const QString& path);
    bool write(const Entry& entry);
    QString errorString() const { return m_file.errorString(); }

private:
    platform::AppendFile m_file;
};
