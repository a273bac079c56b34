// Placeholder stages until the pre-passes and the scenario translation land.
#include "convert/pre_passes.h"
#include "convert/scenario_translation.h"

namespace talvera {
StageOutcome TagPageBreaks(ConversionRun&) { return StageOutcome::Continue; }
StageOutcome PlaceChoiceWaits(ConversionRun&) { return StageOutcome::Continue; }
StageOutcome FindLayerMaximum(ConversionRun&) { return StageOutcome::Continue; }
StageOutcome TranslateScenario(ConversionRun&) { return StageOutcome::Continue; }
bool FixUndefinedTag(std::string_view, std::string&) { return false; }
}  // namespace talvera
