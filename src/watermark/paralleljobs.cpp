#include "paralleljobs.h"

#include <algorithm>

int ParallelJobs::automatic(int cores, int rowsLeft)
{
    return std::max(1, std::min({ cores, Cap, rowsLeft }));
}
