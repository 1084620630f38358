#pragma once

#include <QByteArray>
#include <QString>

// The secret every trace mark is made from: 256 bits, kept in a file as 64 hexadecimal digits.
// Without it nobody can read a mark or make one that names somebody else.
class TraceKey
{
public:
    static constexpr int Bytes = 32;

    // Where the key is kept when none is named: the program's configuration folder.
    static QString defaultPath();
    // The key in bytes as a key file holds it (64 hexadecimal digits, white space around them
    // allowed); empty with *error set when they are not one.
    static QByteArray parse(const QByteArray& bytes, QString* error);
    // The key in path; empty with *error set when it cannot be read.
    static QByteArray read(const QString& path, QString* error);
    // The key in path, or with an empty path the default one, which is made (random, readable by
    // its owner alone) when it does not exist yet; *created tells whether it was. An existing file
    // is never replaced, not even by a run that makes the key at the same moment.
    static QByteArray obtain(const QString& path, QString* error, bool* created = nullptr);
};
