// The command translators: one function per script command or placeholder marker, each
// turning its line into KAG lines (or, for link lines, into a line of the link buffer).
#pragma once

#include <string_view>

#include "script/vocabulary.h"
#include "translate/translation_context.h"

namespace talvera {

// Backgrounds, colour fills, logo and title screens.
void TranslateGraphLoad(std::string_view line, TranslationContext& context);
void TranslateGraphFill(std::string_view line, TranslationContext& context);
void TranslateLogoScreen(std::string_view line, TranslationContext& context);
void TranslateTitleScreen(std::string_view line, TranslationContext& context);

// Characters.
void TranslateCharSet(std::string_view line, TranslationContext& context);
void TranslateCharDelete(std::string_view line, TranslationContext& context);
void TranslateCharClear(std::string_view line, TranslationContext& context);

// Sound and music: every sound command, written by the sound table's row of its command.
void TranslateSound(CommandId command, std::string_view line, TranslationContext& context);

// Counters and their initial values.
void TranslateCounterSet(std::string_view line, TranslationContext& context);
void TranslateCounterPlus(std::string_view line, TranslationContext& context);
void TranslateCounterRndSet(std::string_view line, TranslationContext& context);
void TranslateCounterRndPlus(std::string_view line, TranslationContext& context);
void TranslateGameVariableInit(std::string_view line,
                               TranslationContext& context);  // ..talvera_ini_a
void TranslateSystemVariableInit(std::string_view line,
                                 TranslationContext& context);  // ..talvera_ini_b

// Fonts.
void TranslateFontType(std::string_view line, TranslationContext& context);
void TranslateFontSize(std::string_view line, TranslationContext& context);
void TranslateFontColor(std::string_view line, TranslationContext& context);
void TranslateFontDefault(std::string_view line, TranslationContext& context);
void TranslateDefaultFont(std::string_view line, TranslationContext& context);  // ..talvera_font

// Links, choices and jumps.
void TranslateLink(std::string_view line, TranslationContext& context);

// Save points, waits and layers.
void TranslateNextPage(std::string_view line, TranslationContext& context);
void TranslateWait(std::string_view line, TranslationContext& context);
void TranslateSavePoint(std::string_view line, TranslationContext& context);   // ..talvera_siori
void TranslateBackLayers(std::string_view line, TranslationContext& context);  // ..talvera_lay1
void TranslateForeLayers(std::string_view line, TranslationContext& context);  // ..talvera_lay2

}  // namespace talvera
