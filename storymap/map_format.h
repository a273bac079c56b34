// The files a story map can be written as, told by their extension.
#pragma once

#include <optional>
#include <string_view>

#include "base/file_system.h"

namespace talvera {

enum class MapFormat { Svg, Png, Pdf, Dot };

// ".svg", ".png", ".pdf" or ".dot", in any case; nothing for another extension.
std::optional<MapFormat> MapFormatOf(const fs::path& file);

}  // namespace talvera
