/*
 * Runs a filter graph text once over single decoded pictures and returns its one output picture.
 * run parses the text and gives each open input label a buffer source fed by the numbered picture,
 * with upright filters in between. It links the single [vout] output to a buffersink, configures
 * the graph, pushes each picture followed by an end of stream, and pulls one frame. While run
 * works, a thread-local list collects the library's log lines for that thread, so a failure
 * reports the filters' own last error rather than a bare code. GraphPicture then gives the
 * result's size, pixel format and bytes.
 */
#include "graphrunner.h"

#include "media/averror.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/display.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

// The filters report why they fail, and what they fall back to, only through the library's log.
// The messages of the thread that runs a graph are collected while it runs; everything else stays
// quiet, as before.
thread_local QStringList* t_messages = nullptr;

// Installed as the library-wide log callback: it keeps lines at INFO or more severe only when the
// calling thread has a collector, tagged "E " for errors and worse and "I " otherwise. The va_list
// is copied because formatting uses it up.
void collectMessage(void* object, int level, const char* format, va_list arguments)
{
    if (!t_messages || level > AV_LOG_INFO)
        return;
    char line[1024];
    // A prefix of 1 asks av_log_format_line to start the line with the logging object's context
    // name.
    int prefix = 1;
    va_list copy;
    va_copy(copy, arguments);
    av_log_format_line(object, level, format, copy, line, sizeof line, &prefix);
    va_end(copy);
    const QString text = QString::fromUtf8(line).trimmed();
    if (!text.isEmpty())
        t_messages->append((level <= AV_LOG_ERROR ? QStringLiteral("E ") : QStringLiteral("I ")) + text);
}

class MessageCollector
{
public:
    MessageCollector()
    {
        // The static's initialiser sets the callback once per process; later collectors only point
        // their thread's pointer at their own list.
        static const bool installed = [] {
            av_log_set_callback(collectMessage);
            return true;
        }();
        Q_UNUSED(installed);
        // The earlier pointer is saved and put back by the destructor, so collectors can nest on
        // one thread.
        m_previous = t_messages;
        t_messages = &m_lines;
    }
    ~MessageCollector() { t_messages = m_previous; }
    // The last error message.
    QString last() const
    {
        // Searches from the end, so the most recent error wins; the two-character tag is cut off.
        for (auto it = m_lines.crbegin(); it != m_lines.crend(); ++it) {
            if (it->startsWith(QLatin1String("E ")))
                return it->mid(2);
        }
        return QString();
    }
    QStringList all() const
    {
        QStringList lines;
        for (const QString& line : m_lines)
            lines << line.mid(2);
        return lines;
    }

private:
    QStringList m_lines;
    QStringList* m_previous = nullptr;
};

struct GraphFree
{
    // Deleter for unique_ptr, so the graph and every filter in it are freed on each return from
    // run.
    void operator()(AVFilterGraph* g) const { avfilter_graph_free(&g); }
};

// The rotation a display matrix asks for, in degrees clockwise within [0, 360), as the encoder reads it.
double rotationOf(const int32_t* matrix)
{
    // av_display_rotation_get counts counter-clockwise, so the sign is flipped to get clockwise; a
    // null matrix or a NaN gives 0.
    double theta = matrix ? -std::round(av_display_rotation_get(matrix)) : 0.0;
    if (std::isnan(theta))
        theta = 0.0;
    // Wraps into [0, 360): -90 gives floor(-0.2475) = -1, so -90 + 360 = 270; 360 gives 0; 359
    // stays 359.
    theta -= 360 * std::floor(theta / 360 + 0.9 / 360);
    return theta;
}

int appendFilter(AVFilterGraph* graph, AVFilterContext** last, const char* name, const char* arguments)
{
    AVFilterContext* filter = nullptr;
    // *last moves on to the new filter only when both creating and linking succeed, so the chain's
    // end stays valid after a failure.
    int rc = avfilter_graph_create_filter(&filter, avfilter_get_by_name(name), name, arguments, nullptr, graph);
    if (rc >= 0)
        rc = avfilter_link(*last, 0, filter, 0);
    if (rc >= 0)
        *last = filter;
    return rc;
}

