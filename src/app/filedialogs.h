#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Every file and folder dialog of the program goes through here, so tests can answer them instead of a user.
class FileDialogs
{
public:
    enum class Kind { OpenFiles, OpenFile, Folder };

    // What a dialog was asked to show; recorded in test mode.
    struct Request
    {
        Kind kind;
        QString title;
        QString directory;
        QString selection;
        QString filter;
        QString acceptLabel;
    };

    // Files to open, in the order the dialog lists them; empty when the user cancels.
    // filter uses Qt's form ("Video Files (*.mp4 *.mkv);;All Files (*)"); the first entry is active.
    static QStringList getOpenFileNames(QWidget* parent, const QString& filter);

    // One file to open; empty when the user cancels. defaultSuffix is added to a typed name without one.
    static QString getOpenFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix);

    // A folder; empty when the user cancels. An empty start folder leaves the dialog at its own default.
    static QString getExistingDirectory(QWidget* parent, const QString& title, const QString& acceptLabel,
                                        const QString& startFolder);

    // Test mode: no dialog opens; each call is recorded and answered with the next prepared answer
    // (a cancel when none is left).
    static void setTestMode(bool on);
    static void setNextAnswer(const QStringList& answer);
    static QList<Request> requests();
    static void clear();
};
