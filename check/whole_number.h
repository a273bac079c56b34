// Numbers as scripts and settings files write them.
#pragma once

#include <optional>
#include <string_view>

namespace talvera {

// An ASCII whole number with an optional sign ("12", "-5", "+007"); nothing for any other
// text, the empty one included. Values beyond 2^50 saturate: every range that matters lies
// far inside.
std::optional<long long> WholeNumber(std::string_view text);

}  // namespace talvera
