/*
 * Runs a single update check on a background thread against the maker's service. It records the
 * running version in the per-user store and posts program, machine and user details. From the
 * reply's lines it reads the announced version and address, a result code and an optional
 * important message. Results go into the shared globals and the store, and CheckFinished is then
 * set with release order so the interface thread may read them. An important message is handed to
 * the installed presenter on the interface thread, and the check waits until it is closed.
 * launch() creates the thread, lets it delete itself and stops it at application shutdown.
 */
#include "check.h"

#include "app/identity.h"
#include "app/servicehost.h"
#include "platform/systemidentity.h"
#include "replytext.h"
#include "scramble.h"
#include "serviceclient.h"
#include "wholenumber.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <memory>

bool CheckStarted = false;
std::atomic<bool> CheckFinished { false };
bool UpdateAvailable = false;
qint32 ShowUpdateValue = 0;
QString CurrentVersion;
QString CurrentURL;
TSettingsStore* SettingsStore = nullptr;

namespace {

// Guards importantPresenter, which the interface thread installs and the check thread copies.
QMutex presenterMutex;
ImportantMessagePresenter importantPresenter;

// Blank for the message test: spaces and control characters.
QString trimmedOfBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Text made only of spaces and line breaks trims to empty, so such a message is never shown.
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

// Hands the message to the interface thread and waits until the user has closed it. The wait gives
// way when the application stops the thread at shutdown, when no event loop would show the box.
void showImportantMessage(const QString& text)
{
    // Copied under the lock and called outside it, so a presenter installed meanwhile does not
    // touch the copy in use.
    ImportantMessagePresenter presenter;
    {
        QMutexLocker lock(&presenterMutex);
        presenter = importantPresenter;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!presenter || !app)
        return;
    // On the interface thread itself the presenter is called directly: queuing the call and then
    // waiting would block the very loop that has to run it.
    if (QThread::currentThread() == app->thread()) {
        presenter(text);
        return;
    }
    // Shared so the semaphore outlives this function when it returns early on interruption, since
    // the queued lambda may still release it later.
    auto closed = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        app,
        [presenter, text, closed] {
            presenter(text);
            closed->release();
        },
        Qt::QueuedConnection);
    // Polls in 100 ms steps so an interruption request is noticed quickly; launch()'s shutdown
    // handler waits for this thread, which would otherwise hang on a box that is never shown.
    while (!closed->tryAcquire(1, 100)) {
        if (QThread::currentThread()->isInterruptionRequested())
            return;
    }
}

ServiceFields requestFields()
{
    return { QStringLiteral("cmd=check"),
             QStringLiteral("appname=") + AppTitle,
             QStringLiteral("version=") + AppVersion,
             QStringLiteral("computername=") + platform::GetComputerNameStr(),
             QStringLiteral("username=") + platform::GetUserNameStr(),
             QStringLiteral("os=") + platform::GetOSDescription(),
             QStringLiteral("local=") + platform::GetUserLocaleName(),
             QStringLiteral("guid=") + platform::GetMachineGuid() };
}

} // namespace

QString CheckEndpoint()
{
    return MakerHost() + QStringLiteral("/php/check2.php");
}

// Example: "1.3.0" against "1.2.9" gives digits "130", a number, so a notice is due; so does the
// older "1.1.0"; "beta" gives no number, so none is due.
bool UpdateNoticeDue(const QString& announcedVersion, const QString& runningVersion)
{
    // A different version, not a newer one, is announced as an update; it must still read as a number.
    if (announcedVersion == runningVersion)
        return false;
    QString digits = announcedVersion;
    digits.remove(QLatin1Char('.'));
    return ParseWholeNumber(digits).has_value();
}

void SetImportantMessagePresenter(ImportantMessagePresenter presenter)
{
    QMutexLocker lock(&presenterMutex);
    importantPresenter = std::move(presenter);
}

void ResetUpdateStateForTesting()
{
    CheckStarted = false;
    CheckFinished.store(false);
    UpdateAvailable = false;
    ShowUpdateValue = 0;
    CurrentVersion.clear();
    CurrentURL.clear();
}

TChecker::TChecker(QObject* parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("TChecker"));
}

void TChecker::launch()
{
    // No parent: the thread frees itself through deleteLater once finished.
    auto* checker = new TChecker;
    connect(checker, &QThread::finished, checker, &QObject::deleteLater);
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // A request gives way within a fraction of a second once asked to stop.
        QPointer<TChecker> guard(checker);
        // The QPointer makes the handler do nothing when the checker has already been freed before
        // quit.
        connect(app, &QCoreApplication::aboutToQuit, checker, [guard] {
            if (!guard)
                return;
            guard->requestInterruption();
            guard->wait();
        });
    }
    checker->start();
}

void TChecker::run()
{
    Execute();
}

void TChecker::Execute()
{
    // Cleared first, so a repeated run reads as unfinished until its new results are written.
    CheckFinished.store(false, std::memory_order_relaxed);
    if (!SettingsStore)
        SettingsStore = new TSettingsStore;
    // Without a writable store the check stops here and is never marked finished.
    if (!SettingsStore->writeText(QStringLiteral("InstalledVersion"), AppVersion))
        return;

    const QString storedUrl = SettingsStore->readText(QStringLiteral("CurrentURL"));
    // The stored address stays in effect when the service gives no valid reply.
    CurrentURL = storedUrl.isEmpty() ? QString() : UnscrambleValue(storedUrl, ScrambleKey);
    // A missing setting counts as 1, the only value that allows an update notice.
    ShowUpdateValue = SettingsStore->readInteger(QStringLiteral("ShowUpdate"), 1);

    try {
        const ServiceFields fields = requestFields();
        // value() gives an empty line for any index past the end, so a short or absent reply is
        // never read out of range.
        const QStringList lines = SplitReplyLines(PostHttpsThenHttp(CheckEndpoint(), fields).value_or(QString()));
        const QString result = GetTagValue(lines.value(3), QStringLiteral("result"));
        if (result == QLatin1String("0") || result == QLatin1String("1")) {
            CurrentVersion = GetTagValue(lines.value(0), QStringLiteral("version"));
            SettingsStore->writeText(QStringLiteral("CurrentVersion"), CurrentVersion); // failure ignored
            CurrentURL = GetTagValue(lines.value(1), QStringLiteral("url"));
            SettingsStore->writeText(QStringLiteral("CurrentURL"), ScrambleValue(CurrentURL, ScrambleKey));

            const QString important = GetTagValue(lines.value(5), QStringLiteral("important"));
            if (!trimmedOfBlanks(important).isEmpty())
                showImportantMessage(important);

            // A notice is raised only when the date of informing can be stored.
            if (UpdateNoticeDue(CurrentVersion, AppVersion) && ShowUpdateValue == 1) {
                const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
                if (SettingsStore->writeText(QStringLiteral("LastUpdateInform"), today))
                    UpdateAvailable = true;
            }
        }
    } catch (...) {
        // Unreachable service, an unreadable machine id or anything else: the check stays silent.
    }
    // Pairs with the interface thread's acquire load, so every write above, including those before
    // a caught exception, is visible once this flag is seen set.
    CheckFinished.store(true, std::memory_order_release);
}
