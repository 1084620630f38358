/*
 * Runs a watch folder as a long-lived service around a batch engine. The constructor makes every
 * folder absolute and keeps the output, done and failed folders out of the watch. start() clears
 * leftover part files, opens the done ledger in the destination and connects the folder's
 * fileReady signal to onFileReady. Each ready file that has not already been handled is appended
 * to the engine as a row whose destination mirrors its place under the watch folder. When a row
 * ends, onRowStatus moves the original aside or records it in the ledger; ended rows are removed
 * once the engine is idle, and stop() leads to exactly one stopped() signal.
 */
#include "watchservice.h"

#include "engine/batchengine.h"
#include "engine/donecheck.h"
#include "engine/outputpath.h"
#include "engine/partfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// An empty path stays empty instead of being resolved against the current folder, so an unset
// folder keeps meaning "none" everywhere below.
QString absoluteClean(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

WatchService::WatchService(BatchEngine* engine, const Options& options, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_options(options)
{
    m_options.watch.folder = absoluteClean(options.watch.folder);
    m_options.destination = absoluteClean(options.destination);
    m_options.doneFolder = absoluteClean(options.doneFolder);
    m_options.failedFolder = absoluteClean(options.failedFolder);
    // Excluding these folders keeps the watcher from taking its own outputs, or the originals it
    // moved aside, as new input when those folders lie inside the watch folder.
    for (const QString& folder : { m_options.destination, m_options.doneFolder, m_options.failedFolder }) {
        if (!folder.isEmpty())
            m_options.watch.excluded.append(folder);
    }
}

bool WatchService::start(QString* error)
{
    // The error pointer may be null; the lambda still returns false, so each failure below is a
    // single return statement.
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    for (const QString& folder : { m_options.doneFolder, m_options.failedFolder }) {
        if (!folder.isEmpty() && !QDir().mkpath(folder))
            return fail(QCoreApplication::translate("WatchService", "cannot create the folder \"%1\".")
                            .arg(QDir::toNativeSeparators(folder)));
    }
    // A killed watcher's temporary outputs, wherever its inputs' subfolders put them.
    PartFiles::sweep(m_options.destination);
    // Only a recursive watch puts outputs in destination subfolders, because relativeFolder yields
    // "." for every file directly in the watch folder; so only then are subfolders swept as well.
    if (m_options.watch.recursive) {
        QDirIterator it(m_options.destination, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            PartFiles::sweep(it.next());
    }
    if (!m_ledger.open(m_options.destination))
        return fail(QCoreApplication::translate("WatchService", "cannot write \"%1\": %2")
                        .arg(QDir::toNativeSeparators(QDir(m_options.destination).filePath(DoneLedger::fileName())),
                             m_ledger.errorString()));

    // The connections are made before the folder starts, so a file the folder reports during
    // start() still reaches onFileReady.
    connect(m_engine, &BatchEngine::rowStatusChanged, this, &WatchService::onRowStatus);
    connect(m_engine, &BatchEngine::batchFinished, this, &WatchService::onBatchFinished);
    m_folder = new WatchFolder(m_options.watch, this);
    connect(m_folder, &WatchFolder::fileReady, this, [this](const QString& path) { onFileReady(path); });
    if (!m_folder->start())
        return fail(QCoreApplication::translate("WatchService", "the watch folder \"%1\" does not exist.")
                        .arg(QDir::toNativeSeparators(m_options.watch.folder)));
    return true;
}

void WatchService::stop()
{
    // A second call does nothing, so stopped() is emitted once per stop.
    if (m_stopping)
        return;
    m_stopping = true;
    // Deleting the watcher first means no new file arrives while the engine winds down;
    // onFileReady also ignores anything once m_stopping is set.
    delete m_folder;
    m_folder = nullptr;
    // A running engine ends with batchFinished, where onBatchFinished emits stopped(). An idle
    // engine never sends that signal, so stopped() is queued to the event loop instead, and the
    // caller has returned from stop() before it arrives.
    if (m_engine->isRunning())
        m_engine->stop();
    else
        QTimer::singleShot(0, this, [this] { Q_EMIT stopped(m_interrupted); });
}

QString WatchService::relativeFolder(const QString& path) const
{
    // Example: watch folder /w and input /w/a/b/clip.mov give "a/b"; a file directly in /w gives
    // ".", which cleanPath later drops from the joined path.
    return QDir(m_options.watch.folder).relativeFilePath(QFileInfo(path).absolutePath());
}

void WatchService::onFileReady(const QString& path)
{
    if (m_stopping)
        return;
    // Without a done or failed folder the file stays, and the record says what became of it.
    if (const auto entry = m_ledger.find(path)) {
        if (entry->status == BatchEngine::statusError())
            return;
        if (entry->status == BatchEngine::statusOk()
            && DoneCheck::check(path, entry->output, m_options.programFolder).complete)
            return;
    }
    take(path);
}

void WatchService::take(const QString& path)
{
    // Example: destination /out with relative folder "a" gives /out/a, and "." gives /out; a
    // failing mkpath is not reported here.
    const QString destination = QDir::cleanPath(m_options.destination + QLatin1Char('/') + relativeFolder(path));
    QDir().mkpath(destination);
    // While a batch runs, ended rows stay listed; before the engine starts again they are removed,
    // so the new batch holds only the files taken now.
    if (!m_engine->isRunning())
        removeEndedRows();
    // The same name again while its earlier file's row is still listed: a new file under that name.
    for (const int id : m_engine->rowIds()) {
        // Only an ended row with the same path is removed. A waiting or running row stays, and
        // appendRow below then refuses the duplicate path.
        if (m_engine->rowPath(id) == path && m_ended.remove(id))
            m_engine->removeRow(id);
    }
    if (m_engine->appendRow(path, destination) < 0) {
        // Written again while its earlier version waits or is encoded: taken again once that ends.
        m_again.insert(path);
        return;
    }
    // A running engine is left to pick up the new row itself; start() is called only when the
    // engine is idle.
    if (!m_engine->isRunning())
        m_engine->start();
}

void WatchService::removeEndedRows()
{
    m_engine->removeRows(QList<int>(m_ended.cbegin(), m_ended.cend()));
    m_ended.clear();
}

QString WatchService::moveAside(const QString& path, const QString& folder, QString* error) const
{
    const QString target = QDir::cleanPath(folder + QLatin1Char('/') + relativeFolder(path));
    if (!QDir().mkpath(target)) {
        *error = QCoreApplication::translate("WatchService", "cannot create the folder \"%1\"")
                     .arg(QDir::toNativeSeparators(target));
        return {};
    }
    const QFileInfo info(path);
    // Example: if clip.mov is already in the target, the file becomes "clip (1).mov", then "clip
    // (2).mov"; a name without a suffix, such as clip, becomes "clip (1)". A dangling symlink
    // counts as taken because exists() follows the link and would report the name as free.
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = info.fileName().chopped(suffix.size());
    // An earlier file of that name stays: the new one is numbered.
    QString moved = QDir(target).filePath(info.fileName());
    for (int n = 1; QFileInfo::exists(moved) || QFileInfo(moved).isSymLink(); ++n)
        moved = QDir(target).filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    QFile file(path);
    // On a failed rename the original stays where it was and the result is empty, which the caller
    // turns into a warning.
    if (!file.rename(moved)) {
        *error = file.errorString();
        return {};
    }
    return moved;
}

void WatchService::onRowStatus(int id, const QString& status, const QString& reason)
{
    // An empty status marks a row that has not ended, such as the reset sent when a batch starts,
    // so it is ignored.
    if (status.isEmpty())
        return;
    // Recording the id lets take() and removeEndedRows() remove only rows that have really ended.
    m_ended.insert(id);
    const QString path = m_engine->rowPath(id);
    // The file under that name is a newer version than the one that ended: it stays, and its turn comes.
    if (m_again.remove(path) && status != BatchEngine::statusStopped()) {
        // The retry is queued so that it runs after this signal handler returns; during a stop the
        // newer file is left for the next start.
        if (!m_stopping)
            QTimer::singleShot(0, this, [this, path] { onFileReady(path); });
        Q_EMIT fileEnded(id, status, reason);
        return;
    }
    QString moveError;
    if (status == BatchEngine::statusOk()) {
        if (!m_options.doneFolder.isEmpty()) {
            if (moveAside(path, m_options.doneFolder, &moveError).isEmpty())
                Q_EMIT warning(QCoreApplication::translate("WatchService", "cannot move \"%1\" into \"%2\": %3")
                                   .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(m_options.doneFolder),
                                        moveError));
        } else if (!m_ledger.record(path, { path, m_engine->rowOutput(id), status, reason })) {
            Q_EMIT warning(QCoreApplication::translate("WatchService", "cannot record \"%1\" as done: %2")
                               .arg(QDir::toNativeSeparators(path), m_ledger.errorString()));
        }
    } else if (status == BatchEngine::statusError()) {
        if (!m_options.failedFolder.isEmpty()) {
            const QString moved = moveAside(path, m_options.failedFolder, &moveError);
            if (moved.isEmpty()) {
                Q_EMIT warning(QCoreApplication::translate("WatchService", "cannot move \"%1\" into \"%2\": %3")
                                   .arg(QDir::toNativeSeparators(path),
                                        QDir::toNativeSeparators(m_options.failedFolder), moveError));
            } else {
                // The reason is written beside the moved file under its numbered name, for example
                // "clip (1).mov.error.txt"; failing to write it only raises a warning.
                QFile why(moved + QStringLiteral(".error.txt"));
                if (!why.open(QIODevice::WriteOnly | QIODevice::Truncate) || why.write(reason.toUtf8() + '\n') < 0)
                    Q_EMIT warning(QCoreApplication::translate("WatchService", "cannot write \"%1\": %2")
                                       .arg(QDir::toNativeSeparators(why.fileName()), why.errorString()));
            }
        } else if (!m_ledger.record(path, { path, QString(), status, reason })) {
            Q_EMIT warning(QCoreApplication::translate("WatchService", "cannot record \"%1\" as failed: %2")
                               .arg(QDir::toNativeSeparators(path), m_ledger.errorString()));
        }
    } else {
        // Stopped: nothing is recorded, so the next start does it again.
        m_interrupted = true;
    }
    Q_EMIT fileEnded(id, status, reason);
}

void WatchService::onBatchFinished()
{
    // Outside a stop the batch simply ended: ended rows are dropped and the service keeps
    // watching.
    if (!m_stopping) {
        removeEndedRows();
        return;
    }
    // Rows still without a status were never reached before the stop; each is reported as Skipped
    // and marks the run as interrupted, just before the single stopped() signal.
    for (const int id : m_engine->rowIds()) {
        if (m_engine->rowStatus(id).isEmpty()) {
            m_interrupted = true;
            Q_EMIT fileEnded(id, statusSkipped(),
                             QCoreApplication::translate("WatchService", "the run was stopped first"));
        }
    }
    Q_EMIT stopped(m_interrupted);
}
