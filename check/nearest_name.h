// Suggestions for names that were likely mistyped: the known name nearest to the one
// written.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace talvera {

// The candidate that differs from the name in the fewest characters inserted, removed or
// replaced (code page 932 characters; upper and lower case of ASCII letters count as the
// same), when it differs little enough to be a slip: in a quarter of the name's characters at
// most (one for short names), and in fewer characters than the name has. Nothing when no
// candidate is that near, or the name is one of them.
std::optional<std::string> NearestName(std::string_view name,
                                       std::span<const std::string_view> candidates);
std::optional<std::string> NearestName(std::string_view name,
                                       std::span<const std::string> candidates);

}  // namespace talvera
