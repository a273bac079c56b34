/*
 * Both searches run upwards from slot 0, and an empty string marks a slot as free.
 */
#include "translate/character_slots.h"

#include <algorithm>

namespace talvera {

std::optional<std::size_t> CharacterSlots::Show(std::string_view name) {
    const auto slot = std::find_if(slots_.begin(), slots_.end(), [name](const std::string& held) {
        return held.empty() || held == name;
    });
    // Tested before the iterator is used, since end() must not be written through.
    if (slot == slots_.end())
        return std::nullopt;
    *slot = name;
    return static_cast<std::size_t>(slot - slots_.begin());
}

std::optional<std::size_t> CharacterSlots::Remove(std::string_view name) {
    const auto slot = std::find_if(slots_.begin(), slots_.end(), [name](const std::string& held) {
        return !held.empty() && held == name;
    });
    if (slot == slots_.end())
        return std::nullopt;
    // Clearing empties the string but leaves the array in place, so the iterator still gives the
    // index.
    slot->clear();
    return static_cast<std::size_t>(slot - slots_.begin());
}

}  // namespace talvera
