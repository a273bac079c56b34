// The words that messages of the check share.
#pragma once

#include <optional>
#include <string>

namespace talvera {

// The end of a message that suggests the name likely meant, "。NAME のことですか" in code
// page 932; empty when there is none.
std::string SuggestionOf(const std::optional<std::string>& near);

}  // namespace talvera
