// Large buffers that a run fills at once: the script's text, its lines, the error log.
#pragma once

#include <cstddef>

namespace talvera {

// The buffer at data, of size bytes, is about to be filled: on Linux its memory is asked for
// in huge pages, so that filling it takes a few page faults rather than one for every 4 KB,
// which is a large part of the time a script of a million lines takes on some machines. Does
// nothing for a buffer smaller than a huge page, or where the system has no such request.
void AdviseLargeBuffer(const void* data, std::size_t size);

// Makes room in a string or a vector for `count` elements at once, the room asked for in
// huge pages as above.
template <typename Container>
void ReserveLarge(Container& container, std::size_t count) {
    container.reserve(count);
    AdviseLargeBuffer(container.data(), container.capacity() * sizeof(*container.data()));
}

}  // namespace talvera
