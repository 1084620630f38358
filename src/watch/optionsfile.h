#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Options kept in a file, one a line as they are typed after the program's name: "--text Hello
// world", "--recursive". The rest of a line after the option's name is its value, spaces and all.
class OptionsFile
{
public:
    // The arguments the lines stand for. Empty lines and lines starting with "#" are skipped; a
    // value in double quotes loses them, and one starting with "~/" starts in home. Empty with
    // *error set (naming the line) when a line is not an option.
    static QStringList parse(const QByteArray& bytes, const QString& home, QString* error);
};
