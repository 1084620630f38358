// lumetta-cli: the watermark batch without a window.
#include "app/identity.h"
#include "app/servicehost.h"
#include "app/translations.h"
#include "cli/optionvalues.h"
#include "engine/batchengine.h"
#include "engine/batchinputs.h"
#include "engine/batchreport.h"
#include "engine/outputformats.h"
#include "engine/outputname.h"
#include "engine/paralleljobs.h"
#include "engine/recipients.h"
#include "media/readwatch.h"
#include "platform/oserror.h"
#include "platform/stopsignals.h"
#include "stamp/stampcolor.h"
#include "stamp/stampmotion.h"
#include "stamp/stamptext.h"
#include "stamp/watermarksettings.h"
#include "trace/traceidentify.h"
#include "trace/tracekey.h"
#include "watch/optionsfile.h"
#include "watch/watchservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcessEnvironment>
#include <QTextStream>
#include <cstdio>
#include <thread>

namespace {

// The context of the command line's own texts in the translations.
struct Cli
{
    // Gives Cli::tr, so the command line's texts are looked up under the context Cli.
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

// The status for a bad command line; a failed file gives 1 instead.
constexpr int ExitUsage = 2;

// Prints the message and a hint on standard error, each prefixed by the program name, and returns
// the usage status so callers can return it straight from main.
int usageError(const QString& message)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << message << Qt::endl
                        << Cli::tr("Try '%1 --help' for more information.").arg(QCoreApplication::applicationName())
                        << Qt::endl;
    return ExitUsage;
}

// Draws "[ 42%] file 3 of 20" on one terminal line and clears it before other output.
class TerminalProgress
{
public:
    // When disabled, every method does nothing, so no control sequences reach a redirected
    // standard error.
    explicit TerminalProgress(bool enabled)
        : m_enabled(enabled)
    {
    }
    // A negative fraction means no progress is known yet and draws " ..." in place of the
    // percentage.
    void setFraction(double fraction)
    {
        m_fraction = fraction;
        draw();
    }
    // The fraction is kept across files, so the old percentage shows until the next fraction
    // arrives.
    void setFile(int number, int total)
    {
        m_number = number;
        m_total = total;
        draw();
    }
    void clear()
    {
        if (m_enabled && m_drawn) {
            // Carriage return plus erase-to-end-of-line wipes the progress line, so the next text
            // starts on an empty line at column 0.
            std::fputs("\r\033[K", stderr);
            std::fflush(stderr);
            m_drawn = false;
        }
    }

private:
    void draw()
    {
        // Nothing is drawn before the first file number arrives.
        if (!m_enabled || m_number <= 0)
            return;
        // The percentage is truncated and right-aligned to 3 digits: 0.425 gives " 42%".
        const QString percent
            = m_fraction < 0 ? QStringLiteral(" ...") : QStringLiteral("%1%").arg(int(m_fraction * 100.0), 3);
        const QString line
            = QStringLiteral("\r\033[K[%1] ").arg(percent) + Cli::tr("file %1 of %2").arg(m_number).arg(m_total);
        // Each draw rewrites the whole line in the local encoding and flushes, so it shows at
        // once.
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        m_drawn = true;
    }

