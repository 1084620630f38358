#include "donecheck.h"

#include "encodercommand.h"

#include <QFileInfo>
#include <QProcess>

namespace {

// The end of the first picture stream in seconds (last packet's time plus its duration), read
// from every packet, since a truncated file can still carry its full length in its header.
double pictureEnd(const QString& probe, const QString& file, QString* why)
{
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(probe,
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
              QStringLiteral("-show_entries"), QStringLiteral("packet=pts_time,duration_time"), QStringLiteral("-of"),
              QStringLiteral("csv=p=0"), QStringLiteral("file:") + file });
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *why = QStringLiteral("it cannot be read");
        return -1.0;
    }
    double end = -1.0;
    const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        bool ok = false;
        const double pts = fields.value(0).toDouble(&ok);
        if (!ok)
            continue;
        end = qMax(end, pts + qMax(0.0, fields.value(1).toDouble()));
    }
    if (end < 0)
        *why = QStringLiteral("it holds no picture");
    return end;
}

} // namespace

DoneCheck::Result DoneCheck::check(const QString& input, const QString& output, const QString& programFolder)
{
    Result result;
    if (!QFileInfo(output).isFile() || QFileInfo(output).size() == 0) {
        result.why = QStringLiteral("it does not exist");
        return result;
    }
    const QString probe = EncoderCommand::locateProbe(programFolder);
    if (probe.isEmpty()) {
        result.why = QStringLiteral("ffprobe was not found");
        return result;
    }
    QString why;
    const double inputEnd = pictureEnd(probe, input, &why);
    if (inputEnd < 0) {
        result.why = QStringLiteral("the input cannot be read");
        return result;
    }
    result.inputSeconds = inputEnd;
    const double outputEnd = pictureEnd(probe, output, &result.why);
    if (outputEnd < 0)
        return result;
    // Two frames at 25 per second of slack for the encoder's rounding at the end.
    if (outputEnd + 0.08 < inputEnd) {
        result.why
            = QStringLiteral("its picture ends at %1 s of %2 s").arg(outputEnd, 0, 'f', 2).arg(inputEnd, 0, 'f', 2);
        return result;
    }
    result.complete = true;
    return result;
}
