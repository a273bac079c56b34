// Independent pieces of work spread over the machine's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "base/freed_memory.h"
#include "base/usable_cores.h"

namespace talvera {

// How many threads the work of a run is spread over: one per core it may use (at least one).
inline std::size_t WorkerCount() {
    return UsableCores();
}

// Calls work(i) for every i below count, on up to WorkerCount() threads, and returns when
// all are done. Each index is handed out once; the calls must not depend on each other.
// The first exception thrown by a call is thrown again here once every thread has ended.
// What the threads freed goes back to the system before it returns.
template <typename Work>
void ForEachIndexOnAllCores(std::size_t count, const Work& work) {
    const std::size_t threads = std::min(WorkerCount(), count);
    if (threads <= 1) {
        for (std::size_t index = 0; index < count; ++index)
            work(index);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    const auto worker = [&] {
        for (std::size_t index = next++; index < count && !failed; index = next++) {
            try {
                work(index);
            } catch (...) {
                if (!failed.exchange(true))
                    failure = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> pool;
    pool.reserve(threads - 1);
    for (std::size_t i = 1; i < threads; ++i) {
        try {
            pool.emplace_back(worker);
        } catch (const std::system_error&) {
            break;  // no thread to be had: the threads that started do the rest
        }
    }
    worker();
    pool.clear();  // joins
    ReturnFreedMemory();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace talvera