    bool m_enabled;
    bool m_drawn = false;
    // -1 until the first progress report; m_number 0 means no file yet.
    double m_fraction = -1.0;
    int m_number = 0;
    int m_total = 0;
};

// "mkv, flv, ..., webm or same": the formats' command-line names in the list's order.
QString formatOptions()
{
    // takeLast needs at least one format. Example: formats a, b and c give "a, b or c".
    QStringList options;
    for (const OutputFormat& format : OutputFormats::all())
        options << format.option;
    const QString last = options.takeLast();
    return options.join(QStringLiteral(", ")) + Cli::tr(" or ") + last;
}

// The line a file gets on standard output: its status, the input, the output after "OK", the reason.
QString statusLine(const BatchEngine& engine, int id, const QString& status, const QString& reason)
{
    // Fields are tab-separated: status, native input path, "for" and the recipient, the output
    // after OK, then the reason.
    QString line = status + QLatin1Char('\t') + QDir::toNativeSeparators(engine.rowPath(id));
    // The first field's value names the recipient; a row without one has no fields and gets no
    // "for" part.
    if (const Recipients::Fields fields = engine.rowFields(id); !fields.isEmpty())
        line += QStringLiteral("\tfor ") + fields.constFirst().second;
    // Only OK rows show the output path, after "->".
    if (status == BatchEngine::statusOk())
        line += QStringLiteral("\t-> ") + QDir::toNativeSeparators(engine.rowOutput(id));
    // An empty reason is left out, so a plain OK line ends with the output.
    if (!reason.isEmpty())
        line += QLatin1Char('\t') + reason;
    return line;
}

// A row's line in the --report file, as the batch and the watch folder both write it.
BatchReport::Entry reportEntry(const BatchEngine& engine, int id, const QString& status, const QString& reason)
{
    // One entry shape for both modes, so batch and watch runs can append to the same report.
    return { engine.rowPath(id),     engine.rowOutput(id), status, reason, engine.rowSeconds(id),
             engine.rowDuration(id), engine.rowFields(id) };
}

// Runs the watch folder until a stop request; the exit status is a batch's for what was in hand then.
int runWatch(BatchEngine& engine, const WatchService::Options& options, BatchReport* report, const QString& reportPath)
{
    // The service drives the engine the caller set up; the lambdas below capture locals by
    // reference, which stay alive because exec runs inside this function.
    WatchService service(&engine, options);
    QTextStream out(stdout);
    bool reportFailed = false;
    QObject::connect(&service, &WatchService::fileEnded, &service,
                     [&](int id, const QString& status, const QString& reason) {
                         // As a batch prints a file it never reached: no reason on the line, one in the report.
                         out << statusLine(engine, id, status,
                                           status == WatchService::statusSkipped() ? QString() : reason)
                             << Qt::endl;
                         const BatchReport::Entry entry = reportEntry(engine, id, status, reason);
                         // Only the first failed write prints, so a broken report gives one
                         // message rather than one per file; the flag also makes the exit status
                         // 1.
                         if (report && !report->write(entry) && !reportFailed) {
                             reportFailed = true;
                             QTextStream(stderr)
                                 << QCoreApplication::applicationName() << ": "
                                 << Cli::tr("cannot write the report '%1': %2").arg(reportPath, report->errorString())
                                 << Qt::endl;
                         }
                     });
    // Service warnings go to standard error and leave the exit status alone.
    QObject::connect(&service, &WatchService::warning, &service, [](const QString& message) {
        QTextStream(stderr) << QCoreApplication::applicationName() << ": " << message << Qt::endl;
    });
    // The service decides when the run ends; status is 1 after an interrupt or a report write
    // failure.
    QObject::connect(&service, &WatchService::stopped, &service,
                     [&](bool interrupted) { QCoreApplication::exit(interrupted || reportFailed ? 1 : 0); });
    // Lives until runWatch returns, so stop signals reach the service for the whole watch.
    platform::StopSignals stopSignals;
    bool stopping = false;
    // The first request prints one notice; every request still asks the service to stop.
    QObject::connect(&stopSignals, &platform::StopSignals::stopRequested, &service, [&] {
        if (!std::exchange(stopping, true))
            QTextStream(stderr) << Cli::tr("Stopping...") << Qt::endl;
        service.stop();
    });
    QString error;
    // A failed start returns 1 at once, before any notice of watching.
    if (!service.start(&error)) {
        QTextStream(stderr) << QCoreApplication::applicationName() << ": " << error << Qt::endl;
        return 1;
    }
    // The notice names both folders in native form and says whether subfolders are watched.
    QTextStream(stderr) << (options.watch.recursive
                                ? Cli::tr("Watching %1 and its subfolders; stamped copies go to %2.")
                                : Cli::tr("Watching %1; stamped copies go to %2."))
                               .arg(QDir::toNativeSeparators(options.watch.folder),
                                    QDir::toNativeSeparators(options.destination))
                        << Qt::endl;
    // Each folder the system sends no notices for gets its own warning, since only polling finds
    // files there.
    for (const QString& folder : service.folder()->unwatchedFolders())
        QTextStream(stderr) << QCoreApplication::applicationName() << ": "
                            << Cli::tr("the system sends no notices for %1; only --poll sees what lands there.")
                                   .arg(QDir::toNativeSeparators(folder))
                            << Qt::endl;
    // Blocks until the stopped handler exits the loop.
    return QCoreApplication::exec();
}

// --identify: reads the video's mark on a thread of its own, while stop signals can end it.
int identify(const QString& video, const Recipients& recipients, const QString& keyFile)
{
    QString why;
    bool created = false;
    // An empty key means it could be neither read nor made; why then holds the reason, reported as
    // a usage error.
    const QByteArray key = TraceKey::obtain(keyFile, &why, &created);
    if (key.isEmpty())
        return usageError(why);
    // A key just made cannot match any mark already made, so the user is told before the read.
    if (created)
        QTextStream(stderr) << QCoreApplication::applicationName() << ": "
                            << Cli::tr("there was no trace key yet; a new one was made, and it has made no mark.")
                            << Qt::endl;
    // The watch is handed to the read on the reader thread and cancelled from the main thread on a
    // stop signal.
    ReadWatch watch;
    platform::StopSignals stopSignals;
    // A stop signal cancels the read, so the thread ends and its queued quit stops the loop.
    QObject::connect(&stopSignals, &platform::StopSignals::stopRequested, qApp, [&] { watch.cancel(); });
    // Checked once before the thread starts, so the callback does not ask again on each update.
    const bool terminal = platform::standardErrorIsTerminal();
    TraceIdentify::Result result;
    // The read runs on its own thread so the main thread's event loop can deliver stop signals
    // meanwhile.
    std::thread reader([&] {
        // The progress callback runs on the reader thread and writes only to standard error, and
        // only on a terminal.
        result = TraceIdentify::read(video, key, &watch, [terminal](double share) {
            if (terminal) {
                std::fprintf(stderr, "\r\033[K[%3d%%] reading", int(share * 100));
                std::fflush(stderr);
            }
        });
        // Queued to the application's thread, so the quit takes effect in the loop below even when
        // the read ends before exec begins.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    QCoreApplication::exec();
    // Joined after the loop ends, so result is complete before it is read.
    reader.join();
    if (terminal)
        std::fputs("\r\033[K", stderr);
    // A read error goes to standard error with the native video path and gives status 1.
    if (!result.error.isEmpty()) {
        QTextStream(stderr) << QCoreApplication::applicationName() << ": " << QDir::toNativeSeparators(video) << ": "
                            << result.error << Qt::endl;
        return 1;
    }
    // Candidates are each recipient's first field in the list's order, so a match index is a row
    // of recipients.
    QStringList firstFields;
    for (const QStringList& row : recipients.rows)
        firstFields << row.value(0);
    // match fills result.match; a named match's recipient index picks the fields printed by
    // describe.
    TraceIdentify::match(&result, key, firstFields);
    QTextStream(stdout) << TraceIdentify::describe(
        result, result.match.named() ? recipients.fields(result.match.recipient) : Recipients::Fields());
    // Exit 0 only when a recipient is named; a mark naming none, or no mark, gives 1.
    return result.match.named() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The name set here prefixes every message and the --version line.
    QCoreApplication::setApplicationName(QStringLiteral("lumetta-cli"));
    // Translations are installed before any option is built, since the help texts are translated
    // as the options are constructed.
    Translations::install(&app);
    QString version = QStringLiteral("unknown");
    try {
        SetProductIdentity(QCoreApplication::applicationFilePath());
        version = AppVersion;
    } catch (const platform::OSError&) {
        // Without a readable version resource the program still works; only --version is vaguer.
    }
    QCoreApplication::setApplicationVersion(version);

    // Default-constructed settings supply the options' default values, so the help and the
    // behaviour share one source.
    const WatermarkSettings defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Cli::tr("Stamps one line of text onto every frame of each video FILE and writes the result into the "
                "destination folder under the input's name with the format's extension."));
    parser.addHelpOption();
    parser.addVersionOption();
    // An option with a default value always has a value, so parser.value returns the default when
    // the option is absent.
    const QCommandLineOption textOption(QStringLiteral("text"), Cli::tr("The watermark text."), QStringLiteral("text"),
                                        WatermarkSettings::defaultText());
    const QCommandLineOption fontOption(QStringLiteral("font"),
                                        Cli::tr("TrueType font file (default: Font.ttf of the program's data folder)."),
                                        QStringLiteral("file"));
    const QCommandLineOption sizeOption(
        QStringLiteral("size"),
        Cli::tr("Font size in pixels, 1 to 9999, or N% of the picture height, 0.5% to 50% (default: 24)."),
        QStringLiteral("n"), QString::number(defaults.fontSize));
    const QCommandLineOption cornerOption(QStringLiteral("corner"),
                                          Cli::tr("top-left, top-right, bottom-left or bottom-right."),
                                          QStringLiteral("corner"));
    const QCommandLineOption positionOption(
        QStringLiteral("position"),
        Cli::tr("top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right "
                "(default: top-left)."),
        QStringLiteral("position"));
    const QCommandLineOption colorOption(QStringLiteral("color"),
                                         Cli::tr("Text colour: a colour name or #RRGGBB (default: black)."),
                                         QStringLiteral("c"), defaults.textColor);
    const QCommandLineOption opacityOption(QStringLiteral("opacity"), Cli::tr("Text opacity, 0 to 100 (default: 100)."),
                                           QStringLiteral("p"), QString::number(defaults.textOpacity));
    const QCommandLineOption boxOption(QStringLiteral("box"),
                                       Cli::tr("Draw a box behind the text: on or off (default: on)."),
                                       QStringLiteral("on|off"), QStringLiteral("on"));
    const QCommandLineOption boxColorOption(QStringLiteral("box-color"),
                                            Cli::tr("Box colour: a colour name or #RRGGBB (default: white)."),
                                            QStringLiteral("c"), defaults.boxColor);
    const QCommandLineOption boxOpacityOption(QStringLiteral("box-opacity"),
                                              Cli::tr("Box opacity, 0 to 100 (default: 100)."), QStringLiteral("p"),
                                              QString::number(defaults.boxOpacity));
    const QCommandLineOption boxPaddingOption(QStringLiteral("box-padding"),
                                              Cli::tr("Room around the text inside the box, in pixels "
                                                      "(default: 0)."),
                                              QStringLiteral("n"), QString::number(defaults.boxPadding));
    const QCommandLineOption outlineOption(QStringLiteral("outline"),
                                           Cli::tr("Outline width around the letters, in pixels (default: 0)."),
                                           QStringLiteral("n"), QString::number(defaults.outlineWidth));
    const QCommandLineOption outlineColorOption(QStringLiteral("outline-color"),
                                                Cli::tr("Outline colour: a colour name or #RRGGBB (default: black)."),
                                                QStringLiteral("c"), defaults.outlineColor);
    const QCommandLineOption marginOption(QStringLiteral("margin"),
                                          Cli::tr("Distance from the picture's edges in pixels (default: 1)."),
                                          QStringLiteral("n"), QString::number(defaults.margin));
    const QCommandLineOption logoOption(QStringLiteral("logo"),
                                        Cli::tr("A PNG or SVG logo, drawn beside the text (alone when the "
                                                "text is empty)."),
                                        QStringLiteral("file"));
    const QCommandLineOption logoSizeOption(QStringLiteral("logo-size"),
                                            Cli::tr("Logo height in percent of the picture height, 0.5 to 100 "
                                                    "(default: 10)."),
                                            QStringLiteral("p"), QString::number(defaults.logoSizePercent));
    const QCommandLineOption logoOpacityOption(QStringLiteral("logo-opacity"),
                                               Cli::tr("Logo opacity, 0 to 100 (default: 100)."), QStringLiteral("p"),
                                               QString::number(defaults.logoOpacity));
    const QCommandLineOption motionOption(
        QStringLiteral("motion"),
        Cli::tr("How the mark moves, starting at its position: none; bounce[:SPEED], drifting and bouncing "
                "off the margins; jump:SECONDS, to a new place every SECONDS; scroll[:SPEED], right to left "
                "along its row. SPEED is in percent of the picture's width per second (default: 10)."),
        QStringLiteral("motion"), QStringLiteral("none"));
    const QCommandLineOption motionSeedOption(
        QStringLiteral("motion-seed"),
        Cli::tr("Whole number the jump's places are drawn from; the same seed draws the same path "
                "(default: 1)."),
        QStringLiteral("n"), QString::number(defaults.motionSeed));
    const QCommandLineOption showFromOption(QStringLiteral("show-from"),
                                            Cli::tr("Show the mark from this time on (seconds or hh:mm:ss)."),
                                            QStringLiteral("time"));
    const QCommandLineOption showUntilOption(QStringLiteral("show-until"),
                                             Cli::tr("Show the mark until this time (seconds or hh:mm:ss)."),
                                             QStringLiteral("time"));
    const QCommandLineOption showEveryOption(
        QStringLiteral("show-every"),
        Cli::tr("Show the mark once every PERIOD (seconds or hh:mm:ss), for --show-for each time."),
        QStringLiteral("period"));
    const QCommandLineOption showForOption(QStringLiteral("show-for"),
                                           Cli::tr("How long each appearance of --show-every lasts."),
                                           QStringLiteral("duration"));
    const QCommandLineOption fadeOption(QStringLiteral("fade"),
                                        Cli::tr("Fade the mark in and out over this many seconds at each "
                                                "appearance (default: 0)."),
                                        QStringLiteral("seconds"));
    // The help lists the formats through formatOptions, so it follows the format list.
    const QCommandLineOption formatOption(
        QStringLiteral("format"),
        Cli::tr("%1 (default: mkv); same keeps each file's own container and picture codec.").arg(formatOptions()),
        QStringLiteral("format"), QStringLiteral("mkv"));
    // The field list in the help comes from OutputName, so it follows that list.
    const QCommandLineOption outputNameOption(
        QStringLiteral("output-name"),
        Cli::tr("The output's name before its extension, with the fields %1, and with --recipients the "
                "list's own (default: {name}). A name another file of the batch writes, or a listed file "
                "holds, gets \" (2)\", \" (3)\", ... before its extension.")
            .arg(OutputName::fieldNames().join(QStringLiteral(", "))),
        QStringLiteral("pattern"), OutputName::defaultPattern());
    const QCommandLineOption recipientsOption(
        QStringLiteral("recipients"),
        Cli::tr("Make one copy of each file per recipient of this CSV file: its first line names the fields, "
                "each further line is a recipient. Every field may stand in the text and the output name as "
                "{field}; an output name naming none gets \" - {first field}\"."),
        QStringLiteral("file.csv"));
    const QCommandLineOption traceOption(
        QStringLiteral("trace"),
        Cli::tr("With --recipients: hide a mark in every copy's picture that names its recipient to "
                "--identify, even after the copy is re-encoded, scaled or cut."));
    const QCommandLineOption traceKeyOption(
        QStringLiteral("trace-key"),
        Cli::tr("The key the hidden marks are made and read with (default: %1, made at first use). Back "
                "it up: without it no mark can be read.")
            .arg(QDir::toNativeSeparators(TraceKey::defaultPath())),
        QStringLiteral("file"));
    const QCommandLineOption identifyOption(
        QStringLiteral("identify"),
        Cli::tr("Instead of stamping, name the recipient of --recipients whose copy this video is, from "
                "its hidden mark; exits 1 with \"no trace mark found\" when none is named."),
        QStringLiteral("video"));
    // The engine's default appears in the help and also serves as the option's default value.
    const QCommandLineOption copiesOption(
        QStringLiteral("copies-per-run"),
        Cli::tr("With --recipients: how many copies of one file one encoder run makes from a single decode; 1 "
                "makes each in a run of its own (default: %1).")
            .arg(BatchEngine::DefaultCopiesPerRun),
        QStringLiteral("n"), QString::number(BatchEngine::DefaultCopiesPerRun));
    const QCommandLineOption assembleOption(
        QStringLiteral("assemble"),
        Cli::tr("With --trace: on (the default) puts the copies of a file together from two encodes of it, "
                "where its format allows; off encodes every copy."),
        QStringLiteral("on|off"), QStringLiteral("on"));
    const QCommandLineOption destOption(
        QStringLiteral("dest"), Cli::tr("Destination folder (default: the current folder)."), QStringLiteral("folder"));
    // ParallelJobs::Cap is shown as the upper limit for auto.
    const QCommandLineOption jobsOption(QStringLiteral("jobs"),
                                        Cli::tr("How many files to encode at once, or auto: one per "
                                                "processor core, at most %1 (default: auto).")
                                            .arg(ParallelJobs::Cap),
                                        QStringLiteral("n|auto"), QStringLiteral("auto"));
    const QCommandLineOption qualityOption(
        QStringLiteral("quality"), Cli::tr("high (close to the source) or compact (smaller files) (default: high)."),
        QStringLiteral("quality"), QStringLiteral("high"));
    const QCommandLineOption logOption(QStringLiteral("log"), Cli::tr("Write the encoder's log to this file."),
                                       QStringLiteral("file"));
    const QCommandLineOption fromOption(
        QStringLiteral("from"),
        Cli::tr("Also stamp the files listed in this file, one path a line ('-': standard input)."),
        QStringLiteral("list"));
    const QCommandLineOption shardOption(
        QStringLiteral("shard"),
        Cli::tr("Take only part K of N of the sorted inputs (0 <= K < N); 'auto' takes K and N from a Slurm "
                "array task."),
        QStringLiteral("K/N|auto"));
    const QCommandLineOption skipDoneOption(QStringLiteral("skip-done"),
                                            Cli::tr("Leave a file whose output is already complete as it is."));
    const QCommandLineOption reportOption(
        QStringLiteral("report"),
        Cli::tr("Append one JSON line per file as it ends to this file (several runs may share it)."),
        QStringLiteral("file"));
    const QCommandLineOption stallOption(
        QStringLiteral("stall"),
        Cli::tr("End a file with an error when it makes no progress for this many seconds; 0 never does "
                "(default: %1).")
            .arg(BatchEngine::DefaultStallSeconds),
        QStringLiteral("seconds"), QString::number(BatchEngine::DefaultStallSeconds));
    const QCommandLineOption watchOption(
        QStringLiteral("watch"),
        Cli::tr("Instead of FILEs, stamp every video in this folder and every one that lands in it later, "
                "until stopped."),
        QStringLiteral("folder"));
    const QCommandLineOption recursiveOption(QStringLiteral("recursive"),
                                             Cli::tr("With --watch: watch the subfolders too."));
    const QCommandLineOption settleOption(
        QStringLiteral("settle"),
        Cli::tr("With --watch: how long a file's size and time must stay the same before it is taken "
                "(default: 5)."),
        QStringLiteral("seconds"), QStringLiteral("5"));
    const QCommandLineOption pollOption(
        QStringLiteral("poll"),
        Cli::tr("With --watch: also look at the whole folder this often, for shares that send no "
                "notifications."),
        QStringLiteral("seconds"));
    const QCommandLineOption doneOption(QStringLiteral("done"),
                                        Cli::tr("With --watch: move each original there after \"OK\"."),
                                        QStringLiteral("folder"));
    const QCommandLineOption failedOption(
        QStringLiteral("failed"),
        Cli::tr("With --watch: move each original there after \"Error\", with NAME.error.txt beside it."),
        QStringLiteral("folder"));
    const QCommandLineOption configOption(
        QStringLiteral("config"),
        Cli::tr("Read options from this file, one a line (\"--text Hello world\"), before the command "
                "line's."),
        QStringLiteral("file"));
    // Only options listed here are recognised; parse fails on any other.
    parser.addOptions({ textOption,       fontOption,        sizeOption,         positionOption,   cornerOption,
                        colorOption,      opacityOption,     boxOption,          boxColorOption,   boxOpacityOption,
                        boxPaddingOption, outlineOption,     outlineColorOption, marginOption,     logoOption,
                        logoSizeOption,   logoOpacityOption, motionOption,       motionSeedOption, showFromOption,
                        showUntilOption,  showEveryOption,   showForOption,      fadeOption,       formatOption,
                        outputNameOption, recipientsOption,  copiesOption,       destOption,       jobsOption,
                        qualityOption,    logOption,         fromOption,         shardOption,      skipDoneOption,
                        reportOption,     stallOption,       watchOption,        recursiveOption,  settleOption,
                        pollOption,       doneOption,        failedOption,       configOption,     traceOption,
                        traceKeyOption,   identifyOption,    assembleOption });
    parser.addPositionalArgument(QStringLiteral("FILE"), Cli::tr("Video files to stamp."), QStringLiteral("FILE..."));

    // An options file's lines go in front of the command line, whose own options thus come later and win.
    QStringList arguments = QCoreApplication::arguments();
    // Finds the first --config, as "--config file" or "--config=file"; a "--" ends the options, so
    // a --config after it is a file name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        QString file;
        // A bare --config as the last argument has no value and is skipped here; the parser then
        // reports it.
        if (argument == QLatin1String("--config") && i + 1 < arguments.size())
            file = arguments.at(i + 1);
        else if (argument.startsWith(QLatin1String("--config=")))
            file = argument.mid(9);
        else
            continue;
        QFile options(file);
        if (!options.open(QIODevice::ReadOnly))
            return usageError(Cli::tr("cannot read the options file '%1': %2").arg(file, options.errorString()));
        QString error;
        const QStringList read = OptionsFile::parse(options.readAll(), QDir::homePath(), &error);
        if (!error.isEmpty())
            return usageError(Cli::tr("the options file '%1': %2").arg(file, error));
        // Nested options files are refused.
        if (read.contains(QLatin1String("--config")) || read.contains(QLatin1String("--config=")))
            return usageError(Cli::tr("the options file '%1' names another options file.").arg(file));
        // The file's lines go right after the program name, in order: "--text A" from the file and
        // "--text B" on the command line give B, as value returns the last one.
        for (qsizetype k = 0; k < read.size(); ++k)
            arguments.insert(1 + k, read.at(k));
        // Only the first --config is read; the break also keeps the scan off the arguments just
        // inserted.
        break;
    }
    // parse fails on an unknown option or a missing value; its text becomes a usage error with
    // status 2.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // Help and version are answered before any value is checked, so invalid values do not block
    // them.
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
    // The text is checked by expanding it with empty fields; only the error matters here and the
    // expansion is dropped.
    if (const QString why = StampText::expand(settings.text, QString(), QString()).error; !why.isEmpty())
        return usageError(Cli::tr("--text '%1': %2").arg(settings.text, why));

    bool ok = false;
    // Surrounding spaces are ignored.
    const QString size = parser.value(sizeOption).trimmed();
    // A trailing "%" selects a size relative to the picture height and sets the percent flag;
    // otherwise a whole pixel count is required.
    if (size.endsWith(QLatin1Char('%'))) {
        if (!OptionValues::readNumber(size, 0.5, 50.0, true, &settings.sizePercent))
            return usageError(Cli::tr("--size in percent must be from 0.5% to 50%, not '%1'.").arg(size));
        settings.sizeInPercent = true;
    } else if (!OptionValues::readWhole(size, 1, 9999, &settings.fontSize)) {
        return usageError(Cli::tr("--size must be a whole number from 1 to 9999 or a percentage, not '%1'.").arg(size));
    }

    // --position is read after --corner, so when both are given --position wins.
    if (parser.isSet(cornerOption)) {
        settings.corner = OptionValues::position(parser.value(cornerOption), 4);
        if (!settings.corner)
            return usageError(Cli::tr("unknown corner '%1' (use top-left, top-right, bottom-left or bottom-right).")
                                  .arg(parser.value(cornerOption)));
    }
    if (parser.isSet(positionOption)) {
        settings.corner = OptionValues::position(parser.value(positionOption), 9);
        if (!settings.corner)
            return usageError(Cli::tr("unknown position '%1' (use top-left, top, top-right, left, center, "
                                      "right, bottom-left, bottom or bottom-right).")
                                  .arg(parser.value(positionOption)));
    }

    // Each colour option is checked and stored through its pointer; the error names the option by
    // its first name, for example "--box-color".
    const std::pair<const QCommandLineOption*, QString*> colors[] = { { &colorOption, &settings.textColor },
                                                                      { &boxColorOption, &settings.boxColor },
                                                                      { &outlineColorOption, &settings.outlineColor } };
    for (const auto& [option, target] : colors) {
        const QString value = parser.value(*option);
        if (!StampColor::isValid(value))
            return usageError(
                Cli::tr("--%1 must be a colour name or #RRGGBB, not '%2'.").arg(option->names().constFirst(), value));
        *target = value;
    }

    // Opacities accept fractions and are rounded: 49.5 becomes 50.
    const std::pair<const QCommandLineOption*, int*> percentages[] = { { &opacityOption, &settings.textOpacity },
                                                                       { &boxOpacityOption, &settings.boxOpacity },
                                                                       { &logoOpacityOption, &settings.logoOpacity } };
    for (const auto& [option, target] : percentages) {
        double value = 0;
        if (!OptionValues::readNumber(parser.value(*option), 0, 100, true, &value))
            return usageError(Cli::tr("--%1 must be a number from 0 to 100, not '%2'.")
                                  .arg(option->names().constFirst(), parser.value(*option)));
        *target = qRound(value);
    }

    // All three pixel values share the range 0 to 9999.
    const std::pair<const QCommandLineOption*, int*> pixels[] = { { &outlineOption, &settings.outlineWidth },
                                                                  { &boxPaddingOption, &settings.boxPadding },
                                                                  { &marginOption, &settings.margin } };
    for (const auto& [option, target] : pixels) {
        if (!OptionValues::readWhole(parser.value(*option), 0, 9999, target))
            return usageError(Cli::tr("--%1 must be a whole number of pixels from 0 to 9999, not '%2'.")
                                  .arg(option->names().constFirst(), parser.value(*option)));
    }

    // Case-insensitive: "ON" and "Off" are accepted; the message quotes the value as typed.
    const QString box = parser.value(boxOption).toLower();
    if (box != QLatin1String("on") && box != QLatin1String("off"))
        return usageError(Cli::tr("--box must be on or off, not '%1'.").arg(parser.value(boxOption)));
    settings.box = box == QLatin1String("on");

    // Fractions are allowed: 2.5 means a logo 2.5% of the picture height.
    if (!OptionValues::readNumber(parser.value(logoSizeOption), 0.5, 100, true, &settings.logoSizePercent))
        return usageError(Cli::tr("--logo-size must be from 0.5 to 100, not '%1'.").arg(parser.value(logoSizeOption)));
    // A logo that cannot be read is each row's error, so no file is ever stamped without it.
    if (parser.isSet(logoOption))
        settings.logoFile = QFileInfo(parser.value(logoOption)).absoluteFilePath();

    // StampMotion::parse sets the motion fields of settings itself and gives its reason through
    // why.
    if (QString why; !StampMotion::parse(parser.value(motionOption), &settings, &why))
        return usageError(Cli::tr("--motion: ") + why);
    {
        bool seedOk = false;
        // Read as a 64-bit value so that anything above the 32-bit range is refused rather than
        // cut off: 4294967296 fails.
        const qulonglong seed = parser.value(motionSeedOption).trimmed().toULongLong(&seedOk);
        if (!seedOk || seed > 0xffffffffULL)
            return usageError(Cli::tr("--motion-seed must be a whole number from 0 to 4294967295, not '%1'.")
                                  .arg(parser.value(motionSeedOption)));
        settings.motionSeed = quint32(seed);
    }
    const std::pair<const QCommandLineOption*, double*> times[] = { { &showFromOption, &settings.showFrom },
                                                                    { &showUntilOption, &settings.showUntil },
                                                                    { &showEveryOption, &settings.showEvery },
                                                                    { &showForOption, &settings.showFor },
                                                                    { &fadeOption, &settings.fade } };
    // Only options actually given are parsed; the others keep their defaults from
    // WatermarkSettings.
    for (const auto& [option, target] : times) {
        if (parser.isSet(*option) && !StampMotion::parseTime(parser.value(*option), target))
            return usageError(Cli::tr("--%1 must be a time in seconds or hh:mm:ss, not '%2'.")
                                  .arg(option->names().constFirst(), parser.value(*option)));
    }
    // Either both periodic options or neither.
    if (parser.isSet(showEveryOption) != parser.isSet(showForOption))
        return usageError(Cli::tr("--show-every and --show-for go together."));
    // Example: --show-every 60 with --show-for 10 passes; --show-for 0 or 70 is refused.
    if (parser.isSet(showEveryOption) && !(settings.showFor > 0 && settings.showFor <= settings.showEvery))
        return usageError(Cli::tr("--show-for must be above 0 and at most --show-every."));
    // Without --show-from the comparison uses the default start.
    if (parser.isSet(showUntilOption) && settings.showUntil <= settings.showFrom)
        return usageError(Cli::tr("--show-until must come after --show-from."));

    // format stays null when no entry has that option name.
    const OutputFormat* format = nullptr;
    for (const OutputFormat& f : OutputFormats::all()) {
        // The value is lower-cased, so "MKV" selects mkv.
        if (f.option == parser.value(formatOption).toLower())
            format = &f;
    }
    if (!format)
        return usageError(Cli::tr("unknown format '%1' (use %2).").arg(parser.value(formatOption), formatOptions()));
    // Settings carry the format's display name, not its option name.
    settings.formatText = format->name;

    // Empty without --recipients; later code tests it to choose per-recipient copies.
    std::optional<Recipients> recipients;
    if (parser.isSet(recipientsOption)) {
        QString why;
        // A failed read gives an empty optional and leaves the reason in why.
        recipients = Recipients::read(parser.value(recipientsOption), &why);
        if (!recipients)
            return usageError(why);
        // The file's own fields come first: a recipient's field of the same name is never filled in.
        for (const QString& field : recipients->names) {
            // Fields named like the built-in name, date, timecode and format are warned about,
            // except with --identify.
            if (!parser.isSet(identifyOption)
                && QStringList { QStringLiteral("name"), QStringLiteral("date"), QStringLiteral("timecode"),
                                 QStringLiteral("format") }
                       .contains(field))
                QTextStream(stderr) << QCoreApplication::applicationName() << ": "
                                    << Cli::tr("the recipients' field \"%1\" is hidden by the input's own {%1}; "
                                               "rename the column to use it.")
                                           .arg(field)
                                    << Qt::endl;
        }
    }
    // --identify returns here, so the checks below (output name, destination, jobs and so on)
    // never apply to it.
    if (parser.isSet(identifyOption)) {
        if (!recipients)
            return usageError(Cli::tr("--identify needs --recipients, the list the copies were made for."));
        // --identify reads one named video, so batch inputs, watching and marking are refused with
        // it.
        if (!parser.positionalArguments().isEmpty() || parser.isSet(watchOption) || parser.isSet(traceOption))
            return usageError(Cli::tr("--identify takes no FILE, --watch or --trace."));
        return identify(parser.value(identifyOption), *recipients, parser.value(traceKeyOption));
    }
    // --trace-key alone is refused; it goes only with --trace here or with --identify above.
    if (parser.isSet(traceOption) || parser.isSet(traceKeyOption)) {
        if (!parser.isSet(traceOption))
            return usageError(Cli::tr("--trace-key goes with --trace or --identify."));
        if (!recipients)
            return usageError(Cli::tr("--trace needs --recipients: the mark names a recipient."));
        settings.traceMark = true;
        if (parser.isSet(traceKeyOption))
            settings.traceKeyFile = QFileInfo(parser.value(traceKeyOption)).absoluteFilePath();
        // Read (or made) now, so that a key that cannot be used stops the batch before its first file.
        QString why;
        bool created = false;
        if (TraceKey::obtain(settings.traceKeyFile, &why, &created).isEmpty())
            return usageError(why);
        if (created)
            QTextStream(stderr) << QCoreApplication::applicationName() << ": "
                                << Cli::tr("made a new trace key, %1; back it up: without it no mark can be read.")
                                       .arg(QDir::toNativeSeparators(TraceKey::defaultPath()))
                                << Qt::endl;
    }
    settings.outputName = parser.value(outputNameOption);
    // The pattern is checked against the recipients' field names, or against none without a list.
    if (const QString why = OutputName::check(settings.outputName, recipients ? recipients->names : QStringList());
        !why.isEmpty())
        return usageError(Cli::tr("--output-name '%1': %2.").arg(settings.outputName, why));

    // fromName sets settings.quality when the name is known.
    if (!quality::fromName(parser.value(qualityOption), &settings.quality))
        return usageError(Cli::tr("unknown quality '%1' (use high or compact).").arg(parser.value(qualityOption)));

    // The encoder runs in the program folder, so every path the user gave is made absolute here.
    const QString destination = parser.isSet(destOption) ? parser.value(destOption) : QDir::currentPath();
    // A destination that is not an existing folder is refused; nothing here creates it, unlike
    // --done and --failed.
    if (!QFileInfo(destination).isDir())
        return usageError(Cli::tr("the destination folder '%1' does not exist.").arg(destination));
    // cleanPath drops "." and ".." parts and doubled or trailing separators.
    settings.destination = QDir::cleanPath(QFileInfo(destination).absoluteFilePath());

    // A given font must be an existing file; without --font the settings keep their default.
    if (parser.isSet(fontOption)) {
        const QFileInfo font(parser.value(fontOption));
        if (!font.isFile())
            return usageError(Cli::tr("the font file '%1' does not exist.").arg(parser.value(fontOption)));
        settings.fontFileName = font.absoluteFilePath();
    }

    // auto keeps the engine's automatic parallelism; anything else must parse as a whole number of
    // at least 1.
    int jobs = BatchEngine::AutoParallel;
    // Case-insensitive: "AUTO" also selects it.
    if (parser.value(jobsOption).toLower() != QLatin1String("auto")) {
        jobs = parser.value(jobsOption).toInt(&ok);
        if (!ok || jobs < 1)
            return usageError(Cli::tr("--jobs must be auto or a whole number of at least 1, not '%1'.")
                                  .arg(parser.value(jobsOption)));
    }

    int copiesPerRun = 1;
    // More copies than this in one run would each get too small a share of the machine.
    if (!OptionValues::readWhole(parser.value(copiesOption), 1, 64, &copiesPerRun))
        return usageError(
            Cli::tr("--copies-per-run must be a whole number from 1 to 64, not '%1'.").arg(parser.value(copiesOption)));

    // Case-insensitive, and checked even without --trace.
    const QString assembleValue = parser.value(assembleOption).toLower();
    if (assembleValue != QLatin1String("on") && assembleValue != QLatin1String("off"))
        return usageError(Cli::tr("--assemble must be on or off, not '%1'.").arg(parser.value(assembleOption)));

    int stallSeconds = 0;
    // Up to a day: a longer silence is no encode still working.
    if (!OptionValues::readWhole(parser.value(stallOption), 0, 86400, &stallSeconds))
        return usageError(Cli::tr("--stall must be a whole number of seconds from 0 to 86400, not '%1'.")
                              .arg(parser.value(stallOption)));
    // The watch options are checked only when --watch is set.
    const bool watching = parser.isSet(watchOption);
    WatchService::Options watch;
    if (watching) {
        // Watch mode takes its inputs from the folder, so named inputs and sharding are refused.
        if (!parser.positionalArguments().isEmpty() || parser.isSet(fromOption) || parser.isSet(shardOption))
            return usageError(Cli::tr("--watch takes no FILE, --from or --shard: it takes what lands in its "
                                      "folder."));
        if (!parser.isSet(destOption))
            return usageError(Cli::tr("--watch needs --dest, the folder the stamped copies go to."));
        // The watch folder must already exist; it is not created.
        if (!QFileInfo(parser.value(watchOption)).isDir())
            return usageError(Cli::tr("the watch folder '%1' does not exist.").arg(parser.value(watchOption)));
        double seconds = 0;
        if (!OptionValues::readNumber(parser.value(settleOption), 0, 86400, false, &seconds))
            return usageError(Cli::tr("--settle must be a number of seconds from 0 to 86400, not '%1'.")
                                  .arg(parser.value(settleOption)));
        // Seconds become milliseconds: --settle 2.5 gives 2500.
        watch.watch.settleMs = qRound(seconds * 1000);
        if (parser.isSet(pollOption)) {
            // --poll takes 0.1 to 86400 seconds; unset, pollMs keeps its default.
            if (!OptionValues::readNumber(parser.value(pollOption), 0.1, 86400, false, &seconds))
                return usageError(Cli::tr("--poll must be a number of seconds from 0.1 to 86400, not '%1'.")
                                      .arg(parser.value(pollOption)));
            watch.watch.pollMs = qRound(seconds * 1000);
        }
        watch.watch.recursive = parser.isSet(recursiveOption);
        // Compared by their real paths, so a link to a folder is that folder.
        const auto realPath = [](const QString& path) {
            const QFileInfo info(path);
            return QDir::cleanPath(info.exists() ? info.canonicalFilePath() : info.absoluteFilePath());
        };
        // --done and --failed folders are created when missing, then stored by real path.
        for (const auto& [option, target] :
             { std::pair { &doneOption, &watch.doneFolder }, std::pair { &failedOption, &watch.failedFolder } }) {
            if (!parser.isSet(*option))
                continue;
            // mkpath also succeeds for a folder that already exists.
            if (!QDir().mkpath(parser.value(*option)))
                return usageError(Cli::tr("cannot create the folder '%1'.").arg(parser.value(*option)));
            *target = realPath(parser.value(*option));
        }
        // Watch and destination folders take the same real-path form, so the comparison below is
        // like for like.
        watch.watch.folder = realPath(parser.value(watchOption));
        watch.destination = realPath(settings.destination);
        // Outputs or moved originals that the watcher would find again as new arrivals.
        for (const QString& folder : { watch.destination, watch.doneFolder, watch.failedFolder }) {
            // Example: destination /data holds the watch folder /data/in and is refused, while
            // /dat is not taken for a parent of /data/in because of the added "/".
            if (!folder.isEmpty()
                && (watch.watch.folder == folder || watch.watch.folder.startsWith(folder + QLatin1Char('/'))))
                return usageError(
                    Cli::tr("the folder '%1' must not hold the watch folder '%2'.")
                        .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(watch.watch.folder)));
        }
    }

