#pragma once

#include "trace/tracedetector.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class ReadWatch;

// Names the recipient whose copy a file is, from the trace mark in its picture: reads the file
// in-process, frame by frame, and matches what its slots read against every recipient's codeword.
class TraceIdentify
{
public:
    // How much of a file is read: enough slots to fill every codeword position several times.
    static constexpr double MaxSeconds = 300.0;

    struct Result
    {
        QString error; // why the file could not be read; empty when it was
        TraceDetector::Reading reading;
        int frames = 0;
        TraceMatch match;
    };
    using Fields = QList<std::pair<QString, QString>>; // a recipient's field names and values

    // Decodes path's picture through a watched opening (watch ends it: a stop, a stalled read);
    // progress is told shares from 0 to 1 now and then.
    static Result read(const QString& path, const QByteArray& key, ReadWatch* watch = nullptr,
                       const std::function<void(double)>& progress = {});
    // One decode read with several keys: a result per key, in their order.
    static QList<Result> read(const QString& path, const QList<QByteArray>& keys, ReadWatch* watch = nullptr,
                              const std::function<void(double)>& progress = {});
    // Matches a reading against the recipients, given by each one's first field (their codeword's
    // source): result->match.recipient is then an index into firstFields.
    static void match(Result* result, const QByteArray& key, const QStringList& firstFields);

    // The answer as the command line and the window give it: the recipient's fields, how many slots
    // agree and the chance; or "no trace mark found" with the best agreement and its chance.
    // fields: the named recipient's.
    static QString describe(const Result& result, const Fields& fields);
};
