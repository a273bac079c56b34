// The structural markers: section ends, page clears, item labels and link types.
#pragma once

#include <string_view>

#include "translate/translation_context.h"

namespace talvera {

void EndSection(std::string_view line, TranslationContext& context);      // ..=============
void ClearPage(std::string_view line, TranslationContext& context);       // ..-------------
void WriteItemLabel(std::string_view line, TranslationContext& context);  // ..Item
void IgnorePosition(std::string_view line, TranslationContext& context);  // ..Position
void StartLinkBlock(std::string_view line, TranslationContext& context);  // ..LinkType

}  // namespace talvera
