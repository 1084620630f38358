/*
 * Decodes a file's best picture stream and feeds each frame, shrunk to the detector's grey size,
 * to one TraceDetector per key, then turns each detector's reading into a Result. Checks run in
 * order: probe, picture, size, open, stream info, decoder; any failure returns the same error
 * Result once per key. The decode loop pulls frames first and reads packets only when the decoder
 * asks for more, and a ReadWatch can stop it between steps. match and describe then work on a
 * finished Result, with the recipients' first fields in their listed order.
 */
#include "traceidentify.h"

#include "media/averror.h"
#include "media/mediaprobe.h"
#include "media/readwatch.h"
#include "media/watchedinput.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <vector>

namespace {

} // namespace

TraceIdentify::Result TraceIdentify::read(const QString& path, const QByteArray& key, ReadWatch* watch,
                                          const std::function<void(double)>& progress)
{
    // With one key the list holds exactly one result, on failure as on success.
    return read(path, QList<QByteArray> { key }, watch, progress).constFirst();
}

QList<TraceIdentify::Result> TraceIdentify::read(const QString& path, const QList<QByteArray>& keys, ReadWatch* watch,
                                                 const std::function<void(double)>& progress)
{
    Result result;
    QList<Result> results;
    // One error result per key, so callers can index results by key on every path; once the watch
    // has ended, its reason replaces the local message.
    const auto failed = [&](const QString& why) {
        result.error = watch && watch->ended() ? watch->reason() : why;
        for (qsizetype k = 0; k < keys.size(); ++k)
            results << result;
        return results;
    };
    // The probe says in plain words what is wrong with a file (and keeps the library's own
    // messages off the terminal), as it does for the batch.
    const MediaInfo info = MediaProbe::probe(path, 0.0, watch);
    if (!info.readable())
        return failed(info.error);
    if (!info.hasPicture)
        return failed(QCoreApplication::translate("TraceIdentify", "The file holds no picture."));
    // Sizes libav would reject are refused before opening; negative sizes from the probe are
    // passed as 0.
    if (av_image_check_size(unsigned(std::max(0, info.picture.width)), unsigned(std::max(0, info.picture.height)), 0,
                            nullptr)
        < 0)
        return failed(QCoreApplication::translate("TraceIdentify", "the picture of %1x%2 pixels is too large to decode")
                          .arg(info.picture.width)
                          .arg(info.picture.height));
    ReadInterrupt interrupt;
    interrupt.watch = watch;
    AVFormatContext* format = nullptr;
    AVCodecContext* decoder = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Frees everything on every return, including those before the decoder or scaler exist.
    const auto release = qScopeGuard([&] {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        avformat_close_input(&format);
    });

    // The file: prefix makes libavformat treat the path as a local file even when it contains a
    // colon.
    const QByteArray url = QByteArrayLiteral("file:") + QFile::encodeName(path);
    int rc = openWatchedInput(&format, url, &interrupt);
    if (rc >= 0)
        rc = avformat_find_stream_info(format, nullptr);
    if (rc < 0)
        return failed(avErrorText(rc));
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // A stream that is only an attached cover picture counts as no picture.
    if (stream < 0 || (format->streams[stream]->disposition & AV_DISPOSITION_ATTACHED_PIC))
        return failed(QCoreApplication::translate("TraceIdentify", "The file holds no picture."));
    AVStream* st = format->streams[stream];
    const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
    if (!codec)
        return failed(QCoreApplication::translate("TraceIdentify", "No decoder for the picture's codec (%1).")
                          .arg(QString::fromUtf8(avcodec_get_name(st->codecpar->codec_id))));
    decoder = avcodec_alloc_context3(codec);
    rc = decoder ? avcodec_parameters_to_context(decoder, st->codecpar) : AVERROR(ENOMEM);
    if (rc >= 0) {
        decoder->pkt_timebase = st->time_base;
        // Thread count 0 lets libavcodec choose how many threads to use.
        decoder->thread_count = 0;
        decoder->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
        rc = avcodec_open2(decoder, codec, nullptr);
    }
    if (rc < 0)
        return failed(avErrorText(rc));
    // Every other stream is discarded, so the demuxer does not deliver its packets.
    for (unsigned i = 0; i < format->nb_streams; ++i)
        format->streams[i]->discard = int(i) == stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;

    // One detector per key, in key order; each gets every frame, so all end with the same frame
    // count.
    std::vector<TraceDetector> detectors;
    for (const QByteArray& key : keys)
        detectors.emplace_back(TraceMark::cellsOf(key));
    const double timeBase = av_q2d(st->time_base);
    const double duration = format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0.0;
    double firstSeconds = -1.0;
    bool reachedEnd = false;
    std::vector<uint16_t> small(size_t(TraceDetector::Width * TraceDetector::Height));
    std::vector<float> luma(small.size());
    int srcWidth = 0, srcHeight = 0, srcFormat = -1;
    QString decodeError;
    double lastTold = -1.0;

    // Returns false only once a frame lies more than MaxSeconds after the first one, which ends
    // the loop; frames without a timestamp or size are skipped while the loop goes on.
    const auto take = [&](const AVFrame* f) -> bool {
        const int64_t pts = f->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE || f->width <= 0 || f->height <= 0)
            return true;
        const double seconds = double(pts) * timeBase;
        if (firstSeconds < 0)
            firstSeconds = seconds;
        if (seconds - firstSeconds > MaxSeconds) {
            reachedEnd = true;
            return false;
        }
        // The scaler is rebuilt whenever size or pixel format changes mid-stream.
        if (f->width != srcWidth || f->height != srcHeight || f->format != srcFormat) {
            sws_freeContext(scaler);
            scaler = sws_getContext(f->width, f->height, AVPixelFormat(f->format), TraceDetector::Width,
                                    TraceDetector::Height, AV_PIX_FMT_GRAY16LE, SWS_AREA, nullptr, nullptr, nullptr);
            srcWidth = f->width;
            srcHeight = f->height;
            srcFormat = f->format;
        }
        if (!scaler)
            return true;
        uint8_t* planes[4] = { reinterpret_cast<uint8_t*>(small.data()), nullptr, nullptr, nullptr };
        int strides[4] = { TraceDetector::Width * 2, 0, 0, 0 };
        if (sws_scale(scaler, f->data, f->linesize, 0, f->height, planes, strides) <= 0)
            return true;
        // 65535 / 257 = 255, so 16-bit grey maps onto the detector's levels of 255.
        for (size_t i = 0; i < small.size(); ++i)
            luma[i] = float(small[i]) / 257.0f;
        for (TraceDetector& detector : detectors)
            detector.addFrame(seconds, luma.data());
        if (progress && duration > 0) {
            // Progress runs against the duration or MaxSeconds, whichever is shorter, and is told
            // only after growing by at least 0.01; lastTold starts at -1, so the first frame
            // reports.
            const double share = std::min(1.0, (seconds - firstSeconds) / std::min(duration, MaxSeconds));
            if (share - lastTold >= 0.01) {
                lastTold = share;
                progress(share);
            }
        }
        return true;
    };

    bool draining = false;
    // Only EAGAIN sends the loop on to read a packet; after the null flush packet, EOF or a
    // further EAGAIN ends it.
    while (!reachedEnd) {
        if (watch && (watch->ended() || !watch->keepGoing(avio_tell(format->pb))))
            return failed(QStringLiteral("stopped"));
        rc = avcodec_receive_frame(decoder, frame);
        if (rc >= 0) {
            const bool more = take(frame);
            av_frame_unref(frame);
            if (!more)
                break;
            continue;
        }
        if (rc == AVERROR_EOF)
            break;
        if (rc != AVERROR(EAGAIN)) {
            decodeError = avErrorText(rc);
            break;
        }
        if (draining)
            break;
        rc = av_read_frame(format, packet);
        // A read that failed because the watch ended reports a stop, not a damaged file.
        if (rc < 0 && watch && watch->ended())
            return failed(QStringLiteral("stopped"));
        // The null packet flushes the decoder, so its buffered frames still come out through
        // receive.
        if (rc == AVERROR_EOF) {
            draining = true;
            avcodec_send_packet(decoder, nullptr);
            continue;
        }
        if (rc < 0) {
            // A damaged end of file: what was read so far still counts.
            draining = true;
            avcodec_send_packet(decoder, nullptr);
            decodeError = avErrorText(rc);
            continue;
        }
        if (packet->stream_index == stream)
            avcodec_send_packet(decoder, packet); // a damaged packet costs that picture only
        av_packet_unref(packet);
    }
    // All detectors saw the same frames, so the first one's count stands for all.
    result.frames = detectors.empty() ? 0 : detectors.front().frames();
    if (result.frames == 0)
        return failed(decodeError.isEmpty()
                          ? QCoreApplication::translate("TraceIdentify", "No picture of the file could be decoded.")
                          : QCoreApplication::translate("TraceIdentify", "No picture of the file could be decoded: %1.")
                                .arg(decodeError));
    for (const TraceDetector& detector : detectors) {
        result.reading = detector.read();
        results << result;
    }
    if (progress)
        progress(1.0);
    return results;
}