// The filters the encoder puts between a decoded picture and the graph, so the picture stands
// upright as players show it.
int appendUpright(AVFilterGraph* graph, AVFilterContext** last, const SourcePicture& picture)
{
    // A matrix carried on the frame itself wins over the one the stream carried.
    const int32_t* matrix = nullptr;
    if (const AVFrameSideData* side = av_frame_get_side_data(picture.frame.get(), AV_FRAME_DATA_DISPLAYMATRIX))
        matrix = reinterpret_cast<const int32_t*>(side->data);
    else if (picture.hasDisplayMatrix)
        matrix = picture.displayMatrix.data();
    const double theta = rotationOf(matrix);
    // Near a quarter turn: a transpose, and the sign of matrix[3] chooses between the plain
    // clockwise one and the mirrored counter-clockwise one.
    if (std::fabs(theta - 90) < 1.0)
        return appendFilter(graph, last, "transpose", matrix[3] > 0 ? "cclock_flip" : "clock");
    // A half turn is hflip and vflip together; each is added only where matrix[0] or matrix[4] is
    // negative.
    if (std::fabs(theta - 180) < 1.0) {
        int rc = 0;
        if (matrix[0] < 0)
            rc = appendFilter(graph, last, "hflip", nullptr);
        if (rc >= 0 && matrix[4] < 0)
            rc = appendFilter(graph, last, "vflip", nullptr);
        return rc;
    }
    if (std::fabs(theta - 270) < 1.0)
        return appendFilter(graph, last, "transpose", matrix[3] < 0 ? "clock_flip" : "cclock");
    // Any other angle beyond one degree goes to the rotate filter as an expression in radians, for
    // example 45 becomes "45.000000*PI/180".
    if (std::fabs(theta) > 1.0) {
        char angle[64];
        std::snprintf(angle, sizeof angle, "%f*PI/180", theta);
        return appendFilter(graph, last, "rotate", angle);
    }
    // No turn but a negative matrix[4]: only a vertical flip.
    if (matrix && matrix[4] < 0)
        return appendFilter(graph, last, "vflip", nullptr);
    return 0;
}

// The filters' logged message is preferred, because the library's text for the code alone rarely
// says which filter failed.
QString failure(const QString& messages, int code)
{
    return messages.isEmpty() ? avErrorText(code) : messages;
}

} // namespace

