#include "check/message_text.h"

#include <gtest/gtest.h>

#include "base/cp932.h"

namespace talvera {
namespace {

TEST(MessageText, PutsThePiecesTogetherInTheirOrder) {
    EXPECT_EQ(MessageOf({}), "");
    EXPECT_EQ(MessageOf({"a", "", "bc", std::string("def")}), "abcdef");
    EXPECT_EQ(MessageOf({SJIS("効果 "), "X", SJIS(" はありません")}), SJIS("効果 X はありません"));
}

TEST(MessageText, SuggestsANameOnlyWhenThereIsOne) {
    EXPECT_EQ(SuggestionOf(std::nullopt), "");
    EXPECT_EQ(SuggestionOf(std::string("BLEND 1")), SJIS("。BLEND 1 のことですか"));
}

}  // namespace
}  // namespace talvera
