#include "outputcheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

double OutputCheck::durationTolerance(double seconds, double frameRate)
{
    const double twoFrames = 2.0 / (frameRate > 0 ? frameRate : 25.0);
    return std::max(twoFrames, 0.05 * seconds);
}

QString OutputCheck::verify(const MediaInfo& input, const QString& output, ReadWatch* watch)
{
    // An output is made at its input's rate, unless its own says otherwise.
    const MediaInfo out = MediaProbe::probe(output, input.frameRate(), watch);
    if (!out.readable())
        return QCoreApplication::translate("OutputCheck", "The output cannot be read: ") + out.error;
    if (!out.hasPicture)
        return QCoreApplication::translate("OutputCheck", "The output holds no picture.");
    // The picture's own length where the input tells it, the container's otherwise. A cut-short
    // output still states its full length in its header, so its own frames must show it.
    const bool pictures = input.picture.duration > 0;
    const double expected = pictures ? input.picture.duration : input.duration;
    const double got = pictures || out.picture.duration > 0 ? out.picture.duration : out.duration;
    if (expected > 0) {
        if (got <= 0 || std::fabs(got - expected) > durationTolerance(expected, input.frameRate()))
            return QCoreApplication::translate("OutputCheck", "The output lasts %1 s, the input %2 s.")
                .arg(got, 0, 'f', 2)
                .arg(expected, 0, 'f', 2);
    }
    // A track whose last packet is cut short plays to that point and then breaks off.
    for (qsizetype i = 0; i < out.sounds.size(); ++i) {
        if (!out.sounds.at(i).endError.isEmpty())
            return QCoreApplication::translate("OutputCheck",
                                               "The output's sound track %1 does not decode at its end: %2.")
                .arg(i + 1)
                .arg(out.sounds.at(i).endError);
    }
    return QString();
}

QString OutputCheck::verify(const QString& input, const QString& output, ReadWatch* watch)
{
    const MediaInfo in = MediaProbe::probe(input, 0.0, watch);
    if (!in.readable())
        return QCoreApplication::translate("OutputCheck", "The input cannot be read: ") + in.error;
    return verify(in, output, watch);
}

QString OutputCheck::writeFailure(const QString& line)
{
    // The encoder's own words for a failed write; it may still exit 0 after them.
    static const QStringList markers
        = { QStringLiteral("Error writing trailer"), QStringLiteral("Error closing file"),
            QStringLiteral("av_interleaved_write_frame()"), QStringLiteral("Error submitting a packet to the muxer"),
            QStringLiteral("Error muxing a packet") };
    for (const QString& marker : markers) {
        if (line.contains(marker)) {
            const qsizetype colon = line.lastIndexOf(QStringLiteral(": "));
            return colon >= 0 ? line.mid(colon + 2).trimmed() : line.trimmed();
        }
    }
    return QString();
}
