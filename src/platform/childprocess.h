#pragma once

class QProcess;

namespace platform {

// Keeps a child out of the console's stop requests (Ctrl+C reaches the whole foreground group),
// so that only this program decides how the child is stopped and its files cleaned up.
void keepFromConsoleSignals(QProcess& process);

} // namespace platform
