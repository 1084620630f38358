#pragma once

#include "platform/appendfile.h"

#include <QByteArray>
#include <QString>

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
    };

    // {"input":…,"output":…,"status":…,"reason":…,"seconds":…,"duration":…} and a line end;
    // unknown values are null.
    static QByteArray line(const Entry& entry);

    bool open(const QString& path);
    bool write(const Entry& entry);
    QString errorString() const { return m_file.errorString(); }

private:
    platform::AppendFile m_file;
};
