// The pixel size of a PNG, BMP or JPEG file.
#pragma once

#include <cstdint>
#include <optional>

#include "base/file_system.h"

namespace talvera {

// The decoders of the pictures that the program reads itself.
enum class ImageFormat { Png, Bmp, Jpeg };

struct ImageSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const ImageSize&) const = default;
};

// The decoder is chosen by substrings of the path (".png"/".PNG", ".bmp"/".BMP",
// ".jpg"/".JPG", in that order). Nothing when no decoder fits or the file cannot be read.
// Inside an image cache's scope the file is decoded once for the run.
std::optional<ImageSize> GetImageSize(const fs::path& path);
// The decoder that GetImageSize chooses for the path; nothing when no marker occurs.
std::optional<ImageFormat> ImageFormatOfPath(const fs::path& path);

}  // namespace talvera
