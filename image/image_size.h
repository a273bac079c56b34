// The pixel size of a PNG, BMP or JPEG file.
#pragma once

#include <cstdint>

#include "base/file_system.h"

namespace talvera {

struct ImageSize {
    std::int32_t width = -1;
    std::int32_t height = 0;

    bool operator==(const ImageSize&) const = default;
};

// The decoder is chosen by substrings of the path (".png"/".PNG", ".bmp"/".BMP",
// ".jpg"/".JPG", in that order). Failure is width -1, height 0.
ImageSize GetImageSize(const fs::path& path);

}  // namespace talvera
