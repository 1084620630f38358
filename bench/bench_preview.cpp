// Time from the last keystroke to the new preview frame on screen, for a 1080p clip.
// Prints figures; asserts nothing.
#include "preview/previewrenderer.h"
#include "window/previewwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <ctime>

int main(int argc, char* argv[])
{
    // Uses the offscreen platform only when the caller has not picked one, so the benchmark runs
    // without a display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // The round count comes from the first argument and is at least 1, because atoi gives 0 for
    // text that is not a number; the median below needs at least one value.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip1080p.mp4"));
    out << "Preparing a 10 s 1080p clip..." << Qt::endl;
    // QProcess::execute returns the exit code, or a negative value when ffmpeg cannot start or
    // crashes, so any failure ends the run with 1.
    if (QProcess::execute(QStringLiteral("ffmpeg"),
                          {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                           QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc2=size=1920x1080:rate=25:duration=10"), QStringLiteral("-pix_fmt"),
                           QStringLiteral("yuv420p"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                           QStringLiteral("-preset"), QStringLiteral("veryfast"), clip})
        != 0)
        return 1;

    PreviewWindow window;
    window.setProgramFolder(QCoreApplication::applicationDirPath());
    window.resize(960, 600);
    // The window is shown so that repaint below really paints it.
    window.show();

    WatermarkSettings settings;
    settings.text = QStringLiteral("Sample");
    settings.fontSize = 48;
    settings.corner = 4;

    QElapsedTimer clock;
    qint64 renderStart = 0;
    qint64 renderEnd = 0;
    // Each render overwrites renderStart. Both stamps are read from the same clock, which starts
    // just before the first request.
    QObject::connect(window.renderer(), &PreviewRenderer::renderStarted, &app,
                     [&] { renderStart = clock.nsecsElapsed(); });
    QObject::connect(window.renderer(), &PreviewRenderer::frameReady, &app, [&] {
        // The new frame is on screen once the window has painted it.
        window.repaint();
        // repaint paints at once, so renderEnd includes the painting of the new frame.
        renderEnd = clock.nsecsElapsed();
    });
    // Waits for the first of three things: a frame, a failure, or the timeout. The frame
    // connection is queued, so the quit runs only after the emission and its direct handler above
    // have finished. The connections are removed before the next wait.
    const auto waitFrame = [&](int timeoutMs) {
        QEventLoop loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        const auto c1 = QObject::connect(window.renderer(), &PreviewRenderer::frameReady, &loop, &QEventLoop::quit,
                                         Qt::QueuedConnection);
        const auto c2 = QObject::connect(window.renderer(), &PreviewRenderer::failed, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(c1);
        QObject::disconnect(c2);
    };

    clock.start();
    window.showSource(clip, settings);
    waitFrame(30000);
    // A null frame after the wait means a failure or a timeout.
    if (window.frame().isNull()) {
        out << "no first frame: " << window.message() << Qt::endl;
        return 1;
    }
    // Integer division by 1,000,000 gives whole milliseconds.
    out << "First frame (probe, decode at 1.0 s, stamp): " << (renderEnd - renderStart) / 1000000 << " ms" << Qt::endl;

    // The stamp with a logo: a second picture scaled to the clip and laid over it.
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    if (QProcess::execute(QStringLiteral("ffmpeg"),
                          {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                           QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc2=size=400x200,format=rgba,colorchannelmixer=aa=0.7"),
                           QStringLiteral("-frames:v"), QStringLiteral("1"), logo})
        != 0)
        return 1;

    // look is taken by value, so changing its text here leaves the caller's settings as they were.
    const auto measure = [&](const QString& label, WatermarkSettings look) {
        QList<double> latencies;
        QList<double> renders;
        // std::clock counts the processor time of the whole process, over every thread.
        const std::clock_t cpuBefore = std::clock();
        const QString word = QStringLiteral("Lumetta");
        for (int round = 0; round < rounds; ++round) {
            // A burst of keystrokes 60 ms apart, as a quick typist makes them.
            qint64 lastKey = 0;
            // The word has 7 characters, so a round sends 7 requests: "L 0", "Lu 0" and so on up
            // to "Lumetta 0". Because the round number is appended, each round's last text differs
            // from the one before.
            for (int i = 1; i <= word.size(); ++i) {
                look.text = QStringLiteral("%1 %2").arg(word.left(i)).arg(round);
                window.showSource(clip, look);
                // Overwritten on each keystroke, so after the loop it holds the time of the last
                // request.
                lastKey = clock.nsecsElapsed();
                QEventLoop pause;
                QTimer::singleShot(60, &pause, &QEventLoop::quit);
                // There is no pause after the last keystroke, so the wait for the frame starts at
                // once.
                if (i < word.size())
                    pause.exec();
            }
            waitFrame(30000);
            // Latency includes the renderer's debounce wait. The render figure starts at
            // renderStarted, so it leaves that wait out.
            latencies.append((renderEnd - lastKey) / 1e6);
            renders.append((renderEnd - renderStart) / 1e6);
        }
        const double cpuPerRound = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC / rounds;
        std::sort(latencies.begin(), latencies.end());
        std::sort(renders.begin(), renders.end());
        // With an even count this takes the upper middle value: with 10 rounds it takes index 5,
        // the sixth smallest.
        const auto median = [](const QList<double>& v) { return v.at(v.size() / 2); };
        out << label << Qt::endl;
        out << QStringLiteral("  last keystroke to new frame on screen, %1 rounds: median %2 ms, best %3 ms, worst "
                              "%4 ms (target <= 80 ms)")
                   .arg(rounds)
                   .arg(median(latencies), 0, 'f', 0)
                   .arg(latencies.first(), 0, 'f', 0)
                   .arg(latencies.last(), 0, 'f', 0)
            << Qt::endl;
        out << QStringLiteral("  render (stamping the kept frame, from the request's start to the frame on screen): "
                              "median %1 ms, worst %2 ms (target <= 30 ms median)")
                   .arg(median(renders), 0, 'f', 1)
                   .arg(renders.last(), 0, 'f', 1)
            << Qt::endl;
        out << QStringLiteral("  wait after the last change before rendering: %1 ms")
                   .arg(window.renderer()->debounceMs())
            << Qt::endl;
        // Wall times above depend on how busy the machine is; this does not.
        out << QStringLiteral("  processor time per round of typing (every thread): %1 ms")
                   .arg(cpuPerRound * 1000, 0, 'f', 0)
            << Qt::endl;
    };

    measure(QStringLiteral("Text:"), settings);

    // Starts as a copy of settings, so the text, font size and corner carry over.
    WatermarkSettings styled = settings;
    styled.logoFile = logo;
    styled.logoSizePercent = 12;
    styled.logoOpacity = 80;
    styled.sizeInPercent = true;
    styled.sizePercent = 5;
    styled.textColor = QStringLiteral("white");
    styled.boxColor = QStringLiteral("black");
    styled.boxOpacity = 50;
    styled.boxPadding = 6;
    styled.outlineWidth = 1;
    // The first change of logo prepares its encoder; the rounds then measure changes of the text.
    window.showSource(clip, styled);
    // This one untimed render takes the first logo change out of the timed rounds.
    waitFrame(30000);
    measure(QStringLiteral("Text beside a logo, styled:"), styled);

    // A picture of the window as it looks now, for a person to check.
    const QString shot = qEnvironmentVariable("LUMETTA_BENCH_SHOT");
    // The screenshot is taken only when LUMETTA_BENCH_SHOT names a file.
    if (!shot.isEmpty())
        window.grab().save(shot);
    return 0;
}
