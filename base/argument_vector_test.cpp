/*
 * Checks the order, the contents and the end of the vector that ArgumentVector builds.
 */
#include "base/argument_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvera {
namespace {

TEST(ArgumentVector, HoldsTheProgramThenEachArgumentThenANullPointer) {
    const fs::path program = fs::path("bin") / "talvera-cli";
    // The empty argument must keep its own place, so four texts precede the null pointer at index
    // 4.
    const ArgumentVector argv(program, {"convert", "a b.txt", ""});
    EXPECT_EQ(std::string(argv.Program()), program.string());
    const std::vector<std::string> expected = {program.string(), "convert", "a b.txt", ""};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(std::string(argv.Data()[i]), expected[i]) << i;
    EXPECT_EQ(argv.Data()[expected.size()], nullptr);
}

}  // namespace
}  // namespace talvera
