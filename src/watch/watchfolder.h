#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QFileSystemWatcher;
class QTimer;

// Finds the video files that land in a folder and hands each one on once it is finished: it has not
// changed for a while, nobody has it open for writing, and it reads as a video.
class WatchFolder : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString folder;
        bool recursive = false;
        // How long a file's size and modification time must stay the same.
        int settleMs = 5000;
        // A full look at the folder this often besides the system's notices (for shares that send
        // none); 0: notices only.
        int pollMs = 0;
        // Folders whose files are never taken (the outputs, the done and failed folders).
        QStringList excluded;
    };

    explicit WatchFolder(const Options& options, QObject* parent = nullptr);
    ~WatchFolder() override;

    // Looks at what the folder holds now and starts watching it; false when it is not a folder.
    bool start();
    // Folders the system would not watch: only polling sees their changes.
    QStringList unwatchedFolders() const { return m_unwatched; }

    // True for a path that is never taken whatever it holds: hidden, a temporary output, not a
    // video's name, or under an excluded folder.
    bool isIgnored(const QString& path) const;

    // How often the watcher woke up since start: timers and read notices, every burst read once.
    int wakeups() const { return m_wakeups; }

Q_SIGNALS:
    // A finished file, given once until it changes. readable is false when it holds no picture
    // after waiting: a damaged file, whose encode will say why.
    void fileReady(const QString& path, bool readable);

private:
    struct Seen
    {
        qint64 size = -1;
        QDateTime modified;
        QByteArray identity;
        QElapsedTimer stableFor;
        // Unreadable while unchanged since this moment; invalid while it read, or was not tried.
        QElapsedTimer unreadableFor;
        bool given = false;
    };

    void scanFolder(const QString& folder, bool watchSubfolders);
    void onFolderChanged(const QString& folder);
    void scanChanged();
    void checkWaiting();
    void updateTimer();
    bool isExcludedFolder(const QString& folder) const;
    void watch(const QString& folder);

    Options m_options;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_burst = nullptr;
    QTimer* m_settle = nullptr;
    QTimer* m_poll = nullptr;
    QSet<QString> m_changedFolders;
    // Folders read and watched so far.
    QSet<QString> m_folders;
    QHash<QString, Seen> m_files;
    // Files not given yet: while there are any, the settle timer runs, and only then.
    int m_waiting = 0;
    int m_wakeups = 0;
    QStringList m_unwatched;
};
