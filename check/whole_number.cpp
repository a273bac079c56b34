/*
 * Drops at most one leading sign, rejects anything but digits in the rest, then adds up the value.
 */
#include "check/whole_number.h"

#include <algorithm>

namespace talvera {

std::optional<long long> WholeNumber(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    constexpr long long kLimit = 1LL << 50;
    long long value = 0;
    // Clamping at each step keeps the product below 10 * 2^50, so no digit count overflows.
    for (char c : text)
        value = std::min(value * 10 + (c - '0'), kLimit);
    return negative ? -value : value;
}

}  // namespace talvera
