// Stages 15 to 17 on the script's lines as the run holds them: the last line of every page
// tagged, the link blocks placed between the header and footer lines, and the layer maximum.
#pragma once

#include "convert/conversion_run.h"

namespace talvera {

StageOutcome TagPageBreaks(ConversionRun& run);
StageOutcome PlaceChoiceWaits(ConversionRun& run);
StageOutcome FindLayerMaximum(ConversionRun& run);

}  // namespace talvera
