// A table of entries in their order of arrival that also knows where each name occurs, so
// that a lookup by name costs the same for ten entries as for ten thousand. A name is given
// when the entry is appended and never changes afterwards.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/string_hash.h"

namespace talvera {

template <typename Entry>
class NamedTable {
  public:
    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Size() const { return entries_.size(); }

    // The entry at the index, for edits that leave its name alone.
    Entry& At(std::size_t index) { return entries_[index]; }

    // The indices of every entry of that name, in table order.
    const std::vector<std::size_t>& IndicesOf(std::string_view name) const {
        static const std::vector<std::size_t> kNone;
        const auto found = indices_.find(name);
        return found == indices_.end() ? kNone : found->second;
    }

    const Entry* FirstNamed(std::string_view name) const {
        const std::vector<std::size_t>& indices = IndicesOf(name);
        return indices.empty() ? nullptr : &entries_[indices.front()];
    }

    void Append(Entry entry) {
        indices_[entry.name].push_back(entries_.size());
        entries_.push_back(std::move(entry));
    }

    void Clear() {
        entries_.clear();
        indices_.clear();
    }

  private:
    std::vector<Entry> entries_;
    StringMap<std::vector<std::size_t>> indices_;
};

}  // namespace talvera
