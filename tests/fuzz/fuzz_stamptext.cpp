// The {field} expansion and the filter escaping. The property: the drawtext filter built for any
// typed text and file name, parsed back by FFmpeg's own graph and option parsers, stamps exactly
// the expanded text.
#include "stamp/stampfilter.h"
#include "stamp/stamptext.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

extern "C" {
#include <libavutil/avstring.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
}

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& detail)
{
    std::fprintf(stderr, "%s: %s\n", what, detail.constData());
    std::abort();
}

// The filter's options as libavfilter reads them: the graph level first (one filter, name up to
// "=", then its arguments up to an unescaped separator), then each key=value of the arguments.
QHash<QByteArray, QByteArray> parseFilter(const QByteArray& graph)
{
    QHash<QByteArray, QByteArray> options;
    const char* at = graph.constData();
    char* name = av_get_token(&at, "=,;[");
    if (!name || qstrcmp(name, "drawtext") != 0 || *at != '=')
        fail("not one drawtext filter", graph);
    av_free(name);
    ++at;
    char* arguments = av_get_token(&at, "[],;");
    // The graph level must take the whole text as this one filter's arguments.
    if (!arguments || *at != '\0')
        fail("graph level ended early", graph);
    const char* opts = arguments;
    while (*opts) {
        char* key = nullptr;
        char* value = nullptr;
        if (av_opt_get_key_value(&opts, "=", ":", 0, &key, &value) < 0)
            fail("option level cannot be read", graph);
        if (options.contains(key))
            fail("an option stands twice", graph);
        options.insert(key, value);
        av_free(key);
        av_free(value);
        if (*opts)
            ++opts;
    }
    av_free(arguments);
    return options;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string name = input.ConsumeRandomLengthString(64);
    const std::string font = input.ConsumeRandomLengthString(64);
    const std::string typed = input.ConsumeRemainingBytesAsString();

    WatermarkSettings settings;
    settings.text = QString::fromUtf8(typed.data(), qsizetype(typed.size()));
    // File names never hold a NUL; the typed text may.
    settings.fontFileName = QString::fromUtf8(font.data(), qsizetype(font.size())).remove(QChar(0));
    StampContext context;
    context.name = QString::fromUtf8(name.data(), qsizetype(name.size())).remove(QChar(0));
    context.date = QStringLiteral("2026-12-13");
    context.frameRate = QStringLiteral("25/1");

    const StampText expanded = StampText::expand(settings.text, context.name, context.date);
    const FilterPlan plan = StampFilter::plan(settings, context);
    if (!expanded.error.isEmpty()) {
        // A text that cannot be drawn never reaches the encoder.
        if (plan.error.isEmpty())
            fail("an unusable text was planned", settings.text.toUtf8());
        return 0;
    }
    if (!plan.error.isEmpty())
        return 0; // a font name or rate the plan refuses; nothing reaches the encoder
    const QHash<QByteArray, QByteArray> options = parseFilter(plan.graph.toUtf8());
    if (options.value("text") != expanded.text.toUtf8())
        fail("text changed on the way", plan.graph.toUtf8());
    if (options.value("fontfile") != settings.fontFileName.toUtf8())
        fail("font file changed on the way", plan.graph.toUtf8());
    if (options.value("expansion") != "none")
        fail("the text would be expanded again", plan.graph.toUtf8());
    return 0;
}
