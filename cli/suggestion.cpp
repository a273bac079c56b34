#include "cli/suggestion.h"

#include <algorithm>
#include <vector>

namespace talvera::cli {

namespace {

constexpr std::size_t kLargestDistance = 2;

// Edits (insertion, deletion, substitution, swap of neighbours) between the two words.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string_view> ClosestName(std::string_view word,
                                            std::span<const std::string_view> candidates) {
    std::optional<std::string_view> closest;
    std::size_t best = kLargestDistance + 1;
    for (std::string_view candidate : candidates) {
        const std::size_t distance = EditDistance(word, candidate);
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    }
    if (closest || word.empty())
        return closest;
    const auto starting = std::count_if(candidates.begin(), candidates.end(),
                                        [word](std::string_view c) { return c.starts_with(word); });
    if (starting != 1)
        return std::nullopt;
    return *std::find_if(candidates.begin(), candidates.end(),
                         [word](std::string_view c) { return c.starts_with(word); });
}

}  // namespace talvera::cli
