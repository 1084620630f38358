#pragma once

#include "media/mediaprobe.h"
#include "engine/outputformats.h"
#include "stamp/quality.h"
#include "stamp/stampfilter.h"
#include "trace/tracecode.h"

#include <QString>
#include <QStringList>

// One file's encode, planned from its streams and the output format's table row.
struct EncodePlan
{
    QString error; // set when no output can be made; the rest is then empty
    QStringList arguments; // the encoder's argument vector, without the program
    QStringList notes; // what was adapted or left out, one line each, for the row's log
};

// The one place where encoder commands are made: the batch's, the command line's, and the single
// frames of the tests; the preview runs the same picture graph in-process, so that all of them draw
// the very same picture.
class CommandPlanner
{
public:
    // threads: how many threads the decoder, the filters and the encoder may each use; 0 leaves it to them.
    // format: a row of the list; "Same as input" is made into the input's own row first.
    static EncodePlan plan(const MediaInfo& input, const QString& inputPath, const QString& outputPath,
                           const OutputFormat& format, Quality quality, const WatermarkPiece& watermark,
                           int threads = 0);

    // Several copies of one input from a single decode: the picture is split after the steps every
    // copy shares, and each branch gets its own stamp and its own output, with the options a copy of
    // its own would get. The stamps must read the same extra inputs. One copy plans as plan() does.
    struct Copy
    {
        QString outputPath;
        WatermarkPiece watermark;
        TraceMark trace; // the copy's hidden mark, added before its stamp; null for none
    };
    static EncodePlan planCopies(const MediaInfo& input, const QString& inputPath, const QList<Copy>& copies,
                                 const OutputFormat& format, Quality quality, int threads = 0);

    // The two encodes traced copies are assembled from (CopyAssembly), from one decode: variant 0
    // carries the mark of pattern in the form of bit 0 in every slot, variant 1 that of bit 1, under
    // one stamp. Both get a key frame at every slot's start and options that code their frames
    // alike; variant 0 also takes every other stream, variant 1 the picture alone. The container's
    // own options (the index in front, say) are left to the assembled copies.
    static EncodePlan planVariants(const MediaInfo& input, const QString& inputPath, const QString& variant0,
                                   const QString& variant1, const WatermarkPiece& watermark, const TraceMark& pattern,
                                   const OutputFormat& format, Quality quality, int threads = 0);

    // One frame at the given time through the batch's own picture graph, into outputPath: as raw
    // video in rawPixelFormat when that is given ("rgb24"), else as the output name's image type.
    static EncodePlan planFrame(const MediaInfo& input, const QString& inputPath, double seconds,
                                const QString& outputPath, const OutputFormat& format, const WatermarkPiece& watermark,
                                const QString& rawPixelFormat = QString(), const TraceMark& trace = {});

    // The picture part of the graph alone: reads [0:N] (the input's picture stream), writes [vout].
    // What the picture goes through before and after the stamp is the same for a whole encode and
    // for a single frame. format: a row already made for this input (OutputFormats::forInput).
    // trace: the copy's hidden mark, as the copy's encode adds it.
    static QString pictureGraph(const MediaInfo& input, const OutputFormat& format, const WatermarkPiece& watermark,
                                QStringList* notes = nullptr, const TraceMark& trace = {});

    // The rate among allowed nearest to rate (ties go to the higher one).
    static int nearestSampleRate(int rate, const QList<int>& allowed);
};
