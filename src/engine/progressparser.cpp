/*
 * Turns the encoder's progress output and its messages into a position, an end flag and a fraction
 * done. feedProgress() buffers raw bytes and passes each complete line to takeLine(), which reacts
 * only to the output time and to progress=end. feedMessageLine() takes the duration from the first
 * Duration: message through parseClock(). fraction() combines the three, and setDurationUs() can
 * supply a duration ahead of the messages.
 */
#include "progressparser.h"

#include <QRegularExpression>

bool ProgressParser::feedProgress(const QByteArray& bytes)
{
    m_pending += bytes;
    bool moved = false;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = m_pending.indexOf('\n', start);
        if (end < 0)
            break;
        // Lines are trimmed, so a CR LF ending parses like LF. Once any line moved the position,
        // moved stays true.
        moved = takeLine(m_pending.mid(start, end - start).trimmed()) || moved;
        start = end + 1;
    }
    // A partial last line stays buffered until a later call brings its newline.
    m_pending.remove(0, start);
    return moved;
}

bool ProgressParser::takeLine(const QByteArray& line)
{
    const qsizetype eq = line.indexOf('=');
    if (eq <= 0)
        return false;
    const QByteArray key = line.left(eq);
    const QByteArray value = line.mid(eq + 1);
    if (key == "out_time_us" || key == "out_time_ms") {
        bool ok = false;
        // Early values can be "N/A" or negative.
        const qint64 us = value.toLongLong(&ok);
        if (!ok)
            return false;
        const qint64 clamped = qMax<qint64>(0, us);
        // An unchanged position reports no movement, so callers update only on change.
        if (clamped == m_positionUs)
            return false;
        m_positionUs = clamped;
        return true;
    }
    if (key == "progress" && value == "end") {
        m_ended = true;
        return true;
    }
    return false;
}

void ProgressParser::feedMessageLine(const QString& line)
{
    // Only the first Duration: line counts, even when it holds no time: "Duration: N/A" marks the
    // duration as seen, and fraction() then gives -1.
    if (m_durationSeen)
        return;
    static const QRegularExpression duration(QStringLiteral("^\\s*Duration:\\s*([^,\\s]+)"));
    const QRegularExpressionMatch match = duration.match(line);
    if (!match.hasMatch())
        return;
    m_durationSeen = true;
    const qint64 us = parseClock(match.captured(1));
    if (us > 0)
        m_durationUs = us;
}

double ProgressParser::fraction() const
{
    if (m_ended)
        return 1.0;
    if (m_durationUs <= 0)
        return m_durationSeen ? -1.0 : 0.0; // known to be unknown only once the input was described
    return qBound(0.0, double(m_positionUs) / double(m_durationUs), 1.0);
}

qint64 ProgressParser::parseClock(const QString& text)
{
    // Up to a million hours: more would not fit in microseconds, and no input lasts that long.
    static const QRegularExpression clock(QStringLiteral("^(\\d{1,6}):(\\d{1,2}):(\\d{1,2}(?:\\.\\d+)?)$"));
    const QRegularExpressionMatch match = clock.match(text.trimmed());
    if (!match.hasMatch())
        return -1;
    const qint64 hours = match.captured(1).toLongLong();
    const qint64 minutes = match.captured(2).toLongLong();
    const double seconds = match.captured(3).toDouble();
    // Example: "00:01:02.50" gives 60 × 1000000 + 2500000 = 62500000. Adding 0.5 rounds the
    // seconds to the nearest microsecond.
    return (hours * 3600 + minutes * 60) * 1000000 + qint64(seconds * 1000000.0 + 0.5);
}
