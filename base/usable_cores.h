// How many cores the program may run on.
#pragma once

#include <cstddef>

namespace talvera {

// The cores this process may run on, at least one: on Linux those of its CPU affinity (a
// container or taskset may grant fewer than the machine has), elsewhere the machine's.
std::size_t UsableCores();

}  // namespace talvera
