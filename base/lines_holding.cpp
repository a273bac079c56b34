#include "base/lines_holding.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace talvera {

namespace {

// The first match of the needle at or after from. glibc's memmem steps over the text by pairs
// of bytes, nearly twice as quick here as a search for the needle's first byte, a dot, which
// every line of a command holds.
std::size_t FindNeedle(std::string_view text, std::string_view needle, std::size_t from) {
#ifdef __GLIBC__
    const void* found =
        memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
    return found != nullptr
               ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
               : std::string_view::npos;
#else
    return text.find(needle, from);
#endif
}

// The next match of the needles that begin with one byte, searched for again only once the
// lines before it are done. The byte is found by the library's vector search and every needle
// of the group compared where it stands: one pass over the text for needles that share their
// first byte (the keywords of commands begin with a dot), and no skip table, which short
// needles would hardly use.
class NeedleGroup {
  public:
    explicit NeedleGroup(char first) : first_(first) {}

    char First() const { return first_; }
    void Add(std::string_view needle) { needles_.push_back(needle); }

    // The first match at or after from, npos when there is none.
    std::size_t NextFrom(std::string_view text, std::size_t from) {
        if (searched_ && (next_ == std::string_view::npos || next_ >= from))
            return next_;
        searched_ = true;
        if (needles_.size() == 1)
            return next_ = FindNeedle(text, needles_.front(), from);
        for (next_ = text.find(first_, from); next_ != std::string_view::npos;
             next_ = text.find(first_, next_ + 1)) {
            const std::string_view rest = text.substr(next_);
            if (std::any_of(needles_.begin(), needles_.end(),
                            [&](std::string_view needle) { return rest.starts_with(needle); }))
                break;
        }
        return next_;
    }

  private:
    char first_;
    std::vector<std::string_view> needles_;
    std::size_t next_ = std::string_view::npos;
    bool searched_ = false;
};

std::vector<NeedleGroup> GroupsOf(std::span<const std::string_view> needles) {
    std::vector<NeedleGroup> groups;
    for (const std::string_view needle : needles) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const NeedleGroup& known) {
            return known.First() == needle.front();
        });
        if (group == groups.end())
            group = groups.insert(groups.end(), NeedleGroup(needle.front()));
        group->Add(needle);
    }
    return groups;
}

}  // namespace

void ForEachLineHolding(std::string_view text, std::span<const std::string_view> needles,
                        const std::function<void(std::string_view line)>& visit) {
    std::vector<NeedleGroup> searches = GroupsOf(needles);
    std::size_t from = 0;  // the start of the first line not visited yet
    while (from < text.size()) {
        std::size_t match = std::string_view::npos;
        for (NeedleGroup& search : searches)
            match = std::min(match, search.NextFrom(text, from));
        if (match == std::string_view::npos)
            return;
        const std::size_t lastLineFeed = text.rfind('\n', match);
        const std::size_t start = lastLineFeed == std::string_view::npos ? 0 : lastLineFeed + 1;
        std::size_t end = text.find('\n', match);
        end = end == std::string_view::npos ? text.size() : end;
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        visit(line);
        from = end + 1;
    }
}

}  // namespace talvera
