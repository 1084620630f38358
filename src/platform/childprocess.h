#pragma once

class QProcess;

namespace platform {

// Prepares a child before it starts: it is kept out of the console's stop requests (Ctrl+C reaches
// the whole foreground group), so only this program decides how it stops and its files are cleaned
// up; and it dies with this program, however this program ends (a kill or a crash included).
//
// Background work (a batch's encoders) is also marked as such for the scheduler, which then lets it
// run in longer stretches (fewer switches between encoders sharing the cores) and favours the
// window's wake-ups over it.
enum class ChildWork { Interactive, Background };
void prepareChild(QProcess& process, ChildWork work = ChildWork::Interactive);

} // namespace platform
