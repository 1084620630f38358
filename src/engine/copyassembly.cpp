/*
 * Builds one traced copy from two encodes of the same picture by taking, group of pictures by
 * group, the packets of whichever encode the codeword's bit picks for that group's slot, with no
 * re-encoding. Input and Output own the libavformat contexts and release them whenever assemble
 * returns. nextOf skips variant 1's other streams so its picture packets stay in step with variant
 * 0's. assemble writes the header first, then copies variant 0's packets one by one, swapping in
 * variant 1's matching picture packet where its bit is 1. It checks that variant 1 has no pictures
 * left before writing the trailer.
 */
#include "copyassembly.h"

#include "media/averror.h"
#include "media/readwatch.h"
#include "media/watchedinput.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <memory>

namespace {

// Owns one opened demuxer; the interrupt is a member because openWatchedInput is handed its
// address, so it must live as long as the context.
struct Input
{
    AVFormatContext* context = nullptr;
    ReadInterrupt interrupt;

    ~Input()
    {
        if (context)
            avformat_close_input(&context);
    }

    int open(const QString& path, ReadWatch* watch)
    {
        interrupt.watch = watch;
        const int rc = openWatchedInput(&context, QByteArrayLiteral("file:") + QFile::encodeName(path), &interrupt);
        // Stream info is only read once the open has succeeded; a negative code from either step
        // is returned unchanged.
        return rc < 0 ? rc : avformat_find_stream_info(context, nullptr);
    }

    int picture() const
    {
        // The first video stream that is not an attached picture (cover art) is the picture; -1
        // when there is none.
        for (unsigned i = 0; i < context->nb_streams; ++i) {
            const AVStream* s = context->streams[i];
            if (s->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(s->disposition & AV_DISPOSITION_ATTACHED_PIC))
                return int(i);
        }
        return -1;
    }
};

// opened records whether pb was opened, so the destructor closes it only then; assemble clears it
// before closing pb itself, so pb is never closed twice.
struct Output
{
    AVFormatContext* context = nullptr;
    bool opened = false;