// Codewords follow firstFields order, so match.recipient and match.best index that list; equal
// first fields give equal codewords.
void TraceIdentify::match(Result* result, const QByteArray& key, const QStringList& firstFields)
{
    QList<TraceCodeword> codewords;
    for (const QString& first : firstFields)
        codewords << TraceMark::codewordOf(key, first);
    result->match = TraceMatch::match(result->reading, codewords);
}

QString TraceIdentify::describe(const Result& result, const Fields& fields)
{
    const TraceMatch& m = result.match;
    const QString chance
        = QCoreApplication::translate("TraceIdentify", "the chance that a copy without this mark agrees as well: %1")
              .arg(m.chance >= 1.0 ? QStringLiteral("1") : QString::number(m.chance, 'g', 2));
    const QString agreement
        = QCoreApplication::translate("TraceIdentify", "%1 of %2 slots agree").arg(m.agree).arg(m.slots);
    // The first line stays English in every language: scripts read it.
    if (!m.named())
        return QStringLiteral("no trace mark found\n")
            + (m.slots > 0 ? QCoreApplication::translate("TraceIdentify", "best: %1; %2").arg(agreement, chance)
                       + QLatin1Char('\n')
                           : QCoreApplication::translate("TraceIdentify", "no slot could be read") + QLatin1Char('\n'));
    QString text;
    // A named result lists the given fields first, one name: value per line, then agreement and
    // chance.
    for (const auto& [name, value] : fields)
        text += name + QStringLiteral(": ") + value + QLatin1Char('\n');
    return text + agreement + QLatin1Char('\n') + chance + QLatin1Char('\n');
}
