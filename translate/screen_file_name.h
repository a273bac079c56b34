// The name under which a logo or title file lies in the project.
#pragma once

#include <string>
#include <string_view>

namespace talvera {

// For a file in the input folder its path without the input folder, flattened; for any
// other file its own name.
std::string ScreenFileName(std::string_view path, std::string_view inputFolder);

}  // namespace talvera
