#pragma once

#include "media/framesource.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

struct AVFrame;

// A picture a filter graph handed back.
struct GraphPicture
{
    QString error; // why the graph gave nothing; empty when it gave a picture
    std::shared_ptr<AVFrame> frame;
    QStringList messages; // what the filters reported on the way (fallbacks they took, say)

    bool isNull() const { return !frame; }
    int width() const;
    int height() const;
    QString pixelFormat() const; // "yuv420p"
    // The size it is shown at: its width stretched by its pixels' shape.
    QSize displaySize() const;
    // Its bytes packed as the encoder writes raw video in its own pixel format.
    QByteArray rawBytes() const;
    // Its pixels as 32-bit 0xffRRGGBB words at its stored size, rows bytesPerLine apart.
    QByteArray rgb32(int* bytesPerLine) const;
};

// Runs a filter graph description, as the encoder's -filter_complex takes it, once in-process:
// input i's picture is read wherever the text names [i:...], the output is the one labelled [vout].
// Pictures pass through what the encoder puts in front of the graph (turning them upright).
class GraphRunner
{
public:
    static GraphPicture run(const QString& graph, const QList<SourcePicture>& inputs);
};
