// Which stage of a conversion a status text belongs to, for the progress line. The job
// tells its front end only the texts that the form shows; their beginnings name the stage.
#pragma once

#include <optional>
#include <string_view>

namespace talvera::cli {

constexpr int kConversionStages = 23;

// The stage (1 to 23) whose status text begins the code-page-932 text; 0 for the passes of
// the scan that comes before a conversion; nothing for an empty text or one not known.
std::optional<int> StageOfStatus(std::string_view cp932Status);

}  // namespace talvera::cli
