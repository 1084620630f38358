/*
 * Opens one file's picture stream through the demuxing library with an interruptible read, and
 * sets up its decoder. It then serves single pictures by time: decodeAt seeks, flushes the decoder
 * and decodes forward until a picture's timestamp reaches the target. open must succeed before
 * decodeAt gives anything, and every failure in open calls close, so a failed open leaves the
 * object closed. m_interrupt.watch is set only for the length of one call and cleared before it
 * returns, so the demuxer is never asked about a watch that belongs to an earlier call.
 */
#include "framesource.h"

#include "media/averror.h"
#include "media/mediaprobe.h"
#include "media/readwatch.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

#include <cmath>
#include <cstring>

namespace {

std::shared_ptr<AVFrame> newFrame()
{
    // A shared_ptr lets the chosen frame outlive this call inside SourcePicture; its deleter frees
    // the frame with av_frame_free.
    return std::shared_ptr<AVFrame>(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
}

} // namespace

FrameSource::FrameSource() = default;

FrameSource::~FrameSource()
{
    close();
}

void FrameSource::close()
{
    avcodec_free_context(&m_decoder);
    avformat_close_input(&m_format);
    m_stream = -1;
    m_path.clear();
}

QString FrameSource::open(const QString& path, int streamIndex, ReadWatch* watch)
{
    // Opening again drops any file held before, so one object holds at most one file.
    close();
    // A pipe or a device could hold the opening for ever, where no watch reaches it.
    if (const QString kind = MediaProbe::irregularKind(path); !kind.isEmpty())
        return kind;
    // "file:" keeps a name such as "http:x.mp4" a plain file.
    const QByteArray url = QByteArrayLiteral("file:") + QFile::encodeName(path);
    // The watch covers only opening and probing the stream info, and it is detached again before
    // any return.
    m_interrupt.watch = watch;
    int rc = openWatchedInput(&m_format, url, &m_interrupt);
    if (rc >= 0)
        rc = avformat_find_stream_info(m_format, nullptr);
    m_interrupt.watch = nullptr;
    if (rc < 0) {
        close();
        // When the watch ended the reads, its own reason explains the failure better than libav's
        // text for an interrupted read.
        return watch && watch->ended() ? watch->reason() : avErrorText(rc);
    }
    if (streamIndex < 0) {
        // Picks the first video stream that is not an attached cover picture; the loop condition
        // stops once one is found.
        for (unsigned i = 0; i < m_format->nb_streams && streamIndex < 0; ++i) {
            const AVStream* st = m_format->streams[i];
            if (st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(st->disposition & AV_DISPOSITION_ATTACHED_PIC))
                streamIndex = int(i);
        }
    }
    // A given index is checked as well: out of range, or not a video stream, gives the same
    // no-picture text.
    if (streamIndex < 0 || streamIndex >= int(m_format->nb_streams)
        || m_format->streams[streamIndex]->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) {
        close();
        return QCoreApplication::translate("FrameSource", "The file holds no picture.");
    }
    AVStream* st = m_format->streams[streamIndex];
    const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
    if (!codec) {
        // The codec name is taken before close, because close frees the format context that st
        // points into.
        const QString name = QString::fromUtf8(avcodec_get_name(st->codecpar->codec_id));
        close();
        return QCoreApplication::translate("FrameSource", "No decoder for the picture's codec (%1).").arg(name);
    }
    m_decoder = avcodec_alloc_context3(codec);
    // A failed allocation goes down the same error path as a failed parameter copy, as ENOMEM.
    rc = m_decoder ? avcodec_parameters_to_context(m_decoder, st->codecpar) : AVERROR(ENOMEM);
    if (rc >= 0) {
        // The packet time base lets the decoder give best_effort_timestamp in the stream's units,
        // which decodeAt compares against offset.
        m_decoder->pkt_timebase = st->time_base;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "threads", "auto", 0);
        rc = avcodec_open2(m_decoder, codec, &options);
        av_dict_free(&options);
    }
    if (rc < 0) {
        close();
        return avErrorText(rc);
    }
    // Only the picture's packets are read.
    for (unsigned i = 0; i < m_format->nb_streams; ++i)
        m_format->streams[i]->discard = int(i) == streamIndex ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    m_stream = streamIndex;
    m_path = path;
    return QString();
}

