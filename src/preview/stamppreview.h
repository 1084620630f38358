#pragma once

#include "media/framesource.h"
#include "media/graphrunner.h"
#include "media/mediaprobe.h"
#include "stamp/stamptext.h"
#include "stamp/watermarksettings.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

// One frame of a video with a stamp drawn on it by the batch's own picture graph, in-process: the
// frame is decoded once and kept, and every change of the settings runs the graph on it again.
// No window, no thread, no file written.
class StampPreview
{
public:
    // Relative inputs, logos and font names are taken from here, as the batch's encoder takes them.
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    // Folders a bare font name is looked for in, as the batch does.
    void setFontFolders(const QStringList& folders) { m_fontFolders = folders; }

    // Reads input and decodes its picture at seconds (negative: a tenth of its duration, or its
    // start when that is unknown). The picture is kept; asking again for the same time of the same,
    // unchanged file decodes nothing. stop is asked while decoding; when it says true, loading ends
    // with nothing kept. An error text, or empty.
    QString load(const QString& input, double seconds, const std::function<bool()>& stop = {});
    // The first half of load: reads input's streams and opens its decoder, unless that is the file
    // already open and it has not changed since. stop is asked while reading, as in load(). An
    // error text, or empty.
    QString open(const QString& input, const std::function<bool()>& stop = {});
    // The kept picture with the stamp of settings, or why there is none; recipient: the fields of
    // the copy shown, for its {field}s.
    GraphPicture render(const WatermarkSettings& settings, const StampText::Fields& recipient = {});
    // The batch's picture graph for the kept picture's file with settings, and the further files it
    // reads as inputs 1, 2, ...; error set instead when the stamp cannot be drawn.
    struct Graph
    {
        QString text;
        QStringList extraInputs;
        QString error;
    };
    Graph graph(const WatermarkSettings& settings, const StampText::Fields& recipient = {}) const;
    // Forgets the kept pictures and closes the file.
    void clear();

    bool isLoaded() const { return !m_picture.isNull(); }
    // Of the file last read: its streams and length (negative when unknown).
    const MediaInfo& info() const { return m_info; }
    double duration() const { return m_info.duration > 0 ? m_info.duration : -1.0; }
    // The time asked for (a tenth of the duration when none was) and the kept picture's own time.
    double seconds() const { return m_seconds; }
    double pictureSeconds() const { return m_picture.seconds; }

private:
    QString absolute(const QString& path) const;
    QString logoPicture(const QString& path, SourcePicture* picture);

    QString m_programFolder;
    QStringList m_fontFolders;

    QString m_input; // absolute
    qint64 m_inputStamp = -1;
    MediaInfo m_info;
    FrameSource m_source;
    double m_seconds = -1.0;
    SourcePicture m_picture;

    struct Logo
    {
        qint64 stamp = -1;
        SourcePicture picture;
    };
    QHash<QString, Logo> m_logos; // decoded once for as long as the file stays as it is
};
