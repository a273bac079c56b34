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
    characters.reserve(text.size());  // at most one for each byte: one block, not several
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

// Row `depth` of the edit-distance table, below row depth - 1, for the node reached with
// `character` (from a node reached with `previous`, or 0 at the first depth): cell j is the
// distance between the node's prefix and the first j characters written, where two
// neighbouring characters written the other way round count as one slip. Only the cells that can
// hold `within` or less are filled (those at most `within` from the diagonal); the cells beside
// them are set to within + 1 for the row below. A cell is exact where it is `within` or less and
// above `within` otherwise, so a row filled with a wider `within` is read right later. Gives the
// row's smallest cell and its last one (the whole distance), both exact where they are `within` or
// less.
struct RowEnds {
    std::size_t smallest;
    std::size_t distance;
};
RowEnds FillRow(std::span<const std::uint16_t> wanted, std::uint16_t previous,
                std::uint16_t character, std::size_t depth, std::size_t within, std::uint32_t* rows,
                std::size_t width) {
    const std::uint32_t* above = rows + (depth - 1) * width;
    std::uint32_t* row = rows + depth * width;
    const std::size_t length = wanted.size();
    const auto beyond = static_cast<std::uint32_t>(within + 1);
    const std::size_t first = depth > within ? depth - within : 1;
    const std::size_t last = std::min(length, depth + within);
    row[0] = static_cast<std::uint32_t>(depth);
    if (first > length)  // the prefix is longer than the written name by more than `within`
        return {depth, beyond};
    if (first > 1)
        row[first - 1] = beyond;
    std::size_t smallest = depth;
    for (std::size_t j = first; j <= last; ++j) {
        const std::uint32_t replaced = above[j - 1] + (wanted[j - 1] == character ? 0 : 1);
        row[j] = std::min({above[j] + 1, row[j - 1] + 1, replaced});
        // Row depth - 2 was filled at least as wide around its diagonal, so cell j - 2 is
        // there and exact as far as it matters.
        if (depth >= 2 && j >= 2 && wanted[j - 1] == previous && wanted[j - 2] == character)
            row[j] = std::min(row[j], rows[(depth - 2) * width + j - 2] + 1);
        smallest = std::min<std::size_t>(smallest, row[j]);
    }
    if (last < length)
        row[last + 1] = beyond;
    return {smallest, last == length ? row[length] : beyond};
}

}  // namespace

// The names as a tree of their characters, while it is built. Each node's children form a
// chain in the order they were first reached, all nodes in one vector: a tree of many names
// is built without a block of memory for each node.
struct NameIndex::Tree {
    struct Node {
        std::uint16_t character;  // of the edge that leads to the node
        std::uint32_t firstChild = kNone;
        std::uint32_t lastChild = kNone;
        std::uint32_t nextSibling = kNone;
        std::uint32_t name = kNone;  // the first name that ends here
    };
    std::vector<Node> nodes = {Node{0}};

    void Add(std::string_view name, std::uint32_t number) {
        std::uint32_t node = 0;
        for (const std::uint16_t character : Characters(name))
            node = Child(node, character);
        if (nodes[node].name == kNone)
            nodes[node].name = number;
    }

    std::uint32_t Child(std::uint32_t node, std::uint16_t character) {
        for (std::uint32_t child = nodes[node].firstChild; child != kNone;
             child = nodes[child].nextSibling) {
            if (nodes[child].character == character)
                return child;
        }
        const auto child = static_cast<std::uint32_t>(nodes.size());
        nodes.push_back(Node{character});
        Node& parent = nodes[node];
        if (parent.lastChild == kNone)
            parent.firstChild = child;
        else
            nodes[parent.lastChild].nextSibling = child;
        parent.lastChild = child;
        return child;
    }
};

NameIndex::NameIndex(std::span<const std::string> names) {
    Tree tree;
    for (const std::string& name : names)
        Add(tree, name);
    LayOut(tree);
}

NameIndex::NameIndex(std::span<const std::string_view> names) {
    Tree tree;
    for (std::string_view name : names)
        Add(tree, name);
    LayOut(tree);
}

void NameIndex::Add(Tree& tree, std::string_view name) {
    tree.Add(name, static_cast<std::uint32_t>(names_.size()));
    names_.emplace_back(name);
    exact_.emplace(name);
}

