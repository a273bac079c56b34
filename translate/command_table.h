// The translators of the command table's rows: which function writes the KAG lines of a
// row's lines. The rows themselves, keywords and arguments, are the vocabulary's
// (script/vocabulary.h).
#pragma once

#include <string_view>

#include "script/vocabulary.h"
#include "translate/asset_kinds.h"
#include "translate/translation_context.h"

namespace talvera {

// The translator of a row.
Translator TranslatorOf(CommandId id);

// Whether the row's line takes every character off the stage: a clear, or the start of an
// ending block.
bool EmptiesStage(const CommandRow& row, std::string_view line);

// Translates a line that a command row takes, through that row's translator; false (and
// nothing written) for a line that no row takes.
bool TranslateCommand(std::string_view line, TranslationContext& context);

}  // namespace talvera
