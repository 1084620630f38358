#pragma once

#include "doneledger.h"
#include "watchfolder.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class BatchEngine;

// A watch folder run as a service: every finished file that lands in the folder goes through the
// batch engine once; afterwards the original is moved aside, or what was done is recorded in the
// output folder, so that a watcher started again never does a file twice.
class WatchService : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        WatchFolder::Options watch; // its excluded folders are filled in from the folders below
        QString destination;
        QString doneFolder; // the original goes there after "OK"; empty: it stays
        QString failedFolder; // and there after "Error", with NAME.error.txt; empty: it stays
        QString programFolder; // for the check of an output an earlier run finished
    };

    static QString statusSkipped() { return QStringLiteral("Skipped"); }

    // The engine's settings give everything but the destination, which is the output folder, or its
    // subfolder that matches the input's place under the watch folder.
    WatchService(BatchEngine* engine, const Options& options, QObject* parent = nullptr);

    // Removes what a killed watcher left half-written, then takes what the folder holds and watches
    // it; false with *error when the folders cannot be used.
    bool start(QString* error);
    // Stops the files in hand (their temporary files go; they are done again at the next start);
    // stopped() follows.
    void stop();

    WatchFolder* folder() const { return m_folder; }

Q_SIGNALS:
    // A file ended: "OK", "Error", "Stopped", or "Skipped" when a stop came before it was reached.
    // The engine's row id still answers for it while this signal is handled.
    void fileEnded(int rowId, const QString& status, const QString& reason);
    // Something went wrong around a file without changing its status (it could not be moved aside).
    void warning(const QString& message);
    // interrupted: a file was stopped or not reached.
    void stopped(bool interrupted);

private:
    void onFileReady(const QString& path);
    void onRowStatus(int id, const QString& status, const QString& reason);
    void onBatchFinished();
    void take(const QString& path);
    void removeEndedRows();
    // Moves path into folder, under the same place relative to the watch folder; the moved path, or
    // empty with the reason in *error.
    QString moveAside(const QString& path, const QString& folder, QString* error) const;
    QString relativeFolder(const QString& path) const;

    BatchEngine* m_engine;
    Options m_options;
    WatchFolder* m_folder = nullptr;
    DoneLedger m_ledger;
    QSet<int> m_ended;
    // Files given again while their row was still in the engine.
    QSet<QString> m_again;
    bool m_stopping = false;
    bool m_interrupted = false;
};