void NameIndex::LayOut(const Tree& tree) {
    const std::vector<Tree::Node>& nodes = tree.nodes;
    // Numbers in the order of a depth-first walk, then each node's edges in that order.
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> number(nodes.size());
    order.reserve(nodes.size());
    std::vector<std::uint32_t> pending = {0};
    std::vector<std::uint32_t> children;
    while (!pending.empty()) {
        const std::uint32_t node = pending.back();
        pending.pop_back();
        number[node] = static_cast<std::uint32_t>(order.size());
        order.push_back(node);
        children.clear();
        for (std::uint32_t child = nodes[node].firstChild; child != kNone;
             child = nodes[child].nextSibling) {
            children.push_back(child);
        }
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    firstEdge_.assign(1, 0);
    firstEdge_.reserve(nodes.size() + 1);
    edgeCharacter_.reserve(nodes.size() - 1);
    edgeNode_.reserve(nodes.size() - 1);
    edgeName_.reserve(nodes.size() - 1);
    for (const std::uint32_t node : order) {
        for (std::uint32_t child = nodes[node].firstChild; child != kNone;
             child = nodes[child].nextSibling) {
            edgeCharacter_.push_back(nodes[child].character);
            edgeNode_.push_back(number[child]);
            edgeName_.push_back(nodes[child].name);
        }
        firstEdge_.push_back(static_cast<std::uint32_t>(edgeNode_.size()));
    }
}

std::optional<std::string> NameIndex::Nearest(std::string_view written) const {
    if (written.empty() || budget_ == 0)
        return std::nullopt;
    if (exact_.count(std::string(written)) > 0)
        return std::nullopt;
    // A name written again (the same slip on many lines) is answered as it was, and takes
    // from the budget what its search took, so that the answers are those of a fresh search.
    auto known = searched_.find(written);
    if (known == searched_.end()) {
        const std::optional<Search> search = SearchNearest(written, budget_);
        if (!search) {
            budget_ = 0;
            return std::nullopt;
        }
        known = searched_.emplace(std::string(written), *search).first;
    }
    const Search& search = known->second;
    if (budget_ < search.cost) {
        budget_ = 0;
        return std::nullopt;
    }
    budget_ -= search.cost;
    if (search.best == kNone)
        return std::nullopt;
    return names_[search.best];
}

std::optional<NameIndex::Search> NameIndex::SearchNearest(std::string_view written,
                                                          std::size_t allowance) const {
    const std::vector<std::uint16_t> wanted = Characters(written);
    const std::size_t length = wanted.size();
    const std::size_t limit = std::max<std::size_t>(1, length / 4);
    std::size_t bestDistance = std::min(limit, length - 1);
    std::uint32_t best = kNone;
    std::size_t cost = 0;

    // A walk down the tree with one row of the edit-distance table per depth (FillRow). A
    // branch whose row holds nothing within the best distance so far cannot lead to a nearer
    // name.
    const std::size_t width = length + 1;
    std::vector<std::uint32_t> rows(width);
    for (std::size_t j = 0; j <= length; ++j)
        rows[j] = static_cast<std::uint32_t>(j);
    struct Step {
        std::uint32_t edge;  // the next edge to follow
        std::uint32_t end;
        std::uint32_t depth;
    };
    std::vector<Step> path = {{firstEdge_[0], firstEdge_[1], 0}};
    while (!path.empty()) {
        Step& step = path.back();
        if (step.edge == step.end) {
            path.pop_back();
            continue;
        }
        // A search cut short might miss the nearest name: it suggests none.
        if (allowance - cost < length)
            return std::nullopt;
        cost += length;
        const std::uint32_t edge = step.edge++;
        const std::uint32_t depth = step.depth + 1;
        if (rows.size() < (depth + 1) * width)
            rows.resize((depth + 1) * width);
        // The edge that led to this step's node: its step has moved on past it.
        const std::uint16_t previous =
            path.size() >= 2 ? edgeCharacter_[path[path.size() - 2].edge - 1] : 0;
        const auto [smallest, distance] = FillRow(wanted, previous, edgeCharacter_[edge], depth,
                                                  bestDistance, rows.data(), width);
        const std::uint32_t name = edgeName_[edge];
        if (name != kNone && distance <= bestDistance &&
            (distance < bestDistance || best == kNone || name < best)) {
            bestDistance = distance;
            best = name;
        }
        if (smallest <= bestDistance) {
            const std::uint32_t child = edgeNode_[edge];
            path.push_back({firstEdge_[child], firstEdge_[child + 1], depth});
        }
    }
    return Search{best, cost};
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
