// The memory that the allocator keeps after work spread over several threads.
#pragma once

namespace talvera {

// Hands the memory that the allocator holds free back to the system. glibc gives threads
// that allocate arenas of their own and keeps what they free there for later: after a burst
// of work on every core (decoding the pictures of a run, the check's rules) that is tens of
// megabytes that nothing uses while a large script is still being converted. Does nothing
// where the C library has no such call.
void ReturnFreedMemory();

}  // namespace talvera