GraphPicture GraphRunner::run(const QString& text, const QList<SourcePicture>& inputs)
{
    MessageCollector messages;
    GraphPicture result;
    std::unique_ptr<AVFilterGraph, GraphFree> graph(avfilter_graph_alloc());
    if (!graph) {
        result.error = avErrorText(AVERROR(ENOMEM));
        return result;
    }
    AVFilterInOut* opened = nullptr;
    AVFilterInOut* outputs = nullptr;
    // Parsing hands back the graph's unlinked input pads in opened and its output pads in outputs;
    // each one must be connected before the graph can be configured.
    int rc = avfilter_graph_parse2(graph.get(), text.toUtf8().constData(), &opened, &outputs);
    QList<QPair<AVFilterContext*, const SourcePicture*>> sources;
    AVFilterContext* sink = nullptr;
    for (AVFilterInOut* in = opened; rc >= 0 && in; in = in->next) {
        // "0:2" or "1:v": the number before the colon is the input.
        const QString label = QString::fromUtf8(in->name ? in->name : "");
        bool ok = false;
        // "1:v" gives index 1; "x" fails toInt, and a null picture at a valid index counts as
        // missing just the same.
        const int index = label.section(QLatin1Char(':'), 0, 0).toInt(&ok);
        if (!ok || index < 0 || index >= inputs.size() || inputs.at(index).isNull()) {
            result.error
                = QCoreApplication::translate("GraphRunner", "The filter graph reads an input that is not there: [%1].")
                      .arg(label);
            break;
        }
        const SourcePicture& picture = inputs.at(index);
        const AVFrame* frame = picture.frame.get();
        // A zero denominator means the shape is unknown, which is passed on as 0/1.
        const AVRational sar = frame->sample_aspect_ratio.den ? frame->sample_aspect_ratio : AVRational { 0, 1 };
        // Describes the picture to the buffer source, with the pixel format as its enum number and
        // the stream's time base, e.g.
        // "video_size=1920x1080:…:time_base=1/90000:pixel_aspect=1/1".
        QByteArray arguments = QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=%4/%5:pixel_aspect=%6/%7")
                                   .arg(frame->width)
                                   .arg(frame->height)
                                   .arg(frame->format)
                                   .arg(picture.timeBaseNum)
                                   .arg(picture.timeBaseDen)
                                   .arg(sar.num)
                                   .arg(sar.den)
                                   .toUtf8();
        // The frame rate is added only when the demuxer guessed one.
        if (picture.rateNum > 0 && picture.rateDen > 0)
            arguments += QStringLiteral(":frame_rate=%1/%2").arg(picture.rateNum).arg(picture.rateDen).toUtf8();
        AVFilterContext* source = nullptr;
        rc = avfilter_graph_create_filter(&source, avfilter_get_by_name("buffer"),
                                          QStringLiteral("input %1").arg(label).toUtf8().constData(),
                                          arguments.constData(), nullptr, graph.get());
        // The upright filters sit between the source and the graph's pad, so the graph sees the
        // picture standing as players show it.
        AVFilterContext* last = source;
        if (rc >= 0)
            rc = appendUpright(graph.get(), &last, picture);
        if (rc >= 0)
            rc = avfilter_link(last, 0, in->filter_ctx, in->pad_idx);
        // Several pads may read the same input; each gets a source of its own, fed the same picture.
        sources.append({ source, &picture });
    }
    // Every leftover output must be labelled vout; any other name is an error, and each vout gets
    // a buffersink.
    for (AVFilterInOut* out = outputs; rc >= 0 && result.error.isEmpty() && out; out = out->next) {
        if (qstrcmp(out->name, "vout") != 0) {
            result.error = QCoreApplication::translate("GraphRunner", "The filter graph leaves an output unused: [%1].")
                               .arg(QString::fromUtf8(out->name ? out->name : ""));
            break;
        }
        rc = avfilter_graph_create_filter(&sink, avfilter_get_by_name("buffersink"), "output", nullptr, nullptr,
                                          graph.get());
        if (rc >= 0)
            rc = avfilter_link(out->filter_ctx, out->pad_idx, sink, 0);
    }
    // Both pad lists are freed here on every path after parsing, before any early return.
    avfilter_inout_free(&opened);
    avfilter_inout_free(&outputs);
    // Parsing worked but no [vout] was found, so there is no sink to take a picture from.
    if (rc >= 0 && result.error.isEmpty() && !sink)
        result.error = QCoreApplication::translate("GraphRunner", "The filter graph has no output [vout].");
    if (rc >= 0 && result.error.isEmpty())
        rc = avfilter_graph_config(graph.get(), nullptr);
    // A text set above wins; otherwise the last logged error, or libav's text for rc.
    if (rc < 0 || !result.error.isEmpty()) {
        if (result.error.isEmpty())
            result.error = failure(messages.last(), rc);
        return result;
    }

    // Each source gets its one picture and then the end, one frame's time later: a filter that
    // waits for the following picture (a change of rate) hands on what it would have up to there.
    for (const auto& [source, picture] : std::as_const(sources)) {
        const AVFrame* frame = picture->frame.get();
        const AVRational timeBase { picture->timeBaseNum, picture->timeBaseDen };
        // Example: a rate of 25/1 at time base 1/90000 gives 3600 steps; with no rate the packet's
        // duration, and failing that 1.
        int64_t length = frame->pkt_duration > 0 ? frame->pkt_duration : 1;
        if (picture->rateNum > 0 && picture->rateDen > 0)
            length = qMax<int64_t>(1, av_rescale_q(1, AVRational { picture->rateDen, picture->rateNum }, timeBase));
        // KEEP_REF leaves the picture's own reference in place, so one picture can feed several
        // sources and stays with the caller.
        rc = av_buffersrc_add_frame_flags(source, picture->frame.get(), AV_BUFFERSRC_FLAG_KEEP_REF);
        if (rc >= 0)
            rc = av_buffersrc_close(source, frame->pts != AV_NOPTS_VALUE ? frame->pts + length : AV_NOPTS_VALUE,
                                    AV_BUFFERSRC_FLAG_PUSH);
        if (rc < 0) {
            result.error = failure(messages.last(), rc);
            return result;
        }
    }
    std::shared_ptr<AVFrame> out(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    // Only the first output picture is taken; AVERROR_EOF here means the graph produced none.
    rc = av_buffersink_get_frame(sink, out.get());
    if (rc < 0) {
        result.error = rc == AVERROR_EOF
            ? QCoreApplication::translate("GraphRunner", "The filter graph gave no picture.")
            : failure(messages.last(), rc);
        return result;
    }
    result.frame = out;
    // Information lines are passed on too, so a caller can show what the filters fell back to.
    result.messages = messages.all();
    return result;
}

int GraphPicture::width() const
{
    return frame ? frame->width : 0;
}

int GraphPicture::height() const
{
    return frame ? frame->height : 0;
}

QString GraphPicture::pixelFormat() const
{
    const char* name = frame ? av_get_pix_fmt_name(AVPixelFormat(frame->format)) : nullptr;
    return name ? QString::fromLatin1(name) : QString();
}

QSize GraphPicture::displaySize() const
{
    if (!frame)
        return QSize();
    const AVRational sar = frame->sample_aspect_ratio;
    // A missing, invalid or square pixel shape gives the stored size unchanged.
    if (sar.num <= 0 || sar.den <= 0 || sar.num == sar.den)
        return QSize(frame->width, frame->height);
    // Only the width is stretched: 720x576 at 16/15 gives 768x576, and never less than 1 wide.
    return QSize(qMax(1, int(std::lround(double(frame->width) * sar.num / sar.den))), frame->height);
}

QByteArray GraphPicture::rawBytes() const
{
    if (!frame)
        return QByteArray();
    const AVPixelFormat format = AVPixelFormat(frame->format);
    // Alignment 1 packs rows and planes with no padding; an unknown format gives a size of 0 or
    // less, and so empty bytes.
    const int size = av_image_get_buffer_size(format, frame->width, frame->height, 1);
    if (size <= 0)
        return QByteArray();
    QByteArray bytes(size, Qt::Uninitialized);
    av_image_copy_to_buffer(reinterpret_cast<uint8_t*>(bytes.data()), size, frame->data, frame->linesize, format,
                            frame->width, frame->height, 1);
    return bytes;
}

QByteArray GraphPicture::rgb32(int* bytesPerLine) const
{
    *bytesPerLine = 0;
    if (!frame)
        return QByteArray();
    // Same size in and out: only the pixel format changes, to 32-bit RGB.
    SwsContext* scaler = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                        frame->height, AV_PIX_FMT_RGB32, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!scaler)
        return QByteArray();
    // The converter writes whole vectors: rows are aligned, with room after the last.
    const int stride = FFALIGN(frame->width * 4, 64);
    QByteArray bytes(stride * (frame->height + 1), Qt::Uninitialized);
    uint8_t* planes[4] = { reinterpret_cast<uint8_t*>(bytes.data()), nullptr, nullptr, nullptr };
    int strides[4] = { stride, 0, 0, 0 };
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    // The converter is made and freed on each call, so nothing is kept between pictures.
    sws_freeContext(scaler);
    *bytesPerLine = stride;
    return bytes;
}
