// Stages 8 to 14: the images and sounds that the script and the settings use, settled on the
// file that exists and copied into the project.
#pragma once

#include "convert/conversion_run.h"

namespace talvera {

StageOutcome CollectBackgrounds(ConversionRun& run);
StageOutcome CollectCharacterImages(ConversionRun& run);
StageOutcome CollectBackgroundMusic(ConversionRun& run);
StageOutcome CollectMidiMusic(ConversionRun& run);
StageOutcome CollectSoundEffects(ConversionRun& run);

}  // namespace talvera
