#pragma once

#include <QString>
#include <QStringList>

// Puts a chosen TrueType file into the font folder, and finds a font again by its bare name.
class FontInstaller
{
public:
    struct Result
    {
        bool ok = false;
        QString fileName; // the bare name to hand to the encoder
        QString error; // why the copy failed
    };

    // Copies source into folder under its own name, replacing a file of that name in one step, so a
    // failed copy never leaves a damaged or missing font behind. A source that already lies in folder
    // is left in place. A missing folder is created.
    static Result install(const QString& source, const QString& folder);

    // The full path of a bare font name in the first of folders that has it. A path, a name no folder
    // has, or no folders at all leave it as it is, for the encoder's working folder to resolve.
    static QString locate(const QString& fontFileName, const QStringList& folders);
};
