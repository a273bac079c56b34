// "Did you mean ...?" for a mistyped command or option.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace talvera::cli {

// The candidate closest to the word, when it is close enough to be a slip (the check's
// rule for names: NearestName), or else the one candidate that the word begins.
std::optional<std::string> ClosestName(std::string_view word,
                                       std::span<const std::string_view> candidates);

}  // namespace talvera::cli
