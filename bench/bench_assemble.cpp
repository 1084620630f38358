// Traced copies assembled from two encodes against one plain copy: the wall time of a batch of
// recipients' copies over that of one copy, the time each further copy adds, what every copy holds
// (a clean decode across the joins, strictly increasing times, the input's frame count, sound in
// step), its SSIM against the source beside a copy encoded on its own, and memory and time per copy
// as the recipients grow from 100 to 1,000. Prints figures; asserts nothing.
//
// bench_assemble [HEIGHT [SECONDS [COPIES]]] (default 1080 60 100): the source is 16:9 at 25 fps
// with sound.
#include "engine/batchengine.h"
#include "engine/recipients.h"
#include "platform/residentmemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cmath>

namespace {

QTextStream out(stdout);

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString& program, const QStringList& args)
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

Run ffmpeg(const QStringList& args)
{
    return run(
        QStringLiteral("ffmpeg"),
        QStringList { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y") }
            + args);
}

struct Batch
{
    double seconds = 0;
    qint64 peakResident = 0;
    QStringList outputs;
    int ok = 0;
};

// One batch of the clip's copies (recipients: none for a plain copy) as lumetta-cli runs it.
Batch stamp(const QString& clip, const QString& dest, const Recipients* recipients, bool trace, bool assemble,
            const QString& key)
{
    QDir().mkpath(dest);
    BatchEngine engine;
    engine.setProgramFolder(QCoreApplication::applicationDirPath());
    engine.setAssemble(assemble);
    WatermarkSettings s;
    s.text = QStringLiteral("Screener");
    s.formatText = QStringLiteral("MP4");
    s.destination = dest;
    s.traceMark = trace;
    s.traceKeyFile = key;
    engine.setSettingsProvider([s] { return s; });
    QList<int> ids;
    if (recipients) {
        engine.setRecipients(*recipients);
        for (int r = 0; r < recipients->count(); ++r)
            ids << engine.appendRow(clip, r);
    } else {
        ids << engine.appendRow(clip);
    }
    Batch batch;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&batch] { batch.peakResident = std::max(batch.peakResident, platform::residentBytes()); });
    sampler.start(50);
    QSignalSpy finished(&engine, &BatchEngine::batchFinished);
    QElapsedTimer clock;
    clock.start();
    engine.start();
    finished.wait(24 * 3600 * 1000);
    batch.seconds = clock.nsecsElapsed() / 1e9;
    for (const int id : ids) {
        batch.outputs << engine.rowOutput(id);
        batch.ok += engine.rowStatus(id) == BatchEngine::statusOk() ? 1 : 0;
    }
    return batch;
}

Recipients someRecipients(int count)
{
    QString csv = QStringLiteral("email\n");
    for (int r = 0; r < count; ++r)
        csv += QStringLiteral("r%1@example.org\n").arg(r);
    QString error;
    return *Recipients::parse(csv.toUtf8(), QStringLiteral("r.csv"), &error);
}

struct Holds
{
    int pictures = 0;
    bool increasing = true;
    double pictureEnd = 0;
    double soundEnd = 0;
    double soundStart = 0;
    double pictureStart = 0;
};

// Packet times of a copy, without decoding it.
Holds holds(const QString& video)
{
    const Run r = run(QStringLiteral("ffprobe"),
                      { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                        QStringLiteral("packet=codec_type,pts_time,dts_time,duration_time"), QStringLiteral("-of"),
                        QStringLiteral("csv=p=0"), QStringLiteral("file:") + video });
    Holds h;
    double lastDts = -1e18;
    bool firstSound = true;
    bool firstPicture = true;
    for (const QByteArray& line : r.out.split('\n')) {
        const QList<QByteArray> f = line.split(',');
        if (f.size() < 4)
            continue;
        const double pts = f.at(1).toDouble();
        const double dts = f.at(2).toDouble();
        const double end = pts + f.at(3).toDouble();
        if (f.at(0) == "video") {
            ++h.pictures;
            if (dts <= lastDts)
                h.increasing = false;
            lastDts = dts;
            h.pictureEnd = std::max(h.pictureEnd, end);
            h.pictureStart = firstPicture ? pts : std::min(h.pictureStart, pts);
            firstPicture = false;
        } else if (f.at(0) == "audio") {
            h.soundEnd = std::max(h.soundEnd, end);
            if (firstSound)
                h.soundStart = pts;
            firstSound = false;
        }
    }
    return h;
}

double ssim(const QString& video, const QString& source)
{
    const Run r = ffmpeg({ QStringLiteral("-v"), QStringLiteral("info"), QStringLiteral("-i"),
                           QStringLiteral("file:") + video, QStringLiteral("-i"), QStringLiteral("file:") + source,
                           QStringLiteral("-lavfi"), QStringLiteral("[0:v][1:v]ssim"), QStringLiteral("-f"),
                           QStringLiteral("null"), QStringLiteral("-") });
    const QString text = QString::fromUtf8(r.err);
    const qsizetype at = text.lastIndexOf(QStringLiteral("All:"));
    return at < 0 ? -1.0 : text.mid(at + 4).section(QLatin1Char(' '), 0, 0).toDouble();
}

