#include "translations.h"

#include "app/identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations {

QString folder()
{
    return QDir(LocateProgramFiles().dataFolder()).filePath(QStringLiteral("translations"));
}

QStringList install(QCoreApplication* app, const QLocale& locale, const QString& from)
{
    QStringList found;
    const QString own = from;
    // Installed first, so searched last: the English plural forms under any other language's texts.
    auto* plurals = new QTranslator(app);
    if (plurals->load(QStringLiteral("lumetta_en"), own))
        QCoreApplication::installTranslator(plurals);
    else
        delete plurals;

    // QTranslator tries each of the locale's UI languages in turn ("pt-BR", then "pt"), so
    // LANGUAGE=fr:de falls back to German when there is no French file.
    auto* program = new QTranslator(app);
    if (!program->load(locale, QStringLiteral("lumetta"), QStringLiteral("_"), own)
        || program->language().startsWith(QLatin1String("en"))) {
        delete program;
        return found;
    }
    found.append(program->language());

    // Qt's own texts in the same language: the buttons of message boxes, the file dialog.
    auto* qt = new QTranslator(app);
    if (qt->load(QLocale(program->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(program);
    return found;
}

void remove(QCoreApplication* app)
{
    for (QTranslator* t : app->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

} // namespace Translations
