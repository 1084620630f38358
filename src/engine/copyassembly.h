#pragma once

#include "trace/tracecode.h"

#include <QString>
#include <QStringList>
#include <functional>

class ReadWatch;

// A recipient's traced copy made from two encodes of the same picture instead of an encode of its
// own: variant 0 carries every slot's mark in the form of bit 0, variant 1 in the form of bit 1.
// Both have a key frame that closes the group at every slot's start and the same frame types, so
// each group of pictures is taken whole from the variant the recipient's codeword names for its
// slot, and the mix is a valid stream. Packets are copied, never decoded: the cost is that of
// copying the file.
class CopyAssembly
{
public:
    // variant0 holds the picture and every other stream of the copy (sound, subtitles,
    // attachments); variant1 the picture alone. Writes the copy to output with muxer and its
    // options as the encoder takes them ("-movflags", "+faststart"). watch, when given, can end
    // it; progress gets 0..1. Empty when the copy was written whole; otherwise why not (output
    // may then hold a part of it, for the caller to remove).
    static QString assemble(const QString& variant0, const QString& variant1, const TraceCodeword& codeword,
                            const QString& output, const QString& muxer, const QStringList& muxerOptions,
                            ReadWatch* watch = nullptr, const std::function<void(double)>& progress = {});

    // The slot a group of pictures starting at seconds (from the first picture) belongs to. The key frame falls on the
    // slot's start, which a time base in whole milliseconds can put a hair before it.
    static qint64 slotOfGroup(double seconds);
};
