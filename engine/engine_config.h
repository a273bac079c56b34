// The key lines of the project's system/Config.tjs, written from the settings.
#pragma once

#include <string>

#include "settings/conversion_settings.h"

namespace talvera {

// The line to write for a line of the template's Config.tjs whose first token is
// firstToken: the key's own line when the token is one of the keys the settings decide,
// else the line as it was.
std::string RewriteConfigLine(const std::string& line, const std::string& firstToken,
                              const ConversionSettings& settings);

}  // namespace talvera
