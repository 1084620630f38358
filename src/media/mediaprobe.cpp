#include "mediaprobe.h"

#include "media/averror.h"
#include "media/readwatch.h"
#include "media/watchedinput.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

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
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>

namespace {

// The demuxing library's own last complaint on this thread ("Picture size 30000x30000 is invalid"),
// which says more than its error code; nothing is printed.
thread_local QString lastComplaint;

void keepComplaint(void*, int level, const char* format, va_list arguments)
{
    if (level > AV_LOG_ERROR)
        return;
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    const QString text = QString::fromUtf8(line).trimmed();
    if (!text.isEmpty())
        lastComplaint = text;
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
    const double angle = av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    if (std::isnan(angle))
        return false;
    const long quarter = std::lround(std::fabs(angle) / 90.0);
    return quarter % 2 == 1;
}

// The last packets of each sound track a read went through, to decode its end: a track copied
// from a cut-short file ends in a packet that no player can decode.
class SoundTails
{
public:
    // Enough to decode past a decoder's warm-up after a jump into the middle of a track (an MP3
    // frame can lean on the bytes of several before it).
    static constexpr size_t kept = 12;
    static constexpr size_t warmUp = 4;

    SoundTails() = default;
    SoundTails(const SoundTails&) = delete;
    SoundTails& operator=(const SoundTails&) = delete;
    ~SoundTails() { clear(); }
    void clear()
    {
        for (auto& [index, tail] : m_tails) {
            for (AVPacket* p : tail.packets)
                av_packet_free(&p);
        }
        m_tails.clear();
    }
    void take(const AVPacket& packet)
    {
        Tail& tail = m_tails[packet.stream_index];
        ++tail.seen;
        AVPacket* copy = av_packet_clone(&packet);
        if (!copy)
            return;
        tail.packets.push_back(copy);
        if (tail.packets.size() > kept) {
            av_packet_free(&tail.packets.front());
            tail.packets.pop_front();
        }
    }
    // Why the last packets of stream do not decode; empty when they do or none were read.
    QString endError(const AVStream* stream) const;

private:
    struct Tail
    {
        std::deque<AVPacket*> packets;
        size_t seen = 0;
    };
    std::map<int, Tail> m_tails;
};

// Where the picture's frames start and end, from the packets themselves.
class SpanReader
{
public:
    SpanReader(AVFormatContext* fc, const AVStream* st, double fallbackRate, SoundTails* sounds = nullptr)
        : m_fc(fc)
        , m_st(st)
        , m_base(av_q2d(st->time_base))
        , m_sounds(sounds)
    {
        // A guessed rate that is merely the time base (ASF and FLV count in milliseconds) says
        // nothing of the frames; a file of one frame has no other.
        AVRational rate = st->avg_frame_rate;
        if (rate.num <= 0 || rate.den <= 0) {
            rate = st->r_frame_rate;
            if (av_cmp_q(rate, av_inv_q(st->time_base)) == 0)
                rate = { 0, 1 };
        }
        m_period = rate.num > 0 && rate.den > 0 ? 1.0 / av_q2d(rate) : fallbackRate > 0 ? 1.0 / fallbackRate : 0.0;
    }
    ~SpanReader() { av_packet_free(&m_packet); }

