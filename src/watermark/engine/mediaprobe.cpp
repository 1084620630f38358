/*
 * Reads a media file through libavformat into a MediaInfo: container, stated duration, chapters,
 * and one entry per stream. The first video stream that is not a cover picture and has a known
 * codec becomes the picture, with its size turned for a sideways display matrix; every other
 * stream is sorted into sounds, subtitles or others. Once the stream table is read, pictureSpan
 * measures the picture's length from packet times. A failed open or stream read leaves only error
 * filled in, and InputCloser closes the input on every return.
 */
#include "mediaprobe.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/channel_layout.h>
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <cmath>

namespace {

QString errorText(int code)
{
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

QString tag(const AVDictionary* metadata, const char* key)
{
    const AVDictionaryEntry* entry = av_dict_get(metadata, key, nullptr, 0);
    return entry ? QString::fromUtf8(entry->value) : QString();
}

QString codecName(AVCodecID id)
{
    return QString::fromUtf8(avcodec_get_name(id));
}

// Quarter turns the file asks players to rotate its picture by.
bool turnedSideways(const AVStream* stream)
{
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (!matrix)
        return false;
    // Example: -90 degrees gives one quarter turn, odd, so width and height are swapped; 180 gives
    // two, so they are not.
    const double angle = av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    if (std::isnan(angle))
        return false;
    const long quarter = std::lround(std::fabs(angle) / 90.0);
    return quarter % 2 == 1;
}

// The picture's span from its packets' times. Reads only the last stretch of the file: a seek
// lands some seconds before the stated end, and the whole file is read only when that finds nothing.
double pictureSpan(AVFormatContext* fc, const AVStream* st)
{
    // Frame period for packets that carry no duration: at 25 frames per second, 0.04 s; 0 when no
    // rate is known.
    const double period = st->avg_frame_rate.num > 0 ? 1.0 / av_q2d(st->avg_frame_rate)
        : st->r_frame_rate.num > 0                   ? 1.0 / av_q2d(st->r_frame_rate)
                                                     : 0.0;
    AVPacket* packet = av_packet_alloc();
    if (!packet)
        return 0.0;
    const double base = av_q2d(st->time_base);
    // A known start time is the span's beginning; readToEnd only lowers it when a packet comes
    // earlier.
    double first = st->start_time != AV_NOPTS_VALUE ? st->start_time * base : -1.0;
    double end = -1.0;
    const auto readToEnd = [&] {
        while (av_read_frame(fc, packet) >= 0) {
            if (packet->stream_index == st->index) {
                // Falls back to the decode time when the presentation time is missing; packets
                // with neither are skipped.
                const int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
                if (ts != AV_NOPTS_VALUE) {
                    const double at = ts * base;
                    const double length = packet->duration > 0 ? packet->duration * base : period;
                    end = std::max(end, at + length);
                    if (first < 0 || at < first)
                        first = at;
                }
            }
            av_packet_unref(packet);
        }
    };
    // From the start: by byte where the container allows it, as some demuxers shift their
    // timestamps after a seek by time.
    const auto fromStart = [&] {
        first = -1.0;
        if (av_seek_frame(fc, -1, 0, AVSEEK_FLAG_BYTE | AVSEEK_FLAG_BACKWARD) >= 0)
            readToEnd();
        if (end < 0) {
            // Some containers accept a byte seek and then read nothing.
            first = -1.0;
            av_seek_frame(fc, st->index, st->start_time != AV_NOPTS_VALUE ? st->start_time : 0, AVSEEK_FLAG_BACKWARD);
            readToEnd();
        }
    };
    // Example: a stated 100 s gives back = 20, so reading starts near 80 s; a stated 30 s gives
    // back = 10 and a start near 20 s; a stated 8 s is not more than 10, so the whole file is
    // read.
    const double stated = fc->duration > 0 ? double(fc->duration) / AV_TIME_BASE : 0.0;
    const double back = std::max(10.0, stated * 0.2);
    // The tail seek needs a known start time, since its target is counted from st->start_time;
    // (stated - back) / base turns seconds into stream ticks.
    if (stated > back && first >= 0
        && av_seek_frame(fc, st->index, st->start_time + int64_t((stated - back) / base), AVSEEK_FLAG_BACKWARD) >= 0) {
        readToEnd();
        if (end < 0)
            fromStart();
    } else {
        fromStart();
    }
    av_packet_free(&packet);
    // Example: start at 0, last packet at 99.96 s lasting 0.04 s gives 100 s. Without usable
    // packets the span is 0.
    return end > first && first >= 0 ? end - first : 0.0;
}

struct InputCloser
{
    // Closes the input on every return from probe; avformat_close_input accepts the null left by a
    // failed open.
    AVFormatContext* context = nullptr;
    ~InputCloser() { avformat_close_input(&context); }
};

} // namespace

MediaInfo MediaProbe::probe(const QString& path)
{
    MediaInfo info;
    av_log_set_level(AV_LOG_QUIET); // messages go into MediaInfo::error, not to the terminal
    InputCloser input;
    // "file:" keeps a name such as "http:x.mp4" a plain file.
    const QByteArray url = QByteArrayLiteral("file:") + QFile::encodeName(path);
    int rc = avformat_open_input(&input.context, url.constData(), nullptr, nullptr);
    if (rc < 0) {
        info.error = errorText(rc);
        return info;
    }
    // Stream parameters such as size, pixel format and channel layout are filled in only by this
    // call.
    rc = avformat_find_stream_info(input.context, nullptr);
    if (rc < 0) {
        info.error = errorText(rc);
        return info;
    }
    const AVFormatContext* fc = input.context;
    info.container = QString::fromUtf8(fc->iformat->name);
    if (fc->duration > 0)
        info.duration = double(fc->duration) / AV_TIME_BASE;
    info.chapters = int(fc->nb_chapters);

    for (unsigned i = 0; i < fc->nb_streams; ++i) {
        AVStream* st = fc->streams[i];
        const AVCodecParameters* par = st->codecpar;
        const QString codec = codecName(par->codec_id);
        switch (par->codec_type) {
        case AVMEDIA_TYPE_VIDEO: {
            // A cover picture is not the film.
            const bool cover = st->disposition & AV_DISPOSITION_ATTACHED_PIC;
            // A second picture stream, a cover, or one with no known codec is only listed among
            // the others.
            if (info.hasPicture || cover || par->codec_id == AV_CODEC_ID_NONE) {
                info.others.append({ int(i), QStringLiteral("picture"), codec, QString(), QString() });
                break;
            }
            info.hasPicture = true;
            MediaInfo::Picture& p = info.picture;
            p.index = int(i);
            p.codec = codec;
            p.width = par->width;
            p.height = par->height;
            if (turnedSideways(st))
                std::swap(p.width, p.height);
            // The rate is kept only when both parts are positive; otherwise the picture keeps the
            // default in MediaInfo.
            const AVRational rate = av_guess_frame_rate(input.context, st, nullptr);
            if (rate.num > 0 && rate.den > 0) {
                p.rateNum = rate.num;
                p.rateDen = rate.den;
            }
            const auto format = AVPixelFormat(par->format);
            if (const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format)) {
                p.pixelFormat = QString::fromUtf8(desc->name);
                // Bit depth is that of the first colour component.
                p.bitDepth = desc->comp[0].depth;
                p.alpha = desc->flags & AV_PIX_FMT_FLAG_ALPHA;
            }
            // nb_frames is the container's own count, and 0 when the container states none.
            p.frames = st->nb_frames;
            break;
        }
        case AVMEDIA_TYPE_AUDIO: {
            MediaInfo::Sound s;
            s.index = int(i);
            s.codec = codec;
            s.channels = par->ch_layout.nb_channels;
            char layout[128] = {};
            // The layout text is kept only when describing it succeeds.
            if (av_channel_layout_describe(&par->ch_layout, layout, sizeof layout) > 0)
                s.layout = QString::fromUtf8(layout);
            s.sampleRate = par->sample_rate;
            s.language = tag(st->metadata, "language");
            s.title = tag(st->metadata, "title");
            info.sounds.append(s);
            break;
        }
        case AVMEDIA_TYPE_SUBTITLE: {
            MediaInfo::Subtitle s;
            s.index = int(i);
            s.codec = codec;
            const AVCodecDescriptor* desc = avcodec_descriptor_get(par->codec_id);
            // True only for subtitle codecs the descriptor marks as text, not pictures.
            s.text = desc && (desc->props & AV_CODEC_PROP_TEXT_SUB);
            s.language = tag(st->metadata, "language");
            info.subtitles.append(s);
            break;
        }
        case AVMEDIA_TYPE_ATTACHMENT:
            info.others.append({ int(i), QStringLiteral("attachment"), codec, tag(st->metadata, "filename"),
                                 tag(st->metadata, "mimetype") });
            break;
        default:
            info.others.append({ int(i), QStringLiteral("data"), codec, QString(), QString() });
            break;
        }
    }
    // Measured after the stream loop because pictureSpan reads packets and moves the read
    // position.
    if (info.hasPicture)
        info.picture.duration = pictureSpan(input.context, fc->streams[info.picture.index]);
    return info;
}
