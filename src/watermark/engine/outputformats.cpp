/*
 * Builds the fixed list of output formats the program can encode to, and looks them up by name.
 * makeTable() fills the list once. Each entry is written positionally in OutputFormat's field
 * order: a display name, an ffmpeg muxer name and a video encoder with two quality argument lists,
 * followed by pixel formats, frame rates, audio settings, accepted audio and subtitle codecs, and
 * a flag. all() keeps the table in a function-local static for the rest of the run. find() returns
 * pointers into that table, so those pointers never go stale.
 */
#include "outputformats.h"

namespace {

// Pairs an option with its value as two separate arguments, e.g. quality("-crf", 18) gives
// {"-crf", "18"}.
QStringList quality(const char* option, int value)
{
    return { QLatin1String(option), QString::number(value) };
}

// A fixed quantiser: these codecs have no constant-quality mode of their own (figures in bench_batch).
QStringList quantised(int q)
{
    // For example, quantised(4) gives {"-q:v", "4"}. For both -crf and -q:v a lower number means
    // better pictures, which is why each entry's first quality list holds the smaller value.
    return quality("-q:v", q);
}

// Shared by the two libx264 entries, MKV and MOV; the 10-bit format sits beside the 8-bit one.
const QStringList h264Formats = { QStringLiteral("yuv420p"), QStringLiteral("yuv420p10le") };
// Appended only to the MPEG entry's two quality lists, after the quantiser arguments.
const QStringList mpegBuffer
    = { QStringLiteral("-maxrate"), QStringLiteral("100M"), QStringLiteral("-bufsize"), QStringLiteral("16M") };
// The single 8-bit format used by every entry whose encoder is not libx264.
const QStringList plainFormats = { QStringLiteral("yuv420p") };

QList<OutputFormat> makeTable()
{
    // Appended with QStringList's operator+ to the end of the MKV and MOV codec lists, so those
    // lists hold the named codecs first and then these six PCM variants.
    const QStringList pcm = { QStringLiteral("pcm_s16le"), QStringLiteral("pcm_s16be"), QStringLiteral("pcm_s24le"),
                              QStringLiteral("pcm_s24be"), QStringLiteral("pcm_s32le"), QStringLiteral("pcm_f32le") };
    QList<OutputFormat> table;
    // MKV takes CRF 18 and CRF 24 and has the widest audio codec list and the largest subtitle
    // list. It is also the only entry with a subtitle extension ("srt") and with the closing flag
    // set to true.
    table.append(OutputFormat {
        QStringLiteral("MKV"),
        QStringLiteral("matroska"),
        QStringLiteral("libx264"),
        quality("-crf", 18),
        quality("-crf", 24),
        h264Formats,
        {},
        0,
        QStringLiteral("aac"),
        96,
        64,
        640,
        8,
        {},
        QStringList { QStringLiteral("aac"), QStringLiteral("mp3"), QStringLiteral("mp2"), QStringLiteral("ac3"),
                      QStringLiteral("eac3"), QStringLiteral("dts"), QStringLiteral("truehd"), QStringLiteral("flac"),
                      QStringLiteral("opus"), QStringLiteral("vorbis"), QStringLiteral("alac") }
            + pcm,
        -1,
        { QStringLiteral("subrip"), QStringLiteral("ass"), QStringLiteral("ssa"), QStringLiteral("webvtt"),
          QStringLiteral("hdmv_pgs_subtitle"), QStringLiteral("dvd_subtitle"), QStringLiteral("dvb_subtitle") },
        QStringLiteral("srt"),
        true });
    // FLV differs from the others in two ways: it gives a list of three sample rates, and it has 1
    // where every other entry has -1.
    table.append(OutputFormat { QStringLiteral("FLV"),
                                QStringLiteral("flv"),
                                QStringLiteral("flv"),
                                quantised(4),
                                quantised(8),
                                plainFormats,
                                {},
                                0,
                                QStringLiteral("libmp3lame"),
                                128,
                                80,
                                320,
                                2,
                                { 44100, 22050, 11025 },
                                { QStringLiteral("aac") },
                                1,
                                {},
                                QString(),
                                false });
    // MOV uses the same video settings as MKV, but its only subtitle codec is mov_text, which is
    // also the value in its extension slot.
    table.append(OutputFormat { QStringLiteral("MOV"),
                                QStringLiteral("mov"),
                                QStringLiteral("libx264"),
                                quality("-crf", 18),
                                quality("-crf", 24),
                                h264Formats,
                                {},
                                0,
                                QStringLiteral("aac"),
                                96,
                                64,
                                640,
                                8,
                                {},
                                QStringList { QStringLiteral("aac"), QStringLiteral("mp3"), QStringLiteral("alac"),
                                              QStringLiteral("ac3"), QStringLiteral("eac3") }
                                    + pcm,
                                -1,
                                { QStringLiteral("mov_text") },
                                QStringLiteral("mov_text"),
                                false });
    // AVI is the only entry with a non-zero value (65535) in the slot that follows the pixel
    // formats.
    table.append(OutputFormat {
        QStringLiteral("AVI"),
        QStringLiteral("avi"),
        QStringLiteral("mpeg4"),
        quantised(4),
        quantised(8),
        plainFormats,
        {},
        65535,
        QStringLiteral("libmp3lame"),
        128,
        80,
        320,
        2,
        {},
        { QStringLiteral("mp3"), QStringLiteral("mp2"), QStringLiteral("ac3"), QStringLiteral("pcm_s16le") },
        -1,
        {},
        QString(),
        false });
    // MPEG is the only entry with a frame-rate list. The rates are written as num/den pairs, so
    // {30000, 1001} is 29.97 fps and {24000, 1001} is 23.976 fps.
    table.append(OutputFormat {
        QStringLiteral("MPEG"),
        QStringLiteral("mpeg"),
        // Only the standard rates: the others need a non-strict mode and play badly elsewhere.
        // A fixed quantiser needs a buffer as large as the codec can signal, or the muxer complains
        // of underflows on every large frame.
        QStringLiteral("mpeg1video"),
        quantised(4) + mpegBuffer,
        quantised(8) + mpegBuffer,
        plainFormats,
        { { 24000, 1001 }, { 24, 1 }, { 25, 1 }, { 30000, 1001 }, { 30, 1 }, { 50, 1 }, { 60000, 1001 }, { 60, 1 } },
        0,
        QStringLiteral("mp2"),
        128,
        96,
        384,
        2,
        {},
        { QStringLiteral("mp2"), QStringLiteral("mp3") },
        -1,
        {},
        QString(),
        false });
    // WMV writes through the "asf" muxer, and its sample-rate list stops at 48000, as the comment
    // on the sound encoder requires.
    table.append(OutputFormat { QStringLiteral("WMV"),
                                QStringLiteral("asf"),
                                QStringLiteral("msmpeg4v3"),
                                quantised(4),
                                quantised(8),
                                plainFormats,
                                {},
                                0,
                                // The sound encoder refuses rates above 48 kHz without saying so in its description.
                                QStringLiteral("wmav2"),
                                96,
                                64,
                                256,
                                2,
                                { 48000, 44100, 32000, 22050, 16000, 11025, 8000 },
                                { QStringLiteral("wmav1"), QStringLiteral("wmav2") },
                                -1,
                                {},
                                QString(),
                                false });
    // The order of the appends is the order all() returns, which is also the order in which the
    // window's format box lists the names.
    return table;
}

} // namespace

// The table is built on the first call only. C++ initialises a function-local static exactly once,
// even when several threads call at the same time.
const QList<OutputFormat>& OutputFormats::all()
{
    static const QList<OutputFormat> table = makeTable();
    return table;
}

// Linear, case-insensitive search, so "mkv" and "Mkv" both find MKV. The first match wins, and
// nullptr is returned when no name matches.
const OutputFormat* OutputFormats::find(const QString& name)
{
    for (const OutputFormat& format : all()) {
        if (format.name.compare(name, Qt::CaseInsensitive) == 0)
            return &format;
    }
    return nullptr;
}
