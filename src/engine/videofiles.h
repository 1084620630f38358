#pragma once

#include <QString>
#include <QStringList>

// Which files the list accepts from drops and the command line, and the Add File dialog's filter.
class VideoFiles
{
public:
    // ".mp4", ".mkv", ".avi", ".mpg", ".mpeg", ".mov", ".wmv", ".flv".
    static QStringList extensions();

    // The extension of path's last component from its last ".", dot included; empty when there is none.
    static QString extensionOf(const QString& path);

    // True when path's extension, ASCII letters lower-cased, is one of extensions().
    static bool hasVideoExtension(const QString& path);

    // A video file that may be added: an accepted extension and not a folder (a link to a folder
    // counts as a folder).
    static bool isAcceptedFile(const QString& path);

    // "Video Files (*.mp4 ...);;All Files (*)": the Add File dialog's filter, videos active.
    static QString openDialogFilter();
};
