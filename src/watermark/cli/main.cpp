// lumetta-cli: the watermark batch without a window.
#include "app/identity.h"
#include "app/servicehost.h"
#include "platform/oserror.h"
#include "platform/stopsignals.h"
#include "watermark/batchengine.h"
#include "watermark/paralleljobs.h"
#include "watermark/watermarksettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <cstdio>

namespace {

// Exit codes: 0 when every file is OK, 1 when a file failed or was skipped or the batch did not
// start, and 2 for a usage error.
constexpr int ExitUsage = 2;

int usageError(const QString& message)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << message << Qt::endl
                        << "Try '" << QCoreApplication::applicationName() << " --help' for more information."
                        << Qt::endl;
    return ExitUsage;
}

// Draws "[ 42%] file 3 of 20" on one terminal line and clears it before other output.
class TerminalProgress
{
public:
    // Enabled only when standard error is a terminal; otherwise every call does nothing, so
    // redirected output gets no control characters.
    explicit TerminalProgress(bool enabled)
        : m_enabled(enabled)
    {
    }
    void setFraction(double fraction)
    {
        m_fraction = fraction;
        draw();
    }
    void setFile(int number, int total)
    {
        m_number = number;
        m_total = total;
        draw();
    }
    void clear()
    {
        if (m_enabled && m_drawn) {
            // "\r" returns to the start of the line and ESC[K erases to its end, so the next text
            // starts on a blank line.
            std::fputs("\r\033[K", stderr);
            std::fflush(stderr);
            m_drawn = false;
        }
    }

private:
    void draw()
    {
        // Nothing is drawn until the engine names a current file.
        if (!m_enabled || m_number <= 0)
            return;
        const QString percent =
            m_fraction < 0 ? QStringLiteral(" ...") : QStringLiteral("%1%").arg(int(m_fraction * 100.0), 3);
        const QString line = QStringLiteral("\r\033[K[%1] file %2 of %3").arg(percent).arg(m_number).arg(m_total);
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        m_drawn = true;
    }

    bool m_enabled;
    bool m_drawn = false;
    double m_fraction = -1.0;
    int m_number = 0;
    int m_total = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumetta-cli"));
    QString version = QStringLiteral("unknown");
    try {
        // A missing or unreadable version resource raises OSError; the program then keeps
        // "unknown".
        SetProductIdentity(QCoreApplication::applicationFilePath());
        version = AppVersion;
    } catch (const platform::OSError&) {
        // Without a readable version resource the program still works; only --version is vaguer.
    }
    QCoreApplication::setApplicationVersion(version);

