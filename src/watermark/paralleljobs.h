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

    // Threads for each of `running` encoders that share `cores`: 0 (the encoder's own choice) when one
    // runs alone, else an equal share of at least one. Left to themselves, encoders running side by side
    // each start a thread per core and spend the machine on switching between them, which on short
    // clips costs more than the threads win.
    static int threadsEach(int cores, int running);
};
