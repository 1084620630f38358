#pragma once

#include <QString>

// The destination folder a new window starts with: the user's desktop folder as the desktop defines it,
// or, where that does not exist, the videos folder, then the home folder. The first batch of a fresh
// account thus writes into a folder that is there.
QString defaultDestination();
