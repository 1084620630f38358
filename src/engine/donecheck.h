#pragma once

#include <QString>

// Whether an output left by an earlier run is complete, so a resumed batch can leave it as it is:
// it opens, holds a picture, and its picture lasts as long as the input's.
class DoneCheck
{
public:
    struct Result
    {
        bool complete = false;
        double inputSeconds = -1.0; // the input's duration when it was read, negative otherwise
        QString why; // what is missing, when not complete
    };

    // stallSeconds: a read that gets no byte for this long ends the check, incomplete (0: no limit).
    static Result check(const QString& input, const QString& output, const QString& programFolder,
                        int stallSeconds = 0);
};
