// Stages 13 and 14: the logo and title images and sounds chosen in the settings, copied into
// the project.
#pragma once

#include "convert/conversion_run.h"

namespace talvera {

StageOutcome CollectScreenImages(ConversionRun& run);
StageOutcome CollectScreenSounds(ConversionRun& run);

}  // namespace talvera
