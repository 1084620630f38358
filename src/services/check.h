#pragma once

#include "settingsstore.h"

#include <QString>
#include <QThread>
#include <atomic>
#include <functional>

// Update state shared by the check thread and the user-interface thread. The check thread writes
// everything before it sets CheckFinished (release); the interface reads only after it has seen
// CheckFinished set (acquire). CheckStarted belongs to the interface thread alone.
extern bool CheckStarted;
extern std::atomic<bool> CheckFinished;
extern bool UpdateAvailable;
extern qint32 ShowUpdateValue;
extern QString CurrentVersion;
extern QString CurrentURL;

// The per-user store, opened by the check thread and used afterwards by the Update Notifications item;
// null until the check has started.
extern TSettingsStore* SettingsStore;

// The update endpoint without scheme: the maker's host and "/php/check2.php".
QString CheckEndpoint();

// The background update check: one per run, started by the main window's timer.
class TChecker : public QThread
{
    Q_OBJECT

public:
    explicit TChecker(QObject* parent = nullptr);

    // Creates the thread, starts it and lets it delete itself when done. At application shutdown
    // a check still running is stopped and waited for.
    static void launch();

protected:
    void run() override;

private:
    void Execute();
};

// The update decision for one valid reply: whether a notice is due for the announced version.
bool UpdateNoticeDue(const QString& announcedVersion, const QString& runningVersion);

// Shows the service's important message; called on the interface thread, returns once it is closed.
// The main window installs a presenter; without one the message is dropped.
using ImportantMessagePresenter = std::function<void(const QString& text)>;
void SetImportantMessagePresenter(ImportantMessagePresenter presenter);

// Test-only: back to the state before the first check of the run.
void ResetUpdateStateForTesting();
