// Stage 18: the prepared script translated into "scenario/first.ks".
#pragma once

#include <string>
#include <string_view>

#include "convert/conversion_run.h"

namespace talvera {

StageOutcome TranslateScenario(ConversionRun& run);

// Escapes one bracket that would start an undefined tag (a bracket followed by spaces and a
// double-byte character). Returns true and the repaired line when it made a repair.
bool FixUndefinedTag(std::string_view line, std::string& repaired);

// A line that no dispatch row takes, as it goes into the scenario: story text gets its line
// end "[r]" (none after a closing "]", and a closing ";" removes every ";" instead), and
// every "@" of any such line becomes the click wait "[l]".
std::string PassThroughText(std::string_view line);

}  // namespace talvera