    // Reads picture packets until the end of the file, or until limit of them when limit > 0.
    // False when the demuxer cannot read.
    bool read(int limit = 0)
    {
        if (!m_packet && !(m_packet = av_packet_alloc()))
            return false;
        int seen = 0;
        while (av_read_frame(m_fc, m_packet) >= 0) {
            const bool picture = m_packet->stream_index == m_st->index;
            if (picture)
                take(*m_packet);
            else if (m_sounds && unsigned(m_packet->stream_index) < m_fc->nb_streams
                     && m_fc->streams[m_packet->stream_index]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                m_sounds->take(*m_packet);
            av_packet_unref(m_packet);
            if (picture && limit > 0 && ++seen >= limit)
                break;
        }
        return true;
    }
    double first() const { return m_first; }
    double end() const { return m_end; }
    double span() const
    {
        if (m_first < 0)
            return 0.0;
        // The first frame counts for one period, as the last one does, not for however long the
        // container holds it before the second: AVI keeps no start offset and fills the sound's
        // lead-in by holding the first frame for a slot or two.
        const double start = m_second >= 0 && m_period > 0 ? std::max(m_first, m_second - m_period) : m_first;
        return m_end > start ? m_end - start : 0.0;
    }

private:
    void take(const AVPacket& packet)
    {
        // Frames an edit list cuts away are decoded for reference only, never shown.
        if (packet.flags & AV_PKT_FLAG_DISCARD)
            return;
        const int64_t ts = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
        if (ts == AV_NOPTS_VALUE)
            return;
        const double at = ts * m_base;
        // ASF and some others give no packet durations; the last frame then lasts one period.
        const double length = packet.duration > 0 ? packet.duration * m_base : m_period;
        m_end = std::max(m_end, at + length);
        if (m_first < 0 || at < m_first) {
            m_second = m_first;
            m_first = at;
        } else if (at > m_first && (m_second < 0 || at < m_second)) {
            m_second = at;
        }
    }

    AVFormatContext* m_fc;
    const AVStream* m_st;
    double m_base;
    SoundTails* m_sounds;
    double m_period = 0.0;
    AVPacket* m_packet = nullptr;
    double m_first = -1.0; // the two earliest times shown
    double m_second = -1.0;
    double m_end = -1.0;
};

QString SoundTails::endError(const AVStream* stream) const
{
    const auto found = m_tails.find(stream->index);
    if (found == m_tails.end() || found->second.packets.empty())
        return QString();
    const Tail& tail = found->second;
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return QString(); // nothing here can judge it; the encoder says so if it must decode it
    AVCodecContext* context = avcodec_alloc_context3(codec);
    const auto close = qScopeGuard([&] { avcodec_free_context(&context); });
    if (!context || avcodec_parameters_to_context(context, stream->codecpar) < 0)
        return QString();
    context->thread_count = 1;
    context->pkt_timebase = stream->time_base;
    if (avcodec_open2(context, codec, nullptr) < 0)
        return QString();
    AVFrame* frame = av_frame_alloc();
    const auto freeFrame = qScopeGuard([&] { av_frame_free(&frame); });
    if (!frame)
        return QString();
    // After a jump into the middle of the track, the first packets may lean on ones never read
    // (some codecs wait for a sync point): their errors count once the decoder is under way.
    const bool joined = tail.seen > tail.packets.size();
    bool underWay = !joined;
    QString why;
    const auto judge = [&](int rc, size_t position) {
        if (rc >= 0 || rc == AVERROR(EAGAIN) || rc == AVERROR_EOF || !why.isEmpty())
            return;
        if (underWay && (!joined || position >= warmUp))
            why = lastComplaint.isEmpty() ? avErrorText(rc) : lastComplaint;
    };
    for (size_t i = 0; i <= tail.packets.size(); ++i) {
        lastComplaint.clear();
        // The last round sends no packet: the decoder gives what it still holds.
        const int sent = avcodec_send_packet(context, i < tail.packets.size() ? tail.packets.at(i) : nullptr);
        judge(sent, i);
        int rc = 0;
        while ((rc = avcodec_receive_frame(context, frame)) >= 0) {
            underWay = true;
            av_frame_unref(frame);
        }
        judge(rc, i);
    }
    lastComplaint.clear();
    return why;
}

// Up to this stated length a file is read whole; beyond it only its first frames and its last stretch.
constexpr double wholeReadSeconds = 10.0;
// Picture packets read from the start for the first shown time: deeper than any decoder's reordering.
constexpr int headPackets = 32;

// The picture's span from its packets' times, never from a header's stated length. Reading starts
// where the stream-info pass left off, which every demuxer has already placed at the first packet;
// a seek back to byte 0 is exactly what some of them get wrong (Matroska resyncs on a later
// cluster, ASF skips frames). A long file is read at its head and, after a seek by time, at its tail.
double pictureSpan(AVFormatContext* fc, const AVStream* st, const QByteArray& url, double fallbackRate,
                   ReadWatch* watch, SoundTails* sounds)
{
    SpanReader reader(fc, st, fallbackRate, sounds);
    const double stated = fc->duration > 0 ? double(fc->duration) / AV_TIME_BASE : 0.0;
    const double back = std::max(wholeReadSeconds, stated * 0.2);
    if (stated <= back || !(fc->pb && (fc->pb->seekable & AVIO_SEEKABLE_NORMAL))) {
        reader.read();
        return reader.span();
    }
    reader.read(headPackets);
    const double head = reader.end();
    if (reader.first() >= 0) {
        const double target = reader.first() + stated - back;
        if (av_seek_frame(fc, st->index, int64_t(target / av_q2d(st->time_base)), AVSEEK_FLAG_BACKWARD) >= 0) {
            reader.read();
            // A tail that ends no later than the head means the seek found nothing behind it.
            if (reader.end() > head)
                return reader.span();
        }
    }
    // The stated length is a lie (a cut-short file keeps its header) or the seek failed: read it
    // all, from a fresh opening rather than a seek back, for the reason above.
    AVFormatContext* again = nullptr;
    ReadInterrupt interrupt { watch, nullptr };
    if (openWatchedInput(&again, url, &interrupt) < 0)
        return 0.0;
    double span = 0.0;
    if (avformat_find_stream_info(again, nullptr) >= 0 && unsigned(st->index) < again->nb_streams) {
        sounds->clear();
        SpanReader whole(again, again->streams[st->index], fallbackRate, sounds);
        whole.read();
        span = whole.span();
    }
    avformat_close_input(&again);
    return span;
}

struct InputCloser
{
    AVFormatContext* context = nullptr;
    ~InputCloser() { avformat_close_input(&context); }
};

} // namespace

QString MediaProbe::irregularKind(const QString& path)
{
    std::error_code error;
    // Links are followed: a link to a pipe is a pipe.
    const std::filesystem::file_type type
        = std::filesystem::status(QFile::encodeName(path).toStdString(), error).type();
    const char* kind = nullptr;
    switch (type) {
    case std::filesystem::file_type::directory:
        kind = QT_TRANSLATE_NOOP("MediaProbe", "a folder");
        break;
    case std::filesystem::file_type::fifo:
        kind = QT_TRANSLATE_NOOP("MediaProbe", "a named pipe");
        break;
    case std::filesystem::file_type::socket:
        kind = QT_TRANSLATE_NOOP("MediaProbe", "a socket");
        break;
    case std::filesystem::file_type::character:
        kind = QT_TRANSLATE_NOOP("MediaProbe", "a character device");
        break;
    case std::filesystem::file_type::block:
        kind = QT_TRANSLATE_NOOP("MediaProbe", "a block device");
        break;
    default:
        return QString();
    }
    return QCoreApplication::translate("MediaProbe", "not a regular file: ")
        + QCoreApplication::translate("MediaProbe", kind);
}

MediaInfo MediaProbe::probe(const QString& path, double fallbackRate, ReadWatch* watch)
{
    MediaInfo info;
    if (const QString why = irregularKind(path); !why.isEmpty()) {
        info.error = why;
        return info;
    }
    // Messages go into MediaInfo::error, not to the terminal.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_ERROR);
        av_log_set_callback(keepComplaint);
        return true;
    }();
    Q_UNUSED(quiet);
    lastComplaint.clear();
    InputCloser input;
    ReadInterrupt interrupt { watch, nullptr };
    // "file:" keeps a name such as "http:x.mp4" a plain file.
    const QByteArray url = QByteArrayLiteral("file:") + QFile::encodeName(path);
    int rc = openWatchedInput(&input.context, url, &interrupt);
    if (rc >= 0)
        rc = avformat_find_stream_info(input.context, nullptr);
    if (rc < 0) {
        if (watch && watch->ended())
            info.error = watch->reason();
        else if (const QFileInfo file(path); file.isFile() && file.size() == 0)
            info.error = QCoreApplication::translate("MediaProbe", "the file is empty");
        else
            info.error = lastComplaint.isEmpty()
                ? avErrorText(rc)
                : avErrorText(rc) + QStringLiteral(" (") + lastComplaint + QLatin1Char(')');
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
            if (info.hasPicture || cover || par->codec_id == AV_CODEC_ID_NONE) {
                info.others.append({ int(i), QStringLiteral("picture"), codec, QString(), QString() });
                break;
            }
            info.hasPicture = true;
            MediaInfo::Picture& p = info.picture;
            p.index = int(i);
            p.codec = codec;
            p.profile = par->profile >= 0 ? par->profile : -1;
            p.width = par->width;
            p.height = par->height;
            if (turnedSideways(st))
                std::swap(p.width, p.height);
            const AVRational rate = av_guess_frame_rate(input.context, st, nullptr);
            if (rate.num > 0 && rate.den > 0) {
                p.rateNum = rate.num;
                p.rateDen = rate.den;
            }
            const auto format = AVPixelFormat(par->format);
            if (const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format)) {
                p.pixelFormat = QString::fromUtf8(desc->name);
                p.bitDepth = desc->comp[0].depth;
                p.alpha = desc->flags & AV_PIX_FMT_FLAG_ALPHA;
            }
            p.frames = st->nb_frames;
            break;
        }
        case AVMEDIA_TYPE_AUDIO: {
            MediaInfo::Sound s;
            s.index = int(i);
            s.codec = codec;
            s.channels = par->ch_layout.nb_channels;
            char layout[128] = {};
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
    if (info.hasPicture) {
        SoundTails sounds;
        info.picture.duration
            = pictureSpan(input.context, fc->streams[info.picture.index], url, fallbackRate, watch, &sounds);
        for (MediaInfo::Sound& s : info.sounds)
            s.endError = sounds.endError(fc->streams[s.index]);
    }
    // A read ended part way has measured nothing that can be trusted.
    if (watch && watch->ended())
        info.error = watch->reason();
    return info;
}
