#pragma once

#include <QString>

// Where the build put the programs and fixtures that the tests use.
namespace testpaths {

inline QString binDir()
{
    return QStringLiteral(LUMETTA_BIN_DIR);
}
inline QString lumetta()
{
    return binDir() + QStringLiteral("/lumetta");
}
inline QString fixture(const QString& name)
{
    return QStringLiteral(LUMETTA_FIXTURE_DIR) + QLatin1Char('/') + name;
}

} // namespace testpaths
