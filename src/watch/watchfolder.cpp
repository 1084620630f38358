#include "watchfolder.h"

#include "media/mediaprobe.h"
#include "engine/partfiles.h"
#include "engine/videofiles.h"
#include "platform/fileidentity.h"
#include "platform/filewriters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {

// Notices of one burst (a copy in many small writes, a hundred files dropped at once) are read
// together after this pause, so a burst costs a few wake-ups a second, not one per notice.
constexpr int BurstMs = 250;

bool isUnder(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

WatchFolder::WatchFolder(const Options& options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
    m_options.folder = QDir::cleanPath(QFileInfo(options.folder).absoluteFilePath());
    for (QString& folder : m_options.excluded)
        folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    m_burst = new QTimer(this);
    m_burst->setSingleShot(true);
    m_burst->setInterval(BurstMs);
    connect(m_burst, &QTimer::timeout, this, &WatchFolder::scanChanged);
    m_settle = new QTimer(this);
    // Often enough that a file is taken soon after it settles, seldom enough to cost nothing.
    m_settle->setInterval(qBound(100, m_options.settleMs / 4, 1000));
    connect(m_settle, &QTimer::timeout, this, [this] {
        ++m_wakeups;
        checkWaiting();
    });
}

WatchFolder::~WatchFolder() = default;

bool WatchFolder::start()
{
    if (!QFileInfo(m_options.folder).isDir())
        return false;
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &WatchFolder::onFolderChanged);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this,
            [this](const QString& path) { onFolderChanged(QFileInfo(path).absolutePath()); });
    if (m_options.pollMs > 0) {
        m_poll = new QTimer(this);
        m_poll->setInterval(m_options.pollMs);
        connect(m_poll, &QTimer::timeout, this, [this] {
            ++m_wakeups;
            scanFolder(m_options.folder, true);
            checkWaiting();
        });
        m_poll->start();
    }
    watch(m_options.folder);
    scanFolder(m_options.folder, true);
    // What is already there and finished need not wait for the first tick.
    checkWaiting();
    return true;
}

bool WatchFolder::isExcludedFolder(const QString& folder) const
{
    for (const QString& excluded : m_options.excluded) {
        if (isUnder(folder, excluded))
            return true;
    }
    return false;
}

bool WatchFolder::isIgnored(const QString& path) const
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // Hidden covers the temporary outputs too, which are hidden names; the pattern guards the rule.
    return name.startsWith(QLatin1Char('.')) || PartFiles::isPartName(name) || !VideoFiles::hasVideoExtension(name)
        || isExcludedFolder(QDir::cleanPath(info.absolutePath()));
}

void WatchFolder::watch(const QString& folder)
{
    if (!m_watcher->addPath(folder))
        m_unwatched.append(folder);
    m_folders.insert(folder);
}

