// The engine variable name of a counter.
#pragma once

#include <string>
#include <string_view>

namespace talvera {

// The engine variable name of a counter: symbols spelled out ("HP+MP" gives "HP_inc_MP")
// and a leading ASCII digit made full-width.
std::string MangleVariableName(std::string_view name);

}  // namespace talvera
