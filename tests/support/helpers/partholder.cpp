// Another running copy of the program, as far as a temporary output goes: creates one in the folder
// given, prints its path, and holds it until its standard input closes or it is killed.
#include "platform/heldfile.h"
#include "engine/partfiles.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    platform::HeldFile hold;
    QString error;
    const QString path = PartFiles::create(QString::fromLocal8Bit(argv[1]), QStringLiteral("clip"),
                                           QStringLiteral("mkv"), hold, &error);
    if (path.isEmpty())
        return 1;
    std::printf("%s\n", path.toLocal8Bit().constData());
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}
