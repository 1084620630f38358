#pragma once

class QProcess;

namespace platform {

// Prepares a child before it starts: it is kept out of the console's stop requests (Ctrl+C reaches
// the whole foreground group), so only this program decides how it stops and its files are cleaned
// up; and it dies with this program, however this program ends (a kill or a crash included).
void keepFromConsoleSignals(QProcess& process);

} // namespace platform
