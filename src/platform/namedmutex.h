#pragma once

#include <QString>

namespace platform {

// Creates a system-wide named object that exists while this process runs. It does not keep a
// second copy of the program from starting; other programs can only see that a copy runs.
// Failure is silent, as nothing depends on the object.
void createNamedMutex(const QString& name);

// Where the named object of that name lives, for programs that look for it.
QString namedMutexPath(const QString& name);

// Whether a running process holds the named object of that name, as another program sees it.
bool isNamedMutexHeld(const QString& name);

} // namespace platform
