#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The program's translations and Qt's own, chosen by the system's locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), installed on the application for every text that goes through tr().
namespace Translations {

// The folder of the program's .qm files: translations/ in its data folder.
QString folder();

// Installs the translators for the locale and returns the languages found (empty for English).
// English always gets the plural forms of counted texts; a language of the program's own gets
// its file and Qt's (qtbase_*.qm) for the standard dialogs and buttons.
QStringList install(QCoreApplication* app, const QLocale& locale = QLocale::system(), const QString& from = folder());

// Takes out what install() put in: the texts go back to English.
void remove(QCoreApplication* app);

} // namespace Translations
