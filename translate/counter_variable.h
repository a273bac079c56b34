// The engine variable that holds a counter of the script.
#pragma once

#include <string>
#include <string_view>

#include "settings/script_inventory.h"

namespace talvera {

// "sf." + variable name for a counter that carries over into the next play, "f." +
// variable name otherwise. A name the inventory does not hold (the script changed after
// its scan) gets "f." and the variable name a scan would have given it, so the expression
// stays valid TJS; an empty name gives "f." alone.
std::string CounterVariable(const ScriptInventory& inventory, std::string_view name);

}  // namespace talvera
