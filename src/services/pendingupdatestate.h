#pragma once

#include <QString>

// Stand-in for the update state until the update check lands.
extern QString CurrentVersion;
extern QString CurrentURL;
