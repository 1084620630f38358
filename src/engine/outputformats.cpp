/*
 * Holds the output containers offered to the user, each pairing a muxer with its picture and sound
 * encoders, quality options, accepted formats and the codecs it may copy unchanged. A hidden TS
 * row is reachable only through "Same as input". For that choice, forInput takes the container
 * from the input's extension, falling back to MKV, and swaps in the encoder of the input's own
 * picture family when that container can hold it. Every table is built once into a function-local
 * static and never changed afterwards, so the pointers that find and containerFor return stay
 * valid. spliceOptions and assemblyRefusal decide whether a row's copies may be assembled from two
 * encodes.
 */
#include "outputformats.h"

#include "engine/outputpath.h"

#include <QCoreApplication>

namespace {

// Builds an option and its value as two arguments: quality("-crf", 18) gives {"-crf", "18"}. The
// option text is read as Latin-1.
QStringList quality(const char* option, int value)
{
    return { QLatin1String(option), QString::number(value) };
}

// A fixed quantiser: these codecs have no constant-quality mode of their own (figures in bench_batch).
QStringList quantised(int q)
{
    // quantised(4) gives {"-q:v", "4"}. The rows use 4 for high quality and 8 for compact, so a
    // lower number keeps more detail.
    return quality("-q:v", q);
}

// Shared by the H.264 rows and several picture families as the formats that a source's chroma and
// depth may keep: 4:2:0 at 8 or 10 bits.
const QStringList h264Formats = { QStringLiteral("yuv420p"), QStringLiteral("yuv420p10le") };
// Appended after the quantiser in the MPEG rows: quantised(4) + mpegBuffer gives {"-q:v", "4",
// "-maxrate", "100M", "-bufsize", "16M"}.
const QStringList mpegBuffer
    = { QStringLiteral("-maxrate"), QStringLiteral("100M"), QStringLiteral("-bufsize"), QStringLiteral("16M") };
const QStringList plainFormats = { QStringLiteral("yuv420p") };
// HEVC plays in Apple's players only under this tag.
const QHash<QString, QString> appleTags = { { QStringLiteral("hevc"), QStringLiteral("hvc1") } };
// The layouts AAC writes as themselves; any other is stored as "unknown" (5.1 with side channels,
// say), so it becomes the listed one of as many channels (5.1 with back ones).
const QStringList aacLayouts = { QStringLiteral("mono"), QStringLiteral("stereo"), QStringLiteral("2.1"),
                                 QStringLiteral("3.0"),  QStringLiteral("4.0"),    QStringLiteral("quad"),
                                 QStringLiteral("5.0"),  QStringLiteral("5.1"),    QStringLiteral("7.1") };
// MPEG-1 and MPEG-2 pictures take only the standard rates: the encoder lists more, which need a
// non-strict mode and play badly elsewhere.
const QList<OutputFormat::Rate> mpegRates
    = { { 24000, 1001 }, { 24, 1 }, { 25, 1 }, { 30000, 1001 }, { 30, 1 }, { 50, 1 }, { 60000, 1001 }, { 60, 1 } };

// VP9 in real-time mode with rows coded in parallel: faster than H.264 here at the same SSIM
// (figures in bench_batch).
QStringList vp9(int crf)
{
    // crf sets the quality, and -b:v 0 leaves no bitrate target beside it. High quality uses 32
    // and compact 40.
    return { QStringLiteral("-deadline"), QStringLiteral("realtime"), QStringLiteral("-cpu-used"), QStringLiteral("8"),
             QStringLiteral("-row-mt"),   QStringLiteral("1"),        QStringLiteral("-crf"),      QString::number(crf),
             QStringLiteral("-b:v"),      QStringLiteral("0") };
}

QList<OutputFormat> makeTable()
{
    // Appended to both the MKV and the MOV copy lists, so PCM input is copied rather than
    // re-encoded in either.
    const QStringList pcm = { QStringLiteral("pcm_s16le"), QStringLiteral("pcm_s16be"), QStringLiteral("pcm_s24le"),
                              QStringLiteral("pcm_s24be"), QStringLiteral("pcm_s32le"), QStringLiteral("pcm_f32le") };
    // Rows come out of all() in this order, and find() returns the first match. Designated
    // initialisers must follow the struct's declaration order, and any field left out keeps its
    // default. The last row, "Same as input", sets only its name, option and fromInput; forInput
    // replaces it with a real container row before use.
    return {
        {
            .name = QStringLiteral("MKV"),
            .option = QStringLiteral("mkv"),
            .extension = QStringLiteral("mkv"),
            .muxer = QStringLiteral("matroska"),
            .assembles = true,
            .videoEncoder = QStringLiteral("libx264"),
            .videoHigh = quality("-crf", 18),
            .videoCompact = quality("-crf", 24),
            .pixelFormats = h264Formats,
            .audioEncoder = QStringLiteral("aac"),
            .audioKbpsPerChannelHigh = 96,
            .audioKbpsPerChannelCompact = 64,
            .audioMaxKbps = 640,
            .maxChannels = 8,
            .soundLayouts = aacLayouts,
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
            .option = QStringLiteral("flv"),
            .extension = QStringLiteral("flv"),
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
            .option = QStringLiteral("mov"),
            .extension = QStringLiteral("mov"),
            .muxer = QStringLiteral("mov"),
            .keepsFrameTimes = true,
            .assembles = true,
            .videoEncoder = QStringLiteral("libx264"),
            .videoHigh = quality("-crf", 18),
            .videoCompact = quality("-crf", 24),
            .pixelFormats = h264Formats,
            .codecTags = appleTags,
            .audioEncoder = QStringLiteral("aac"),
            .audioKbpsPerChannelHigh = 96,
            .audioKbpsPerChannelCompact = 64,
            .audioMaxKbps = 640,
            .maxChannels = 8,
            .soundLayouts = aacLayouts,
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
            .option = QStringLiteral("avi"),
            .extension = QStringLiteral("avi"),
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
            .option = QStringLiteral("mpeg"),
            .extension = QStringLiteral("mpeg"),
            .muxer = QStringLiteral("mpeg"),
            .videoEncoder = QStringLiteral("mpeg1video"),
            // A fixed quantiser needs a buffer as large as the codec can signal, or the muxer
            // complains of underflows on every large frame.
            .videoHigh = quantised(4) + mpegBuffer,
            .videoCompact = quantised(8) + mpegBuffer,
            .pixelFormats = plainFormats,
            .frameRates = mpegRates,
            .audioEncoder = QStringLiteral("mp2"),
            .audioKbpsPerChannelHigh = 128,
            .audioKbpsPerChannelCompact = 96,
            .audioMaxKbps = 384,
            .copyAudio = { QStringLiteral("mp2"), QStringLiteral("mp3") },
        },
        {
            .name = QStringLiteral("WMV"),
            .option = QStringLiteral("wmv"),
            .extension = QStringLiteral("wmv"),
            .muxer = QStringLiteral("asf"),
            .keepsFrameTimes = true,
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
        {
            .name = QStringLiteral("MP4"),
            .option = QStringLiteral("mp4"),
            .extension = QStringLiteral("mp4"),
            .muxer = QStringLiteral("mp4"),
            // The index goes in front of the media, so a browser plays the file while it downloads.
            .muxerOptions = { QStringLiteral("-movflags"), QStringLiteral("+faststart") },
            .keepsFrameTimes = true,
            .assembles = true,
            .videoEncoder = QStringLiteral("libx264"),
            .videoHigh = quality("-crf", 18),
            .videoCompact = quality("-crf", 24),
            .pixelFormats = h264Formats,
            .codecTags = appleTags,
            .audioEncoder = QStringLiteral("aac"),
            .audioKbpsPerChannelHigh = 96,
            .audioKbpsPerChannelCompact = 64,
            .audioMaxKbps = 640,
            .maxChannels = 8,
            .soundLayouts = aacLayouts,
            .copyAudio = { QStringLiteral("aac"), QStringLiteral("mp3"), QStringLiteral("ac3"), QStringLiteral("eac3"),
                           QStringLiteral("alac"), QStringLiteral("opus") },
            // As in MOV, a track's title is kept as its handler's name.
            .trackTitleTag = QStringLiteral("handler_name"),
            .copySubtitles = { QStringLiteral("mov_text") },
            .textSubtitleEncoder = QStringLiteral("mov_text"),
        },
        {
            .name = QStringLiteral("WebM"),
            .option = QStringLiteral("webm"),
            .extension = QStringLiteral("webm"),
            .muxer = QStringLiteral("webm"),
            .assembles = true,
            .videoEncoder = QStringLiteral("libvpx-vp9"),
            .videoHigh = vp9(32),
            .videoCompact = vp9(40),
            // 8 bits: the profile every browser decodes.
            .pixelFormats = plainFormats,
            .audioEncoder = QStringLiteral("libopus"),
            .audioKbpsPerChannelHigh = 64,
            .audioKbpsPerChannelCompact = 48,
            .audioMaxKbps = 512,
            .maxChannels = 8,
            // The encoder's own channel orders; 5.1 with side channels becomes 5.1 with back ones.
            .soundLayouts = { QStringLiteral("mono"), QStringLiteral("stereo"), QStringLiteral("3.0"),
                              QStringLiteral("quad"), QStringLiteral("5.0"), QStringLiteral("5.1"),
                              QStringLiteral("6.1"), QStringLiteral("7.1") },
            // Opus works at 48 kHz inside; the lower rates it also takes would cut the treble.
            .sampleRates = { 48000 },
            .copyAudio = { QStringLiteral("opus"), QStringLiteral("vorbis") },
            .copySubtitles = { QStringLiteral("webvtt") },
            .textSubtitleEncoder = QStringLiteral("webvtt"),
        },
        {
            .name = QStringLiteral("Same as input"),
            .option = QStringLiteral("same"),
            .fromInput = true,
        },
    };
}

// Containers "Same as input" writes that the list does not offer.
QList<OutputFormat> makeHidden()
{
    // Not part of all(), so find("TS") returns nullptr; containerFor is the only way to reach this
    // row, which happens when an input ends in ts, m2ts or mts.
    return {
        {
            .name = QStringLiteral("TS"),
            .option = QStringLiteral("ts"),
            .extension = QStringLiteral("ts"),
            .muxer = QStringLiteral("mpegts"),
            .videoEncoder = QStringLiteral("libx264"),
            .videoHigh = quality("-crf", 18),
            .videoCompact = quality("-crf", 24),
            .pixelFormats = h264Formats,
            .audioEncoder = QStringLiteral("aac"),
            .audioKbpsPerChannelHigh = 96,
            .audioKbpsPerChannelCompact = 64,
            .audioMaxKbps = 640,
            .maxChannels = 8,
            .soundLayouts = aacLayouts,
            .copyAudio
            = { QStringLiteral("aac"), QStringLiteral("mp3"), QStringLiteral("mp2"), QStringLiteral("ac3"),
                QStringLiteral("eac3"), QStringLiteral("dts"), QStringLiteral("truehd"), QStringLiteral("opus") },
            .copySubtitles = { QStringLiteral("dvb_subtitle") },
        },
    };
}

// Which container row an input's extension names, for "Same as input".
const QHash<QString, QString> containerOfExtension = {
    { QStringLiteral("mkv"), QStringLiteral("MKV") },   { QStringLiteral("mk3d"), QStringLiteral("MKV") },
    { QStringLiteral("flv"), QStringLiteral("FLV") },   { QStringLiteral("mov"), QStringLiteral("MOV") },
    { QStringLiteral("avi"), QStringLiteral("AVI") },   { QStringLiteral("mpg"), QStringLiteral("MPEG") },
    { QStringLiteral("mpeg"), QStringLiteral("MPEG") }, { QStringLiteral("wmv"), QStringLiteral("WMV") },
    { QStringLiteral("asf"), QStringLiteral("WMV") },   { QStringLiteral("mp4"), QStringLiteral("MP4") },
    { QStringLiteral("m4v"), QStringLiteral("MP4") },   { QStringLiteral("webm"), QStringLiteral("WebM") },
    { QStringLiteral("ts"), QStringLiteral("TS") },     { QStringLiteral("m2ts"), QStringLiteral("TS") },
    { QStringLiteral("mts"), QStringLiteral("TS") },
};

// How a picture is re-encoded in its own codec family, keyed by the input's codec.
struct PictureFamily
{
    // The encoder that replaces the container row's own picture encoder.
    QString encoder;
    // Quality options for each setting. ProRes leaves both empty, so the profile alone sets its
    // rate.
    QStringList high = {};
    QStringList compact = {};
    QStringList pixelFormats; // the source's chroma and depth are kept where one of these matches
    // Copied into the row as given, so for most families the row ends up with an empty list.
    QList<OutputFormat::Rate> frameRates = {};
    bool keepProfile = false; // the encoder is told the input's profile
    // Compared with the row's muxer in forInput. A family applies only when its list holds that
    // muxer, so H.264 from an .avi input is not kept as H.264.
    QStringList muxers; // containers that hold it
};

// Built on the first call and shared by every call after it.
const QHash<QString, PictureFamily>& pictureFamilies()
{
    static const QHash<QString, PictureFamily> families = {
        { QStringLiteral("h264"),
          { .encoder = QStringLiteral("libx264"),
            .high = quality("-crf", 18),
            .compact = quality("-crf", 24),
            // 4:2:2 H.264 plays in few players: 4:2:0, at 8 or 10 bits.
            .pixelFormats = h264Formats,
            .muxers = { QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("matroska"),
                        QStringLiteral("mpegts"), QStringLiteral("flv") } } },
        { QStringLiteral("hevc"),
          { .encoder = QStringLiteral("libx265"),
            // The fastest presets but one keep SSIM above 0.99 here (figures in bench_batch).
            .high
            = QStringList { QStringLiteral("-preset"), QStringLiteral("superfast"), QStringLiteral("-crf"),
                            QStringLiteral("22"), QStringLiteral("-x265-params"), QStringLiteral("log-level=error") },
            .compact
            = QStringList { QStringLiteral("-preset"), QStringLiteral("superfast"), QStringLiteral("-crf"),
                            QStringLiteral("28"), QStringLiteral("-x265-params"), QStringLiteral("log-level=error") },
            .pixelFormats = h264Formats,
            .muxers = { QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("matroska"),
                        QStringLiteral("mpegts") } } },
        { QStringLiteral("vp9"),
          { .encoder = QStringLiteral("libvpx-vp9"),
            .high = vp9(32),
            .compact = vp9(40),
            .pixelFormats = h264Formats,
            .muxers = { QStringLiteral("webm"), QStringLiteral("matroska"), QStringLiteral("mp4") } } },
        { QStringLiteral("av1"),
          { .encoder = QStringLiteral("libsvtav1"),
            .high = QStringList { QStringLiteral("-preset"), QStringLiteral("10"), QStringLiteral("-crf"),
                                  QStringLiteral("35") },
            .compact = QStringList { QStringLiteral("-preset"), QStringLiteral("10"), QStringLiteral("-crf"),
                                     QStringLiteral("45") },
            .pixelFormats = h264Formats,
            .muxers = { QStringLiteral("webm"), QStringLiteral("matroska"), QStringLiteral("mp4") } } },
        { QStringLiteral("mpeg2video"),
          { .encoder = QStringLiteral("mpeg2video"),
            .high = quantised(4) + mpegBuffer,
            .compact = quantised(8) + mpegBuffer,
            .pixelFormats = { QStringLiteral("yuv420p"), QStringLiteral("yuv422p") },
            .frameRates = mpegRates,
            .muxers = { QStringLiteral("mpegts"), QStringLiteral("mpeg"), QStringLiteral("matroska") } } },
        { QStringLiteral("prores"),
          // The profile sets the rate; this encoder is three times faster than the other one at
          // the same profile.
          { .encoder = QStringLiteral("prores_aw"),
            .pixelFormats
            = { QStringLiteral("yuv422p10le"), QStringLiteral("yuv444p10le"), QStringLiteral("yuva444p10le") },
            .keepProfile = true,
            .muxers = { QStringLiteral("mov"), QStringLiteral("matroska") } } },
    };
    return families;
}

} // namespace

// Built on the first call. Each later call returns the same list, so element addresses handed out
// by find() stay valid for the life of the program.
const QList<OutputFormat>& OutputFormats::all()
{
    static const QList<OutputFormat> table = makeTable();
    return table;
}

// Matches either the display name or the option, ignoring case, so "mp4", "MP4" and "Mp4" all find
// the same row. Gives nullptr for an unknown name and for the hidden TS row.
const OutputFormat* OutputFormats::find(const QString& name)
{
    for (const OutputFormat& format : all()) {
        if (format.name.compare(name, Qt::CaseInsensitive) == 0
            || format.option.compare(name, Qt::CaseInsensitive) == 0)
            return &format;
    }
    return nullptr;
}

namespace {

// The input's extension as written, and the container row it names (nullptr for none written here).
const OutputFormat* containerFor(const QString& inputPath, QString* extension)
{
    *extension = OutputPath::inputExtension(inputPath);
    // *extension keeps the input's extension as written, for the caller's note, and the lookup
    // goes through OutputPath::extension. An unknown extension yields an empty name from
    // QHash::value, hence nullptr.
    const QString row = containerOfExtension.value(OutputPath::extension(*extension));
    if (row.isEmpty())
        return nullptr;
    // Hidden rows are searched before the offered ones; TS is the only one, reached from the ts,
    // m2ts and mts extensions.
    static const QList<OutputFormat> hidden = makeHidden();
    for (const OutputFormat& format : hidden) {
        if (format.name == row)
            return &format;
    }
    // Every other name in containerOfExtension is the name of a row in all(), so this lookup finds
    // a row.
    return OutputFormats::find(row);
}

} // namespace

QString OutputFormats::extensionFor(const OutputFormat& format, const QString& inputPath)
{
    // Fixed rows use their own extension. "Same as input" keeps the input's extension as written
    // when it names a known container, so an .mts input gives an .mts output; otherwise the result
    // is MKV's "mkv".
    if (!format.fromInput)
        return format.extension;
    QString extension;
    // MKV is in the table, so find() cannot return null here.
    return containerFor(inputPath, &extension) ? extension : find(QStringLiteral("MKV"))->extension;
}

// Only libx264 and libvpx-vp9 have entries. Any other encoder gets an empty list from
// QHash::value, which assemblyRefusal takes as a refusal.
QStringList OutputFormats::spliceOptions(const QString& videoEncoder)
{
    // x264: fixed B-frame runs and no scene cuts, every forced key frame an IDR frame (which closes
    // its group). VP9: no hidden reference frames, chosen by looking ahead at the content.
    static const QHash<QString, QStringList> options = {
        { QStringLiteral("libx264"),
          { QStringLiteral("-x264-params"), QStringLiteral("scenecut=0:b-adapt=0:open-gop=0"),
            QStringLiteral("-forced-idr"), QStringLiteral("1") } },
        { QStringLiteral("libvpx-vp9"),
          { QStringLiteral("-auto-alt-ref"), QStringLiteral("0"), QStringLiteral("-lag-in-frames"),
            QStringLiteral("0") } },
    };
    return options.value(videoEncoder);
}

// Empty means the row may be assembled. The container flag is checked first, then the encoder. FLV
// is refused for its files; a "Same as input" row that forInput turned into libx265 within MKV
// keeps MKV's flag but is refused for its libx265 pictures.
QString OutputFormats::assemblyRefusal(const OutputFormat& row)
{
    if (!row.assembles)
        return QCoreApplication::translate("OutputFormats", "%1 files are not assembled from two encodes.")
            .arg(row.name);
    if (spliceOptions(row.videoEncoder).isEmpty())
        return QCoreApplication::translate("OutputFormats", "%1 pictures are not assembled from two encodes.")
            .arg(row.videoEncoder);
    return QString();
}

OutputFormat OutputFormats::forInput(const OutputFormat& format, const MediaInfo& input, const QString& inputPath,
                                     QString* note)
{
    // A fixed row comes back unchanged, and note is not written.
    if (!format.fromInput)
        return format;
    QString extension;
    const OutputFormat* container = containerFor(inputPath, &extension);
    QStringList notes;
    // An unknown or missing extension falls back to MKV, with a note such as: Adapted: ".xyz"
    // names no container written here; the output is MKV.
    if (!container) {
        container = find(QStringLiteral("MKV"));
        notes << QStringLiteral("Adapted: \"%1\" names no container written here; the output is %2.")
                     .arg(extension.isEmpty() ? QCoreApplication::translate("OutputFormats", "no extension")
                                              : QLatin1Char('.') + extension,
                          container->name);
    }
    // A copy, so the shared table row stays unchanged while its encoder options are replaced.
    OutputFormat row = *container;
    const auto family = pictureFamilies().constFind(input.picture.codec);
    // An H.264 input named .mp4 finds the h264 family, which lists mp4, so the output stays H.264
    // through libx264. An H.264 input named .flv also stays H.264. An HEVC input named .flv falls
    // to the note below, because the hevc family lacks flv.
    if (family != pictureFamilies().cend() && family->muxers.contains(row.muxer)) {
        row.videoEncoder = family->encoder;
        row.videoHigh = family->high;
        row.videoCompact = family->compact;
        row.pixelFormats = family->pixelFormats;
        row.frameRates = family->frameRates;
        row.maxTimeBaseDen = 0;
        // ProRes gets the input's profile on both settings; since its quality lists are empty,
        // profile 3 makes both {"-profile:v", "3"}. A negative profile adds nothing.
        if (family->keepProfile && input.picture.profile >= 0) {
            const QStringList profile = { QStringLiteral("-profile:v"), QString::number(input.picture.profile) };
            row.videoHigh += profile;
            row.videoCompact += profile;
        }
        // The tag comes from the container row, keyed by the input's codec. HEVC in MP4 or MOV
        // gains "-tag:v hvc1", while MKV has no tags, so it gains nothing.
        if (const QString tag = row.codecTags.value(input.picture.codec); !tag.isEmpty()) {
            const QStringList tagged = { QStringLiteral("-tag:v"), tag };
            row.videoHigh += tagged;
            row.videoCompact += tagged;
        }
    } else if (!input.picture.codec.isEmpty() && row.videoEncoder != input.picture.codec) {
        notes << QCoreApplication::translate("OutputFormats", "Adapted: the %1 picture becomes %2, %3's usual codec.")
                     .arg(input.picture.codec, row.videoEncoder, row.name);
    }
    // Notes are joined one per line, and the result is empty when nothing was adapted. note may be
    // null when the caller does not want it.
    if (note)
        *note = notes.join(QLatin1Char('\n'));
    return row;
}
