#pragma once

#include <QString>
#include <QStringList>

// The encoder program: where it is, and how its command reads in the log.
class EncoderProgram
{
public:
    // The encoder's full path: "ffmpeg" in the program folder when it is there, otherwise on the
    // search path; empty when neither has it.
    static QString locate(const QString& programFolder);

    // The command line as a POSIX shell would need it typed, so a user can copy it from the log.
    static QString displayCommandLine(const QString& program, const QStringList& arguments);
};
