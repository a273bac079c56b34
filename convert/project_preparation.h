// Stages 2 to 5: input and output checks, the project folder.
#pragma once

#include <string>
#include <string_view>

#include "convert/conversion_run.h"
#include "settings/project_name.h"

namespace talvera {

StageOutcome CheckInputScript(ConversionRun& run);
StageOutcome CheckOutputFolder(ConversionRun& run);
StageOutcome RemoveOldProjectFolder(ConversionRun& run);
StageOutcome CreateProjectFolder(ConversionRun& run);

}  // namespace talvera
