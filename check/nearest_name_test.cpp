#include "check/nearest_name.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;

TEST(NearestName, SuggestsANameOnlyForSlips) {
    const std::vector<std::string> names = {Sj("好感度"), Sj("勇気"),   "score",     "Auto",
                                            "Menu",       ".GraphLoad", ".GraphFill"};
    const struct {
        const char* written;
        std::optional<const char*> suggested;
    } cases[] = {
        {"好感", "好感度"},                            // one character short
        {"好感度", std::nullopt},                      // the name itself
        {"scor", "score"},        {"SCORE", "score"},  // case does not count
        {"auto", "Auto"},         {".Graphload", ".GraphLoad"}, {".GraphFil", ".GraphFill"},
        {"xyz", std::nullopt},  // nothing alike
        {"勇", std::nullopt},   // one character names no other
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const std::optional<std::string> found = NearestName(Sj(c.written), names);
        if (c.suggested) {
            EXPECT_EQ(found, Sj(*c.suggested));
        } else {
            EXPECT_EQ(found, std::nullopt);
        }
    }
}

}  // namespace
}  // namespace talvera