    // Inputs are the positional files, then each --from list in order.
    QStringList named = parser.positionalArguments();
    for (const QString& list : parser.values(fromOption)) {
        QFile file;
        // "-" reads standard input; otherwise the comma expression names the file before opening
        // it.
        const bool opened = list == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                       : (file.setFileName(list), file.open(QIODevice::ReadOnly));
        if (!opened)
            return usageError(Cli::tr("cannot read the list '%1': %2").arg(list, file.errorString()));
        // parseList turns the list into paths, one per line.
        named += BatchInputs::parseList(file.readAll());
    }
    // Watch mode may start with no named files.
    if (named.isEmpty() && !watching)
        return usageError(Cli::tr("no video file given."));
    // A default Shard applies when --shard is absent.
    BatchInputs::Shard shard;
    if (parser.isSet(shardOption)) {
        QString error;
        // The environment is passed so that "auto" can take its task numbers from it.
        const auto parsed
            = BatchInputs::parseShard(parser.value(shardOption), QProcessEnvironment::systemEnvironment(), &error);
        if (!parsed)
            return usageError(error);
        shard = *parsed;
    }
    // Each file once, or once per recipient; a shard takes its part of the copies.
    const QList<std::pair<QString, int>> copies
        = BatchInputs::selectCopies(named, QDir::currentPath(), shard, recipients ? recipients->count() : 1);
    // A shard can be empty when there are fewer files than tasks: nothing to do is no failure.
    if (copies.isEmpty() && !watching)
        return 0;

