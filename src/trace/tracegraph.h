#pragma once

#include "trace/tracecode.h"

#include <QString>

// The mark as a piece of a filter graph: reads the picture from inLabel, writes it marked to
// outLabel. The keyed pattern is drawn once, inside the graph, at the picture's size and pixel
// format; every frame then gets it added or subtracted by the sign its time gives
// (TraceSlots::signAt). The luma changes by at most one level of 255 (the same share in deeper
// formats), chroma and alpha not at all.
class TraceGraph
{
public:
    // suffix makes the piece's own labels unique where several copies share one graph.
    static QString piece(const TraceMark& mark, const QString& pixelFormat, int width, int height,
                         const QString& inLabel, const QString& outLabel, const QString& suffix = QString());
    // An encoder argument as the row's log may show it: the pattern's cells and the codeword are
    // left out, since anyone holding the log could otherwise read or strip that copy's mark.
    static QString hiddenFromLog(const QString& argument);
    // The expression of t, true where the pattern is subtracted.
    static QString minusExpression(const TraceCodeword& codeword);
};
