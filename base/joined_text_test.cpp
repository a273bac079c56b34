#include "base/joined_text.h"

#include <gtest/gtest.h>

#include <array>

#include "base/cp932.h"

namespace talvera {
namespace {

TEST(JoinedText, PutsThePiecesTogetherInTheirOrder) {
    EXPECT_EQ(JoinedText({}), "");
    EXPECT_EQ(JoinedText({"a", "", "bc", std::string("def")}), "abcdef");
    EXPECT_EQ(JoinedText({SJIS("効果 "), "X", SJIS(" はありません")}), SJIS("効果 X はありません"));
}

TEST(JoinedText, AppendsThePiecesAfterTheText) {
    std::string text = "[wait";
    const std::array<std::string_view, 3> pieces = {" time=", "100", "]"};
    AppendJoined(text, pieces);
    EXPECT_EQ(text, "[wait time=100]");
    AppendJoined(text, {});
    EXPECT_EQ(text, "[wait time=100]");
}

}  // namespace
}  // namespace talvera
