#pragma once

#include <QString>

// The maker's web host ("name" or "name:port") used for help, home and service addresses.
// LUMETTA_SERVICE_HOST overrides it; the default is a reserved name that never resolves,
// so nothing leaves the machine until a real service is configured.
QString MakerHost();
