// lumetta-cli: the watermark batch without a window.
#include "app/identity.h"
#include "app/servicehost.h"
#include "engine/batchengine.h"
#include "engine/batchinputs.h"
#include "engine/batchreport.h"
#include "engine/outputformats.h"
#include "engine/outputname.h"
#include "engine/paralleljobs.h"
#include "platform/oserror.h"
#include "platform/stopsignals.h"
#include "stamp/stampcolor.h"
#include "stamp/stamptext.h"
#include "stamp/watermarksettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcessEnvironment>
#include <QTextStream>
#include <cstdio>

namespace {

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
            std::fputs("\r\033[K", stderr);
            std::fflush(stderr);
            m_drawn = false;
        }
    }

private:
    void draw()
    {
        if (!m_enabled || m_number <= 0)
            return;
        const QString percent
            = m_fraction < 0 ? QStringLiteral(" ...") : QStringLiteral("%1%").arg(int(m_fraction * 100.0), 3);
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

// A number in [low, high], with an optional "%" after it when percent is allowed.
bool readNumber(const QString& text, double low, double high, bool percent, double* value)
{
    QString t = text.trimmed();
    if (percent && t.endsWith(QLatin1Char('%')))
        t.chop(1);
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !(v >= low && v <= high))
        return false;
    *value = v;
    return true;
}

bool readWhole(const QString& text, int low, int high, int* value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    *value = v;
    return true;
}

