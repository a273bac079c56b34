// Stage 6: the project template copied into the new project folder.
#pragma once

#include "convert/conversion_run.h"

namespace talvera {

StageOutcome CopyTemplate(ConversionRun& run);

}  // namespace talvera
