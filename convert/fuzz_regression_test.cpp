// Every input that a fuzz target once failed on, or that stands at an edge worth keeping,
// runs again here through the same check as the fuzzer.
// testdata/fuzz-regressions/<target>/ holds the inputs of each target, one file each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz/targets.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::ReadFile;
using testing::TestDataFolder;

std::vector<fs::path> InputsOf(std::string_view target) {
    std::vector<fs::path> inputs;
    const fs::path folder = TestDataFolder() / "fuzz-regressions" / std::string(target);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    }
    return inputs;
}

class FuzzRegression : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzRegression, EveryKeptInputPassesItsCheck) {
    const fuzz::Target& target = GetParam();
    const std::vector<fs::path> inputs = InputsOf(target.name);
    ASSERT_FALSE(inputs.empty()) << "no inputs kept for " << target.name;
    for (const fs::path& input : inputs) {
        EXPECT_TRUE(target.check(ReadFile(input))) << input;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, ::testing::ValuesIn(fuzz::kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvera
