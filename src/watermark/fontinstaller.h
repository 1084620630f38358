#pragma once

#include <QString>

// Puts a chosen TrueType file into the program folder, where the encoder resolves bare font names.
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
    // is left in place.
    static Result install(const QString& source, const QString& folder);
};
