#pragma once

#include "videotools.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <cstring>
#include <sys/stat.h>

// Damaged and hostile inputs, made from small real clips: what every reader of media files must
// end on in bounded time with a clear message.
namespace hostileinputs {

using namespace videotools;

// The bytes of a Matroska file whose header states a length of hours, whatever its frames hold.
inline QByteArray statingHours(QByteArray mkv, double hours)
{
    // The segment's Duration element: ID 0x4489, an 8-byte float in milliseconds.
    const qsizetype at = mkv.indexOf(QByteArray("\x44\x89\x88", 3));
    if (at < 0)
        return QByteArray();
    double ms = hours * 3600.0 * 1000.0;
    quint64 bits = 0;
    std::memcpy(&bits, &ms, sizeof bits);
    for (int i = 0; i < 8; ++i)
        mkv[at + 3 + i] = char((bits >> (56 - 8 * i)) & 0xff);
    return mkv;
}

// Copies with bytes flipped past the first kilobyte, where the header usually ends, at places a
// seed picks.
inline QByteArray flipped(QByteArray bytes, quint32 seed, int count)
{
    QRandomGenerator random(seed);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 1024 + qsizetype(random.bounded(quint32(bytes.size() - 1024)));
        bytes[at] = char(bytes.at(at) ^ (1 << random.bounded(8)));
    }
    return bytes;
}

// Writes the damaged input of a kind into folder and returns its path; the damage is done to the
// clips mkv and mp4 (1 s each) and long (2 s). Kinds: "empty", "cut mkv N" / "cut mp4 N" (N
// percent kept), "flipped SEED", "png", "text", "folder", "fifo", "dangling link",
// "link to /dev/zero", "30000x30000", "100 hours stated".
inline QString make(const QString& kind, const QString& folder, const QString& mkvClip, const QString& mp4Clip,
                    const QString& longClip)
{
    const QDir dir(folder);
    const QByteArray mkv = fileBytes(mkvClip);
    const QByteArray mp4 = fileBytes(mp4Clip);
    QString path = dir.filePath(QStringLiteral("damaged.mkv"));
    if (kind == QLatin1String("empty")) {
        writeFile(path, QByteArray());
    } else if (kind.startsWith(QLatin1String("cut mkv "))) {
        const int percent = kind.mid(8).toInt();
        writeFile(path, mkv.left(mkv.size() * percent / 100));
    } else if (kind.startsWith(QLatin1String("cut mp4 "))) {
        path = dir.filePath(QStringLiteral("damaged.mp4"));
        writeFile(path, mp4.left(mp4.size() * kind.mid(8).toInt() / 100));
    } else if (kind.startsWith(QLatin1String("flipped "))) {
        writeFile(path, flipped(mkv, kind.mid(8).toUInt(), 24));
    } else if (kind == QLatin1String("png")) {
        path = dir.filePath(QStringLiteral("damaged.mp4"));
        const Result r = ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                  QStringLiteral("testsrc=size=160x120"), QStringLiteral("-frames:v"),
                                  QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("image2"),
                                  QStringLiteral("-c:v"), QStringLiteral("png"), QStringLiteral("file:") + path });
        if (r.exitCode != 0)
            return QString();
    } else if (kind == QLatin1String("text")) {
        writeFile(path, "These are not the frames you are looking for.\n");
    } else if (kind == QLatin1String("folder")) {
        if (!QDir().mkpath(path))
            return QString();
    } else if (kind == QLatin1String("fifo")) {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return QString();
    } else if (kind == QLatin1String("dangling link")) {
        if (!QFile::link(dir.filePath(QStringLiteral("gone.mkv")), path))
            return QString();
    } else if (kind == QLatin1String("link to /dev/zero")) {
        if (!QFile::link(QStringLiteral("/dev/zero"), path))
            return QString();
    } else if (kind == QLatin1String("30000x30000")) {
        path = dir.filePath(QStringLiteral("damaged.y4m"));
        writeFile(path,
                  QByteArray("YUV4MPEG2 W30000 H30000 F25:1 Ip A1:1 C420jpeg\nFRAME\n") + QByteArray(4096, '\x80'));
    } else if (kind == QLatin1String("100 hours stated")) {
        writeFile(path, statingHours(fileBytes(longClip), 100.0));
    }
    return path;
}

} // namespace hostileinputs
