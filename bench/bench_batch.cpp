// Wall time of lumetta-cli against a plain sequential loop of the very same encoder commands,
// and size and PSNR of each output format. Prints figures; asserts nothing.
#include "platform/cputime.h"
#include "watermark/encodercommand.h"
#include "watermark/outputpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

QTextStream out(stdout);

struct Run
{
    int exitCode = -1;
    QByteArray err;
};

Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start();
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError()};
}

bool makeClip(const QString& path, const QString& size, int seconds)
{
    return run(QStringLiteral("ffmpeg"),
               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("testsrc2=size=%1:rate=25:duration=%2").arg(size).arg(seconds),
                QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                QStringLiteral("-preset"), QStringLiteral("ultrafast"), path})
               .exitCode
           == 0;
}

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
    double wall = 1e9;
    double cpu = 1e9;
};

// The plain loop: the same argument vectors, one after another, no engine around them.
double plainLoop(const QString& binDir, const QStringList& inputs, const QString& destination)
{
    QDir(destination).removeRecursively();
    QDir().mkpath(destination);
    const WatermarkSettings s = settingsFor(binDir, destination, QStringLiteral("MKV"));
    QElapsedTimer timer;
    timer.start();
    for (const QString& input : inputs) {
        const QString output = OutputPath::forInput(input, destination, s.formatText);
        if (run(QStringLiteral("ffmpeg"), EncoderCommand::arguments(input, output, s)).exitCode != 0)
            out << "  plain loop failed on " << input << Qt::endl;
    }
    return timer.elapsed() / 1000.0;
}

// jobs 0: the program's default, no --jobs on the command line.
double cliRun(const QString& binDir, const QStringList& inputs, const QString& destination, int jobs)
{
    QDir(destination).removeRecursively();
    QDir().mkpath(destination);
    const WatermarkSettings s = settingsFor(binDir, destination, QStringLiteral("MKV"));
    QElapsedTimer timer;
    timer.start();
    QStringList args{QStringLiteral("--text"), s.text, QStringLiteral("--font"), s.fontFileName,
                     QStringLiteral("--size"), QString::number(s.fontSize), QStringLiteral("--corner"),
                     QStringLiteral("bottom-right"), QStringLiteral("--dest"), destination};
    if (jobs > 0)
        args << QStringLiteral("--jobs") << QString::number(jobs);
    const Run r = run(binDir + QStringLiteral("/lumetta-cli"), args + inputs);
    const double seconds = timer.elapsed() / 1000.0;
    if (r.exitCode != 0)
        out << "  lumetta-cli failed (exit " << r.exitCode << ")" << Qt::endl;
    return seconds;
}

double psnr(const QString& output, const QString& input)
{
    const Run r = run(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-i"), output,
                                                 QStringLiteral("-i"), input, QStringLiteral("-lavfi"),
                                                 QStringLiteral("psnr"), QStringLiteral("-f"), QStringLiteral("null"),
                                                 QStringLiteral("-")});
    static const QRegularExpression average(QStringLiteral("average:([0-9.]+|inf)"));
    const QRegularExpressionMatch m = average.match(QString::fromUtf8(r.err));
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
}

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
        double before = platform::finishedChildrenCpuSeconds();
        keepBest(plain, plainLoop(binDir, inputs, work + QStringLiteral("/plain")), before);
        before = platform::finishedChildrenCpuSeconds();
        keepBest(cli, cliRun(binDir, inputs, work + QStringLiteral("/cli"), jobs), before);
    }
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString binDir = QCoreApplication::applicationDirPath();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 2;
    QTemporaryDir dir;
    const QString work = dir.path();

    out << "Preparing clips..." << Qt::endl;
    QStringList shortClips;
    for (int i = 0; i < 20; ++i) {
        const QString path = work + QStringLiteral("/short%1.mp4").arg(i, 2, 10, QLatin1Char('0'));
        if (!makeClip(path, QStringLiteral("320x240"), 2))
            return 1;
        shortClips << path;
    }
    const QString longClip = work + QStringLiteral("/long720p.mp4");
    const QString formatClip = work + QStringLiteral("/formats720p.mp4");
    if (!makeClip(longClip, QStringLiteral("1280x720"), 20) || !makeClip(formatClip, QStringLiteral("1280x720"), 5))
        return 1;

    out << "Wall time, best of " << rounds << " rounds:" << Qt::endl;
    out << "Processor cores: " << QThread::idealThreadCount() << Qt::endl;
    compare(QStringLiteral("one 20 s 720p clip"), binDir, {longClip}, work, 0, rounds, 1.03);
    compare(QStringLiteral("20 short 320x240 clips"), binDir, shortClips, work, 0, rounds, 0.65);

    out << "Output formats (5 s 720p input, default encoders; PSNR against the input, watermark included):"
        << Qt::endl;
    for (const QString& format : {QStringLiteral("MKV"), QStringLiteral("FLV"), QStringLiteral("MOV"),
                                  QStringLiteral("AVI"), QStringLiteral("MPEG"), QStringLiteral("WMV")}) {
        const QString dest = work + QStringLiteral("/formats");
        QDir().mkpath(dest);
        const WatermarkSettings s = settingsFor(binDir, dest, format);
        const QString output = OutputPath::forInput(formatClip, dest, format);
        QElapsedTimer timer;
        timer.start();
        const Run r = run(QStringLiteral("ffmpeg"), EncoderCommand::arguments(formatClip, output, s));
        const double seconds = timer.elapsed() / 1000.0;
        if (r.exitCode != 0) {
            out << "  " << format << " failed" << Qt::endl;
            continue;
        }
        out << QStringLiteral("  %1  %2 KiB  PSNR %3 dB  encode %4 s")
                   .arg(format, -5)
                   .arg(QFileInfo(output).size() / 1024, 7)
                   .arg(psnr(output, formatClip), 6, 'f', 2)
                   .arg(seconds, 5, 'f', 2)
            << Qt::endl;
    }
    return 0;
}
