// What every translator shares: argument access, file names, transition rules and the
// remembered font state.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/script_line.h"
#include "translate/translation_context.h"

namespace talvera {

// Argument k as a number for the engine. TJS reads a number with a leading zero as octal
// ("024" is 20), so a plain decimal number loses its leading zeros: "024" gives "24", "-05"
// gives "-5", "0" stays. Any other text (an expression, an empty argument) stays as it is.
std::string NumberArgument(std::string_view line, int k);
std::string WithoutLeadingZeros(std::string_view number);

// The name under which a file lies in the project: every "\" (and every "/" and ":", so
// that a whole path becomes one plain file name) replaced by "_", character by character.
std::string StorageName(std::string_view name);

// The 14 rule names a transition may carry, in their test order.
std::span<const std::string_view> AcceptedRuleNames();
bool IsAcceptedRuleName(std::string_view rule);

// The fade settings of the form (FadeSetting).
FadeSetting StandardFade(const ConversionSettings& settings);
FadeSetting CharacterFade(const ConversionSettings& settings);
// The same, worked out again only when the settings have changed since the last line.
const FadeSetting& StandardFade(TranslationContext& context);
const FadeSetting& CharacterFade(TranslationContext& context);

// The rule a command names with its effect and variant texts: a variant "0" counts as
// "1", nothing at all means the fade setting's rule, anything not accepted means "NONE1".
std::string ResolveRule(std::string_view effect, std::string_view variant,
                        const FadeSetting& fallback);

// Writes the remembered font tags again (face, size, line spacing, colour) while the font
// state is active.
void ReemitFontState(TranslationContext& context);

}  // namespace talvera
