/*
 * Decides whether an output from an earlier run can be kept. It first checks that the file exists,
 * then probes the input in-process under a stall watch, then applies the output verification an
 * encode gets. The caller also gets the input's duration.
 */
#include "donecheck.h"

#include "engine/outputcheck.h"
#include "media/mediaprobe.h"
#include "media/readwatch.h"

#include <QCoreApplication>
#include <QFileInfo>

DoneCheck::Result DoneCheck::check(const QString& input, const QString& output, const QString& programFolder,
                                   int stallSeconds)
{
    Q_UNUSED(programFolder); // the probe reads the files in-process
    Result result;
    if (!QFileInfo(output).isFile()) {
        result.why = QCoreApplication::translate("DoneCheck", "it does not exist");
        return result;
    }
    ReadWatch watch(stallSeconds);
    const MediaInfo in = MediaProbe::probe(input, 0.0, &watch);
    if (!in.readable()) {
        result.why = QCoreApplication::translate("DoneCheck", "the input cannot be read: ") + in.error;
        return result;
    }
    // The picture stream's duration is preferred; the container's duration is used when the
    // picture reports none.
    result.inputSeconds = in.picture.duration > 0 ? in.picture.duration : in.duration;
    // The very test an encode passes before its row says "OK".
    result.why = OutputCheck::verify(in, output, &watch);
    result.complete = result.why.isEmpty();
    return result;
}