void WatchFolder::scanFolder(const QString& folder, bool deep)
{
    const QDir dir(folder);
    // Hidden entries are left out by the listing itself.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QSet<QString> present;
    for (const QFileInfo& entry : entries) {
        const QString path = QDir::cleanPath(entry.absoluteFilePath());
        present.insert(path);
        if (entry.isDir()) {
            // A link to a folder could lead back into the tree; the excluded folders are never read.
            if (!m_options.recursive || entry.isSymLink() || isExcludedFolder(path))
                continue;
            if (deep || !m_folders.contains(path)) {
                if (!m_folders.contains(path))
                    watch(path);
                scanFolder(path, deep);
            }
            continue;
        }
        if (isIgnored(path))
            continue;
        const qint64 size = entry.size();
        const QDateTime modified = entry.lastModified();
        const QByteArray identity = platform::fileIdentity(path);
        auto it = m_files.find(path);
        if (it == m_files.end()) {
            Seen seen;
            seen.size = size;
            seen.modified = modified;
            seen.identity = identity;
            seen.stableFor.start();
            m_files.insert(path, seen);
            ++m_waiting;
        } else if (it->size != size || it->modified != modified || it->identity != identity) {
            // Changed, or replaced by another file under the same name: a new file to wait for.
            if (it->given)
                ++m_waiting;
            it->given = false;
            it->size = size;
            it->modified = modified;
            it->identity = identity;
            it->stableFor.start();
            it->unreadableFor.invalidate();
        }
    }
    // Forget what went away from this folder, and everything under its subfolders that went.
    const QString prefix = folder + QLatin1Char('/');
    for (auto it = m_files.begin(); it != m_files.end();) {
        const QString& path = it.key();
        bool gone = false;
        if (path.startsWith(prefix)) {
            const qsizetype slash = path.indexOf(QLatin1Char('/'), prefix.size());
            const QString child = slash < 0 ? path : path.left(slash);
            gone = !present.contains(child);
        }
        if (gone) {
            if (!it->given)
                --m_waiting;
            m_watcher->removePath(path);
            it = m_files.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_folders.begin(); it != m_folders.end();) {
        const QString& path = *it;
        if (path.startsWith(prefix)) {
            const qsizetype slash = path.indexOf(QLatin1Char('/'), prefix.size());
            const QString child = slash < 0 ? path : path.left(slash);
            if (!present.contains(child)) {
                // The system stops watching a folder that is gone by itself.
                it = m_folders.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void WatchFolder::onFolderChanged(const QString& folder)
{
    m_changedFolders.insert(QDir::cleanPath(folder));
    if (!m_burst->isActive())
        m_burst->start();
}

void WatchFolder::scanChanged()
{
    ++m_wakeups;
    const QSet<QString> folders = std::exchange(m_changedFolders, {});
    for (const QString& folder : folders) {
        if (m_folders.contains(folder) || folder == m_options.folder)
            scanFolder(folder, false);
    }
    checkWaiting();
}

void WatchFolder::checkWaiting()
{
    QList<std::pair<QString, bool>> ready;
    for (auto it = m_files.begin(); it != m_files.end();) {
        Seen& seen = *it;
        if (seen.given) {
            ++it;
            continue;
        }
        const QString& path = it.key();
        const QFileInfo info(path);
        if (!info.isFile()) {
            --m_waiting;
            it = m_files.erase(it);
            continue;
        }
        const qint64 size = info.size();
        const QDateTime modified = info.lastModified();
        if (size != seen.size || modified != seen.modified) {
            seen.size = size;
            seen.modified = modified;
            seen.stableFor.start();
            seen.unreadableFor.invalidate();
            ++it;
            continue;
        }
        if (seen.stableFor.elapsed() < m_options.settleMs
            || platform::fileWriters(path) == platform::FileWriters::Some) {
            ++it;
            continue;
        }
        QFile file(path);
        const bool opens = file.open(QIODevice::ReadOnly);
        file.close();
        const MediaInfo media = opens ? MediaProbe::probe(path) : MediaInfo();
        const bool readable = opens && media.readable() && media.hasPicture;
        if (!readable) {
            // A writer may pause longer than the settle time without holding the file open; an
            // unchanged file that still does not read after as long again is damaged.
            if (!seen.unreadableFor.isValid()) {
                seen.unreadableFor.start();
                ++it;
                continue;
            }
            if (seen.unreadableFor.elapsed() < qMax(1000, m_options.settleMs)) {
                ++it;
                continue;
            }
        }
        seen.given = true;
        --m_waiting;
        // A folder's notices do not tell that a file in it was written again in place (an export
        // over its earlier version); the file's own do. Files moved away lose their watch by themselves.
        m_watcher->addPath(path);
        ready.append({ path, readable });
        ++it;
    }
    updateTimer();
    for (const auto& [path, readable] : std::as_const(ready))
        Q_EMIT fileReady(path, readable);
}

void WatchFolder::updateTimer()
{
    if (m_waiting > 0 && !m_settle->isActive())
        m_settle->start();
    else if (m_waiting == 0)
        m_settle->stop();
}
