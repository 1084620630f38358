#pragma once

#include "mediaprobe.h"
#include "outputformats.h"
#include "quality.h"

#include <QString>
#include <QStringList>

// The watermark as a piece of filter graph, given to the planner by whoever draws it.
struct WatermarkPiece
{
    // Either a plain filter chain applied to the picture ("drawtext=..."), or a graph with labels of
    // its own that reads the picture from [wm_in] and writes the stamped picture to [wm_out].
    QString filter;
    // Further files the graph reads (a logo, say): inputs 1, 2, ... in this order, "[1:v]" in the graph.
    QStringList extraInputs;
};

// One file's encode, planned from its streams and the output format's table row.
struct EncodePlan
{
    QString error; // set when no output can be made; the rest is then empty
    QStringList arguments; // the encoder's argument vector, without the program
    QStringList notes; // what was adapted or left out, one line each, for the row's log
};

class CommandPlanner
{
public:
    // threads: how many threads the decoder, the filters and the encoder may each use; 0 leaves it to them.
    static EncodePlan plan(const MediaInfo& input, const QString& inputPath, const QString& outputPath,
                           const OutputFormat& format, Quality quality, const WatermarkPiece& watermark,
                           int threads = 0);

    // The rate among allowed nearest to rate (ties go to the higher one).
    static int nearestSampleRate(int rate, const QList<int>& allowed);
};