QString FrameSource::decodeAt(double seconds, SourcePicture* picture, const std::function<bool()>& stop)
{
    *picture = SourcePicture();
    // Before open, or after a failed one, m_format is null and m_stream is -1, so the call must
    // stop here.
    if (!m_format)
        return QCoreApplication::translate("FrameSource", "No file is open.");
    AVStream* st = m_format->streams[m_stream];
    // The time in the encoder's own steps: whole milliseconds, from the file's start.
    const int64_t start = m_format->start_time != AV_NOPTS_VALUE ? m_format->start_time : 0;
    // Example: 2.5 s with a file start of 1,000,000 µs gives 2,500,000 + 1,000,000 = 3,500,000 in
    // AV_TIME_BASE units; negative seconds count as 0.
    const int64_t target = std::llround(std::max(0.0, seconds) * 1000.0) * 1000 + start;
    // offset is minus the target in stream units, so pts + offset >= 0 means "at or after the
    // target"; at a 1/90000 time base, 3,500,000 µs becomes 315,000 and offset -315,000.
    const int64_t offset = av_rescale_q(-target, AV_TIME_BASE_Q, st->time_base);
    const int64_t fileStart = av_rescale_q(start, AV_TIME_BASE_Q, st->time_base);
    // A read that waits (a slow share) is ended by stop as well, not only the steps between reads.
    ReadWatch watch(0, stop);
    m_interrupt.watch = &watch;
    const auto unwatch = qScopeGuard([this] { m_interrupt.watch = nullptr; });

    // A failed seek (a stream that cannot seek) decodes from wherever reading stands; the times
    // below still choose the right picture when reading starts before it.
    if (avformat_seek_file(m_format, -1, INT64_MIN, target, target, 0) < 0)
        av_seek_frame(m_format, m_stream, st->start_time != AV_NOPTS_VALUE ? st->start_time : 0, AVSEEK_FLAG_BACKWARD);
    // Flushing after the seek drops pictures held from before it, which would otherwise come out
    // first with their old times.
    avcodec_flush_buffers(m_decoder);

    std::shared_ptr<AVFrame> frame = newFrame();
    std::shared_ptr<AVFrame> last;
    AVPacket* packet = av_packet_alloc();
    // Set once the file has ended and a null packet has asked the decoder for its held pictures; a
    // further EAGAIN then means nothing more will come.
    bool draining = false;
    QString error;
    std::shared_ptr<AVFrame> chosen;
    // Receives first and reads only when the decoder asks for input (EAGAIN); each picture before
    // the target is kept as last, and the first at or after it ends the loop.
    while (!chosen) {
        // A stop returns an empty text with picture already reset to null above, which is what a
        // stop is meant to give.
        if (watch.ended() || (stop && stop())) {
            av_packet_free(&packet);
            return QString();
        }
        int rc = avcodec_receive_frame(m_decoder, frame.get());
        if (rc >= 0) {
            const int64_t pts = frame->best_effort_timestamp;
            // A picture without a timestamp never counts as reached; it can only become the
            // fallback.
            if (pts != AV_NOPTS_VALUE && pts + offset >= 0)
                chosen = frame;
            else
                last = frame;
            // A fresh frame each time, because the one just kept in chosen or last must not be
            // overwritten by the next receive.
            frame = newFrame();
            continue;
        }
        if (rc == AVERROR_EOF)
            break;
        if (rc != AVERROR(EAGAIN)) {
            error = avErrorText(rc);
            break;
        }
        if (draining)
            break;
        rc = av_read_frame(m_format, packet);
        // A read that failed because the watch ended is a stop, not an error.
        if (rc < 0 && watch.ended()) {
            av_packet_free(&packet);
            return QString();
        }
        if (rc == AVERROR_EOF) {
            draining = true;
            // The null packet switches the decoder to draining, so its delayed pictures still come
            // out before AVERROR_EOF.
            avcodec_send_packet(m_decoder, nullptr);
            continue;
        }
        if (rc < 0) {
            error = avErrorText(rc);
            break;
        }
        if (packet->stream_index == m_stream) {
            rc = avcodec_send_packet(m_decoder, packet);
            // A damaged packet costs that picture only, as in a player.
            Q_UNUSED(rc);
        }
        // Each packet is unreferenced so the next av_read_frame can fill the same packet again.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    // The stream ended before the target, so the last decoded picture stands in for it.
    if (!chosen)
        chosen = last;
    if (!chosen)
        return error.isEmpty()
            ? QCoreApplication::translate("FrameSource", "The video has no picture at %1 s.").arg(seconds)
            : error;

    // Times count from the file's start, as in the batch's encode.
    chosen->pts = chosen->best_effort_timestamp - fileStart;
    // The container's pixel shape wins over the codec's, as in the encoder.
    if (st->sample_aspect_ratio.num)
        chosen->sample_aspect_ratio = st->sample_aspect_ratio;
    picture->frame = chosen;
    picture->timeBaseNum = st->time_base.num;
    picture->timeBaseDen = st->time_base.den;
    const AVRational rate = av_guess_frame_rate(m_format, st, nullptr);
    picture->rateNum = rate.num;
    // A missing denominator becomes 1 so a reader never divides by zero; rateNum stays 0 to say
    // the rate is unknown.
    picture->rateDen = rate.den > 0 ? rate.den : 1;
    // The stream's matrix is copied as nine 32-bit values; the graph runner uses it only when the
    // frame carries none of its own.
    if (const uint8_t* matrix = av_stream_get_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, nullptr)) {
        picture->hasDisplayMatrix = true;
        std::memcpy(picture->displayMatrix.data(), matrix, sizeof(int32_t) * 9);
    }
    // pts was rebased on fileStart above, so this counts from the file's start: 315,000 − 90,000 =
    // 225,000 at 1/90000 gives 2.5 s.
    picture->seconds = chosen->pts * av_q2d(st->time_base);
    return QString();
}