    // The defaults here only supply the help text's default font size.
    const WatermarkSettings defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stamps one line of text onto every frame of each video FILE and writes the result into the "
                       "destination folder under the input's name with the format's extension."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption textOption(QStringLiteral("text"), QStringLiteral("The watermark text."),
                                        QStringLiteral("text"), WatermarkSettings::defaultText());
    const QCommandLineOption fontOption(QStringLiteral("font"),
                                        QStringLiteral("TrueType font file (default: Font.ttf of the program folder)."),
                                        QStringLiteral("file"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Font size, 1 to 9999 (default: 24)."),
                                        QStringLiteral("n"), QString::number(defaults.fontSize));
    const QCommandLineOption cornerOption(
        QStringLiteral("corner"),
        QStringLiteral("top-left, top-right, bottom-left or bottom-right (default: top-left)."),
        QStringLiteral("corner"), QStringLiteral("top-left"));
    const QCommandLineOption formatOption(QStringLiteral("format"),
                                          QStringLiteral("mkv, flv, mov, avi, mpeg or wmv (default: mkv)."),
                                          QStringLiteral("format"), QStringLiteral("mkv"));
    const QCommandLineOption destOption(QStringLiteral("dest"),
                                        QStringLiteral("Destination folder (default: the current folder)."),
                                        QStringLiteral("folder"));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"),
                                        QStringLiteral("How many files to encode at once, or auto: one per "
                                                       "processor core, at most %1 (default: auto).")
                                            .arg(ParallelJobs::Cap),
                                        QStringLiteral("n|auto"), QStringLiteral("auto"));
    const QCommandLineOption logOption(QStringLiteral("log"), QStringLiteral("Write the encoder's log to this file."),
                                       QStringLiteral("file"));
    parser.addOptions({textOption, fontOption, sizeOption, cornerOption, formatOption, destOption, jobsOption,
                       logOption});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Video files to stamp."),
                                 QStringLiteral("FILE..."));

    // Using parse instead of process lets errors leave with exit code 2 and the usage hint; help
    // and version are then handled by hand.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << QCoreApplication::applicationName() << ' ' << version << Qt::endl;
        return 0;
    }

    WatermarkSettings settings;
    settings.text = parser.value(textOption);

    bool ok = false;
    // Example: "12px" fails toInt and "0" is out of range; both end with the usage message.
    settings.fontSize = parser.value(sizeOption).toInt(&ok);
    if (!ok || settings.fontSize < 1 || settings.fontSize > 9999)
        return usageError(QStringLiteral("--size must be a whole number from 1 to 9999, not '%1'.")
                              .arg(parser.value(sizeOption)));

    static const QHash<QString, int> corners = {{QStringLiteral("top-left"), 1},
                                                {QStringLiteral("top-right"), 2},
                                                {QStringLiteral("bottom-left"), 3},
                                                {QStringLiteral("bottom-right"), 4}};
    // Matching ignores case, so "Top-Right" is accepted and maps to 2.
    const QString corner = parser.value(cornerOption).toLower();
    if (!corners.contains(corner))
        return usageError(QStringLiteral("unknown corner '%1' (use top-left, top-right, bottom-left or bottom-right).")
                              .arg(parser.value(cornerOption)));
    settings.corner = corners.value(corner);

    static const QStringList formats = {QStringLiteral("mkv"), QStringLiteral("flv"),  QStringLiteral("mov"),
                                        QStringLiteral("avi"), QStringLiteral("mpeg"), QStringLiteral("wmv")};
    const QString format = parser.value(formatOption).toLower();
    if (!formats.contains(format))
        return usageError(QStringLiteral("unknown format '%1' (use mkv, flv, mov, avi, mpeg or wmv).")
                              .arg(parser.value(formatOption)));
    // "mkv" is stored as "MKV", the form formatText carries into the output path.
    settings.formatText = format.toUpper();

    // The encoder runs in the program folder, so every path the user gave is made absolute here.
    const QString destination = parser.isSet(destOption) ? parser.value(destOption) : QDir::currentPath();
    if (!QFileInfo(destination).isDir())
        return usageError(QStringLiteral("the destination folder '%1' does not exist.").arg(destination));
    settings.destination = QDir::cleanPath(QFileInfo(destination).absoluteFilePath());

    if (parser.isSet(fontOption)) {
        const QFileInfo font(parser.value(fontOption));
        if (!font.isFile())
            return usageError(QStringLiteral("the font file '%1' does not exist.").arg(parser.value(fontOption)));
        settings.fontFileName = font.absoluteFilePath();
    }

    int jobs = BatchEngine::AutoParallel;
    // "AUTO" also means auto; any other text must parse as a whole number of at least 1.
    if (parser.value(jobsOption).toLower() != QLatin1String("auto")) {
        jobs = parser.value(jobsOption).toInt(&ok);
        if (!ok || jobs < 1)
            return usageError(QStringLiteral("--jobs must be auto or a whole number of at least 1, not '%1'.")
                                  .arg(parser.value(jobsOption)));
    }

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return usageError(QStringLiteral("no video file given."));

    QFile logFile;
    if (parser.isSet(logOption)) {
        logFile.setFileName(parser.value(logOption));
        if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return usageError(
                QStringLiteral("cannot write the log '%1': %2").arg(parser.value(logOption), logFile.errorString()));
    }

    BatchEngine engine;
    engine.setProgramFolder(ProgramFolder());
    engine.setMaxParallel(jobs);
    // The provider returns a copy of the settings captured here, which schedule() reads for each
    // row.
    engine.setSettingsProvider([settings] { return settings; });
    QList<int> ids;
    for (const QString& file : files) {
        // A path already listed is refused with -1 and left out of ids, so each file prints one
        // line.
        const int id = engine.appendRow(QFileInfo(file).absoluteFilePath());
        if (id >= 0)
            ids.append(id);
    }

    TerminalProgress progress(platform::standardErrorIsTerminal());
    QTextStream out(stdout);
    qsizetype printed = 0;
    bool allOk = true;
    // Final lines in list order, whatever order parallel encodes end in.
    const auto printReady = [&] {
        // Example: with ids 1, 2 and 3, if file 2 ends first nothing prints; when file 1 ends, the
        // lines for 1 and 2 print and 3 waits.
        while (printed < ids.size()) {
            const int id = ids.at(printed);
            const QString status = engine.rowStatus(id);
            if (status.isEmpty())
                break;
            // The progress line is erased before each result, so results never share a line with
            // it.
            progress.clear();
            out << status << '\t' << QDir::toNativeSeparators(engine.rowPath(id));
            if (status == BatchEngine::statusOk())
                out << "\t-> " << QDir::toNativeSeparators(engine.rowOutput(id));
            else if (!engine.rowReason(id).isEmpty())
                out << "\t" << engine.rowReason(id);
            out << Qt::endl;
            if (status != BatchEngine::statusOk())
                allOk = false;
            ++printed;
        }
    };

    // Nothing is written when no --log was given; flushing after each write keeps the log complete
    // up to the last text if the process is killed.
    QObject::connect(&engine, &BatchEngine::logAppended, &app, [&logFile](const QString& text) {
        if (logFile.isOpen()) {
            logFile.write(text.toUtf8());
            logFile.flush();
        }
    });
    QObject::connect(&engine, &BatchEngine::rowStatusChanged, &app, [&](int, const QString&, const QString&) {
        printReady();
    });
    QObject::connect(&engine, &BatchEngine::overallProgressChanged, &app,
                     [&progress](double fraction) { progress.setFraction(fraction); });
    QObject::connect(&engine, &BatchEngine::currentFileChanged, &app,
                     [&progress](int number, int total) { progress.setFile(number, total); });
    QObject::connect(&engine, &BatchEngine::batchFinished, &app, [&] {
        printReady();
        progress.clear();
        // Files never reached (after a stop) have no status line yet.
        for (; printed < ids.size(); ++printed) {
            out << "Skipped\t" << QDir::toNativeSeparators(engine.rowPath(ids.at(printed))) << Qt::endl;
            allOk = false;
        }
        // The exit code follows allOk, which any failed, stopped or skipped file has cleared.
        QCoreApplication::exit(allOk ? 0 : 1);
    });

    platform::StopSignals stopSignals;
    bool stopping = false;
    // Repeated requests only call stop() again, which the engine ignores while it is stopping;
    // "Stopping..." is printed once.
    QObject::connect(&stopSignals, &platform::StopSignals::stopRequested, &app, [&] {
        if (!stopping) {
            progress.clear();
            QTextStream(stderr) << "Stopping..." << Qt::endl;
        }
        stopping = true;
        allOk = false;
        engine.stop();
    });

    // start() refuses an empty list or a batch already running; otherwise the event loop runs
    // until batchFinished calls exit.
    if (!engine.start())
        return 1;
    return QCoreApplication::exec();
}
