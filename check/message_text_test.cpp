#include "check/message_text.h"

#include <gtest/gtest.h>

#include "base/cp932.h"

namespace talvera {
namespace {

TEST(MessageText, SuggestsANameOnlyWhenThereIsOne) {
    EXPECT_EQ(SuggestionOf(std::nullopt), "");
    EXPECT_EQ(SuggestionOf(std::string("BLEND 1")), SJIS("。BLEND 1 のことですか"));
}

}  // namespace
}  // namespace talvera
