// The memory that the allocator keeps after work spread over several threads.
#pragma once

namespace talvera {

// Hands the memory that the allocator holds free back to the system. glibc gives threads
// that allocate arenas of their own and keeps what they free there for later: after a burst
// of work on every core (decoding the pictures of a run, the check's rules) that is tens of
// megabytes that nothing uses while a large script is still being converted. Does nothing
// where the C library has no such call.
void ReturnFreedMemory();

// Called once when a program starts. glibc moves two thresholds when a large block is freed
// (the first reading of a script): blocks up to its size come from the heap from then on, and
// memory goes back to the system only where twice that lies free at the end of a heap. Every
// thread then keeps what it freed, to the end of the program: on a machine with many cores
// that is more than the script itself. And a freed script text in the heap is soon split by
// small blocks, so that the next reading of the script cannot use it again. Fixed here
// instead: a block of 4 MB or more (a script's text, its line tables, the error log) is mapped
// on its own and given back when it is freed, and a heap gives back what lies free at its end
// beyond the default 128 KB. Does nothing where the C library has no such setting.
void FixAllocatorThresholds();

}  // namespace talvera
