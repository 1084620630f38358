/*
 * Picks how many encoders a batch runs side by side and how many threads each of them gets.
 */
#include "paralleljobs.h"

#include <algorithm>

int ParallelJobs::automatic(int cores, int rowsLeft)
{
    return std::max(1, std::min({ cores, Cap, rowsLeft }));
}

int ParallelJobs::threadsEach(int cores, int running, double pixels)
{
    if (running <= 1 || pixels <= 0 || pixels > SmallWork)
        return 0;
    return std::max(1, cores / running);
}
