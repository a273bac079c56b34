// Stages 19 and 20: the project's "system/Config.tjs" and "scenario/about.ks".
#pragma once

#include "convert/conversion_run.h"

namespace talvera {

// Both stop the run quietly when a file cannot be opened or finished.
StageOutcome RewriteEngineConfig(ConversionRun& run);
StageOutcome WriteAboutScenario(ConversionRun& run);

}  // namespace talvera
