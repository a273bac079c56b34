#include "check/nearest_name.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "convert/cp932.h"

namespace talvera {

namespace {

// The characters of a code-page-932 text, ASCII letters in lower case.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = cp932::CharLength(text, pos);
        characters.push_back(text.substr(pos, length));
        pos += length;
    }
    return characters;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::size_t EditDistance(const std::vector<std::string_view>& a,
                         const std::vector<std::string_view>& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                               diagonal + (SameIgnoringCase(a[i - 1], b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

template <typename Name>
std::optional<std::string> Nearest(std::string_view name, std::span<const Name> candidates) {
    if (name.empty())
        return std::nullopt;
    const std::vector<std::string_view> wanted = Characters(name);
    const std::size_t limit = std::max<std::size_t>(1, wanted.size() / 4);
    std::optional<std::string> best;
    std::size_t bestDistance = limit + 1;
    for (const Name& candidate : candidates) {
        if (std::string_view(candidate) == name)
            return std::nullopt;
        // Lengths far apart cannot be near; this keeps long lists cheap.
        const std::size_t size = std::string_view(candidate).size();
        const std::size_t gap = size > name.size() ? size - name.size() : name.size() - size;
        if (gap >= 2 * bestDistance)
            continue;
        const std::size_t distance = EditDistance(wanted, Characters(candidate));
        if (distance < bestDistance && distance < wanted.size()) {
            bestDistance = distance;
            best = std::string(candidate);
        }
    }
    return best;
}

}  // namespace

std::optional<std::string> NearestName(std::string_view name,
                                       std::span<const std::string_view> candidates) {
    return Nearest(name, candidates);
}

std::optional<std::string> NearestName(std::string_view name,
                                       std::span<const std::string> candidates) {
    return Nearest(name, candidates);
}

}  // namespace talvera