    // The report is opened before any work, so an unwritable report fails as a usage error.
    BatchReport report;
    if (parser.isSet(reportOption) && !report.open(parser.value(reportOption)))
        return usageError(
            Cli::tr("cannot write the report '%1': %2").arg(parser.value(reportOption), report.errorString()));

    QFile logFile;
    if (parser.isSet(logOption)) {
        logFile.setFileName(parser.value(logOption));
        // The log is truncated on each run, while the report is appended to.
        if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return usageError(
                Cli::tr("cannot write the log '%1': %2").arg(parser.value(logOption), logFile.errorString()));
    }

    BatchEngine engine;
    const platform::ProgramFiles programFiles = LocateProgramFiles();
    // The engine gets the data folder, the font folders and the run's limits before any row is
    // added.
    engine.setProgramFolder(programFiles.dataFolder());
    engine.setFontFolders(programFiles.fontFolders());
    engine.setMaxParallel(jobs);
    engine.setStallSeconds(stallSeconds);
    engine.setCopiesPerRun(copiesPerRun);
    engine.setAssemble(assembleValue == QLatin1String("on"));
    // The provider returns a copy of the settings captured here, so every row stamps with the same
    // values.
    engine.setSettingsProvider([settings] { return settings; });
    // Log text is written and flushed as it arrives; without --log the file is not open and the
    // text is dropped.
    QObject::connect(&engine, &BatchEngine::logAppended, &app, [&logFile](const QString& text) {
        if (logFile.isOpen()) {
            logFile.write(text.toUtf8());
            logFile.flush();
        }
    });
    if (watching) {
        watch.programFolder = ProgramFolder();
        // Watch mode returns here, before the rows and the progress display of a batch are set up.
        return runWatch(engine, watch, parser.isSet(reportOption) ? &report : nullptr, parser.value(reportOption));
    }
    if (parser.isSet(skipDoneOption)) {
        // --skip-done: each row asks DoneCheck whether its output is already complete.
        engine.setDoneChecker([folder = ProgramFolder(), stallSeconds](const QString& input, const QString& output) {
            return DoneCheck::check(input, output, folder, stallSeconds);
        });
    }
    // Each row is tied to its recipient index; without a list the index is -1.
    if (recipients)
        engine.setRecipients(*recipients);
    QList<int> ids;
    for (const auto& [file, recipient] : copies) {
        // A negative id means the engine refused the row; such a row gets no line.
        const int id = engine.appendRow(file, recipients ? recipient : -1);
        if (id >= 0)
            ids.append(id);
    }

