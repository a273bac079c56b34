#include "translate/character_layer.h"

#include <optional>

namespace talvera {
namespace {

// A name missing from the table takes the layer of an unused entry, as the scan leaves
// them (layer 1).
std::string BoundLayer(std::string_view name, const TranslationContext& context) {
    return std::to_string(context.inventory.FindCharacter(name).layer);
}

std::string SlotLayer(std::size_t slot) {
    return std::to_string(slot + 1);
}

}  // namespace

std::string LayerForShowing(std::string_view name, TranslationContext& context) {
    if (context.settings.bindLayers)
        return BoundLayer(name, context);
    const std::optional<std::size_t> slot = context.state.characterSlots.Show(name);
    return slot ? SlotLayer(*slot) : std::string(name);
}

std::string LayerForRemoving(std::string_view name, TranslationContext& context) {
    if (context.settings.bindLayers)
        return BoundLayer(name, context);
    const std::optional<std::size_t> slot = context.state.characterSlots.Remove(name);
    return slot ? SlotLayer(*slot) : std::string(name);
}

}  // namespace talvera
