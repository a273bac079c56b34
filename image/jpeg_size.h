// The pixel size of a JPEG file, read from its first frame header without decoding it.
#pragma once

#include <optional>

#include "base/file_system.h"
#include "image/image_size.h"

namespace talvera {

// The size in the first frame header of a JPEG file; nothing when there is none.
std::optional<ImageSize> GetJpegSize(const fs::path& path);

}  // namespace talvera
