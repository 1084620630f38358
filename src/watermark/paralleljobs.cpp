/*
 * Clamps batch parallelism and shares the cores out evenly, e.g. 8 cores with 3 running gives 2
 * threads each.
 */
#include "paralleljobs.h"

#include <algorithm>

int ParallelJobs::automatic(int cores, int rowsLeft)
{
    return std::max(1, std::min({ cores, Cap, rowsLeft }));
}

int ParallelJobs::threadsEach(int cores, int running)
{
    return running <= 1 ? 0 : std::max(1, cores / running);
}
