#pragma once

#include <QByteArray>
#include <QString>

// Reads the encoder's "-progress" key=value stream and its "Duration:" message into a fraction.
class ProgressParser
{
public:
    // Feeds raw standard output; returns true when the position moved.
    bool feedProgress(const QByteArray& bytes);
    // Looks at one message line for the input's duration (only the first one counts).
    void feedMessageLine(const QString& line);

    void setDurationUs(qint64 us) { m_durationUs = us; }
    qint64 durationUs() const { return m_durationUs; }
    qint64 positionUs() const { return m_positionUs; }
    bool ended() const { return m_ended; }
    // 0..1 (0 until the input's description arrives), or negative when its duration is unknown.
    double fraction() const;

    // "00:01:02.50" -> 62500000; negative when the text is no such time (or has more than six digits of hours).
    static qint64 parseClock(const QString& text);

private:
    bool takeLine(const QByteArray& line);

    QByteArray m_pending;
    qint64 m_durationUs = -1;
    qint64 m_positionUs = 0;
    bool m_ended = false;
    bool m_durationSeen = false;
};
