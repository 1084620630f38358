#pragma once

// How many files a batch encodes at once when the user leaves it to the program.
class ParallelJobs
{
public:
    // Beyond this many encoders at once a batch gets no faster: each encoder already keeps one to two
    // cores busy with its own threads, and every further one only adds its frame buffers to memory
    // and its writes to the disk.
    static constexpr int Cap = 8;

    // One per core, at most Cap, never more than the rows left to encode, and at least one.
    static int automatic(int cores, int rowsLeft);

    // Up to this many pixels to encode (width x height x frames), a file takes about a second: there
    // the threads an encoder starts for every core cost more than they win.
    static constexpr double SmallWork = 32e6;

    // Threads for one of `running` encoders side by side (this one included) on `cores`, for a file
    // of `pixels` to encode (0 when unknown). 0 leaves it to the encoder: when it runs alone, and for
    // a larger file, whose threads pay off and which then uses the whole machine once the others are
    // done. A small file's encoder gets an equal share of the cores, at least one thread.
    static int threadsEach(int cores, int running, double pixels);
};
