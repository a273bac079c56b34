// The pixel size of a PNG, BMP or JPEG file.
#pragma once

#include <cstdint>
#include <optional>

#include "base/file_system.h"

namespace talvera {

struct ImageSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const ImageSize&) const = default;
};

// The decoder is chosen by substrings of the path (".png"/".PNG", ".bmp"/".BMP",
// ".jpg"/".JPG", in that order). Nothing when no decoder fits or the file cannot be read.
std::optional<ImageSize> GetImageSize(const fs::path& path);

// The size in the first frame header of a JPEG file; nothing when there is none.
std::optional<ImageSize> GetJpegSize(const fs::path& path);

}  // namespace talvera
