#pragma once

namespace platform {

// Processor time (user + system, in seconds) used so far by this process's finished and
// waited-for child processes and their own waited-for children; negative where unknown.
double finishedChildrenCpuSeconds();

} // namespace platform
