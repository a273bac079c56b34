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

// The decoder is chosen by the file's first bytes (ImageFormatOfFile), whatever its name.
// Nothing when no decoder fits or the file cannot be read. Inside an image cache's scope the
// file is decoded once for the run.
std::optional<ImageSize> GetImageSize(const fs::path& path);
// The decoder for a file, told by its first bytes: the PNG signature, "BM" of a bitmap, the
// start-of-image marker of a JPEG. The conversion and the check both choose by it, so that a
// picture is measured alike whatever its extension ("x.jpeg", "x.Png"). Nothing for a file
// that cannot be read or begins otherwise.
std::optional<ImageFormat> ImageFormatOfFile(const fs::path& path);

}  // namespace talvera
