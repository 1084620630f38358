#include "commandplanner.h"

#include "trace/tracegraph.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libavutil/rational.h>
}

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

QString fileUrl(const QString& path)
{
    return QStringLiteral("file:") + path;
}

// One input of the encoder: a plain file that opens nothing but files, as the probe reads it (a
// playlist or a reference inside it never reaches out through another protocol).
QStringList fileInput(const QString& path)
{
    return { QStringLiteral("-protocol_whitelist"), QStringLiteral("file"), QStringLiteral("-i"), fileUrl(path) };
}

QString rateText(int num, int den)
{
    return den == 1 ? QString::number(num) : QStringLiteral("%1/%2").arg(num).arg(den);
}

QString fpsText(double fps)
{
    return QString::number(fps, 'g', 6) + QStringLiteral(" fps");
}

// "track 2 (ger, "Commentary")" as the log names a sound track.
QString soundName(int number, const MediaInfo::Sound& s)
{
    QStringList details;
    if (!s.language.isEmpty())
        details << s.language;
    if (!s.title.isEmpty())
        details << QLatin1Char('"') + s.title + QLatin1Char('"');
    return QCoreApplication::translate("CommandPlanner", "sound track %1").arg(number)
        + (details.isEmpty() ? QString()
                             : QStringLiteral(" (") + details.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

// The sample rates the format takes: its own list, otherwise the encoder's.
QList<int> acceptedSampleRates(const OutputFormat& format)
{
    if (!format.sampleRates.isEmpty())
        return format.sampleRates;
    QList<int> rates;
    if (const AVCodec* codec = avcodec_find_encoder_by_name(format.audioEncoder.toUtf8().constData())) {
        for (const int* r = codec->supported_samplerates; r && *r; ++r)
            rates.append(*r);
    }
    return rates;
}

// The listed pixel format nearest the picture's own: the same chroma layout first, then alpha,
// then the nearest depth (the list's first on a tie, which lists 8 bits first).
QString nearestPixelFormat(const MediaInfo::Picture& p, const QStringList& listed)
{
    const AVPixFmtDescriptor* source = av_pix_fmt_desc_get(av_get_pix_fmt(p.pixelFormat.toLatin1().constData()));
    QString best = listed.value(0);
    int bestScore = INT_MAX;
    for (const QString& name : listed) {
        const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(av_get_pix_fmt(name.toLatin1().constData()));
        if (!d)
            continue;
        int score = std::abs(d->comp[0].depth - p.bitDepth);
        if (!source || (source->flags & AV_PIX_FMT_FLAG_RGB) || source->log2_chroma_w != d->log2_chroma_w
            || source->log2_chroma_h != d->log2_chroma_h)
            score += 100;
        if (!source || bool(source->flags & AV_PIX_FMT_FLAG_ALPHA) != bool(d->flags & AV_PIX_FMT_FLAG_ALPHA))
            score += 50;
        if (score < bestScore) {
            best = name;
            bestScore = score;
        }
    }
    return best;
}

// A layout of as many channels that the sound encoder takes, where it does not take the track's own;
// empty when it takes that one, lists none, or lists none of as many channels (the track's own is
// then still better than fewer channels).
QString takenLayout(const MediaInfo::Sound& s, const OutputFormat& format)
{
    if (format.soundLayouts.isEmpty() || s.layout.isEmpty() || format.soundLayouts.contains(s.layout))
        return QString();
    for (const QString& layout : format.soundLayouts) {
        AVChannelLayout l = {};
        if (av_channel_layout_from_string(&l, layout.toLatin1().constData()) == 0 && l.nb_channels == s.channels) {
            av_channel_layout_uninit(&l);
            return layout;
        }
        av_channel_layout_uninit(&l);
    }
    return QString();
}

struct PicturePlan
{
    QString graph;
    QStringList notes;
};

// The piece as a graph that reads [wm_in] and writes [wm_out].
QString pieceGraph(const WatermarkPiece& watermark)
{
    return watermark.filter.contains(QLatin1String("[wm_in]"))
        ? watermark.filter
        : QStringLiteral("[wm_in]") + watermark.filter + QStringLiteral("[wm_out]");
}

// Every label of a graph made its own by a suffix, so that several copies of one piece can stand in
// one graph. Input pads ("[1:v]") stay; text the user typed is escaped at this level and is never a label.
QString suffixLabels(const QString& graph, const QString& suffix)
{
    QString out;
    out.reserve(graph.size() + 8 * suffix.size());
    for (qsizetype i = 0; i < graph.size(); ++i) {
        const QChar c = graph.at(i);
        if (c == QLatin1Char('\\') && i + 1 < graph.size()) {
            out += c;
            out += graph.at(++i);
            continue;
        }
        if (c == QLatin1Char('[')) {
            const qsizetype close = graph.indexOf(QLatin1Char(']'), i);
            const QStringView label = QStringView(graph).mid(i + 1, close - i - 1);
            if (close > i && !label.contains(QLatin1Char(':'))) {
                out += QLatin1Char('[') + label + suffix + QLatin1Char(']');
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

PicturePlan planPicture(const MediaInfo& input, const OutputFormat& format, const QList<WatermarkPiece>& watermarks,
                        const QList<TraceMark>& traces)
{
    PicturePlan plan;
    const MediaInfo::Picture& p = input.picture;
    QStringList before;

    if (p.rateNum > 0) {
        const double fps = input.frameRate();
        AVRational target { p.rateNum, p.rateDen };
        if (!format.frameRates.isEmpty()) {
            double best = 1e18;
            for (const OutputFormat::Rate& r : format.frameRates) {
                const double distance = std::fabs(double(r.num) / r.den - fps);
                if (distance < best) {
                    best = distance;
                    target = { r.num, r.den };
                }
            }
        } else if (format.maxTimeBaseDen > 0
                   && (p.rateNum > format.maxTimeBaseDen || p.rateDen > format.maxTimeBaseDen)) {
            target = av_d2q(fps, format.maxTimeBaseDen);
        }
        if (target.num != p.rateNum || target.den != p.rateDen) {
            const double to = av_q2d(target);
            before << QStringLiteral("fps=%1").arg(rateText(target.num, target.den));
            if (std::fabs(to - fps) > 0.001)
                plan.notes << QCoreApplication::translate("CommandPlanner",
                                                          "Adapted: %1 becomes %2 (%3), which %4 carries.")
                                  .arg(fpsText(fps), fpsText(to),
                                       to > fps ? QCoreApplication::translate("CommandPlanner", "frames repeated")
                                                : QCoreApplication::translate("CommandPlanner", "frames dropped"),
                                       format.name);
        }
    }

    const QString pixelFormat = nearestPixelFormat(p, format.pixelFormats);
    before << QStringLiteral("format=") + pixelFormat;
    if (!p.pixelFormat.isEmpty() && p.pixelFormat != pixelFormat && p.pixelFormat != QLatin1String("yuvj420p"))
        plan.notes << QCoreApplication::translate("CommandPlanner", "Adapted: picture format %1 becomes %2 for %3.")
                          .arg(p.pixelFormat, pixelFormat, format.videoEncoder);

    QString after = QStringLiteral("null");
    if (p.width % 2 != 0 || p.height % 2 != 0) {
        // The picture codecs here take whole chroma blocks only; one pixel of padding keeps every pixel.
        after = QStringLiteral("pad=ceil(iw/2)*2:ceil(ih/2)*2");
        plan.notes << QCoreApplication::translate("CommandPlanner", "Adapted: picture size %1x%2 padded to %3x%4.")
                          .arg(p.width)
                          .arg(p.height)
                          .arg(p.width + p.width % 2)
                          .arg(p.height + p.height % 2);
    }

    // The hidden mark goes under the stamp, which thus keeps its exact colours. It is made at the
    // picture's size and in its pixel format, which the steps before it have settled.
    const auto marked = [&](qsizetype k, const QString& suffix) {
        const TraceMark trace = traces.value(k);
        const QString in = QStringLiteral("[wm_in%1]").arg(suffix);
        if (trace.isNull())
            return std::pair<QString, QString> { in, QString() };
        const QString from = QStringLiteral("[tr_in%1]").arg(suffix);
        return std::pair<QString, QString> {
            from, TraceGraph::piece(trace, pixelFormat, p.width, p.height, from, in, suffix) + QStringLiteral(";")
        };
    };
    plan.graph = QStringLiteral("[0:%1]").arg(p.index) + before.join(QLatin1Char(','));
    if (watermarks.size() == 1) {
        const auto [in, mark] = marked(0, QString());
        plan.graph += in + QLatin1Char(';') + mark + pieceGraph(watermarks.constFirst()) + QStringLiteral(";[wm_out]")
            + after + QStringLiteral("[vout]");
        return plan;
    }
    // One decode and the shared steps, then a branch per copy: [wm_in_0] ... stamped into [vout_0] ...
    plan.graph += QStringLiteral(",split=%1").arg(watermarks.size());
    for (qsizetype k = 0; k < watermarks.size(); ++k)
        plan.graph += marked(k, QStringLiteral("_%1").arg(k)).first;
    for (qsizetype k = 0; k < watermarks.size(); ++k) {
        const QString suffix = QStringLiteral("_%1").arg(k);
        plan.graph += QLatin1Char(';') + marked(k, suffix).second + suffixLabels(pieceGraph(watermarks.at(k)), suffix)
            + QStringLiteral(";[wm_out%1]").arg(suffix) + after + QStringLiteral("[vout%1]").arg(suffix);
    }
    return plan;
}

// Retags a kept stream's language where the format only knows the other spelling of its code.
void keepLanguage(EncodePlan& plan, const OutputFormat& format, const QString& stream, const QString& what,
                  const QString& language)
{
    const QString code = format.languageCodes.value(language.toLower());
    if (code.isEmpty())
        return;
    plan.arguments << QStringLiteral("-metadata:s:") + stream << QStringLiteral("language=") + code;
    plan.notes << QCoreApplication::translate("CommandPlanner",
                                              "Adapted: %1 is tagged \"%2\", the code %3 knows for \"%4\".")
                      .arg(what, code, format.name, language);
}

// Why no picture can be planned from input; empty when one can.
QString refusal(const MediaInfo& input)
{
    if (!input.readable())
        return input.error;
    if (!input.hasPicture)
        return QCoreApplication::translate("CommandPlanner", "no video stream");
    // The encoder refuses such a picture and then names only a busy device; said here in plain words.
    const int w = input.picture.width;
    const int h = input.picture.height;
    if (w > 0 && h > 0 && av_image_check_size(unsigned(w), unsigned(h), 0, nullptr) < 0)
        return QCoreApplication::translate("CommandPlanner", "the picture of %1x%2 pixels is too large to decode")
            .arg(w)
            .arg(h);
    return QString();
}

// The options of one output: its picture from voutLabel, every sound track, the subtitles and
// attachments the format holds, and the muxer. progress: whether the run's progress report goes here.
// variant: 0 or 1 for an encode copies are assembled from (1 takes the picture alone), -1 otherwise.
void appendOutput(EncodePlan& plan, const MediaInfo& input, const OutputFormat& format, Quality quality, int threads,
                  const QString& voutLabel, const QString& outputPath, bool progress, int variant = -1)
{
    QStringList& a = plan.arguments;
    const QString threadCount = QString::number(threads);
    a << QStringLiteral("-map") << voutLabel;
    a << QStringLiteral("-c:v") << format.videoEncoder
      << (quality == Quality::Compact ? format.videoCompact : format.videoHigh);
    if (format.keepsFrameTimes)
        a << QStringLiteral("-fps_mode") << QStringLiteral("vfr");
    if (variant >= 0) {
        a << QStringLiteral("-force_key_frames")
          << QStringLiteral("expr:gte(t,n_forced*%1)").arg(QString::number(TraceSlots::SlotSeconds, 'g', 17))
          << OutputFormats::spliceOptions(format.videoEncoder);
    }
    if (variant == 1) {
        if (threads > 0)
            a << QStringLiteral("-threads") << threadCount;
        a << QStringLiteral("-f") << format.muxer << fileUrl(outputPath);
        return;
    }

    // Sound: every track, in order, untouched where the container carries its codec.
    const QList<int> rates = acceptedSampleRates(format);
    int kept = 0;
    for (int i = 0; i < input.sounds.size(); ++i) {
        const MediaInfo::Sound& s = input.sounds.at(i);
        const QString name = soundName(i + 1, s);
        if (s.channels <= 0 || s.sampleRate <= 0) {
            // A track whose first samples never came (a clip cut to one frame, say) cannot be encoded.
            plan.notes
                << QCoreApplication::translate("CommandPlanner", "Left out: %1, which holds no sound.").arg(name);
            continue;
        }
        if (format.maxSoundTracks >= 0 && kept >= format.maxSoundTracks) {
            plan.notes << QCoreApplication::translate("CommandPlanner", "Left out: %1, as %2 holds %n sound track(s).",
                                                      nullptr, format.maxSoundTracks)
                              .arg(name, format.name);
            continue;
        }
        const QString k = QString::number(kept++);
        a << QStringLiteral("-map") << QStringLiteral("0:%1").arg(s.index);
        if (!format.trackTitleTag.isEmpty() && !s.title.isEmpty())
            a << QStringLiteral("-metadata:s:a:") + k << format.trackTitleTag + QLatin1Char('=') + s.title;
        keepLanguage(plan, format, QStringLiteral("a:") + k, name, s.language);
        if (format.copyAudio.contains(s.codec)) {
            if (s.endError.isEmpty()) {
                a << QStringLiteral("-c:a:") + k << QStringLiteral("copy");
                continue;
            }
            // Copied, the cut packet would end the output's track in a piece no player decodes.
            plan.notes << QCoreApplication::translate(
                              "CommandPlanner",
                              "Re-encoded: %1, whose last packet is cut short in the input (%2); it "
                              "is encoded anew without it instead of copied.")
                              .arg(name, s.endError);
        }
        QStringList shape;
        int channels = s.channels;
        const QString layout = channels > format.maxChannels ? QStringLiteral("stereo") : takenLayout(s, format);
        if (layout == QLatin1String("stereo") && channels != 2) {
            channels = 2;
            shape << QStringLiteral("channel_layouts=stereo");
            plan.notes << QCoreApplication::translate("CommandPlanner",
                                                      "Adapted: %1 is mixed down from %2 to stereo for %3.")
                              .arg(name,
                                   s.layout.isEmpty() ? QString::number(s.channels) + QStringLiteral(" channels")
                                                      : s.layout,
                                   format.audioEncoder);
        } else if (!layout.isEmpty()) {
            shape << QStringLiteral("channel_layouts=") + layout;
            plan.notes << QCoreApplication::translate("CommandPlanner",
                                                      "Adapted: %1 is laid out as %2 instead of %3 for %4.")
                              .arg(name, layout, s.layout, format.audioEncoder);
        }
        if (s.sampleRate > 0 && !rates.isEmpty() && !rates.contains(s.sampleRate)) {
            const int to = CommandPlanner::nearestSampleRate(s.sampleRate, rates);
            shape << QStringLiteral("sample_rates=%1").arg(to);
            plan.notes << QCoreApplication::translate("CommandPlanner",
                                                      "Adapted: %1 is resampled from %2 Hz to %3 Hz for %4.")
                              .arg(name)
                              .arg(s.sampleRate)
                              .arg(to)
                              .arg(format.name);
        }
        const int perChannel
            = quality == Quality::Compact ? format.audioKbpsPerChannelCompact : format.audioKbpsPerChannelHigh;
        const int kbps = qMin(format.audioMaxKbps, perChannel * qMax(1, channels));
        a << QStringLiteral("-c:a:") + k << format.audioEncoder << QStringLiteral("-b:a:") + k
          << QStringLiteral("%1k").arg(kbps);
        if (!shape.isEmpty())
            a << QStringLiteral("-filter:a:") + k << QStringLiteral("aformat=") + shape.join(QLatin1Char(':'));
    }

    int subtitles = 0;
    for (const MediaInfo::Subtitle& s : input.subtitles) {
        const bool copy = format.copySubtitles.contains(s.codec);
        const bool convert = !copy && s.text && !format.textSubtitleEncoder.isEmpty();
        const QString what = QCoreApplication::translate("CommandPlanner", "subtitle stream %1 (%2%3)")
                                 .arg(s.index)
                                 .arg(s.codec, s.language.isEmpty() ? QString() : QStringLiteral(", ") + s.language);
        if (!copy && !convert) {
            const bool anyKept = !format.copySubtitles.isEmpty() || !format.textSubtitleEncoder.isEmpty();
            plan.notes << QCoreApplication::translate("CommandPlanner", "Left out: %1, as %2 holds no %3.")
                              .arg(what, format.name,
                                   anyKept ? QCoreApplication::translate("CommandPlanner", "picture subtitles")
                                           : QCoreApplication::translate("CommandPlanner", "subtitles"));
            continue;
        }
        const QString k = QString::number(subtitles++);
        a << QStringLiteral("-map") << QStringLiteral("0:%1").arg(s.index) << QStringLiteral("-c:s:") + k
          << (copy ? QStringLiteral("copy") : format.textSubtitleEncoder);
        if (convert)
            plan.notes << QCoreApplication::translate("CommandPlanner", "Adapted: %1 becomes %2 text.")
                              .arg(what, format.textSubtitleEncoder);
        keepLanguage(plan, format, QStringLiteral("s:") + k, what, s.language);
    }

    for (const MediaInfo::Other& o : input.others) {
        if (o.kind == QLatin1String("attachment") && format.attachments) {
            a << QStringLiteral("-map") << QStringLiteral("0:%1").arg(o.index);
            continue;
        }
        if (o.kind == QLatin1String("picture"))
            plan.notes << QCoreApplication::translate(
                              "CommandPlanner", "Left out: picture stream %1 (%2); only the first picture is stamped.")
                              .arg(o.index)
                              .arg(o.codec);
        else if (o.kind == QLatin1String("attachment"))
            plan.notes << QCoreApplication::translate("CommandPlanner",
                                                      "Left out: attachment %1, as %2 holds no attachments.")
                              .arg(o.fileName.isEmpty() ? o.codec : o.fileName, format.name);
        else
            plan.notes << QCoreApplication::translate("CommandPlanner",
                                                      "Left out: data stream %1 (%2), which %3 does not hold.")
                              .arg(o.index)
                              .arg(o.codec, format.name);
    }
    if (format.attachments && std::any_of(input.others.begin(), input.others.end(), [](const MediaInfo::Other& o) {
            return o.kind == QLatin1String("attachment");
        }))
        a << QStringLiteral("-c:t") << QStringLiteral("copy");

    // A sparse subtitle track next to a long picture must not stall the muxer.
    a << QStringLiteral("-max_muxing_queue_size") << QStringLiteral("4096");
    if (threads > 0)
        a << QStringLiteral("-threads") << threadCount;
    if (progress)
        a << QStringLiteral("-progress") << QStringLiteral("pipe:1") << QStringLiteral("-nostats");
    if (variant < 0)
        a << format.muxerOptions;
    a << QStringLiteral("-f") << format.muxer << fileUrl(outputPath);
}

// The command of planCopies; variants: the two copies are the encodes traced copies are assembled from.
EncodePlan planRun(const MediaInfo& input, const QString& inputPath, const QList<CommandPlanner::Copy>& copies,
                   const OutputFormat& listed, Quality quality, int threads, bool variants)
{
    EncodePlan plan;
    plan.error = refusal(input);
    if (!plan.error.isEmpty() || copies.isEmpty())
        return plan;
    QString chosen;
    const OutputFormat format = OutputFormats::forInput(listed, input, inputPath, &chosen);
    if (!chosen.isEmpty())
        plan.notes << chosen;

    QStringList& a = plan.arguments;
    const QString threadCount = QString::number(threads);
    a << QStringLiteral("-nostdin") << QStringLiteral("-y");
    if (threads > 0)
        a << QStringLiteral("-threads") << threadCount;
    a << fileInput(inputPath);
    for (const QString& extra : copies.constFirst().watermark.extraInputs)
        a << fileInput(extra);

    QList<WatermarkPiece> pieces;
    QList<TraceMark> traces;
    for (const CommandPlanner::Copy& copy : copies) {
        pieces << copy.watermark;
        traces << copy.trace;
    }
    const PicturePlan picture = planPicture(input, format, pieces, traces);
    plan.notes << picture.notes;
    if (threads > 0)
        a << QStringLiteral("-filter_complex_threads") << threadCount;
    a << QStringLiteral("-filter_complex") << picture.graph;
    for (qsizetype k = 0; k < copies.size(); ++k) {
        // Each output gets what a copy of its own would get; what is said of it is said once.
        EncodePlan output;
        appendOutput(output, input, format, quality, threads,
                     copies.size() == 1 ? QStringLiteral("[vout]") : QStringLiteral("[vout_%1]").arg(k),
                     copies.at(k).outputPath, k == 0, variants ? int(k) : -1);
        a << output.arguments;
        if (k == 0)
            plan.notes << output.notes;
    }
    return plan;
}

} // namespace

int CommandPlanner::nearestSampleRate(int rate, const QList<int>& allowed)
{
    int best = rate;
    long bestDistance = -1;
    for (const int r : allowed) {
        const long distance = std::labs(long(r) - rate);
        if (bestDistance < 0 || distance < bestDistance || (distance == bestDistance && r > best)) {
            best = r;
            bestDistance = distance;
        }
    }
    return best;
}

QString CommandPlanner::pictureGraph(const MediaInfo& input, const OutputFormat& format,
                                     const WatermarkPiece& watermark, QStringList* notes, const TraceMark& trace)
{
    const PicturePlan picture = planPicture(input, format, { watermark }, { trace });
    if (notes)
        *notes << picture.notes;
    return picture.graph;
}

EncodePlan CommandPlanner::planFrame(const MediaInfo& input, const QString& inputPath, double seconds,
                                     const QString& outputPath, const OutputFormat& listed,
                                     const WatermarkPiece& watermark, const QString& rawPixelFormat,
                                     const TraceMark& trace)
{
    EncodePlan plan;
    plan.error = refusal(input);
    if (!plan.error.isEmpty())
        return plan;
    const OutputFormat format = OutputFormats::forInput(listed, input, inputPath);
    QStringList& a = plan.arguments;
    // Seeking on the input decodes from the key frame before the time, and the frame shown is the
    // first at or after it, as a player shows it.
    // The stamp's motion and timing read the frame's time, so the frame keeps the time it has in
    // the whole encode instead of starting from zero at the seek.
    a << QStringLiteral("-nostdin") << QStringLiteral("-y") << QStringLiteral("-copyts")
      << QStringLiteral("-start_at_zero") << QStringLiteral("-ss") << QString::number(qMax(0.0, seconds), 'f', 3)
      << fileInput(inputPath);
    for (const QString& extra : watermark.extraInputs)
        a << fileInput(extra);
    a << QStringLiteral("-filter_complex") << pictureGraph(input, format, watermark, &plan.notes, trace)
      << QStringLiteral("-map") << QStringLiteral("[vout]") << QStringLiteral("-frames:v") << QStringLiteral("1");
    if (rawPixelFormat.isEmpty())
        a << QStringLiteral("-update") << QStringLiteral("1");
    else
        a << QStringLiteral("-pix_fmt") << rawPixelFormat << QStringLiteral("-f") << QStringLiteral("rawvideo");
    a << fileUrl(outputPath);
    return plan;
}

EncodePlan CommandPlanner::plan(const MediaInfo& input, const QString& inputPath, const QString& outputPath,
                                const OutputFormat& listed, Quality quality, const WatermarkPiece& watermark,
                                int threads)
{
    return planCopies(input, inputPath, { Copy { outputPath, watermark, TraceMark() } }, listed, quality, threads);
}

EncodePlan CommandPlanner::planCopies(const MediaInfo& input, const QString& inputPath, const QList<Copy>& copies,
                                      const OutputFormat& listed, Quality quality, int threads)
{
    return planRun(input, inputPath, copies, listed, quality, threads, false);
}

EncodePlan CommandPlanner::planVariants(const MediaInfo& input, const QString& inputPath, const QString& variant0,
                                        const QString& variant1, const WatermarkPiece& watermark,
                                        const TraceMark& pattern, const OutputFormat& format, Quality quality,
                                        int threads)
{
    TraceMark zero { pattern.cells, TraceCodeword() };
    TraceMark one { pattern.cells, TraceCodeword().set() };
    return planRun(input, inputPath, { Copy { variant0, watermark, zero }, Copy { variant1, watermark, one } }, format,
                   quality, threads, true);
}
