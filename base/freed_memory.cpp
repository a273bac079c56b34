#include "base/freed_memory.h"

// Any header of the C library defines __GLIBC__ where it is glibc; the tests below need one
// before them, or they are always false when this file is compiled on its own.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace talvera {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void FixAllocatorThresholds() {
#ifdef __GLIBC__
    // Setting one threshold keeps glibc from moving either of them later.
    constexpr int kLargestHeapBlock = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

}  // namespace talvera
