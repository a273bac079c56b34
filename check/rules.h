// The rules of the check, one group a file. Each walks what it needs of the script and adds
// its findings to the context.
#pragma once

#include "check/check_context.h"
#include "check/kag_tags.h"
#include "storymap/story_graph.h"

namespace talvera {

// Arguments of the commands: missing, not numbers, out of range, too many; effect, position
// and face names; unknown commands; MIDI and CD music.
void CheckArguments(const CheckContext& context);

// Pictures and sounds that the script and the settings name.
void CheckFiles(const CheckContext& context);

// Items, link blocks, sections and the start item.
void CheckStructure(const CheckContext& context, const StoryGraph& story);

// Counters tested but never set, conditions that do not parse, names that TJS cannot take.
void CheckCounters(const CheckContext& context);

// Characters removed while not on screen, more of them than layers, layers bound to 0.
void CheckCharacters(const CheckContext& context);

// Brackets the conversion repairs, tags that stay undefined, tags that do not close.
void CheckText(const CheckContext& context, const KagTagNames& tags);

// The lines of the settings file: unknown keys, values that are no numbers or out of range,
// entries that the script does not have.
void CheckSettingsFile(const CheckContext& context, const SettingsFile& file);

}  // namespace talvera
