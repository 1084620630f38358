// The encoder's progress stream and its messages, cut into reads at arbitrary places.
#include "engine/progressparser.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A 0x01 byte separates what arrives on standard output from the message lines; the first byte
    // chooses where the reads are cut.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\x01');
    const QByteArray progress = split < 0 ? bytes : bytes.left(split);
    const QByteArray messages = split < 0 ? QByteArray() : bytes.mid(split + 1);
    const qsizetype step = progress.isEmpty() ? 1 : qsizetype(uchar(progress.at(0)) % 17) + 1;

    ProgressParser parser;
    for (const QByteArray& line : messages.split('\n'))
        parser.feedMessageLine(QString::fromUtf8(line));
    double last = 0.0;
    for (qsizetype at = 0; at < progress.size(); at += step) {
        parser.feedProgress(progress.mid(at, step));
        const double f = parser.fraction();
        // A fraction, or "unknown"; never a number a progress bar cannot show.
        if (!(f == -1.0 || (f >= 0.0 && f <= 1.0)))
            std::abort();
        if (parser.positionUs() < 0)
            std::abort();
        last = f;
    }
    (void)last;
    (void)ProgressParser::parseClock(QString::fromUtf8(messages));
    return 0;
}
