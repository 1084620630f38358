#include "stamppreview.h"

#include "engine/commandplanner.h"
#include "engine/outputformats.h"
#include "media/readwatch.h"
#include "stamp/fontinstaller.h"
#include "stamp/stampfilter.h"
#include "trace/tracekey.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Long enough for a share waking up, short enough that a user sees why the preview is empty.
constexpr int PreviewStallSeconds = 30;

// Changes when the file is replaced or rewritten, so a stale picture is never reused.
qint64 fileStamp(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() ^ (info.size() << 20) : -1;
}

} // namespace

QString StampPreview::absolute(const QString& path) const
{
    return QDir(m_programFolder).absoluteFilePath(path);
}

void StampPreview::clear()
{
    m_source.close();
    m_picture = SourcePicture();
    m_logos.clear();
    m_input.clear();
    m_inputStamp = -1;
    m_info = MediaInfo();
    m_seconds = -1.0;
}

QString StampPreview::open(const QString& input, const std::function<bool()>& stop)
{
    const QString path = absolute(input);
    const qint64 stamp = fileStamp(path);
    if (path == m_input && stamp == m_inputStamp && m_source.isOpen())
        return QString();
    clear();
    // A named pipe or a device would hold the reader until someone writes to it, and nothing could
    // end that wait; the batch's encoder can be killed, this thread cannot.
    const QFileInfo file(path);
    if (file.exists() && !file.isFile())
        return QStringLiteral("\"%1\" is not a regular file.").arg(QDir::toNativeSeparators(path));
    // A file that stops answering ends the preview's read after a while; a newer request at once.
    ReadWatch watch(PreviewStallSeconds, stop);
    m_info = MediaProbe::probe(path, 0.0, &watch);
    if (!m_info.readable())
        return m_info.error;
    if (!m_info.hasPicture)
        return QCoreApplication::translate("StampPreview", "The file holds no picture to stamp.");
    const QString error = m_source.open(path, m_info.picture.index, &watch);
    if (!error.isEmpty())
        return error;
    m_input = path;
    m_inputStamp = stamp;
    return QString();
}

QString StampPreview::load(const QString& input, double seconds, const std::function<bool()>& stop)
{
    const QString error = open(input, stop);
    if (stop && stop())
        return QString(); // a newer request ended the reading; nothing is kept
    if (!error.isEmpty())
        return error;
    if (seconds < 0)
        seconds = duration() > 0 ? duration() / 10.0 : 0.0;
    if (!m_picture.isNull() && seconds == m_seconds)
        return QString();
    m_picture = SourcePicture();
    m_seconds = seconds;
    SourcePicture picture;
    const QString failure = m_source.decodeAt(seconds, &picture, stop);
    if (!failure.isEmpty())
        return failure;
    m_picture = picture;
    return QString();
}

QString StampPreview::logoPicture(const QString& path, SourcePicture* picture)
{
    const qint64 stamp = fileStamp(path);
    const auto kept = m_logos.constFind(path);
    if (kept != m_logos.constEnd() && kept->stamp == stamp) {
        *picture = kept->picture;
        return QString();
    }
    // The encoder reads the logo from its start, as a second input with no start time.
    FrameSource logo;
    QString error = logo.open(path);
    if (error.isEmpty())
        error = logo.decodeAt(0.0, picture);
    if (!error.isEmpty())
        return QCoreApplication::translate("StampPreview", "The logo %1 cannot be read: %2")
            .arg(QDir::toNativeSeparators(path), error);
    m_logos.insert(path, Logo { stamp, *picture });
    return QString();
}

StampPreview::Graph StampPreview::graph(const WatermarkSettings& settings, const StampText::Fields& recipient) const
{
    Graph graph;
    // The stamp as the batch's encode job makes it, at the kept picture.
    StampContext context = StampContext::forInput(m_input);
    context.workingFolder = m_programFolder;
    context.frameRate = m_info.frameRateText();
    context.pictureHeight = m_info.picture.height; // a moving text and logo are laid out against it
    context.pictureIn = QStringLiteral("[wm_in]");
    context.pictureOut = QStringLiteral("[wm_out]");
    context.recipient = recipient;
    // A timecode counts from the shown picture, as the batch's output reads there.
    context.firstFrame = qRound64(m_picture.seconds * m_info.frameRate());
    WatermarkSettings located = settings;
    located.fontFileName = FontInstaller::locate(settings.fontFileName, m_fontFolders);
    // The encoder finds a bare font name in its working folder; in-process there is none to rely on.
    if (!located.fontFileName.isEmpty())
        located.fontFileName = absolute(located.fontFileName);
    const FilterPlan plan = StampFilter::plan(located, context);
    if (!plan.error.isEmpty()) {
        graph.error = plan.error;
        return graph;
    }
    const WatermarkPiece piece = StampFilter::watermarkPiece(plan);
    const OutputFormat* format = OutputFormats::find(settings.formatText);
    // The recipient's hidden mark, as their copy carries it.
    TraceMark trace;
    if (settings.traceMark && !recipient.isEmpty()) {
        const QByteArray key = TraceKey::obtain(settings.traceKeyFile, &graph.error);
        if (key.isEmpty())
            return graph;
        trace = TraceMark::make(key, recipient.constFirst().second);
    }
    graph.text = CommandPlanner::pictureGraph(m_info, format ? *format : OutputFormats::all().first(), piece, nullptr,
                                              trace);
    graph.extraInputs = piece.extraInputs;
    return graph;
}

GraphPicture StampPreview::render(const WatermarkSettings& settings, const StampText::Fields& recipient)
{
    GraphPicture result;
    if (m_picture.isNull()) {
        result.error = QCoreApplication::translate("StampPreview", "No picture is loaded.");
        return result;
    }
    const Graph graph = this->graph(settings, recipient);
    if (!graph.error.isEmpty()) {
        result.error = graph.error;
        return result;
    }
    QList<SourcePicture> inputs { m_picture };
    for (const QString& extra : graph.extraInputs) {
        SourcePicture picture;
        result.error = logoPicture(absolute(extra), &picture);
        if (!result.error.isEmpty())
            return result;
        inputs << picture;
    }
    result = GraphRunner::run(graph.text, inputs);
    // As in the batch: a font file that cannot be read is an error, not a stamp in a system font.
    static const QRegularExpression fallback(
        QStringLiteral("^\\[Parsed_drawtext_\\d+ @ 0x[0-9a-f]+\\] Using \"(.+)\"$"));
    for (const QString& line : std::as_const(result.messages)) {
        const QRegularExpressionMatch match = fallback.match(line);
        if (!match.hasMatch() || settings.fontFileName.isEmpty())
            continue;
        const QString font = absolute(FontInstaller::locate(settings.fontFileName, m_fontFolders));
        return GraphPicture { QCoreApplication::translate(
                                  "StampPreview", "The font file \"%1\" %2; the text would be drawn in \"%3\" instead.")
                                  .arg(QDir::toNativeSeparators(font),
                                       QFileInfo(font).isFile()
                                           ? QCoreApplication::translate("StampPreview", "cannot be read as a font")
                                           : QCoreApplication::translate("StampPreview", "does not exist"),
                                       QDir::toNativeSeparators(match.captured(1))),
                              {},
                              {} };
    }
    return result;
}
