#include "translate/character_layer.h"

#include <algorithm>

namespace talvera {
namespace {

// A name missing from the table takes the layer of an unused entry, as the scan leaves
// them (layer 1).
std::string BoundLayer(std::string_view name, const TranslationContext& context) {
    return std::to_string(context.inventory.FindCharacter(name).layer);
}

std::string SlotLayer(const std::string* slot, const TranslationContext& context) {
    return std::to_string(slot - context.state.characterSlots.data() + 1);
}

}  // namespace

// The search stops at the first free slot, so a character shown again after a lower slot
// was freed moves down into it (and its old slot keeps the name). The layer-count pass
// before the translation assigns slots the same way.
std::string LayerForShowing(std::string_view name, TranslationContext& context) {
    if (context.settings.bindLayers)
        return BoundLayer(name, context);
    auto& slots = context.state.characterSlots;
    const auto slot = std::find_if(slots.begin(), slots.end(), [name](const std::string& held) {
        return held.empty() || held == name;
    });
    if (slot == slots.end())
        return std::string(name);
    *slot = name;
    return SlotLayer(&*slot, context);
}

std::string LayerForRemoving(std::string_view name, TranslationContext& context) {
    if (context.settings.bindLayers)
        return BoundLayer(name, context);
    auto& slots = context.state.characterSlots;
    // Free slots are passed over, also for an empty name.
    const auto slot = std::find_if(slots.begin(), slots.end(), [name](const std::string& held) {
        return !held.empty() && held == name;
    });
    if (slot == slots.end())
        return std::string(name);
    slot->clear();
    return SlotLayer(&*slot, context);
}

}  // namespace talvera
