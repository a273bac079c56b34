// The text of a finding, put together from its pieces.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace talvera {

// The pieces one after the other, in one string of exactly their size: a check of a large
// script builds its messages by the hundred thousand and the report keeps every one of them,
// so a message built piece by piece (a new string for each step, room doubled as it grows)
// would cost time and memory for nothing.
std::string MessageOf(std::initializer_list<std::string_view> pieces);

// The end of a message that suggests the name likely meant, "。NAME のことですか" in code
// page 932; empty when there is none.
std::string SuggestionOf(const std::optional<std::string>& near);

}  // namespace talvera
