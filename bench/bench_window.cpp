// How the main window keeps up during a batch when its list is long: the longest the event loop
// was kept from running and the main thread's processor time per file, with 1,000 and with
// 20,000 rows; and the resident memory of a batch over 5,000 rows after its first 500 and after all
// of them. The encoder is the tests' stand-in that copies its input at once, found on the search
// path as "ffmpeg". Prints figures; asserts nothing.
#include "app/identity.h"
#include "window/appform.h"
#include "engine/batchengine.h"
#include "platform/residentmemory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <ctime>
#include <filesystem>

namespace {

QTextStream out(stdout);

double processorSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// rows names of the one clip in folder, as links: a large list costs no disk.
QStringList linkedCopies(const QString& clip, const QString& folder, int rows)
{
    QStringList paths;
    for (int i = 0; i < rows; ++i) {
        const QString path = folder + QStringLiteral("/clip%1.mp4").arg(i, 5, 10, QLatin1Char('0'));
        std::error_code error;
        std::filesystem::create_hard_link(QFile::encodeName(clip).toStdString(), QFile::encodeName(path).toStdString(),
                                          error);
        paths.append(path);
    }
    return paths;
}

void measure(const QString& clip, const QString& root, int rows, int files)
{
    const QString in = root + QStringLiteral("/in%1").arg(rows);
    const QString dest = root + QStringLiteral("/out%1").arg(rows);
    QDir().mkpath(in);
    QDir().mkpath(dest);
    const QStringList paths = linkedCopies(clip, in, rows);

    TAppForm form;
    AppForm = &form;
    form.show();
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(dest);
    QElapsedTimer wall;
    wall.start();
    form.FilesDropped(paths);
    const double addSeconds = double(wall.elapsed()) / 1000.0;

    // The longest gap between ticks of a 5 ms timer is the longest the window could not react.
    qint64 longestGap = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, &form, [&] { longestGap = qMax(longestGap, sinceTick.restart()); });

    int finished = 0;
    QEventLoop loop;
    QObject::connect(form.engine(), &BatchEngine::rowStatusChanged, &form,
                     [&](int, const QString& status, const QString&) {
                         if (!status.isEmpty() && ++finished == files)
                             form.Button1Click(); // STOP
                     });
    QObject::connect(form.engine(), &BatchEngine::batchFinished, &loop, &QEventLoop::quit);

    wall.restart();
    form.Button1Click(); // START
    const double startSeconds = double(wall.elapsed()) / 1000.0;
    sinceTick.start();
    ticker.start();
    const double cpu = processorSeconds();
    wall.restart();
    loop.exec();
    const double perFile = (processorSeconds() - cpu) * 1000.0 / finished;
    out << QStringLiteral("%1 rows: adding %2 s, START %3 s, then %4 files: %5 ms main-thread CPU per file, "
                          "longest stall %6 ms, %7 s wall")
               .arg(rows, 6)
               .arg(addSeconds, 0, 'f', 2)
               .arg(startSeconds, 0, 'f', 3)
               .arg(finished)
               .arg(perFile, 0, 'f', 3)
               .arg(longestGap)
               .arg(double(wall.elapsed()) / 1000.0, 0, 'f', 1)
        << Qt::endl;
    AppForm = nullptr;
}

// Memory must not grow with the rows done: what a finished row keeps is its line in the list.
void measureMemory(const QString& clip, const QString& root, int rows, int early)
{
    const QString in = root + QStringLiteral("/memory-in");
    const QString dest = root + QStringLiteral("/memory-out");
    QDir().mkpath(in);
    QDir().mkpath(dest);
    const QStringList paths = linkedCopies(clip, in, rows);
    TAppForm form;
    AppForm = &form;
    form.show();
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(dest);
    form.FilesDropped(paths);

    int finished = 0;
    qint64 afterEarly = -1;
    QEventLoop loop;
    QObject::connect(form.engine(), &BatchEngine::rowStatusChanged, &form,
                     [&](int, const QString& status, const QString&) {
                         if (!status.isEmpty() && ++finished == early)
                             afterEarly = platform::residentBytes();
                     });
    QObject::connect(form.engine(), &BatchEngine::batchFinished, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    form.Button1Click(); // START
    loop.exec();
    const qint64 afterAll = platform::residentBytes();
    const double mib = 1024.0 * 1024.0;
    out << QStringLiteral("%1-row batch: resident %2 MiB after %3 rows, %4 MiB after %5 (%6x), %7 s wall")
               .arg(rows)
               .arg(double(afterEarly) / mib, 0, 'f', 1)
               .arg(early)
               .arg(double(afterAll) / mib, 0, 'f', 1)
               .arg(finished)
               .arg(afterEarly > 0 ? double(afterAll) / double(afterEarly) : 0.0, 0, 'f', 2)
               .arg(double(wall.elapsed()) / 1000.0, 0, 'f', 1)
        << Qt::endl;
    AppForm = nullptr;
    // Every output is a copy of the clip; they are not needed once counted.
    QDir(dest).removeRecursively();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing leaves the machine, and no settings of the user's are touched.
    qputenv("LUMETTA_SERVICE_HOST", "127.0.0.1:9");
    QTemporaryDir dir;
    qputenv("HOME", QFile::encodeName(dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    // The stand-in answers to "ffmpeg" on the search path.
    QDir().mkpath(dir.filePath(QStringLiteral("tools")));
    QFile::link(QStringLiteral(FAKE_ENCODER), dir.filePath(QStringLiteral("tools/ffmpeg")));
    QApplication app(argc, argv);
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    QProcess make;
    make.start(QStringLiteral("ffmpeg"),
               { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                 QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("testsrc=size=64x48:rate=10:duration=0.5"), QStringLiteral("-pix_fmt"),
                 QStringLiteral("yuv420p"), clip });
    if (!make.waitForFinished(60000) || make.exitCode() != 0) {
        out << "cannot make the test clip (is ffmpeg installed?)" << Qt::endl;
        return 1;
    }
    qputenv("PATH", QFile::encodeName(dir.filePath(QStringLiteral("tools"))) + ':' + qgetenv("PATH"));
    qputenv("FAKE_ENCODER_MODE", "copy");
    const int files = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 300;
    for (const int rows : { 1000, 20000 })
        measure(clip, dir.path(), rows, files);
    measureMemory(clip, dir.path(), 5000, 500);
    return 0;
}
