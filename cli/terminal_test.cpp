#include "cli/terminal.h"

#include <gtest/gtest.h>

namespace talvera::cli {
namespace {

TEST(DisplayWidth, CountsWideCharactersTwice) {
    EXPECT_EQ(DisplayWidth(""), 0u);
    EXPECT_EQ(DisplayWidth("abc"), 3u);
    EXPECT_EQ(DisplayWidth("日本語"), 6u);
    EXPECT_EQ(DisplayWidth("ｶﾀｶﾅ"), 4u);
    EXPECT_EQ(DisplayWidth("…。"), 4u);
    EXPECT_EQ(DisplayWidth("🌸x"), 3u);
    EXPECT_EQ(CutToWidth("日本語", 5), "日本");
    EXPECT_EQ(CutToWidth("a日本", 2), "a");
    EXPECT_EQ(CutToWidth("abc", 9), "abc");
}

}  // namespace
}  // namespace talvera::cli
