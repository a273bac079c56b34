#include "base/lines_holding.h"

#include <algorithm>
#include <vector>

namespace talvera {

namespace {

// The next match of one needle, searched for again only once the lines before it are done.
// The library's search (the needle's first byte found by a vector search, the rest compared)
// is quicker here than a skip table: the needles are short.
class NeedleSearch {
  public:
    explicit NeedleSearch(std::string_view needle) : needle_(needle) {}

    // The first match at or after from, npos when there is none.
    std::size_t NextFrom(std::string_view text, std::size_t from) {
        if (!searched_ || (next_ != std::string_view::npos && next_ < from)) {
            searched_ = true;
            next_ = text.find(needle_, from);
        }
        return next_;
    }

  private:
    std::string_view needle_;
    std::size_t next_ = std::string_view::npos;
    bool searched_ = false;
};

}  // namespace

void ForEachLineHolding(std::string_view text, std::span<const std::string_view> needles,
                        const std::function<void(std::string_view line)>& visit) {
    std::vector<NeedleSearch> searches(needles.begin(), needles.end());
    std::size_t from = 0;  // the start of the first line not visited yet
    while (from < text.size()) {
        std::size_t match = std::string_view::npos;
        for (NeedleSearch& search : searches)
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
