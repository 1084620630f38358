#include "outputformats.h"

namespace {

QStringList quality(const char* option, int value)
{
    return { QLatin1String(option), QString::number(value) };
}

// A fixed quantiser: these codecs have no constant-quality mode of their own (figures in bench_batch).
QStringList quantised(int q)
{
    return quality("-q:v", q);
}

const QStringList h264Formats = { QStringLiteral("yuv420p"), QStringLiteral("yuv420p10le") };
const QStringList mpegBuffer
    = { QStringLiteral("-maxrate"), QStringLiteral("100M"), QStringLiteral("-bufsize"), QStringLiteral("16M") };
const QStringList plainFormats = { QStringLiteral("yuv420p") };

QList<OutputFormat> makeTable()
{
    const QStringList pcm = { QStringLiteral("pcm_s16le"), QStringLiteral("pcm_s16be"), QStringLiteral("pcm_s24le"),
                              QStringLiteral("pcm_s24be"), QStringLiteral("pcm_s32le"), QStringLiteral("pcm_f32le") };
    return {
        {
            .name = QStringLiteral("MKV"),
            .muxer = QStringLiteral("matroska"),
            .videoEncoder = QStringLiteral("libx264"),
            .videoHigh = quality("-crf", 18),
            .videoCompact = quality("-crf", 24),
            .pixelFormats = h264Formats,
            .audioEncoder = QStringLiteral("aac"),
            .audioKbpsPerChannelHigh = 96,
            .audioKbpsPerChannelCompact = 64,
            .audioMaxKbps = 640,
            .maxChannels = 8,
            .copyAudio = QStringList { QStringLiteral("aac"), QStringLiteral("mp3"), QStringLiteral("mp2"),
                                       QStringLiteral("ac3"), QStringLiteral("eac3"), QStringLiteral("dts"),
                                       QStringLiteral("truehd"), QStringLiteral("flac"), QStringLiteral("opus"),
                                       QStringLiteral("vorbis"), QStringLiteral("alac") }
                + pcm,
            .copySubtitles
            = { QStringLiteral("subrip"), QStringLiteral("ass"), QStringLiteral("ssa"), QStringLiteral("webvtt"),
                QStringLiteral("hdmv_pgs_subtitle"), QStringLiteral("dvd_subtitle"), QStringLiteral("dvb_subtitle") },
            .textSubtitleEncoder = QStringLiteral("srt"),
            .attachments = true,
        },
        {
            .name = QStringLiteral("FLV"),
            .muxer = QStringLiteral("flv"),
            .videoEncoder = QStringLiteral("flv"),
            .videoHigh = quantised(4),
            .videoCompact = quantised(8),
            .pixelFormats = plainFormats,
            .audioEncoder = QStringLiteral("libmp3lame"),
            .audioKbpsPerChannelHigh = 128,
            .audioKbpsPerChannelCompact = 80,
            .audioMaxKbps = 320,
            // The container's own list: it refuses 32 and 48 kHz for MP3.
            .sampleRates = { 44100, 22050, 11025 },
            .copyAudio = { QStringLiteral("aac") },
            .maxSoundTracks = 1,
        },
        {
            .name = QStringLiteral("MOV"),
            .muxer = QStringLiteral("mov"),
            .videoEncoder = QStringLiteral("libx264"),
            .videoHigh = quality("-crf", 18),
            .videoCompact = quality("-crf", 24),
            .pixelFormats = h264Formats,
            .audioEncoder = QStringLiteral("aac"),
            .audioKbpsPerChannelHigh = 96,
            .audioKbpsPerChannelCompact = 64,
            .audioMaxKbps = 640,
            .maxChannels = 8,
            .copyAudio = QStringList { QStringLiteral("aac"), QStringLiteral("mp3"), QStringLiteral("alac"),
                                       QStringLiteral("ac3"), QStringLiteral("eac3") }
                + pcm,
            // The QuickTime writer keeps no track title; players show the handler's name instead.
            .trackTitleTag = QStringLiteral("handler_name"),
            // QuickTime's language list spells most of these the bibliographic way, a few the other.
            .languageCodes = {
                { QStringLiteral("sqi"), QStringLiteral("alb") }, { QStringLiteral("hye"), QStringLiteral("arm") },
                { QStringLiteral("eus"), QStringLiteral("baq") }, { QStringLiteral("mya"), QStringLiteral("bur") },
                { QStringLiteral("zho"), QStringLiteral("chi") }, { QStringLiteral("cze"), QStringLiteral("ces") },
                { QStringLiteral("nld"), QStringLiteral("dut") }, { QStringLiteral("fre"), QStringLiteral("fra") },
                { QStringLiteral("kat"), QStringLiteral("geo") }, { QStringLiteral("deu"), QStringLiteral("ger") },
                { QStringLiteral("ell"), QStringLiteral("gre") }, { QStringLiteral("isl"), QStringLiteral("ice") },
                { QStringLiteral("mkd"), QStringLiteral("mac") }, { QStringLiteral("msa"), QStringLiteral("may") },
                { QStringLiteral("fas"), QStringLiteral("per") }, { QStringLiteral("rum"), QStringLiteral("ron") },
                { QStringLiteral("slo"), QStringLiteral("slk") }, { QStringLiteral("bod"), QStringLiteral("tib") },
                { QStringLiteral("cym"), QStringLiteral("wel") },
            },
            .copySubtitles = { QStringLiteral("mov_text") },
            .textSubtitleEncoder = QStringLiteral("mov_text"),
        },
        {
            .name = QStringLiteral("AVI"),
            .muxer = QStringLiteral("avi"),
            .videoEncoder = QStringLiteral("mpeg4"),
            .videoHigh = quantised(4),
            .videoCompact = quantised(8),
            .pixelFormats = plainFormats,
            .maxTimeBaseDen = 65535,
            .audioEncoder = QStringLiteral("libmp3lame"),
            .audioKbpsPerChannelHigh = 128,
            .audioKbpsPerChannelCompact = 80,
            .audioMaxKbps = 320,
            .copyAudio
            = { QStringLiteral("mp3"), QStringLiteral("mp2"), QStringLiteral("ac3"), QStringLiteral("pcm_s16le") },
        },
        {
            .name = QStringLiteral("MPEG"),
            .muxer = QStringLiteral("mpeg"),
            .videoEncoder = QStringLiteral("mpeg1video"),
            // A fixed quantiser needs a buffer as large as the codec can signal, or the muxer
            // complains of underflows on every large frame.
            .videoHigh = quantised(4) + mpegBuffer,
            .videoCompact = quantised(8) + mpegBuffer,
            .pixelFormats = plainFormats,
            // Only the standard rates: the encoder lists more, which need a non-strict mode and
            // play badly elsewhere.
            .frameRates = { { 24000, 1001 },
                            { 24, 1 },
                            { 25, 1 },
                            { 30000, 1001 },
                            { 30, 1 },
                            { 50, 1 },
                            { 60000, 1001 },
                            { 60, 1 } },
            .audioEncoder = QStringLiteral("mp2"),
            .audioKbpsPerChannelHigh = 128,
            .audioKbpsPerChannelCompact = 96,
            .audioMaxKbps = 384,
            .copyAudio = { QStringLiteral("mp2"), QStringLiteral("mp3") },
        },
        {
            .name = QStringLiteral("WMV"),
            .muxer = QStringLiteral("asf"),
            .videoEncoder = QStringLiteral("msmpeg4v3"),
            .videoHigh = quantised(4),
            .videoCompact = quantised(8),
            .pixelFormats = plainFormats,
            .audioEncoder = QStringLiteral("wmav2"),
            .audioKbpsPerChannelHigh = 96,
            .audioKbpsPerChannelCompact = 64,
            .audioMaxKbps = 256,
            // The encoder refuses rates above 48 kHz without listing the ones it takes.
            .sampleRates = { 48000, 44100, 32000, 22050, 16000, 11025, 8000 },
            .copyAudio = { QStringLiteral("wmav1"), QStringLiteral("wmav2") },
        },
    };
}

} // namespace

const QList<OutputFormat>& OutputFormats::all()
{
    static const QList<OutputFormat> table = makeTable();
    return table;
}

const OutputFormat* OutputFormats::find(const QString& name)
{
    for (const OutputFormat& format : all()) {
        if (format.name.compare(name, Qt::CaseInsensitive) == 0)
            return &format;
    }
    return nullptr;
}
