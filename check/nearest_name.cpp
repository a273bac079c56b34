#include "check/nearest_name.h"

#include <algorithm>
#include <cctype>

#include "base/cp932.h"

namespace talvera {

namespace {

// The characters of a code-page-932 text as numbers, ASCII letters in lower case: a byte
// below 0x100, a pair of bytes as lead * 0x100 + trail (a lead byte is 0x81 or above).
std::vector<std::uint16_t> Characters(std::string_view text) {
    std::vector<std::uint16_t> characters;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = cp932::CharLength(text, pos);
        const auto first = static_cast<unsigned char>(text[pos]);
        if (length == 1) {
            characters.push_back(static_cast<std::uint16_t>(std::tolower(first)));
        } else {
            const auto second = static_cast<unsigned char>(text[pos + 1]);
            characters.push_back(static_cast<std::uint16_t>(first << 8 | second));
        }
        pos += length;
    }
    return characters;
}

}  // namespace

NameIndex::NameIndex(std::span<const std::string> names) {
    for (const std::string& name : names)
        Add(name);
}

NameIndex::NameIndex(std::span<const std::string_view> names) {
    for (std::string_view name : names)
        Add(name);
}

void NameIndex::Add(std::string_view name) {
    std::uint32_t node = 0;
    for (const std::uint16_t character : Characters(name)) {
        auto& children = nodes_[node].children;
        const auto found = std::find_if(children.begin(), children.end(), [&](const auto& child) {
            return child.first == character;
        });
        if (found != children.end()) {
            node = found->second;
            continue;
        }
        const auto child = static_cast<std::uint32_t>(nodes_.size());
        children.emplace_back(character, child);
        nodes_.emplace_back();
        node = child;
    }
    if (nodes_[node].name == kNone)
        nodes_[node].name = static_cast<std::uint32_t>(names_.size());
    names_.emplace_back(name);
    exact_.emplace(name);
}

std::optional<std::string> NameIndex::Nearest(std::string_view written) const {
    if (written.empty() || budget_ == 0)
        return std::nullopt;
    if (exact_.count(std::string(written)) > 0)
        return std::nullopt;
    const std::vector<std::uint16_t> wanted = Characters(written);
    const std::size_t limit = std::max<std::size_t>(1, wanted.size() / 4);
    std::size_t bestDistance = std::min(limit, wanted.size() - 1);
    std::uint32_t best = kNone;

    // A walk down the tree with one row of the edit-distance table per depth: row[j] is the
    // distance between the node's prefix and the first j characters written. A branch whose
    // row holds nothing within the best distance so far cannot lead to a nearer name.
    std::vector<std::vector<std::size_t>> rows(1, std::vector<std::size_t>(wanted.size() + 1));
    for (std::size_t j = 0; j <= wanted.size(); ++j)
        rows[0][j] = j;
    struct Step {
        std::uint32_t node;
        std::size_t depth;
        std::size_t child;  // the next child to visit
    };
    std::vector<Step> path = {{0, 0, 0}};
    while (!path.empty()) {
        Step& step = path.back();
        const Node& node = nodes_[step.node];
        if (step.child == node.children.size()) {
            path.pop_back();
            continue;
        }
        // A search cut short might miss the nearest name: it suggests none.
        if (budget_ < wanted.size()) {
            budget_ = 0;
            return std::nullopt;
        }
        budget_ -= wanted.size();
        const auto [character, childIndex] = node.children[step.child++];
        const std::size_t depth = step.depth + 1;
        if (rows.size() <= depth)
            rows.emplace_back(wanted.size() + 1);
        const std::vector<std::size_t>& above = rows[depth - 1];
        std::vector<std::size_t>& row = rows[depth];
        row[0] = depth;
        std::size_t smallest = row[0];
        for (std::size_t j = 1; j <= wanted.size(); ++j) {
            row[j] = std::min({above[j] + 1, row[j - 1] + 1,
                               above[j - 1] + (wanted[j - 1] == character ? 0 : 1)});
            smallest = std::min(smallest, row[j]);
        }
        const Node& child = nodes_[childIndex];
        const std::size_t distance = row[wanted.size()];
        if (child.name != kNone && distance <= bestDistance &&
            (distance < bestDistance || best == kNone || child.name < best)) {
            bestDistance = distance;
            best = child.name;
        }
        if (smallest <= bestDistance)
            path.push_back({childIndex, depth, 0});
    }
    if (best == kNone)
        return std::nullopt;
    return names_[best];
}

std::optional<std::string> NearestName(std::string_view name,
                                       std::span<const std::string_view> candidates) {
    return NameIndex(candidates).Nearest(name);
}

std::optional<std::string> NearestName(std::string_view name,
                                       std::span<const std::string> candidates) {
    return NameIndex(candidates).Nearest(name);
}

}  // namespace talvera
