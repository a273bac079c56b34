// Stages 2 to 6: input and output checks, the project folder, the template copy.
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
StageOutcome CopyTemplate(ConversionRun& run);

}  // namespace talvera
