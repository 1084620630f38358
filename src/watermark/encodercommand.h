#pragma once

#include "engine/commandplanner.h"
#include "logoimage.h"
#include "watermarksettings.h"

#include <QString>
#include <QStringList>

// Builds the encoder's argument vector for one file: no shell is involved, and every text the
// user controls is escaped so that it reaches the drawtext filter literally.
// What a stamp needs to know of the file it is drawn on, besides the settings.
struct StampContext
{
    QString name; // {name}: the input's file name without its extension
    QString date; // {date}: the encode's date, ISO form
    QString frameRate; // the input's frame rate ("25/1"); needed only for {timecode}
    qint64 firstFrame = 0; // number of the first frame drawn (the preview draws one frame mid-clip)
    QString workingFolder; // a relative logo path is taken from here
    bool logoInGraph = false; // the graph reads the logo itself instead of a second input
    // Pads of a graph with a logo: where it reads the picture and where it leaves the stamped one
    // (empty: the graph's own unconnected output).
    QString pictureIn = QStringLiteral("[0:v]");
    QString pictureOut;

    // Name from the input's path, today's date, no frame rate.
    static StampContext forInput(const QString& input);
};

// The filter graph of one stamp: a simple drawtext filter, or with a logo a graph that reads the
// logo as a second input.
struct FilterPlan
{
    QString graph; // escaped for the filter-graph level
    QString logoInput; // the logo file, the encoder's second input; empty without a logo
    QString error; // why this stamp cannot be drawn; empty when it can

    bool isComplex() const { return !logoInput.isEmpty(); }
};

class EncoderCommand
{
public:
    // The x= and y= expressions of the text alone at a position (1..9; anything else counts as 1)
    // with the original margin.
    static QString cornerX(int corner);
    static QString cornerY(int corner);

    // Quotes a value for the filter's option level: 'it'\''s' style, so ':' and '\' stay literal.
    static QString quoteOptionValue(const QString& value);
    // Escapes an already quoted filter description for the filter-graph level.
    static QString escapeGraphLevel(const QString& filter);

    // The drawtext filter text as it is given to -filter:v (fields filled in from context).
    static QString filterText(const WatermarkSettings& settings);
    static QString filterText(const WatermarkSettings& settings, const StampContext& context);
    // The whole stamp: the drawtext filter, and the logo when there is one.
    static FilterPlan plan(const WatermarkSettings& settings, const StampContext& context);
    // The stamp as the planner takes it, from a plan made with pictureIn "[wm_in]" and pictureOut "[wm_out]".
    static WatermarkPiece watermarkPiece(const FilterPlan& plan);
    // The encoder's own timecode text for a frame number at a rate ("00:00:01:05" at 25/1).
    static QString timecodeAt(qint64 frame, const QString& rate);

    // The complete argument vector (without the program itself) that encodes input into output.
    // Both paths are passed with the "file:" prefix so that no name is taken for a protocol.
    static QStringList arguments(const QString& input, const QString& output, const WatermarkSettings& settings);
    static QStringList arguments(const QString& input, const QString& output, const FilterPlan& plan);

    // Arguments that render one frame at the given time (seconds) into an image file, with the
    // very same filter the batch uses.
    static QStringList previewArguments(const QString& input, double seconds, const QString& imageFile,
                                        const WatermarkSettings& settings);

    // The command line as a POSIX shell would need it typed, so a user can copy it from the log.
    static QString displayCommandLine(const QString& program, const QStringList& arguments);

    // The encoder's full path: "ffmpeg" in the program folder when it is there, otherwise on the
    // search path; empty when neither has it.
    static QString locateEncoder(const QString& programFolder);
    static QString locateProbe(const QString& programFolder);
};
