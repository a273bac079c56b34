/*
 * Checks ForEachIndexOnAllCores by counting: that each index is run exactly once, and that a
 * throwing piece is reported only after the others have stopped.
 */
#include "image/parallel_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace talvera {
namespace {

TEST(ParallelWork, HandsOutEveryIndexOnce) {
    // Counts 0 and 1 take the plain loop without threads; larger ones use threads when there is
    // more than one core.
    for (const std::size_t count : {0u, 1u, 2u, 3u, 1000u}) {
        std::vector<std::atomic<int>> calls(count);
        ForEachIndexOnAllCores(count, [&](std::size_t index) { ++calls[index]; });
        for (std::size_t index = 0; index < count; ++index)
            EXPECT_EQ(calls[index].load(), 1) << "index " << index << " of " << count;
    }
}

TEST(ParallelWork, ThrowsTheFailureOfAPieceOnceAllThreadsEnded) {
    std::atomic<int> running{0};
    EXPECT_THROW(ForEachIndexOnAllCores(100,
                                        [&](std::size_t index) {
                                            ++running;
                                            // No other piece throws, so index 7 is always reached.
                                            if (index == 7)
                                                throw std::runtime_error("piece 7");
                                            --running;
                                        }),
                 std::runtime_error);
    EXPECT_EQ(running.load(), 1);  // only the piece that threw never finished
}

}  // namespace
}  // namespace talvera
