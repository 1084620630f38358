#include "app/application.h"
#include "app/translations.h"
#include "engine/batchengine.h"
#include "platform/displayplatform.h"
#include "platform/namedmutex.h"
#include "platform/stopsignals.h"
#include "window/appform.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    platform::createNamedMutex(QStringLiteral("KESTRIX_Lumetta"));
    platform::applyDisplayPlatform();
    Application app(argc, argv);
    platform::restoreDisplayPlatform();
    // The title captions the application's boxes; no display name, which Qt would append to every caption.
    Application::setApplicationName(QStringLiteral("Lumetta"));
    Application::setOrganizationName(QStringLiteral("KESTRIX"));
    // Ties the windows to the menu entry, so the desktop shows its name and icon for them.
    Application::setDesktopFileName(QStringLiteral(LUMETTA_APP_ID));
    Translations::install(&app);

    // Every window of the program, the update popup included, shows the program's icon.
    Application::setWindowIcon(QIcon(QStringLiteral(":/artwork/lumetta.svg")));

    TAppForm form;
    AppForm = &form;
    form.show();

    // Video files named on the command line join the list as if they had been dropped.
    QStringList files;
    const QStringList args = Application::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QFileInfo info(args[i]);
        if (info.exists())
            files.append(QDir::toNativeSeparators(info.absoluteFilePath()));
    }
    form.FilesDropped(files);

    // A termination request, a closed session or Ctrl+C in the terminal stops a running batch cleanly
    // before the program ends, with the shell's code for a signal.
    platform::StopSignals stopSignals;
    QObject::connect(&stopSignals, &platform::StopSignals::stopRequested, &form,
                     [&form](int signal) { form.stopAndQuit(128 + signal); });

    // Used by the test suite: presses START once the window is up, as a user would.
    if (qEnvironmentVariableIsSet("LUMETTA_TEST_START")) {
        QTimer::singleShot(0, &form, [&form] {
            if (auto* start = form.findChild<QPushButton*>(QStringLiteral("Button1")))
                start->click();
        });
    }

    // Start-up check used by the test suite: report the shown windows, the menus and the list's rows, then quit after
    // the given milliseconds, or, given "input", once standard input ends (the test holds the program as long as it
    // needs).
    const QString report = qEnvironmentVariable("LUMETTA_TEST_REPORT");
    if (report == QLatin1String("input")) {
        std::thread([] {
            while (std::fgetc(stdin) != EOF) { }
            if (QCoreApplication* instance = QCoreApplication::instance())
                QMetaObject::invokeMethod(instance, &QCoreApplication::quit, Qt::QueuedConnection);
        }).detach();
    }
    if (!report.isEmpty()) {
        QTimer::singleShot(0, &app, [&app, report] {
            QTextStream out(stdout);
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible())
                    out << "window " << w->metaObject()->className() << " " << w->objectName()
                        << " title=" << w->windowTitle() << Qt::endl;
            }
            for (const QAction* menu : AppForm->menuBar()->actions())
                out << "menu " << menu->text() << Qt::endl;
            for (int id : AppForm->engine()->rowIds())
                out << "row " << AppForm->engine()->rowPath(id) << Qt::endl;
            if (report != QLatin1String("input"))
                QTimer::singleShot(report.toInt(), &app, &QCoreApplication::quit);
        });
    }
    const int rc = Application::exec();
    AppForm = nullptr;
    return rc;
}