    // The progress line appears only when standard error is a terminal.
    TerminalProgress progress(platform::standardErrorIsTerminal());
    QTextStream out(stdout);
    // Counts rows already printed, in the order of ids.
    qsizetype printed = 0;
    // Turns false on any row not OK, a report failure, a row never reached or a stop.
    bool allOk = true;
    // Final lines in list order, whatever order parallel encodes end in.
    const auto printReady = [&] {
        // Stops at the first row still without a status, so a later row that ended first waits:
        // rows 1 and 3 done and 2 running prints row 1 only.
        while (printed < ids.size()) {
            const int id = ids.at(printed);
            const QString status = engine.rowStatus(id);
            if (status.isEmpty())
                break;
            // The progress line is cleared before each status line, so the two never share a
            // terminal line.
            progress.clear();
            out << statusLine(engine, id, status, engine.rowReason(id)) << Qt::endl;
            if (status != BatchEngine::statusOk())
                allOk = false;
            ++printed;
        }
    };

    bool reportFailed = false;
    const auto writeReport = [&](int id, const QString& status, const QString& reason) {
        // Without --report nothing is written.
        if (!parser.isSet(reportOption))
            return;
        const BatchReport::Entry entry = reportEntry(engine, id, status, reason);
        // Only the first failed write prints; any failure makes the exit status 1.
        if (!report.write(entry) && !reportFailed) {
            reportFailed = true;
            allOk = false;
            progress.clear();
            QTextStream(stderr)
                << QCoreApplication::applicationName() << ": "
                << Cli::tr("cannot write the report '%1': %2").arg(parser.value(reportOption), report.errorString())
                << Qt::endl;
        }
    };
    QObject::connect(&engine, &BatchEngine::rowStatusChanged, &app,
                     [&](int id, const QString& status, const QString& reason) {
                         // An empty status means the row has not ended, so it goes to no report.
                         if (!status.isEmpty())
                             writeReport(id, status, reason);
                         // Any change may release waiting lines in order.
                         printReady();
                     });
    // Progress updates only redraw the terminal line.
    QObject::connect(&engine, &BatchEngine::overallProgressChanged, &app,
                     [&progress](double fraction) { progress.setFraction(fraction); });
    QObject::connect(&engine, &BatchEngine::currentFileChanged, &app,
                     [&progress](int number, int total) { progress.setFile(number, total); });
    // Prints what remains, clears the progress line and ends the loop with the run's status.
    QObject::connect(&engine, &BatchEngine::batchFinished, &app, [&] {
        printReady();
        progress.clear();
        // Files never reached (after a stop) have no status line yet.
        for (; printed < ids.size(); ++printed) {
            // Such rows print as "Skipped" with no reason on standard output, while the report
            // gets the reason.
            out << "Skipped\t" << QDir::toNativeSeparators(engine.rowPath(ids.at(printed))) << Qt::endl;
            writeReport(ids.at(printed), QStringLiteral("Skipped"), Cli::tr("the run was stopped first"));
            allOk = false;
        }
        // Exit 0 only when every row was OK and nothing failed or stopped.
        QCoreApplication::exit(allOk ? 0 : 1);
    });

    platform::StopSignals stopSignals;
    bool stopping = false;
    // The first request prints one notice; every request calls engine.stop, and the run then
    // counts as failed.
    QObject::connect(&stopSignals, &platform::StopSignals::stopRequested, &app, [&] {
        if (!stopping) {
            progress.clear();
            QTextStream(stderr) << Cli::tr("Stopping...") << Qt::endl;
        }
        stopping = true;
        allOk = false;
        engine.stop();
    });

    // A failed start returns 1 without entering the loop.
    if (!engine.start())
        return 1;
    // The loop runs until the batchFinished handler calls exit.
    return QCoreApplication::exec();
}
