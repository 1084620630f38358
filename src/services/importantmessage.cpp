/*
 * Hands the update check a presenter that shows each important message in a warning box, parented
 * to whatever window is active.
 */
#include "importantmessage.h"

#include "app/appmessagebox.h"
#include "check.h"

#include <QApplication>

void InstallImportantMessagePresenter()
{
    SetImportantMessagePresenter([](const QString& text) {
        AppMessageBox::show(QApplication::activeWindow(), QCoreApplication::translate("ImportantMessage", "IMPORTANT"),
                            text, QMessageBox::Warning, QMessageBox::Ok, Qt::PlainText);
    });
}
