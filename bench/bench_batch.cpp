// Wall time of lumetta-cli against a plain sequential loop of the very same encoder commands,
// four recipients' copies of a 20 s 720p clip from one decode against a run of their own each,
// and, per output format on a natural-looking 1080p clip, the picture's SSIM outside the stamp,
// the size and the encode time beside the encoder's defaults ("Same as input" from an H.264, HEVC,
// VP9 and ProRes copy of the clip). Prints figures; asserts nothing.
#include "engine/commandplanner.h"
#include "media/mediaprobe.h"
#include "engine/outputformats.h"
#include "engine/outputpath.h"
#include "platform/cputime.h"
#include "stamp/stampfilter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace {

// Every figure goes through this one stream, flushed at each Qt::endl.
QTextStream out(stdout);

// Exit code (-1 when the program did not end normally) and everything it wrote to standard error;
// standard output is discarded.
struct Run
{
    int exitCode = -1;
    QByteArray err;
};

// Standard input and output go to the null device, so ffmpeg never waits for keys and nothing
// collects its output; waitForFinished(-1) waits without a time limit.
Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start();
    p.waitForFinished(-1);
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError() };
}

// A testsrc2 clip at 25 fps in H.264 (ultrafast), overwriting any file there (-y); true only when
// ffmpeg exits with 0.
bool makeClip(const QString& path, const QString& size, int seconds)
{
    return run(QStringLiteral("ffmpeg"),
               { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                 QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("testsrc2=size=%1:rate=25:duration=%2").arg(size).arg(seconds),
                 QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:v"),
                 QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"), path })
               .exitCode
        == 0;
}

// The settings both ways of running share: one text, the font beside the program, size 24, and the
// format and folder given.
WatermarkSettings settingsFor(const QString& binDir, const QString& destination, const QString& format)
{
    WatermarkSettings s;
    s.text = QStringLiteral("Lumetta benchmark");
    s.fontFileName = binDir + QStringLiteral("/Font.ttf");
    s.fontSize = 24;
    s.corner = 4;
    s.formatText = format;
    s.destination = destination;
    return s;
}

// Wall and processor seconds of one way of running the batch.
struct Cost
{
    // Start far above any real run, so the first keepBest always replaces both.
    double wall = 1e9;
    double cpu = 1e9;
};

// The argument vector the batch plans for one file.
QStringList plannedArguments(const QString& input, const QString& output, const WatermarkSettings& s)
{
    // Plans from a probe of the input, the format found by name, the quality and the stamp filter;
    // the format must be one OutputFormats knows, since the lookup result is dereferenced.
    const EncodePlan plan
        = CommandPlanner::plan(MediaProbe::probe(input), input, output, *OutputFormats::find(s.formatText), s.quality,
                               WatermarkPiece { StampFilter::filterText(s), {} });
    return plan.arguments;
}

// The plain loop: the same argument vectors, one after another, no engine around them (and no
// probe or check: they are planned before the clock starts).
double plainLoop(const QString& binDir, const QStringList& inputs, const QString& destination)
{
    // Each round starts from an empty folder, so both ways write fresh files and do the same work.
    QDir(destination).removeRecursively();
    QDir().mkpath(destination);
    const WatermarkSettings s = settingsFor(binDir, destination, QStringLiteral("MKV"));
    QList<QStringList> commands;
    // All planning happens here, before the clock, so the loop times only the encoder runs.
    for (const QString& input : inputs)
        commands.append(plannedArguments(input, OutputPath::forInput(input, destination, s.formatText), s));
    QElapsedTimer timer;
    timer.start();
    for (const QStringList& arguments : commands) {
        if (run(QStringLiteral("ffmpeg"), arguments).exitCode != 0)
            out << "  plain loop failed on " << arguments.value(3) << Qt::endl;
    }
    // Milliseconds to seconds.
    return timer.elapsed() / 1000.0;
}

// jobs 0: the program's default, no --jobs on the command line.
double cliRun(const QString& binDir, const QStringList& inputs, const QString& destination, int jobs)
{
    // Emptied first, as in plainLoop, so both ways find the same folder.
    QDir(destination).removeRecursively();
    QDir().mkpath(destination);
    const WatermarkSettings s = settingsFor(binDir, destination, QStringLiteral("MKV"));
    QElapsedTimer timer;
    timer.start();
    QStringList args { QStringLiteral("--text"),   s.text,
                       QStringLiteral("--font"),   s.fontFileName,
                       QStringLiteral("--size"),   QString::number(s.fontSize),
                       QStringLiteral("--corner"), QStringLiteral("bottom-right"),
                       QStringLiteral("--dest"),   destination };
    // jobs 0 leaves --jobs out, so the program picks its own.
    if (jobs > 0)
        args << QStringLiteral("--jobs") << QString::number(jobs);
    // The inputs follow all options.
    const Run r = run(binDir + QStringLiteral("/lumetta-cli"), args + inputs);
    // The time includes lumetta-cli's own probe, plan and output check, which plainLoop leaves
    // out.
    const double seconds = timer.elapsed() / 1000.0;
    if (r.exitCode != 0)
        out << "  lumetta-cli failed (exit " << r.exitCode << ")" << Qt::endl;
    return seconds;
}

// SSIM of the picture above the stamp's band (the stamp sits at the bottom), output against input.
double ssimOutsideStamp(const QString& output, const QString& input, int band)
{
    // Keeps the full width and the height minus the band from the top left, dropping the bottom
    // where the stamp sits: 1920x1080 with a band of 64 compares 1920x1016.
    const QString crop = QStringLiteral("crop=iw:ih-%1:0:0").arg(band);
    const Run r = run(QStringLiteral("ffmpeg"),
                      { QStringLiteral("-nostdin"), QStringLiteral("-i"), output, QStringLiteral("-i"), input,
                        QStringLiteral("-lavfi"), QStringLiteral("[0:v]%1[a];[1:v]%1[b];[a][b]ssim").arg(crop),
                        QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-") });
    // The ssim filter logs a summary line on standard error; the first number after "All:" is the
    // overall SSIM, and without a match the result is -1. Static, so it is compiled once.
    static const QRegularExpression all(QStringLiteral("All:([0-9.]+)"));
    const QRegularExpressionMatch m = all.match(QString::fromUtf8(r.err));
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
}

struct Encoded
{
    bool ok = false;
    qint64 size = 0;
    double seconds = 0.0;
    double ssim = 0.0;
};

Encoded encode(const QStringList& arguments, const QString& output, const QString& input, int band)
{
    // A stale file from an earlier run would otherwise be measured if this encode failed.
    QFile::remove(output);
    QElapsedTimer timer;
    timer.start();
    const Run r = run(QStringLiteral("ffmpeg"), arguments);
    Encoded e;
    e.seconds = timer.elapsed() / 1000.0;
    e.ok = r.exitCode == 0;
    // Size and SSIM are measured only for a successful encode; a failed one keeps 0 for both.
    if (e.ok) {
        e.size = QFileInfo(output).size();
        e.ssim = ssimOutsideStamp(output, input, band);
    }
    return e;
}

// Processor time is the rise in finished children's CPU seconds since cpuBefore. Wall and
// processor minima are kept on their own, so they may come from different rounds.
void keepBest(Cost& best, double wall, double cpuBefore)
{
    best.wall = std::min(best.wall, wall);
    best.cpu = std::min(best.cpu, platform::finishedChildrenCpuSeconds() - cpuBefore);
}

void compare(const QString& name, const QString& binDir, const QStringList& inputs, const QString& work, int jobs,
             int rounds, double target)
{
    Cost plain;
    Cost cli;
    // Alternate and keep the best of each, as other work on the machine only ever slows a run down.
    for (int i = 0; i < rounds; ++i) {
        // Read right before each run, so each difference covers only that run's child processes.
        double before = platform::finishedChildrenCpuSeconds();
        keepBest(plain, plainLoop(binDir, inputs, work + QStringLiteral("/plain")), before);
        before = platform::finishedChildrenCpuSeconds();
        keepBest(cli, cliRun(binDir, inputs, work + QStringLiteral("/cli"), jobs), before);
    }
    // The name is padded to 24 characters on the left side; a wall ratio below 1 means lumetta-cli
    // finished sooner. The target is only printed.
    out << QStringLiteral("%1  plain loop %2 s   lumetta-cli %3 %4 s   wall ratio %5 (target <= %6)")
               .arg(name, -24)
               .arg(plain.wall, 6, 'f', 2)
               .arg(jobs > 0 ? QStringLiteral("--jobs %1").arg(jobs) : QStringLiteral("(default jobs)"))
               .arg(cli.wall, 6, 'f', 2)
               .arg(cli.wall / plain.wall, 5, 'f', 3)
               .arg(target, 0, 'f', 2)
        << Qt::endl;
    // Processor time hardly depends on what else the machine runs, so it shows our own overhead.
    out << QStringLiteral("%1  processor time: plain loop %2 s   lumetta-cli %3 s   ratio %4")
               .arg(QString(), -24)
               .arg(plain.cpu, 6, 'f', 2)
               .arg(cli.cpu, 6, 'f', 2)
               .arg(cli.cpu / plain.cpu, 5, 'f', 3)
        << Qt::endl;
}

// Every decoded picture of a video, one checksum per frame.
QByteArray pictureSums(const QString& video)
{
    // Only the picture is decoded; framemd5 header lines start with '#' and are dropped, so two
    // files compare equal when their frames' hashes and timing match.
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                        QStringLiteral("-i"), video, QStringLiteral("-map"), QStringLiteral("0:v"),
                                        QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("-") });
    p.waitForFinished(-1);
    QByteArray sums;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (!line.startsWith('#'))
            sums += line + '\n';
    }
    // An empty result on failure never counts as equal, since the caller skips empty sums.
    return p.exitCode() == 0 ? sums : QByteArray();
}

// Four recipients of one clip: lumetta-cli making the copies from one decode, against the same
// batch with each copy in a run of its own; and whether each copy's picture is its own run's.
void recipients(const QString& binDir, const QString& clip, const QString& work, int rounds)
{
    // The list goes into the work folder, shared by both batches.
    const QString list = work + QStringLiteral("/recipients.csv");
    QFile csv(list);
    if (!csv.open(QIODevice::WriteOnly))
        return;
    csv.write("person,email\nAnn,ann@example.org\nBob,bob@example.org\nCy,cy@example.org\nDee,dee@example.org\n");
    csv.close();
    // copiesPerRun 4 makes all four copies in one run, 1 makes each in a run of its own; returns
    // the wall seconds of the whole call.
    const auto batch = [&](int copiesPerRun, const QString& destination) {
        QDir(destination).removeRecursively();
        QDir().mkpath(destination);
        QElapsedTimer timer;
        timer.start();
        const Run r = run(binDir + QStringLiteral("/lumetta-cli"),
                          { QStringLiteral("--text"), QStringLiteral("For {email}"), QStringLiteral("--font"),
                            binDir + QStringLiteral("/Font.ttf"), QStringLiteral("--motion"),
                            QStringLiteral("jump:5"), QStringLiteral("--recipients"), list,
                            QStringLiteral("--copies-per-run"), QString::number(copiesPerRun), QStringLiteral("--dest"),
                            destination, clip });
        if (r.exitCode != 0)
            out << "  lumetta-cli failed (exit " << r.exitCode << ")" << Qt::endl;
        return timer.elapsed() / 1000.0;
    };
    double shared = 1e9;
    double alone = 1e9;
    // Alternating the two and keeping each one's minimum, as in compare().
    for (int i = 0; i < rounds; ++i) {
        shared = std::min(shared, batch(4, work + QStringLiteral("/shared")));
        alone = std::min(alone, batch(1, work + QStringLiteral("/alone")));
    }
    // What sharing can save at most: the decode of the copies after the first. The encodes stay four.
    double decode = 1e9;
    // The clip decoded with no encode at all, best of the same number of rounds.
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        run(QStringLiteral("ffmpeg"), { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                        QStringLiteral("-i"), clip, QStringLiteral("-f"), QStringLiteral("null"),
                                        QStringLiteral("-") });
        decode = std::min(decode, timer.elapsed() / 1000.0);
    }
    int equal = 0;
    // The same file name in both folders is the same recipient's copy.
    for (const QString& name : QDir(work + QStringLiteral("/shared")).entryList(QDir::Files)) {
        const QByteArray sums = pictureSums(work + QStringLiteral("/shared/") + name);
        if (!sums.isEmpty() && sums == pictureSums(work + QStringLiteral("/alone/") + name))
            ++equal;
    }
    out << QStringLiteral("  4 recipients of one 20 s 720p clip: %1 s from one decode, %2 s in runs of their own: "
                          "%3x (target <= 0.8x); pictures equal to their own run's: %4 of 4")
               .arg(shared, 0, 'f', 2)
               .arg(alone, 0, 'f', 2)
               .arg(shared / alone, 0, 'f', 2)
               .arg(equal)
        << Qt::endl;
    // The floor subtracts the three decodes sharing can save: alone 10 s and a decode of 1 s give
    // (10 - 3)/10 = 0.70x.
    out << QStringLiteral("  the clip decodes alone in %1 s: one decode for four saves at most %2 s, a floor of %3x")
               .arg(decode, 0, 'f', 2)
               .arg(3 * decode, 0, 'f', 2)
               .arg((alone - 3 * decode) / alone, 0, 'f', 2)
        << Qt::endl;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString binDir = QCoreApplication::applicationDirPath();
    // "formats" instead of a number of rounds: the table of output formats alone; "recipients": the
    // copies per recipient alone.
    const bool formatsOnly = argc > 1 && QLatin1String(argv[1]) == QLatin1String("formats");
    const bool recipientsOnly = argc > 1 && QLatin1String(argv[1]) == QLatin1String("recipients");
    // A number as the first argument sets the rounds, at least 1, as atoi gives 0 for text; with
    // no argument there are 3 rounds.
    const int rounds = argc > 1 && !formatsOnly && !recipientsOnly ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString work = dir.path();
    // Only the recipient comparison, on its own 20 s 720p clip.
    if (recipientsOnly) {
        const QString clip = work + QStringLiteral("/long720p.mp4");
        if (!makeClip(clip, QStringLiteral("1280x720"), 20))
            return 1;
        recipients(binDir, clip, work, rounds);
        return 0;
    }

    if (!formatsOnly) {
        out << "Preparing clips..." << Qt::endl;
        QStringList shortClips;
        for (int i = 0; i < 20; ++i) {
            // short00.mp4 to short19.mp4, two digits with a leading zero.
            const QString path = work + QStringLiteral("/short%1.mp4").arg(i, 2, 10, QLatin1Char('0'));
            if (!makeClip(path, QStringLiteral("320x240"), 2))
                return 1;
            shortClips << path;
        }
        const QString longClip = work + QStringLiteral("/long720p.mp4");
        if (!makeClip(longClip, QStringLiteral("1280x720"), 20))
            return 1;

        out << "Wall time, best of " << rounds << " rounds (probe, plan and output check included):" << Qt::endl;
        out << "Processor cores: " << QThread::idealThreadCount() << Qt::endl;
        // jobs 0: both comparisons run lumetta-cli with its default number of jobs; 1.03 and 0.65
        // are only printed as targets.
        compare(QStringLiteral("one 20 s 720p clip"), binDir, { longClip }, work, 0, rounds, 1.03);
        compare(QStringLiteral("20 short 320x240 clips"), binDir, shortClips, work, 0, rounds, 0.65);
        recipients(binDir, longClip, work, rounds);
    }

    // A zoom into the Mandelbrot set: fine detail everywhere, as in filmed scenes, made as a camera
    // would keep it.
    const QString natural = work + QStringLiteral("/natural1080p.mp4");
    // The mandelbrot source never ends, so -t 3 cuts it at three seconds; CRF 20 keeps the detail.
    if (run(QStringLiteral("ffmpeg"),
            { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
              QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("mandelbrot=size=1920x1080:rate=25"),
              QStringLiteral("-t"), QStringLiteral("3"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
              QStringLiteral("-crf"), QStringLiteral("20"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
              natural })
            .exitCode
        != 0)
        return 1;
    // The same clip as other cameras and editors keep it, for "Same as input".
    struct Source
    {
        QString codec;
        QString file;
    };
    // The H.264 clip comes first; each recode appends its own file.
    QList<Source> sources = { { QStringLiteral("H.264"), natural } };
    const QList<std::pair<QString, QStringList>> recodes = {
        { QStringLiteral("HEVC"),
          { QStringLiteral("-c:v"), QStringLiteral("libx265"), QStringLiteral("-preset"), QStringLiteral("fast"),
            QStringLiteral("-crf"), QStringLiteral("22"), QStringLiteral("-tag:v"), QStringLiteral("hvc1"),
            QStringLiteral("-x265-params"), QStringLiteral("log-level=error"),
            work + QStringLiteral("/hevc1080p.mp4") } },
        { QStringLiteral("VP9"),
          { QStringLiteral("-c:v"), QStringLiteral("libvpx-vp9"), QStringLiteral("-crf"), QStringLiteral("30"),
            QStringLiteral("-b:v"), QStringLiteral("0"), QStringLiteral("-deadline"), QStringLiteral("realtime"),
            QStringLiteral("-cpu-used"), QStringLiteral("5"), work + QStringLiteral("/vp91080p.webm") } },
        { QStringLiteral("ProRes"),
          { QStringLiteral("-c:v"), QStringLiteral("prores_ks"), QStringLiteral("-profile:v"), QStringLiteral("3"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv422p10le"), work + QStringLiteral("/prores1080p.mov") } },
    };
    // Each recode reads the H.264 clip and writes to its last argument, which becomes that
    // source's file.
    for (const auto& [codec, args] : recodes) {
        if (run(QStringLiteral("ffmpeg"),
                QStringList { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"),
                              natural }
                    + args)
                .exitCode
            != 0)
            return 1;
        sources.append({ codec, args.last() });
    }

    // KiB by integer division, so the size is rounded down.
    out << "Output formats on a 3 s 1080p natural-looking clip (" << QFileInfo(natural).size() / 1024
        << " KiB as H.264); SSIM above the stamp's band against the clip the output was made from, targets >= 0.985"
           " and <= 2.5x that clip's size:"
        << Qt::endl;
    out << QStringLiteral("  %1 %2 %3 %4 %5 | %6 %7 %8")
               .arg(QStringLiteral("format"), -21)
               .arg(QStringLiteral("quality"), -8)
               .arg(QStringLiteral("SSIM"), 7)
               .arg(QStringLiteral("size"), 12)
               .arg(QStringLiteral("time"), 7)
               .arg(QStringLiteral("defaults SSIM"), 13)
               .arg(QStringLiteral("size"), 12)
               .arg(QStringLiteral("time"), 7)
        << Qt::endl;
    const int band = 64; // the 24-pixel stamp with its box, and some margin
    const QString dest = work + QStringLiteral("/formats");
    QDir().mkpath(dest);
    // The High-quality encode time per row label, for the WebM and MP4 line at the end; a label
    // never inserted reads as 0.
    QHash<QString, double> highSeconds;
    for (const OutputFormat& format : OutputFormats::all()) {
        // "Same as input" from each source; every other format from the H.264 one.
        for (const Source& source : sources) {
            // Only formats that keep the input's codec use the HEVC, VP9 and ProRes sources.
            if (!format.fromInput && source.file != natural)
                continue;
            const QString input = source.file;
            const QString label
                = format.fromInput ? QStringLiteral("%1 (%2)").arg(format.name, source.codec) : format.name;
            WatermarkSettings s = settingsFor(binDir, dest, format.name);
            // The bare command and the planned ones write the same path; encode() removes it
            // before each run.
            const QString output = OutputPath::forInput(input, dest, format.name);
            // The container's own encoder defaults, the stamp alone: what a bare command would give.
            const QStringList bare
                = { QStringLiteral("-nostdin"),      QStringLiteral("-y"),        QStringLiteral("-i"),
                    QStringLiteral("file:") + input, QStringLiteral("-filter:v"), StampFilter::filterText(s),
                    QStringLiteral("-progress"),     QStringLiteral("pipe:1"),    QStringLiteral("-nostats"),
                    QStringLiteral("file:") + output };
            // Measured once per format and source, and shown beside both quality rows.
            const Encoded defaults = encode(bare, output, input, band);
            for (const Quality q : { Quality::High, Quality::Compact }) {
                s.quality = q;
                const Encoded ours = encode(plannedArguments(input, output, s), output, input, band);
                // Either encode failing drops that row, but the other quality is still tried.
                if (!ours.ok || !defaults.ok) {
                    out << "  " << label << " failed" << Qt::endl;
                    continue;
                }
                // Only High is recorded, so the final line compares like with like.
                if (q == Quality::High)
                    highSeconds.insert(label, ours.seconds);
                // The last column is the output's size over the input's: 5,000 KiB from 2,000 KiB
                // shows 2.50x.
                out << QStringLiteral("  %1 %2 %3 %4 KiB %5 s | %6 %7 KiB %8 s  (%9x input)")
                           .arg(label, -21)
                           .arg(quality::name(q), -8)
                           .arg(ours.ssim, 7, 'f', 4)
                           .arg(ours.size / 1024, 8)
                           .arg(ours.seconds, 5, 'f', 1)
                           .arg(defaults.ssim, 13, 'f', 4)
                           .arg(defaults.size / 1024, 8)
                           .arg(defaults.seconds, 5, 'f', 1)
                           .arg(double(ours.size) / QFileInfo(input).size(), 0, 'f', 2)
                    << Qt::endl;
            }
        }
    }
    // Times from the High rows labelled exactly "WebM" and "MP4"; a missing row prints 0.0.
    out << QStringLiteral("WebM encode %1 s against MP4's %2 s (target: no slower)")
               .arg(highSeconds.value(QStringLiteral("WebM")), 0, 'f', 1)
               .arg(highSeconds.value(QStringLiteral("MP4")), 0, 'f', 1)
        << Qt::endl;
    return 0;
}
