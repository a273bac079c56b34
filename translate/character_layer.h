// Which layer a character of the script is shown on: the order in which characters appear
// (the 32 slots of the translation), or the layer the user bound to the name.
#pragma once

#include <string>
#include <string_view>

#include "translate/translation_context.h"

namespace talvera {

// The layer for showing the character, as the text written after "layer=". Without bound
// layers the name takes the first slot that is free or already holds it; when all 32 hold
// other names, the name itself is the text.
std::string LayerForShowing(std::string_view name, TranslationContext& context);

// The layer for removing the character. Without bound layers the first slot holding the
// name is freed; a name without a slot gives the name itself.
std::string LayerForRemoving(std::string_view name, TranslationContext& context);

}  // namespace talvera
