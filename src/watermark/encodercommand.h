#pragma once

#include "watermarksettings.h"

#include <QString>
#include <QStringList>

// Builds the encoder's argument vector for one file: no shell is involved, and every text the
// user controls is escaped so that it reaches the drawtext filter literally.
class EncoderCommand
{
public:
    // The corner's x= and y= expressions (corner 1..4; anything else counts as 1).
    static QString cornerX(int corner);
    static QString cornerY(int corner);

    // Quotes a value for the filter's option level: 'it'\''s' style, so ':' and '\' stay literal.
    static QString quoteOptionValue(const QString& value);
    // Escapes an already quoted filter description for the filter-graph level.
    static QString escapeGraphLevel(const QString& filter);

    // The drawtext filter text as it is given to -filter:v.
    static QString filterText(const WatermarkSettings& settings);

    // The complete argument vector (without the program itself) that encodes input into output.
    // Both paths are passed with the "file:" prefix so that no name is taken for a protocol.
    static QStringList arguments(const QString& input, const QString& output, const WatermarkSettings& settings);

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
