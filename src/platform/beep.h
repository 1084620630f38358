#pragma once

#include <functional>

namespace platform {

// The default system sound for a refused action.
void messageBeep();

// Tests count beeps through this instead of hearing them.
using BeepHook = std::function<void()>;
void setBeepForTesting(BeepHook hook);

} // namespace platform