    ~Output()
    {
        if (!context)
            return;
        if (opened)
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};

struct PacketDeleter
{
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using Packet = std::unique_ptr<AVPacket, PacketDeleter>;

// The next packet of stream in input; false at its end (rc then 0) or on an error (rc < 0).
bool nextOf(Input& input, int stream, AVPacket* packet, int* rc)
{
    // Packets of other streams are dropped, and the end of the file is turned into rc 0, so
    // callers can tell the end from a failure.
    for (;;) {
        *rc = av_read_frame(input.context, packet);
        if (*rc == AVERROR_EOF) {
            *rc = 0;
            return false;
        }
        if (*rc < 0)
            return false;
        if (packet->stream_index == stream)
            return true;
        av_packet_unref(packet);
    }
}

} // namespace

qint64 CopyAssembly::slotOfGroup(double seconds)
{
    // The millisecond is added before the slot is looked up, so a group start that rounding puts a
    // hair before a slot boundary is counted with the time after it.
    return TraceSlots::slotAt(seconds + 0.001);
}

QString CopyAssembly::assemble(const QString& variant0, const QString& variant1, const TraceCodeword& codeword,
                               const QString& output, const QString& muxer, const QStringList& muxerOptions,
                               ReadWatch* watch, const std::function<void(double)>& progress)
{
    const auto stopped = [watch] { return watch && watch->ended(); };
    // A read that failed because the watch ended reports the watch's reason, not the demuxer's
    // error.
    const auto readFailure = [&](int rc) {
        return stopped() ? watch->reason()
                         : QCoreApplication::translate("CopyAssembly", "A variant cannot be read: ") + avErrorText(rc);
    };
    Input zero;
    Input one;
    if (const int rc = zero.open(variant0, watch); rc < 0)
        return readFailure(rc);
    if (const int rc = one.open(variant1, watch); rc < 0)
        return readFailure(rc);
    const int picture0 = zero.picture();
    const int picture1 = one.picture();
    if (picture0 < 0 || picture1 < 0)
        return QCoreApplication::translate("CopyAssembly", "A variant holds no picture.");
    const AVStream* in0 = zero.context->streams[picture0];
    const AVStream* in1 = one.context->streams[picture1];
    // Variant 1's packets are written into variant 0's stream unchanged, so both pictures must
    // share one codec and one time base.
    if (av_cmp_q(in0->time_base, in1->time_base) != 0 || in0->codecpar->codec_id != in1->codecpar->codec_id)
        return QCoreApplication::translate("CopyAssembly", "The two variants' pictures differ in codec or time base.");

    Output out;
    const QByteArray url = QByteArrayLiteral("file:") + QFile::encodeName(output);
    int rc = avformat_alloc_output_context2(&out.context, nullptr, muxer.toLatin1().constData(), url.constData());
    if (rc < 0 || !out.context)
        return QCoreApplication::translate("CopyAssembly", "The container \"%1\" cannot be written: %2")
            .arg(muxer, avErrorText(rc));
    // The output's streams mirror variant 0's in the same order, so an input stream index is also
    // the output index used when packets are rescaled and written.
    for (unsigned i = 0; i < zero.context->nb_streams; ++i) {
        const AVStream* in = zero.context->streams[i];
        AVStream* s = avformat_new_stream(out.context, nullptr);
        if (!s || avcodec_parameters_copy(s->codecpar, in->codecpar) < 0)
            return QCoreApplication::translate("CopyAssembly", "Out of memory.");
        // The muxer chooses its own tag for the container.
        s->codecpar->codec_tag = 0;
        s->time_base = in->time_base;
        s->disposition = in->disposition;
        s->avg_frame_rate = in->avg_frame_rate;
        s->r_frame_rate = in->r_frame_rate;
        s->sample_aspect_ratio = in->sample_aspect_ratio;
        av_dict_copy(&s->metadata, in->metadata, 0);
    }
    av_dict_copy(&out.context->metadata, zero.context->metadata, 0);

    AVDictionary* options = nullptr;
    // The options come as flat key/value pairs with leading dashes allowed: "-movflags",
    // "faststart" becomes movflags=faststart. A trailing key without a value is ignored.
    for (qsizetype k = 0; k + 1 < muxerOptions.size(); k += 2) {
        QString key = muxerOptions.at(k);
        while (key.startsWith(QLatin1Char('-')))
            key.remove(0, 1);
        av_dict_set(&options, key.toUtf8().constData(), muxerOptions.at(k + 1).toUtf8().constData(), 0);
    }
    rc = avio_open2(&out.context->pb, url.constData(), AVIO_FLAG_WRITE, nullptr, nullptr);
    if (rc < 0) {
        av_dict_free(&options);
        return QCoreApplication::translate("CopyAssembly", "The copy cannot be written: ") + avErrorText(rc);
    }
    out.opened = true;
    // The muxer takes the options it knows from the dictionary; whatever is left is freed.
    rc = avformat_write_header(out.context, &options);
    av_dict_free(&options);
    if (rc < 0)
        return QCoreApplication::translate("CopyAssembly", "The copy cannot be written: ") + avErrorText(rc);

    // Duration in seconds, or 0 when the container gives none, which turns progress reports off.
    const double duration = zero.context->duration > 0 ? double(zero.context->duration) / AV_TIME_BASE : 0.0;
    const double pictureUnit = av_q2d(in0->time_base);
    Packet packet(av_packet_alloc());
    Packet other(av_packet_alloc());
    if (!packet || !other)
        return QCoreApplication::translate("CopyAssembly", "Out of memory.");
    bool fromOne = false; // the current group's variant
    bool first = true;
    qint64 firstPts = AV_NOPTS_VALUE; // the first picture's: the mark's slots count from it
    qint64 offset = 0; // variant 0's times less variant 1's
    double reported = -1.0;
    for (;;) {
        rc = av_read_frame(zero.context, packet.get());
        if (rc == AVERROR_EOF)
            break;
        if (rc < 0)
            return readFailure(rc);
        const int index = packet->stream_index;
        if (index == picture0) {
            // Both variants are read in step, so the other's packet is at hand when its group is taken.
            int otherRc = 0;
            // Each picture packet of variant 0 pulls the next picture packet of variant 1, so a
            // variant 1 that runs short is caught here.
            if (!nextOf(one, picture1, other.get(), &otherRc))
                return otherRc < 0 ? readFailure(otherRc)
                                   : QCoreApplication::translate(
                                       "CopyAssembly", "Variant 1 ends before variant 0: the two do not match.");
            if (first) {
                // The other streams of variant 0 can move its start a little (a sound codec's delay
                // shifts the whole file): the two pictures are compared, and joined, on one time line.
                first = false;
                // Example: variant 0's first picture at pts 1024 and variant 1's at 0 give offset
                // 1024, added to every later variant 1 picture packet.
                firstPts = packet->pts;
                if (packet->pts != AV_NOPTS_VALUE && other->pts != AV_NOPTS_VALUE)
                    offset = packet->pts - other->pts;
            }
            if (other->pts != AV_NOPTS_VALUE)
                other->pts += offset;
            if (other->dts != AV_NOPTS_VALUE)
                other->dts += offset;
            const bool key = packet->flags & AV_PKT_FLAG_KEY;
            // Both variants must have coded each frame alike, key frame for key frame and time for
            // time; otherwise swapping groups would break the picture.
            if (key != bool(other->flags & AV_PKT_FLAG_KEY) || packet->pts != other->pts || packet->dts != other->dts)
                return QCoreApplication::translate(
                           "CopyAssembly",
                           "The two variants' pictures do not match at %1 s: their frames were coded "
                           "differently.")
                    .arg(packet->pts == AV_NOPTS_VALUE ? 0.0 : packet->pts * pictureUnit, 0, 'f', 3);
            // The variant is chosen only at key frames and otherwise kept, so a group is never
            // split between variants. Example: time base 1/1000, key frame 12000 after firstPts,
            // gives 12 s, and that slot's bit picks the variant.
            if (key && packet->pts != AV_NOPTS_VALUE && firstPts != AV_NOPTS_VALUE)
                fromOne = TraceSlots::bitOfSlot(codeword, slotOfGroup((packet->pts - firstPts) * pictureUnit));
            if (fromOne) {
                // Variant 1 gives the picture, at variant 0's place in the interleaving.
                other->stream_index = packet->stream_index;
                av_packet_unref(packet.get());
                av_packet_move_ref(packet.get(), other.get());
            } else {
                av_packet_unref(other.get());
            }
            if (progress && duration > 0 && packet->pts != AV_NOPTS_VALUE) {
                const double done = std::min(1.0, packet->pts * pictureUnit / duration);
                // Progress is reported only when it has grown by at least 1% since the last
                // report.
                if (done - reported >= 0.01) {
                    reported = done;
                    progress(done);
                }
            }
        }
        // Times are rescaled because the muxer may have chosen a different time base for the
        // stream when the header was written.
        av_packet_rescale_ts(packet.get(), zero.context->streams[index]->time_base,
                             out.context->streams[index]->time_base);
        // The byte position belongs to the input file and means nothing in the output.
        packet->pos = -1;
        rc = av_interleaved_write_frame(out.context, packet.get());
        if (rc < 0)
            return QCoreApplication::translate("CopyAssembly", "The copy cannot be written: ") + avErrorText(rc);
        if (stopped())
            return watch->reason();
    }
    int otherRc = 0;
    // After variant 0 ends, any picture still left in variant 1 means the two encodes differ in
    // length.
    if (nextOf(one, picture1, other.get(), &otherRc))
        return QCoreApplication::translate("CopyAssembly",
                                           "Variant 1 goes on after variant 0 ends: the two do not match.");
    rc = av_write_trailer(out.context);
    if (rc < 0)
        return QCoreApplication::translate("CopyAssembly", "The copy cannot be written: ") + avErrorText(rc);
    // opened is cleared first so the destructor won't close pb again, whatever avio_closep
    // returns; a failed close is still reported.
    out.opened = false;
    rc = avio_closep(&out.context->pb);
    if (rc < 0)
        return QCoreApplication::translate("CopyAssembly", "The copy cannot be written: ") + avErrorText(rc);
    if (progress)
        progress(1.0);
    return QString();
}
