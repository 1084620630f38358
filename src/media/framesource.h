#pragma once

#include "media/watchedinput.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

struct AVFrame;
struct AVFormatContext;
struct AVCodecContext;

// One decoded picture, and what a filter graph's source needs to know of the stream it came from.
struct SourcePicture
{
    std::shared_ptr<AVFrame> frame; // in the decoder's own pixel format, its time in the stream's units
    int timeBaseNum = 0; // the stream's time base
    int timeBaseDen = 1;
    int rateNum = 0; // the stream's frame rate as the demuxer guesses it; 0 when unknown
    int rateDen = 1;
    bool hasDisplayMatrix = false; // the stream asks players to turn or mirror its picture
    std::array<int, 9> displayMatrix {};
    double seconds = 0.0; // where the picture sits, from the file's start

    bool isNull() const { return !frame; }
};

// Decodes single pictures of one file's picture stream in-process: seeks to the key frame before a
// time and decodes forward to it, as the encoder does for a start time given before its input.
class FrameSource
{
public:
    FrameSource();
    ~FrameSource();
    FrameSource(const FrameSource&) = delete;
    FrameSource& operator=(const FrameSource&) = delete;

    // Opens path (never taken for a protocol, and only a regular file) and the decoder of its stream
    // streamIndex (negative: the first picture stream). An error text when it cannot; empty when it
    // can. watch, when given, can end the opening's reads.
    QString open(const QString& path, int streamIndex = -1, ReadWatch* watch = nullptr);
    void close();
    bool isOpen() const { return m_format != nullptr; }
    QString path() const { return m_path; }

    // The first picture at or after seconds from the file's start (the last one when the stream ends
    // before). stop is asked between packets and while a read waits; when it says true the decode
    // ends with an empty text and a null picture.
    QString decodeAt(double seconds, SourcePicture* picture, const std::function<bool()>& stop = {});

private:
    QString m_path;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_decoder = nullptr;
    int m_stream = -1;
    // Asked by the demuxing library between reads; its watch is the current call's, or none.
    ReadInterrupt m_interrupt;
};
