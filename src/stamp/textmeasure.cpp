/*
 * Measures how big drawtext draws a text. It builds a small filter chain: a black gray source, the
 * drawtext filter with a white box, and a sink. It then pulls one frame and counts the white
 * pixels along the top row and the left column. Each filter option value is quoted, and the whole
 * filter is escaped again for the graph level, so the font path and text reach drawtext literally.
 */
#include "textmeasure.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavutil/frame.h>
}

#include <QCoreApplication>
#include <memory>

namespace {

QString quoted(const QString& value)
{
    // An embedded quote becomes '\'': it closes the quoted run, adds an escaped quote, then
    // reopens the run.
    QString q = QStringLiteral("'");
    for (const QChar c : value)
        q += c == QLatin1Char('\'') ? QStringLiteral("'\\''") : QString(c);
    return q + QLatin1Char('\'');
}

QString graphEscaped(const QString& filter)
{
    QString e;
    for (const QChar c : filter) {
        // These characters separate filters, links or labels in a graph description, so each is
        // escaped once more above the option level.
        if (QStringLiteral("\\'[],;").contains(c))
            e += QLatin1Char('\\');
        e += c;
    }
    return e;
}

struct GraphDeleter
{
    // The free functions take the address of the pointer to clear it, so each deleter passes its
    // own copy.
    void operator()(AVFilterGraph* g) const { avfilter_graph_free(&g); }
};
struct FrameDeleter
{
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

} // namespace

QSize TextMeasure::measure(const QString& fontFile, const QString& text, int fontSize, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QSize();
    };
    // The canvas is sized to hold the text. For "abc" at size 24, the width is 3·24·2+64 = 208 and
    // the height is 1·24·3+64 = 136. Both are clamped at 16384, and the pixel runs below stop at
    // the canvas edge.
    const int size = qBound(1, fontSize, 9999);
    // A white box on black, drawn at the corner: it covers exactly text_w by text_h pixels.
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    const int width = qMin(16384, qMax(64, int(text.size()) * size * 2 + 64));
    const int height = qMin(16384, lines * size * 3 + 64);
    // With expansion=none, drawtext does not expand sequences in the text, so the text is drawn
    // exactly as given.
    const QString drawtext = QStringLiteral("drawtext=fontfile=%1:text=%2:expansion=none:fontsize=%3:x=0:y=0:"
                                            "fontcolor=white:box=1:boxcolor=white:boxborderw=0")
                                 .arg(quoted(fontFile), quoted(text))
                                 .arg(size);
    const QString description = QStringLiteral("color=c=black:s=%1x%2:d=0.04,format=gray,").arg(width).arg(height)
        + graphEscaped(drawtext) + QStringLiteral(",buffersink@out");

    std::unique_ptr<AVFilterGraph, GraphDeleter> graph(avfilter_graph_alloc());
    if (!graph)
        return fail(QCoreApplication::translate("TextMeasure", "out of memory"));
    AVFilterInOut* inputs = nullptr;
    AVFilterInOut* outputs = nullptr;
    int rc = avfilter_graph_parse2(graph.get(), description.toUtf8().constData(), &inputs, &outputs);
    // The chain runs from a source to the sink, so no open pads are left to link; their lists are
    // freed at once.
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    if (rc < 0 || avfilter_graph_config(graph.get(), nullptr) < 0)
        return fail(
            QCoreApplication::translate("TextMeasure", "the text cannot be drawn with the font \"%1\"").arg(fontFile));
    AVFilterContext* sink = avfilter_graph_get_filter(graph.get(), "buffersink@out");
    std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
    if (!sink || !frame || av_buffersink_get_frame(sink, frame.get()) < 0)
        return fail(
            QCoreApplication::translate("TextMeasure", "the text cannot be drawn with the font \"%1\"").arg(fontFile));

    const uint8_t* pixels = frame->data[0];
    const int stride = frame->linesize[0];
    int w = 0;
    // Only the first row and first column are read. The box starts at 0,0 in white (above 127) on
    // black, so each run length is the box's size.
    while (w < frame->width && pixels[w] > 127)
        ++w;
    int h = 0;
    while (h < frame->height && pixels[h * stride] > 127)
        ++h;
    // A drawing with no box, such as from an empty text, gives a valid 0×0 size, unlike the
    // invalid size returned on failure.
    if (w == 0 || h == 0)
        return QSize(0, 0);
    return QSize(w, h);
}
