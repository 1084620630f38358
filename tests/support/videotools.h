#pragma once

#include "engine/commandplanner.h"
#include "media/mediaprobe.h"
#include "engine/outputformats.h"
#include "stamp/stampfilter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

// Small clips and frame grabs made with the real encoder, for the engine's tests.
namespace videotools {

struct Result
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline Result run(const QString& program, const QStringList& args, int timeoutMs = 60000)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    Result r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Writes bytes into a new file at path (replacing one there); the test cannot go on without it.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline Result ffmpeg(const QStringList& args)
{
    return run(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                                     QStringLiteral("error"), QStringLiteral("-y")}
                                             + args);
}

// A testsrc clip; "file:" keeps any name literal.
inline bool makeClip(const QString& path, int seconds = 1, const QString& size = QStringLiteral("160x120"),
                     int rate = 25)
{
    const Result r = ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("testsrc=size=%1:rate=%2:duration=%3").arg(size).arg(rate).arg(seconds),
                             QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("file:") + path});
    return r.exitCode == 0;
}

// Frame number n of a video as raw RGB bytes (empty on failure).
inline QByteArray frameBytes(const QString& video, int n = 0)
{
    const Result r = ffmpeg({QStringLiteral("-i"), QStringLiteral("file:") + video, QStringLiteral("-vf"),
                             QStringLiteral("select=eq(n\\,%1)").arg(n), QStringLiteral("-frames:v"),
                             QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                             QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("pipe:1")});
    return r.exitCode == 0 ? r.out : QByteArray();
}

// The container name ffprobe reports ("matroska,webm", "avi", ...).
inline QString formatName(const QString& video)
{
    const Result r = run(QStringLiteral("ffprobe"),
                         {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                          QStringLiteral("format=format_name"), QStringLiteral("-of"),
                          QStringLiteral("default=nw=1:nk=1"),
                          QStringLiteral("file:") + video});
    return QString::fromUtf8(r.out).trimmed();
}

// True when every frame decodes without a single error message.
inline bool decodesCleanly(const QString& video)
{
    const Result r = ffmpeg({QStringLiteral("-i"), QStringLiteral("file:") + video, QStringLiteral("-f"),
                             QStringLiteral("null"), QStringLiteral("-")});
    return r.exitCode == 0 && r.err.trimmed().isEmpty();
}

// The stamp of settings for input, as the batch hands it to the planner (for a recipient's copy
// when their fields are given).
inline WatermarkPiece stampFor(const QString& input, const MediaInfo& info, const WatermarkSettings& settings,
                               const QString& workingDir, const StampText::Fields& recipient = {})
{
    StampContext context = StampContext::forInput(input);
    context.workingFolder = workingDir;
    context.frameRate = info.frameRateText();
    context.pictureHeight = info.picture.height;
    context.pictureIn = QStringLiteral("[wm_in]");
    context.pictureOut = QStringLiteral("[wm_out]");
    context.recipient = recipient;
    return StampFilter::watermarkPiece(StampFilter::plan(settings, context));
}

inline const OutputFormat& formatOf(const WatermarkSettings& settings)
{
    const OutputFormat* format = OutputFormats::find(settings.formatText);
    return format ? *format : OutputFormats::all().first();
}

// The batch's own argument vector for input into output, made by the planner (empty when it refuses).
inline QStringList plannedArguments(const QString& input, const QString& output, const WatermarkSettings& settings,
                                    const QString& workingDir = QString())
{
    const MediaInfo info = MediaProbe::probe(QDir(workingDir).absoluteFilePath(input));
    return CommandPlanner::plan(info, input, output, formatOf(settings), settings.quality,
                                stampFor(input, info, settings, workingDir))
        .arguments;
}

// Renders one frame at the given time into image with the planner's command for one frame, run in
// workingDir as the batch runs it. False when the encoder fails.
inline bool batchFrame(const QString& input, double seconds, const QString& image, const WatermarkSettings& settings,
                       const QString& workingDir, const StampText::Fields& recipient = {})
{
    const MediaInfo info = MediaProbe::probe(QDir(workingDir).absoluteFilePath(input));
    const EncodePlan plan = CommandPlanner::planFrame(info, input, seconds, image, formatOf(settings),
                                                      stampFor(input, info, settings, workingDir, recipient));
    if (!plan.error.isEmpty())
        return false;
    const QStringList& args = plan.arguments;
    QProcess p;
    p.setWorkingDirectory(workingDir);
    p.start(QStringLiteral("ffmpeg"), args);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The frame at the given time as the batch's graph draws it before encoding, as raw bytes in
// pixelFormat (empty on failure). The graph's own output format gives its very pixels.
inline QByteArray plannedFrameBytes(const QString& input, double seconds, const WatermarkSettings& settings,
                                    const QString& workingDir = QString(),
                                    const QString& pixelFormat = QStringLiteral("rgb24"),
                                    const StampText::Fields& recipient = {}, const TraceMark& trace = {})
{
    const MediaInfo info = MediaProbe::probe(QDir(workingDir).absoluteFilePath(input));
    const EncodePlan plan
        = CommandPlanner::planFrame(info, input, seconds, QStringLiteral("pipe:1"), formatOf(settings),
                                    stampFor(input, info, settings, workingDir, recipient), pixelFormat, trace);
    if (!plan.error.isEmpty())
        return QByteArray();
    QStringList args = plan.arguments;
    args.last() = QStringLiteral("pipe:1");
    QProcess p;
    p.setWorkingDirectory(workingDir);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("ffmpeg"), args);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry of a folder, hidden ones included, sorted.
inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A disk of its own size mounted at folder (made if need be) while the object lives, to fill up.
// Mounting needs root: error() says why there is none, for the test to skip with.
class SmallDisk
{
public:
    SmallDisk(const QString& folder, const QString& size)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        const Result mounted = run(QStringLiteral("mount"), { QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                            QStringLiteral("-o"), QStringLiteral("size=") + size,
                                                            QStringLiteral("tmpfs"), folder });
        if (mounted.exitCode != 0)
            m_error = QStringLiteral("A small disk cannot be mounted here (root needed): ")
                + QString::fromUtf8(mounted.err).trimmed();
    }
    ~SmallDisk()
    {
        if (m_error.isEmpty())
            run(QStringLiteral("umount"), { m_folder });
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QString error() const { return m_error; }

private:
    QString m_folder;
    QString m_error;
};

} // namespace videotools