// "mkv, flv, ..., webm or same": the formats' command-line names in the list's order.
QString formatOptions()
{
    QStringList options;
    for (const OutputFormat& format : OutputFormats::all())
        options << format.option;
    const QString last = options.takeLast();
    return options.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumetta-cli"));
    QString version = QStringLiteral("unknown");
    try {
        SetProductIdentity(QCoreApplication::applicationFilePath());
        version = AppVersion;
    } catch (const platform::OSError&) {
        // Without a readable version resource the program still works; only --version is vaguer.
    }
    QCoreApplication::setApplicationVersion(version);

    const WatermarkSettings defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stamps one line of text onto every frame of each video FILE and writes the result into the "
                       "destination folder under the input's name with the format's extension."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption textOption(QStringLiteral("text"), QStringLiteral("The watermark text."),
                                        QStringLiteral("text"), WatermarkSettings::defaultText());
    const QCommandLineOption fontOption(
        QStringLiteral("font"), QStringLiteral("TrueType font file (default: Font.ttf of the program's data folder)."),
        QStringLiteral("file"));
    const QCommandLineOption sizeOption(
        QStringLiteral("size"),
        QStringLiteral("Font size in pixels, 1 to 9999, or N% of the picture height, 0.5% to 50% (default: 24)."),
        QStringLiteral("n"), QString::number(defaults.fontSize));
    const QCommandLineOption cornerOption(QStringLiteral("corner"),
                                          QStringLiteral("top-left, top-right, bottom-left or bottom-right."),
                                          QStringLiteral("corner"));
    const QCommandLineOption positionOption(
        QStringLiteral("position"),
        QStringLiteral("top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right "
                       "(default: top-left)."),
        QStringLiteral("position"));
    const QCommandLineOption colorOption(QStringLiteral("color"),
                                         QStringLiteral("Text colour: a colour name or #RRGGBB (default: black)."),
                                         QStringLiteral("c"), defaults.textColor);
    const QCommandLineOption opacityOption(QStringLiteral("opacity"),
                                           QStringLiteral("Text opacity, 0 to 100 (default: 100)."),
                                           QStringLiteral("p"), QString::number(defaults.textOpacity));
    const QCommandLineOption boxOption(QStringLiteral("box"),
                                       QStringLiteral("Draw a box behind the text: on or off (default: on)."),
                                       QStringLiteral("on|off"), QStringLiteral("on"));
    const QCommandLineOption boxColorOption(QStringLiteral("box-color"),
                                            QStringLiteral("Box colour: a colour name or #RRGGBB (default: white)."),
                                            QStringLiteral("c"), defaults.boxColor);
    const QCommandLineOption boxOpacityOption(QStringLiteral("box-opacity"),
                                              QStringLiteral("Box opacity, 0 to 100 (default: 100)."),
                                              QStringLiteral("p"), QString::number(defaults.boxOpacity));
    const QCommandLineOption boxPaddingOption(QStringLiteral("box-padding"),
                                              QStringLiteral("Room around the text inside the box, in pixels "
                                                             "(default: 0)."),
                                              QStringLiteral("n"), QString::number(defaults.boxPadding));
    const QCommandLineOption outlineOption(QStringLiteral("outline"),
                                           QStringLiteral("Outline width around the letters, in pixels (default: 0)."),
                                           QStringLiteral("n"), QString::number(defaults.outlineWidth));
    const QCommandLineOption outlineColorOption(
        QStringLiteral("outline-color"), QStringLiteral("Outline colour: a colour name or #RRGGBB (default: black)."),
        QStringLiteral("c"), defaults.outlineColor);
    const QCommandLineOption marginOption(QStringLiteral("margin"),
                                          QStringLiteral("Distance from the picture's edges in pixels (default: 1)."),
                                          QStringLiteral("n"), QString::number(defaults.margin));
    const QCommandLineOption logoOption(QStringLiteral("logo"),
                                        QStringLiteral("A PNG or SVG logo, drawn beside the text (alone when the "
                                                       "text is empty)."),
                                        QStringLiteral("file"));
    const QCommandLineOption logoSizeOption(QStringLiteral("logo-size"),
                                            QStringLiteral("Logo height in percent of the picture height, 0.5 to 100 "
                                                           "(default: 10)."),
                                            QStringLiteral("p"), QString::number(defaults.logoSizePercent));
    const QCommandLineOption logoOpacityOption(QStringLiteral("logo-opacity"),
                                               QStringLiteral("Logo opacity, 0 to 100 (default: 100)."),
                                               QStringLiteral("p"), QString::number(defaults.logoOpacity));
    const QCommandLineOption formatOption(
        QStringLiteral("format"),
        QStringLiteral("%1 (default: mkv); same keeps each file's own container and picture codec.")
            .arg(formatOptions()),
        QStringLiteral("format"), QStringLiteral("mkv"));
    const QCommandLineOption outputNameOption(
        QStringLiteral("output-name"),
        QStringLiteral("The output's name before its extension, with the fields %1 (default: {name}). A name "
                       "another file of the batch writes gets \" (2)\", \" (3)\", ... before its extension.")
            .arg(OutputName::fieldNames().join(QStringLiteral(", "))),
        QStringLiteral("pattern"), OutputName::defaultPattern());
    const QCommandLineOption destOption(QStringLiteral("dest"),
                                        QStringLiteral("Destination folder (default: the current folder)."),
                                        QStringLiteral("folder"));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"),
                                        QStringLiteral("How many files to encode at once, or auto: one per "
                                                       "processor core, at most %1 (default: auto).")
                                            .arg(ParallelJobs::Cap),
                                        QStringLiteral("n|auto"), QStringLiteral("auto"));
    const QCommandLineOption qualityOption(
        QStringLiteral("quality"),
        QStringLiteral("high (close to the source) or compact (smaller files) (default: high)."),
        QStringLiteral("quality"), QStringLiteral("high"));
    const QCommandLineOption logOption(QStringLiteral("log"), QStringLiteral("Write the encoder's log to this file."),
                                       QStringLiteral("file"));
    const QCommandLineOption fromOption(
        QStringLiteral("from"),
        QStringLiteral("Also stamp the files listed in this file, one path a line ('-': standard input)."),
        QStringLiteral("list"));
    const QCommandLineOption shardOption(
        QStringLiteral("shard"),
        QStringLiteral("Take only part K of N of the sorted inputs (0 <= K < N); 'auto' takes K and N from a Slurm "
                       "array task."),
        QStringLiteral("K/N|auto"));
    const QCommandLineOption skipDoneOption(QStringLiteral("skip-done"),
                                            QStringLiteral("Leave a file whose output is already complete as it is."));
    const QCommandLineOption reportOption(
        QStringLiteral("report"),
        QStringLiteral("Append one JSON line per file as it ends to this file (several runs may share it)."),
        QStringLiteral("file"));
    parser.addOptions({ textOption,       fontOption,        sizeOption,         positionOption,   cornerOption,
                        colorOption,      opacityOption,     boxOption,          boxColorOption,   boxOpacityOption,
                        boxPaddingOption, outlineOption,     outlineColorOption, marginOption,     logoOption,
                        logoSizeOption,   logoOpacityOption, formatOption,       outputNameOption, destOption,
                        jobsOption,       qualityOption,     logOption,          fromOption,       shardOption,
                        skipDoneOption,   reportOption });
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Video files to stamp."),
                                 QStringLiteral("FILE..."));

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
    if (const QString why = StampText::expand(settings.text, QString(), QString()).error; !why.isEmpty())
        return usageError(QStringLiteral("--text '%1': %2").arg(settings.text, why));

    bool ok = false;
    const QString size = parser.value(sizeOption).trimmed();
    if (size.endsWith(QLatin1Char('%'))) {
        if (!readNumber(size, 0.5, 50.0, true, &settings.sizePercent))
            return usageError(QStringLiteral("--size in percent must be from 0.5% to 50%, not '%1'.").arg(size));
        settings.sizeInPercent = true;
    } else if (!readWhole(size, 1, 9999, &settings.fontSize)) {
        return usageError(
            QStringLiteral("--size must be a whole number from 1 to 9999 or a percentage, not '%1'.").arg(size));
    }

    // The nine positions; the first four are the corners --corner also accepts.
    static const QList<std::pair<QString, int>> positions
        = { { QStringLiteral("top-left"), WatermarkSettings::TopLeft },
            { QStringLiteral("top-right"), WatermarkSettings::TopRight },
            { QStringLiteral("bottom-left"), WatermarkSettings::BottomLeft },
            { QStringLiteral("bottom-right"), WatermarkSettings::BottomRight },
            { QStringLiteral("top"), WatermarkSettings::Top },
            { QStringLiteral("left"), WatermarkSettings::Left },
            { QStringLiteral("center"), WatermarkSettings::Center },
            { QStringLiteral("right"), WatermarkSettings::Right },
            { QStringLiteral("bottom"), WatermarkSettings::Bottom } };
    const auto positionNamed = [](const QString& name, int count) {
        for (int i = 0; i < count; ++i) {
            if (positions.at(i).first == name.toLower())
                return positions.at(i).second;
        }
        return 0;
    };
    if (parser.isSet(cornerOption)) {
        settings.corner = positionNamed(parser.value(cornerOption), 4);
        if (!settings.corner)
            return usageError(
                QStringLiteral("unknown corner '%1' (use top-left, top-right, bottom-left or bottom-right).")
                    .arg(parser.value(cornerOption)));
    }
    if (parser.isSet(positionOption)) {
        settings.corner = positionNamed(parser.value(positionOption), 9);
        if (!settings.corner)
            return usageError(QStringLiteral("unknown position '%1' (use top-left, top, top-right, left, center, "
                                             "right, bottom-left, bottom or bottom-right).")
                                  .arg(parser.value(positionOption)));
    }

    const std::pair<const QCommandLineOption*, QString*> colors[] = { { &colorOption, &settings.textColor },
                                                                      { &boxColorOption, &settings.boxColor },
                                                                      { &outlineColorOption, &settings.outlineColor } };
    for (const auto& [option, target] : colors) {
        const QString value = parser.value(*option);
        if (!StampColor::isValid(value))
            return usageError(QStringLiteral("--%1 must be a colour name or #RRGGBB, not '%2'.")
                                  .arg(option->names().constFirst(), value));
        *target = value;
    }

    const std::pair<const QCommandLineOption*, int*> percentages[] = { { &opacityOption, &settings.textOpacity },
                                                                       { &boxOpacityOption, &settings.boxOpacity },
                                                                       { &logoOpacityOption, &settings.logoOpacity } };
    for (const auto& [option, target] : percentages) {
        double value = 0;
        if (!readNumber(parser.value(*option), 0, 100, true, &value))
            return usageError(QStringLiteral("--%1 must be a number from 0 to 100, not '%2'.")
                                  .arg(option->names().constFirst(), parser.value(*option)));
        *target = qRound(value);
    }

    const std::pair<const QCommandLineOption*, int*> pixels[] = { { &outlineOption, &settings.outlineWidth },
                                                                  { &boxPaddingOption, &settings.boxPadding },
                                                                  { &marginOption, &settings.margin } };
    for (const auto& [option, target] : pixels) {
        if (!readWhole(parser.value(*option), 0, 9999, target))
            return usageError(QStringLiteral("--%1 must be a whole number of pixels from 0 to 9999, not '%2'.")
                                  .arg(option->names().constFirst(), parser.value(*option)));
    }

    const QString box = parser.value(boxOption).toLower();
    if (box != QLatin1String("on") && box != QLatin1String("off"))
        return usageError(QStringLiteral("--box must be on or off, not '%1'.").arg(parser.value(boxOption)));
    settings.box = box == QLatin1String("on");

    if (!readNumber(parser.value(logoSizeOption), 0.5, 100, true, &settings.logoSizePercent))
        return usageError(
            QStringLiteral("--logo-size must be from 0.5 to 100, not '%1'.").arg(parser.value(logoSizeOption)));
    // A logo that cannot be read is each row's error, so no file is ever stamped without it.
    if (parser.isSet(logoOption))
        settings.logoFile = QFileInfo(parser.value(logoOption)).absoluteFilePath();

    const OutputFormat* format = nullptr;
    for (const OutputFormat& f : OutputFormats::all()) {
        if (f.option == parser.value(formatOption).toLower())
            format = &f;
    }
    if (!format)
        return usageError(
            QStringLiteral("unknown format '%1' (use %2).").arg(parser.value(formatOption), formatOptions()));
    settings.formatText = format->name;

    settings.outputName = parser.value(outputNameOption);
    if (const QString why = OutputName::check(settings.outputName); !why.isEmpty())
        return usageError(QStringLiteral("--output-name '%1': %2.").arg(settings.outputName, why));

    if (!quality::fromName(parser.value(qualityOption), &settings.quality))
        return usageError(
            QStringLiteral("unknown quality '%1' (use high or compact).").arg(parser.value(qualityOption)));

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
    if (parser.value(jobsOption).toLower() != QLatin1String("auto")) {
        jobs = parser.value(jobsOption).toInt(&ok);
        if (!ok || jobs < 1)
            return usageError(QStringLiteral("--jobs must be auto or a whole number of at least 1, not '%1'.")
                                  .arg(parser.value(jobsOption)));
    }

    QStringList named = parser.positionalArguments();
    for (const QString& list : parser.values(fromOption)) {
        QFile file;
        const bool opened = list == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                       : (file.setFileName(list), file.open(QIODevice::ReadOnly));
        if (!opened)
            return usageError(QStringLiteral("cannot read the list '%1': %2").arg(list, file.errorString()));
        named += BatchInputs::parseList(file.readAll());
    }
    if (named.isEmpty())
        return usageError(QStringLiteral("no video file given."));
    BatchInputs::Shard shard;
    if (parser.isSet(shardOption)) {
        QString error;
        const auto parsed
            = BatchInputs::parseShard(parser.value(shardOption), QProcessEnvironment::systemEnvironment(), &error);
        if (!parsed)
            return usageError(error);
        shard = *parsed;
    }
    const QStringList files = BatchInputs::select(named, QDir::currentPath(), shard);
    // A shard can be empty when there are fewer files than tasks: nothing to do is no failure.
    if (files.isEmpty())
        return 0;

    BatchReport report;
    if (parser.isSet(reportOption) && !report.open(parser.value(reportOption)))
        return usageError(
            QStringLiteral("cannot write the report '%1': %2").arg(parser.value(reportOption), report.errorString()));

    QFile logFile;
    if (parser.isSet(logOption)) {
        logFile.setFileName(parser.value(logOption));
        if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return usageError(
                QStringLiteral("cannot write the log '%1': %2").arg(parser.value(logOption), logFile.errorString()));
    }

    BatchEngine engine;
    const platform::ProgramFiles programFiles = LocateProgramFiles();
    engine.setProgramFolder(programFiles.dataFolder());
    engine.setFontFolders(programFiles.fontFolders());
    engine.setMaxParallel(jobs);
    engine.setSettingsProvider([settings] { return settings; });
    if (parser.isSet(skipDoneOption)) {
        engine.setDoneChecker([folder = ProgramFolder()](const QString& input, const QString& output) {
            return DoneCheck::check(input, output, folder);
        });
    }
    QList<int> ids;
    for (const QString& file : files) {
        const int id = engine.appendRow(file);
        if (id >= 0)
            ids.append(id);
    }

    TerminalProgress progress(platform::standardErrorIsTerminal());
    QTextStream out(stdout);
    qsizetype printed = 0;
    bool allOk = true;
    // Final lines in list order, whatever order parallel encodes end in.
    const auto printReady = [&] {
        while (printed < ids.size()) {
            const int id = ids.at(printed);
            const QString status = engine.rowStatus(id);
            if (status.isEmpty())
                break;
            progress.clear();
            out << status << '\t' << QDir::toNativeSeparators(engine.rowPath(id));
            if (status == BatchEngine::statusOk())
                out << "\t-> " << QDir::toNativeSeparators(engine.rowOutput(id));
            if (!engine.rowReason(id).isEmpty())
                out << "\t" << engine.rowReason(id);
            out << Qt::endl;
            if (status != BatchEngine::statusOk())
                allOk = false;
            ++printed;
        }
    };

    QObject::connect(&engine, &BatchEngine::logAppended, &app, [&logFile](const QString& text) {
        if (logFile.isOpen()) {
            logFile.write(text.toUtf8());
            logFile.flush();
        }
    });
    bool reportFailed = false;
    const auto writeReport = [&](int id, const QString& status, const QString& reason) {
        if (!parser.isSet(reportOption))
            return;
        const BatchReport::Entry entry { engine.rowPath(id),    engine.rowOutput(id),  status, reason,
                                         engine.rowSeconds(id), engine.rowDuration(id) };
        if (!report.write(entry) && !reportFailed) {
            reportFailed = true;
            allOk = false;
            progress.clear();
            QTextStream(stderr) << QCoreApplication::applicationName() << ": cannot write the report '"
                                << parser.value(reportOption) << "': " << report.errorString() << Qt::endl;
        }
    };
    QObject::connect(&engine, &BatchEngine::rowStatusChanged, &app,
                     [&](int id, const QString& status, const QString& reason) {
                         if (!status.isEmpty())
                             writeReport(id, status, reason);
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
            writeReport(ids.at(printed), QStringLiteral("Skipped"), QStringLiteral("the run was stopped first"));
            allOk = false;
        }
        QCoreApplication::exit(allOk ? 0 : 1);
    });

    platform::StopSignals stopSignals;
    bool stopping = false;
    QObject::connect(&stopSignals, &platform::StopSignals::stopRequested, &app, [&] {
        if (!stopping) {
            progress.clear();
            QTextStream(stderr) << "Stopping..." << Qt::endl;
        }
        stopping = true;
        allOk = false;
        engine.stop();
    });

    if (!engine.start())
        return 1;
    return QCoreApplication::exec();
}
