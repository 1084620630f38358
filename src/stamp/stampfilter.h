#pragma once

#include "stamp/logoimage.h"
#include "stamp/stamptext.h"
#include "stamp/watermarksettings.h"

#include <QString>
#include <QStringList>

// What a stamp needs to know of the file it is drawn on, besides the settings.
struct StampContext
{
    QString name; // {name}: the input's file name without its extension
    QString date; // {date}: the encode's date, ISO form
    QString frameRate; // the input's frame rate ("25/1"); needed only for {timecode}
    qint64 firstFrame = 0; // number of the first frame drawn (the preview draws one frame mid-clip)
    int pictureHeight = 0; // the input's, when known; a logo moving beside the text needs it
    StampText::Fields recipient; // a recipient's fields ({email}...), for one copy per recipient
    QString workingFolder; // a relative logo path is taken from here
    // Pads of a graph with a logo: where it reads the picture and where it leaves the stamped one
    // (empty: the graph's own unconnected output).
    QString pictureIn = QStringLiteral("[0:v]");
    QString pictureOut;

    // {name} from the input's path, today's date, no frame rate.
    static StampContext forInput(const QString& input);
};

// The watermark as a piece of filter graph, as the command planner takes it.
struct WatermarkPiece
{
    // Either a plain filter chain applied to the picture ("drawtext=..."), or a graph with labels of
    // its own that reads the picture from [wm_in] and writes the stamped picture to [wm_out].
    QString filter;
    // Further files the graph reads (a logo, say): inputs 1, 2, ... in this order, "[1:v]" in the graph.
    QStringList extraInputs;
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

// Draws the stamp as filter text: every text the user controls is escaped so that it reaches
// the drawtext filter literally. The command around it is the planner's.
class StampFilter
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
};
