// FixUndefinedTag as the scenario translation calls it: again and again until it reports no
// repair. Every repair may only add brackets, and the calls must come to an end, since the
// translation would otherwise hang on the line.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "translate/fix_undefined_tag.h"

namespace talvera::fuzz {

// True when repaired is the original with one or more "[" inserted and nothing else changed.
inline bool OnlyBracketsAdded(std::string_view original, std::string_view repaired) {
    if (repaired.size() <= original.size())
        return false;
    std::size_t from = 0;
    for (const char c : repaired) {
        if (from < original.size() && c == original[from]) {
            ++from;
        } else if (c != '[') {
            return false;
        }
    }
    return from == original.size();
}

inline bool CheckFixUndefinedTag(std::string_view data) {
    std::string line(data);
    // Each repair escapes at least one lone bracket of the line and creates none.
    const auto brackets = static_cast<std::size_t>(std::count(line.begin(), line.end(), '['));
    std::string repaired;
    for (std::size_t round = 0; round <= brackets; ++round) {
        if (!FixUndefinedTag(line, repaired))
            return repaired == line;
        if (!OnlyBracketsAdded(line, repaired))
            return false;
        line.swap(repaired);
    }
    return false;
}

}  // namespace talvera::fuzz
