// Lines of the script on which a rule found nothing, remembered so that the same line written
// again is passed at once: a script repeats its command lines by the thousand. Only a rule
// whose verdict on a line depends on nothing but the line's text may use it, and only lines
// that gave no finding are remembered (a finding may carry a suggestion, whose search has to
// be made each time).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace talvera {

class CleanLines {
  public:
    // Runs judge() on the line unless the same text was found clean before. judge returns
    // whether it found something on the line; when it did not, the line is remembered.
    // line: a view of the script's text, which outlives this.
    template <typename Judgement>
    void Judge(std::string_view line, const Judgement& judge) {
        const std::size_t hash = std::hash<std::string_view>{}(line);
        Slot& slot = slots_[hash % slots_.size()];
        if (slot.used && slot.hash == hash && slot.line == line)
            return;
        if (!judge())
            slot = {true, hash, line};
    }

  private:
    // A fixed table, each line in the one slot that its hash names, where a later line of the
    // same slot takes its place: the memory costs neither an allocation for each line nor
    // more than the table, however many different lines a script has.
    static constexpr std::size_t kSlots = 16384;
    struct Slot {
        bool used = false;
        std::size_t hash = 0;
        std::string_view line;
    };
    std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
};

}  // namespace talvera
