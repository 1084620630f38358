#pragma once

#include <QList>
#include <QString>

// What one media file holds, read in-process by the demuxing library: enough to plan its encode
// and to judge a finished output, without starting a program.
struct MediaInfo
{
    struct Picture
    {
        int index = -1; // stream index in the file
        QString codec; // decoder name ("h264", "prores")
        int profile = -1; // the codec's profile number (ProRes: 0 Proxy ... 5 4444 XQ); -1 when none
        int width = 0; // as displayed, after any rotation the file asks for
        int height = 0;
        int rateNum = 0; // frame rate (0 when unknown)
        int rateDen = 1;
        QString pixelFormat; // "yuv422p10le"
        int bitDepth = 8;
        bool alpha = false;
        qint64 frames = 0; // frame count when the container states it, else 0
        // From the first frame's start to the last one's end, read from the frames' own times
        // (a container's stated length can include sound padding or be a mere estimate); 0 when unknown.
        double duration = 0.0;
    };
    struct Sound
    {
        int index = -1;
        QString codec;
        int channels = 0;
        QString layout; // "stereo", "5.1(side)"
        int sampleRate = 0;
        QString language;
        QString title;
        // Why the track's last packets do not decode (a packet cut short), empty when they do.
        QString endError;
    };
    struct Subtitle
    {
        int index = -1;
        QString codec;
        bool text = false; // text (subrip, ass, mov_text) rather than pictures
        QString language;
    };
    struct Other
    {
        int index = -1;
        QString kind; // "attachment", "data", "picture"
        QString codec;
        QString fileName; // attachments
        QString mimeType;
    };

    QString error; // why the file could not be read; empty when it was
    QString container; // short demuxer name ("matroska,webm")
    double duration = 0.0; // seconds, 0 when unknown
    bool hasPicture = false;
    Picture picture;
    QList<Sound> sounds;
    QList<Subtitle> subtitles;
    QList<Other> others; // further picture streams, attachments, data
    int chapters = 0;

    bool readable() const { return error.isEmpty(); }
    double frameRate() const { return picture.rateDen > 0 ? double(picture.rateNum) / picture.rateDen : 0.0; }
    // The picture's rate as "num/den", the form a timecode's rate takes; empty when unknown.
    QString frameRateText() const
    {
        return picture.rateNum > 0 ? QStringLiteral("%1/%2").arg(picture.rateNum).arg(picture.rateDen) : QString();
    }
};

class ReadWatch;

class MediaProbe
{
public:
    // Opens path (a plain file name, never taken for a protocol) and reads its streams.
    // fallbackRate: frames a second to assume where the file states no rate (a single frame).
    // watch, when given, can end the read from another thread or when it stalls; its reason is
    // then the error.
    static MediaInfo probe(const QString& path, double fallbackRate = 0.0, ReadWatch* watch = nullptr);

    // Why path is refused before it is opened: "not a regular file: a named pipe" for a pipe,
    // socket, device or folder (opening or reading one can wait for ever); empty for a regular
    // file, a link to one, or a name that does not exist (the open then says why).
    static QString irregularKind(const QString& path);
};
