/*
 * Suggests one candidate for a mistyped word, by NearestName first and by a unique beginning after
 * that.
 */
#include "cli/suggestion.h"

#include <algorithm>

#include "check/nearest_name.h"

namespace talvera::cli {

std::optional<std::string> ClosestName(std::string_view word,
                                       std::span<const std::string_view> candidates) {
    if (std::optional<std::string> nearest = NearestName(word, candidates))
        return nearest;
    // Every candidate starts with the empty word, so a list of one would otherwise yield a
    // suggestion.
    if (word.empty())
        return std::nullopt;
    const auto starts = [word](std::string_view c) { return c.starts_with(word); };
    if (std::count_if(candidates.begin(), candidates.end(), starts) != 1)
        return std::nullopt;
    return std::string(*std::find_if(candidates.begin(), candidates.end(), starts));
}

}  // namespace talvera::cli
