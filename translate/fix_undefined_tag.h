// Brackets before Japanese text, which KAG would read as undefined tags.
#pragma once

#include <string>
#include <string_view>

namespace talvera {

// Escapes one bracket that would start an undefined tag (a bracket followed by spaces and a
// double-byte character). Returns true and the repaired line when it made a repair.
bool FixUndefinedTag(std::string_view line, std::string& repaired);

}  // namespace talvera
