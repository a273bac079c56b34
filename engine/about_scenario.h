// The project's scenario/about.ks: the game's version information box.
#pragma once

#include <string>
#include <vector>

#include "settings/conversion_settings.h"

namespace talvera {

// The two lines of about.ks for the settings' version text.
std::vector<std::string> AboutScenarioLines(const ConversionSettings& settings);

}  // namespace talvera
