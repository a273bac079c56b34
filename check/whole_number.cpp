#include "check/whole_number.h"

#include <algorithm>

namespace talvera {

std::optional<long long> WholeNumber(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    // One pass that reads the digits and rejects anything else: every numeric argument of a
    // script comes through here.
    constexpr long long kLimit = 1LL << 50;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min(value * 10 + (c - '0'), kLimit);
    }
    return negative ? -value : value;
}

}  // namespace talvera
