/*
 * Connects a ReadWatch to the demuxing library: openWatchedInput installs ReadInterrupt::callback
 * on a new context, and the library calls it during reads, passing the context's byte position to
 * the watch. A return of 1 makes the library abandon the read.
 */
#include "watchedinput.h"

#include "media/readwatch.h"

extern "C" {
#include <libavformat/avformat.h>
}

int ReadInterrupt::callback(void* self)
{
    const auto* interrupt = static_cast<const ReadInterrupt*>(self);
    if (!interrupt->watch)
        return 0;
    // The position is -1 while the context has no I/O layer yet.
    const AVIOContext* io = interrupt->context ? interrupt->context->pb : nullptr;
    return interrupt->watch->keepGoing(io ? io->pos : -1) ? 0 : 1;
}

int openWatchedInput(AVFormatContext** context, const QByteArray& url, ReadInterrupt* interrupt)
{
    *context = avformat_alloc_context();
    if (!*context)
        return AVERROR(ENOMEM);
    interrupt->context = *context;
    (*context)->interrupt_callback = { &ReadInterrupt::callback, interrupt };
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int rc = avformat_open_input(context, url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0)
        interrupt->context = nullptr; // freed by the failed open
    return rc;
}
