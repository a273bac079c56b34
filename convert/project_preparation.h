// Stages 2 to 6: input and output checks, the project folder, the template copy.
#pragma once

#include <string>
#include <string_view>

#include "convert/conversion_run.h"

namespace talvera {

// The input file name up to its first "." (the whole name when it has none).
std::string ProjectName(std::string_view inputFileName);

// Output folder + separator + project name + "_kr".
std::string ProjectFolderPath(std::string_view outputFolder, std::string_view inputFileName);

StageOutcome CheckInputScript(ConversionRun& run);
StageOutcome CheckOutputFolder(ConversionRun& run);
StageOutcome RemoveOldProjectFolder(ConversionRun& run);
StageOutcome CreateProjectFolder(ConversionRun& run);
StageOutcome CopyTemplate(ConversionRun& run);

}  // namespace talvera