bool decodesCleanly(const QString& video)
{
    const Run r = ffmpeg({ QStringLiteral("-i"), QStringLiteral("file:") + video, QStringLiteral("-f"),
                           QStringLiteral("null"), QStringLiteral("-") });
    return r.exitCode == 0 && r.err.trimmed().isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int height = args.value(1, QStringLiteral("1080")).toInt();
    const int seconds = args.value(2, QStringLiteral("60")).toInt();
    const int copies = args.value(3, QStringLiteral("100")).toInt();
    const int width = (height * 16 / 9 + 1) / 2 * 2;
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("trace.key"));
    QFile keyFile(key);
    keyFile.open(QIODevice::WriteOnly);
    keyFile.write("00112233445566778899aabbccddeeff0f1e2d3c4b5a69788796a5b4c3d2e1f0\n");
    keyFile.close();

    const QString clip = dir.filePath(QStringLiteral("source.mkv"));
    out << "Source: " << width << "x" << height << ", " << seconds << " s at 25 fps with sound (testsrc2)" << Qt::endl;
    ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("testsrc2=size=%1x%2:rate=25:duration=%3").arg(width).arg(height).arg(seconds),
             QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds), QStringLiteral("-c:v"),
             QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-qp"),
             QStringLiteral("0"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"),
             QStringLiteral("aac"), clip });

    const Batch plain = stamp(clip, dir.filePath(QStringLiteral("plain")), nullptr, false, true, key);
    out << "One plain copy (MP4): " << QString::number(plain.seconds, 'f', 1) << " s" << Qt::endl;
    const Recipients recipients = someRecipients(copies);
    const Batch traced = stamp(clip, dir.filePath(QStringLiteral("traced")), &recipients, true, true, key);
    out << copies << " traced copies, assembled: " << QString::number(traced.seconds, 'f', 1) << " s, " << traced.ok
        << " OK; " << QString::number(traced.seconds / plain.seconds, 'f', 2) << "x one plain copy (target <= 3x); "
        << QString::number((traced.seconds - plain.seconds) / std::max(1, copies - 1), 'f', 2)
        << " s per further copy; peak resident " << traced.peakResident / (1024 * 1024) << " MiB" << Qt::endl;

    // Every copy: packet times and frame count (no decode); a decode across the joins for a few.
    const Holds source = holds(clip);
    const Holds plainHolds = holds(plain.outputs.value(0));
    int countRight = 0;
    int sameAsPlain = 0;
    int increasing = 0;
    int inStep = 0;
    for (const QString& copy : traced.outputs) {
        const Holds h = holds(copy);
        countRight += h.pictures == source.pictures ? 1 : 0;
        sameAsPlain += h.pictures == plainHolds.pictures ? 1 : 0;
        increasing += h.increasing ? 1 : 0;
        inStep += std::fabs((h.soundStart - h.pictureStart) - (source.soundStart - source.pictureStart)) <= 0.04
                && std::fabs((h.soundEnd - h.pictureEnd) - (source.soundEnd - source.pictureEnd)) <= 0.04
            ? 1
            : 0;
    }
    out << "Of " << traced.outputs.size() << " copies: " << countRight << " hold the input's " << source.pictures
        << " frames (the plain copy holds " << plainHolds.pictures << "), " << increasing
        << " have strictly increasing times, " << inStep
        << " have their sound within one frame of the picture at both ends, " << sameAsPlain
        << " hold as many frames as the plain copy" << Qt::endl;
    int clean = 0;
    const QList<int> sample = { 0, int(traced.outputs.size()) / 2, int(traced.outputs.size()) - 1 };
    for (const int k : sample)
        clean += decodesCleanly(traced.outputs.value(k)) ? 1 : 0;
    out << "Decoded start to end without an error message: " << clean << " of " << sample.size()
        << " (the first, middle and last copy)" << Qt::endl;

    const Recipients one = someRecipients(1);
    const Batch alone = stamp(clip, dir.filePath(QStringLiteral("alone")), &one, true, false, key);
    const double ssimAssembled = ssim(traced.outputs.value(0), clip);
    const double ssimAlone = ssim(alone.outputs.value(0), clip);
    out << "SSIM against the source: assembled " << QString::number(ssimAssembled, 'f', 5) << ", encoded alone "
        << QString::number(ssimAlone, 'f', 5) << " (difference " << QString::number(ssimAlone - ssimAssembled, 'f', 5)
        << ", target <= 0.002); the copy alone took " << QString::number(alone.seconds, 'f', 1) << " s" << Qt::endl;

    // Scale: a short small clip, 100 then 1,000 recipients.
    const QString shortClip = dir.filePath(QStringLiteral("short.mkv"));
    ffmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("testsrc2=size=320x180:rate=25:duration=2"), QStringLiteral("-pix_fmt"),
             QStringLiteral("yuv420p"), shortClip });
    for (const int n : { 100, 1000 }) {
        const Recipients many = someRecipients(n);
        const QString dest = dir.filePath(QStringLiteral("many%1").arg(n));
        const Batch b = stamp(shortClip, dest, &many, true, true, key);
        out << n << " copies of a 2 s 320x180 clip: " << b.ok << " OK, " << QString::number(b.seconds, 'f', 1) << " s, "
            << QString::number(1000.0 * b.seconds / n, 'f', 1) << " ms per copy, peak resident "
            << b.peakResident / (1024 * 1024) << " MiB" << Qt::endl;
        QDir(dest).removeRecursively();
    }
    return 0;
}
