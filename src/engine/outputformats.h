#pragma once

#include "media/mediaprobe.h"
#include "stamp/quality.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What each output format holds and how it is encoded: the one table the command planner reads.
struct OutputFormat
{
    struct Rate
    {
        int num;
        int den;
    };

    QString name = {}; // "MKV", as the format list shows it
    QString option = {}; // its name on the command line ("mkv")
    QString extension = {}; // the output file's extension; empty: the input's own
    QString muxer = {}; // the container, named as the encoder knows it
    QStringList muxerOptions = {}; // given to the container's writer
    // Each file keeps its own container; the picture keeps its codec family (see forInput).
    bool fromInput = false;
    // The container keeps each frame's own time, and frames pass with theirs. The encoder's
    // default here would hold a constant rate by repeating frames, which adds one where the
    // picture starts a little after the sound.
    bool keepsFrameTimes = false;
    // Traced copies may be assembled from two encodes: the container takes a picture stream whose
    // groups of pictures come from either, under one set of parameters (see CopyAssembly).
    bool assembles = false;

    // Picture
    QString videoEncoder = {};
    QStringList videoHigh = {}; // constant-quality options for Quality::High
    QStringList videoCompact = {}; // ... and for Quality::Compact
    QStringList pixelFormats = {}; // 8-bit first; a deeper one, when listed, for deeper sources
    QList<Rate> frameRates = {}; // the only rates accepted; empty: any the time base below can express
    int maxTimeBaseDen = 0; // largest frame-rate denominator the codec can signal; 0: no limit
    // The tag a picture codec needs in this container to play everywhere: "hevc" -> "hvc1".
    QHash<QString, QString> codecTags = {};

    // Sound
    QString audioEncoder = {};
    int audioKbpsPerChannelHigh = 0; // transparent for the codec
    int audioKbpsPerChannelCompact = 0;
    int audioMaxKbps = 0;
    int maxChannels = 2; // more are mixed down to stereo
    // Channel layouts the sound encoder takes; another layout of as many channels becomes the one
    // listed here. Empty: any.
    QStringList soundLayouts = {};
    QList<int> sampleRates = {}; // accepted rates; empty: the encoder's own list
    QStringList copyAudio = {}; // sound codecs the container carries untouched
    int maxSoundTracks = -1; // -1: no limit
    QString trackTitleTag = {}; // where a sound track's title is kept; empty: as its title
    // Language codes the container keeps only in another spelling of the same language (ISO 639-2
    // has two for some): "deu" -> "ger". A code spelled the other way would be lost.
    QHash<QString, QString> languageCodes = {};

    // Subtitles and the rest
    QStringList copySubtitles = {}; // subtitle codecs carried as they are
    QString textSubtitleEncoder = {}; // other text subtitles are converted to this; empty: none
    bool attachments = false; // fonts and other attached files
};

class OutputFormats
{
public:
    // The formats, in the order the window lists them.
    static const QList<OutputFormat>& all();
    // By name or command-line name, any letter case; nullptr when unknown.
    static const OutputFormat* find(const QString& name);

    // The output's extension for input: the format's own, or for "Same as input" the input's.
    static QString extensionFor(const OutputFormat& format, const QString& inputPath);
    // The row a file is encoded with. For "Same as input" it is made from the input: the container
    // row its extension names (MKV when it names none that is written here), with the picture
    // re-encoded in its own codec family where that container holds it. Any other format is
    // returned as it is. note: one line for the row's log where the input's codec is not kept.
    // Options that make two encodes of nearly the same picture code every frame alike (the same
    // frame types, no decision taken from the content), so their groups of pictures can be mixed;
    // empty for a picture encoder whose copies cannot be assembled.
    static QStringList spliceOptions(const QString& videoEncoder);
    // Why traced copies in row (a row made for its input) cannot be assembled; empty when they can.
    static QString assemblyRefusal(const OutputFormat& row);

    static OutputFormat forInput(const OutputFormat& format, const MediaInfo& input, const QString& inputPath,
                                 QString* note = nullptr);
};
