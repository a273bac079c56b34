#include "check/whole_number.h"

#include <gtest/gtest.h>

namespace talvera {
namespace {

TEST(WholeNumber, ReadsASignAndDigitsOnly) {
    struct Case {
        std::string_view text;
        std::optional<long long> number;
    };
    const Case cases[] = {
        {"0", 0},
        {"12", 12},
        {"-5", -5},
        {"+007", 7},
        {"1125899906842624", 1LL << 50},
        {"99999999999999999999999", 1LL << 50},
        {"-99999999999999999999999", -(1LL << 50)},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"--1", std::nullopt},
        {"1-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"１２", std::nullopt},  // full-width digits are text
        {"12a", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeNumber(c.text), c.number) << c.text;
}

}  // namespace
}  // namespace talvera
