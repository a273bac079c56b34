// Suggestions for names that were likely mistyped: the known name nearest to the one
// written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/string_hash.h"

namespace talvera {

// The known names, kept as a tree of their characters so that a search visits only the
// names that begin alike: a script with tens of thousands of items and as many links to
// names that do not exist is searched in a moment, where comparing each pair took minutes.
class NameIndex {
  public:
    NameIndex() = default;
    explicit NameIndex(std::span<const std::string> names);
    explicit NameIndex(std::span<const std::string_view> names);

    // The name that differs from the one written in the fewest characters inserted, removed
    // or replaced, or neighbours swapped (code page 932 characters; upper and lower case of
    // ASCII letters count as the same), when it differs little enough to be a slip: in a quarter of
    // the written name's characters at most (one for short names), and in fewer characters than it
    // has. Of names equally near, the first one given. Nothing when no name is that near, or the
    // written name is one of them, or when the searches of this index have used up their
    // budget: a script with tens of thousands of names that do not exist gets suggestions
    // for the first thousands of them, and the check stays as quick as the conversion.
    std::optional<std::string> Nearest(std::string_view written) const;

  private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    struct Tree;
    // What a search found (kNone for nothing) and the cells it filled.
    struct Search {
        std::uint32_t best;
        std::size_t cost;
    };

    // The search for the written name, or nothing when it would fill more than `allowance`
    // cells.
    std::optional<Search> SearchNearest(std::string_view written, std::size_t allowance) const;

    void Add(Tree& tree, std::string_view name);

    // The tree is laid out flat in the order a search walks it (each node's children in the
    // order their names were given): the walk reads memory front to back.
    void LayOut(const Tree& tree);

    std::vector<std::string> names_;
    std::unordered_set<std::string> exact_;
    // Node n's children are the edges firstEdge_[n] to firstEdge_[n + 1]; an edge holds its
    // character, the node it leads to and the first name that ends there.
    std::vector<std::uint32_t> firstEdge_ = {0, 0};
    std::vector<std::uint16_t> edgeCharacter_;
    std::vector<std::uint32_t> edgeNode_;
    std::vector<std::uint32_t> edgeName_;
    // Cells of the edit-distance table that searches may still fill (a few tenths of a second).
    mutable std::size_t budget_ = 50'000'000;
    // The searches made so far, by the name written.
    mutable StringMap<Search> searched_;
};

// One search in a list of names (NameIndex::Nearest), for lists searched once.
std::optional<std::string> NearestName(std::string_view name,
                                       std::span<const std::string_view> candidates);
std::optional<std::string> NearestName(std::string_view name,
                                       std::span<const std::string> candidates);

}  // namespace talvera
