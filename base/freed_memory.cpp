/*
 * Asks glibc to trim its heap; elsewhere the body is empty.
 */
#include "base/freed_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace talvera {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace talvera
