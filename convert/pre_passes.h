// Stages 15 to 17: the tagged script, the prepared script and the layer maximum.
#pragma once

#include "convert/conversion_run.h"

namespace talvera {

StageOutcome TagPageBreaks(ConversionRun& run);
StageOutcome PlaceChoiceWaits(ConversionRun& run);
StageOutcome FindLayerMaximum(ConversionRun& run);

}  // namespace talvera
