// "Did you mean ...?" for a mistyped command or option.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace talvera::cli {

// The candidate closest to the word, when it is close enough to be what was meant: at most
// two letters added, dropped, changed or swapped, or the word is the start of exactly one.
std::optional<std::string_view> ClosestName(std::string_view word,
                                            std::span<const std::string_view> candidates);

}  // namespace talvera::cli
