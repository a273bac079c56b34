// Stage 18: the prepared script translated into "scenario/first.ks".
#pragma once

#include <string>
#include <string_view>

#include "convert/conversion_run.h"

namespace talvera {

StageOutcome TranslateScenario(ConversionRun& run);

}  // namespace talvera
