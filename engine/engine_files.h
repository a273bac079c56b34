// Stages 19 and 20: the project's "system/Config.tjs" and "scenario/about.ks".
#pragma once

#include "convert/conversion_run.h"

namespace talvera {

// Both return false after a quiet stop (a file could not be opened).
bool RewriteEngineConfig(ConversionRun& run);
bool WriteAboutScenario(ConversionRun& run);

}  // namespace talvera
