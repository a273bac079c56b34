#include "translate/counter_variable.h"

#include "settings/mangle_variable_name.h"

namespace talvera {

std::string CounterVariable(const ScriptInventory& inventory, std::string_view name) {
    const CounterEntry& counter = inventory.FindCounter(name);
    // The scan never adds a counter with an empty name, so an empty name means not found.
    if (counter.name.empty())
        return "f." + MangleVariableName(name);
    return (counter.carryOver ? "sf." : "f.") + counter.variableName;
}

}  // namespace talvera
