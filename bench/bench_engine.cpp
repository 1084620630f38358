// The batch engine's own processor time per file, at 1,000 and at 10,000 rows. The encoder is a
// stand-in that copies its input at once, and its processor time is a child's, not ours: what is
// left is the engine's scheduling, progress, log and status work. Prints figures; asserts nothing.
#include "engine/batchengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <ctime>
#include <filesystem>

namespace {

QTextStream out(stdout);

double processorSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

bool makeClip(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
              QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
              QStringLiteral("testsrc=size=64x48:rate=10:duration=0.5"), QStringLiteral("-pix_fmt"),
              QStringLiteral("yuv420p"), QStringLiteral("file:") + path });
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct Figures
{
    double appendMs = 0; // per file
    double runMs = 0; // per file
    double wallSeconds = 0;
    int ok = 0;
};

Figures measure(const QString& clip, const QString& root, int rows, int jobs)
{
    const QString in = root + QStringLiteral("/in%1").arg(rows);
    const QString dest = root + QStringLiteral("/out%1").arg(rows);
    QDir().mkpath(in);
    QDir().mkpath(dest);
    QStringList inputs;
    for (int i = 0; i < rows; ++i) {
        // Links cost no space; each row still has a name and an output of its own.
        const QString path = in + QStringLiteral("/clip%1.mp4").arg(i, 5, 10, QLatin1Char('0'));
        std::error_code error;
        std::filesystem::create_hard_link(QFile::encodeName(clip).toStdString(), QFile::encodeName(path).toStdString(),
                                          error);
        inputs.append(path);
    }

    BatchEngine engine;
    engine.setProgramFolder(QCoreApplication::applicationDirPath());
    engine.setEncoderProgram(QStringLiteral(FAKE_ENCODER));
    engine.setMaxParallel(jobs);
    WatermarkSettings settings;
    settings.destination = dest;
    engine.setSettingsProvider([settings] { return settings; });
    // The listeners a front end has: every signal is taken, as the window and lumetta-cli do.
    int statusEvents = 0;
    QObject::connect(&engine, &BatchEngine::rowStatusChanged, &engine,
                     [&](int id, const QString&, const QString&) { statusEvents += engine.rowStatus(id).size(); });
    qsizetype logBytes = 0;
    QObject::connect(&engine, &BatchEngine::logAppended, &engine, [&](const QString& t) { logBytes += t.size(); });

    Figures f;
    double cpu = processorSeconds();
    for (const QString& path : std::as_const(inputs))
        engine.appendRow(path);
    f.appendMs = (processorSeconds() - cpu) * 1000.0 / rows;

    QEventLoop loop;
    QObject::connect(&engine, &BatchEngine::batchFinished, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    cpu = processorSeconds();
    engine.start();
    loop.exec();
    f.runMs = (processorSeconds() - cpu) * 1000.0 / rows;
    f.wallSeconds = double(wall.elapsed()) / 1000.0;
    for (const int id : engine.rowIds())
        f.ok += engine.rowStatus(id) == BatchEngine::statusOk();
    return f;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qputenv("FAKE_ENCODER_MODE", "copy");
    const int jobs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2;
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    if (!dir.isValid() || !makeClip(clip)) {
        out << "cannot make the test clip (is ffmpeg installed?)" << Qt::endl;
        return 1;
    }
    out << "engine processor time per file, --jobs " << jobs << ", encoder time excluded" << Qt::endl;
    double first = 0;
    for (const int rows : { 1000, 10000 }) {
        const Figures f = measure(clip, dir.path(), rows, jobs);
        const double perFile = f.appendMs + f.runMs;
        out << QStringLiteral("%1 rows: %2 ms/file (adding %3, running %4), %5 OK, %6 s wall")
                   .arg(rows, 6)
                   .arg(perFile, 0, 'f', 3)
                   .arg(f.appendMs, 0, 'f', 3)
                   .arg(f.runMs, 0, 'f', 3)
                   .arg(f.ok)
                   .arg(f.wallSeconds, 0, 'f', 1)
            << Qt::endl;
        if (first == 0)
            first = perFile;
        else
            out << QStringLiteral("ratio 10,000 / 1,000 rows: %1").arg(perFile / first, 0, 'f', 2) << Qt::endl;
    }
    return 0;
}
