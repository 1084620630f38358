/*
 * Creates hidden temporary outputs beside their destination and later removes those whose owner
 * has gone. create() builds each name from the base, this process's id and a random hex number,
 * and lets the HeldFile both create and hold it. sweep() lists the dot names in a folder, keeps
 * those that isPartName() accepts, and reports each one only when platform::removeIfAbandoned says
 * it removed it.
 */
#include "partfiles.h"

#include "engine/outputpath.h"
#include "platform/heldfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

QString PartFiles::create(const QString& destination, const QString& base, const QString& extension,
                          platform::HeldFile& hold, QString* error)
{
    // Only the base's first 64 characters are used, so a long output name still gives a temporary
    // name of bounded length.
    const QString stem = QLatin1Char('.') + base.left(64) + QStringLiteral(".part-")
        + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
    // Up to 16 random names are tried. Only a clash with an existing file earns another try; any
    // other failure stops at once, and its reason goes into the message.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString candidate = OutputPath::join(
            destination, stem + QString::number(QRandomGenerator::global()->generate(), 16), extension);
        if (hold.create(candidate))
            return candidate;
        if (!hold.errorExists())
            break;
    }
    if (error)
        *error = QCoreApplication::translate("PartFiles", "Cannot create a file in \"%1\": %2")
                     .arg(QDir::toNativeSeparators(destination), hold.errorString());
    return QString();
}

bool PartFiles::isPartName(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..*\\.part-[0-9]+-[0-9a-f]+\\.[^.]+$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(fileName).hasMatch();
}

QStringList PartFiles::sweep(const QString& folder)
{
    QStringList removed;
    const QDir dir(folder);
    const QStringList names
        = dir.entryList({ QStringLiteral(".*.part-*") }, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (isPartName(name) && platform::removeIfAbandoned(dir.filePath(name)))
            removed.append(name);
    }
    return removed;
}
