// What the trace benches share: running ffmpeg and friends, and the re-encodes a leaked copy is put
// through before it is identified.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace benchtools {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    p.waitForFinished(-1);
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
             p.readAllStandardError() };
}

// Errors only, and no question asked before an output is replaced.
inline Run ffmpeg(const QStringList& args)
{
    return run(
        QStringLiteral("ffmpeg"),
        QStringList { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y") }
            + args);
}

// One way a leaked copy is re-encoded: its length in seconds, ffmpeg's output options, the extension.
struct Reencode
{
    QString name;
    double seconds;
    QStringList encode;
    QString extension;
};

// What a leaker does to a copy of width x height at rate frames a second before posting it.
inline QList<Reencode> leakerReencodes(int width, int height, int rate)
{
    const int otherRate = rate == 25 ? 24 : 25;
    const auto x264 = [](const QString& crf, const QString& filters) {
        QStringList a { QStringLiteral("-c:v"),     QStringLiteral("libx264"), QStringLiteral("-preset"),
                        QStringLiteral("veryfast"), QStringLiteral("-crf"),    crf };
        if (!filters.isEmpty())
            a << QStringLiteral("-vf") << filters;
        return a;
    };
    return {
        { QStringLiteral("x264 CRF 28, 640x360"), 60, x264(QStringLiteral("28"), QStringLiteral("scale=640:360")),
          QStringLiteral("mp4") },
        { QStringLiteral("VP9, 480p"),
          60,
          { QStringLiteral("-vf"), QStringLiteral("scale=-2:480"), QStringLiteral("-c:v"), QStringLiteral("libvpx-vp9"),
            QStringLiteral("-b:v"), QStringLiteral("0"), QStringLiteral("-crf"), QStringLiteral("36"),
            QStringLiteral("-deadline"), QStringLiteral("realtime"), QStringLiteral("-cpu-used"), QStringLiteral("8") },
          QStringLiteral("webm") },
        { QStringLiteral("brightness +10%, contrast -10%"), 60,
          x264(QStringLiteral("23"), QStringLiteral("eq=brightness=0.1:contrast=0.9")), QStringLiteral("mp4") },
        { QStringLiteral("2% cut from every edge, scaled back"), 60,
          x264(QStringLiteral("23"), QStringLiteral("crop=iw*0.96:ih*0.96,scale=%1:%2").arg(width).arg(height)),
          QStringLiteral("mp4") },
        { QStringLiteral("%1 fps to %2 fps").arg(rate).arg(otherRate), 60,
          x264(QStringLiteral("23"), QStringLiteral("fps=%1").arg(otherRate)), QStringLiteral("mp4") },
        { QStringLiteral("30 s, CRF 23, 720p"), 30, x264(QStringLiteral("23"), QStringLiteral("scale=-2:720")),
          QStringLiteral("mp4") },
    };
}

// The excerpt of source from start for the re-encode's length (or to its end), re-encoded so.
inline bool makeExcerpt(const QString& source, double start, const Reencode& how, const QString& excerpt)
{
    return ffmpeg(QStringList { QStringLiteral("-ss"), QString::number(start), QStringLiteral("-t"),
                                QString::number(how.seconds), QStringLiteral("-i"), QStringLiteral("file:") + source,
                                QStringLiteral("-an") }
                  + how.encode + QStringList { QStringLiteral("file:") + excerpt })
               .exitCode
        == 0;
}

} // namespace benchtools
