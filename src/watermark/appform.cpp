#include "appform.h"

#include "app/appmessagebox.h"
#include "app/identity.h"
#include "platform/oserror.h"

#include <QCoreApplication>

TAppForm* AppForm = nullptr;

TAppForm::TAppForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("AppForm"));
    resize(478, 570);
    try {
        FormCreate();
    } catch (const platform::OSError& e) {
        // The later creation steps are skipped and the window opens without its identity.
        ShowApplicationError(e.message());
    }
}

void TAppForm::FormCreate()
{
    SetProductIdentity(QCoreApplication::applicationFilePath());
    setWindowTitle(AppTitle);
    resize(width(), 500);
}
