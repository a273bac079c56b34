#include "base/usable_cores.h"

#include <gtest/gtest.h>

#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace talvera {
namespace {

TEST(UsableCores, AreAtLeastOneAndAtMostTheMachines) {
    EXPECT_GE(UsableCores(), 1u);
    if (std::thread::hardware_concurrency() > 0) {
        EXPECT_LE(UsableCores(), std::thread::hardware_concurrency());
    }
}

#ifdef __linux__
// A process that may run on one core only spreads its work over that one.
TEST(UsableCores, FollowTheAffinityOfTheProcess) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (first < CPU_SETSIZE && !CPU_ISSET(first, &before))
        ++first;
    ASSERT_LT(first, CPU_SETSIZE);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const std::size_t cores = UsableCores();
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(cores, 1u);
}
#endif

}  // namespace
}  // namespace talvera
