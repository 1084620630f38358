#pragma once

#include <QByteArray>

struct AVFormatContext;
class ReadWatch;

// What the demuxing library asks between reads (and while one waits) whether it should go on:
// the watch's answer, told where reading stands. It must outlive the context opened with it.
struct ReadInterrupt
{
    ReadWatch* watch = nullptr; // none: reading always goes on
    const AVFormatContext* context = nullptr;

    static int callback(void* self);
};

// Opens url as an input whose reads interrupt's watch can end. Only plain files: a playlist or list
// inside a file must not reach out to the network or to other protocols. A libavformat result code.
int openWatchedInput(AVFormatContext** context, const QByteArray& url, ReadInterrupt* interrupt);
