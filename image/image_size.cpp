#include "image/image_size.h"

#include <array>
#include <string_view>

#include "image/image_cache.h"

namespace talvera {

namespace {

struct Decoder {
    std::array<std::string_view, 2> markers;
    ImageFormat format;
};

// The first row whose marker occurs anywhere in the path (case-sensitive) decides, so a
// folder named "x.png" sends every file inside it to the PNG decoder.
constexpr std::array<Decoder, 3> kDecoders = {{
    {{".png", ".PNG"}, ImageFormat::Png},
    {{".bmp", ".BMP"}, ImageFormat::Bmp},
    {{".jpg", ".JPG"}, ImageFormat::Jpeg},
}};

// Searches the path as the platform holds it; the markers are plain ASCII.
bool PathContains(const fs::path& path, std::string_view marker) {
    const fs::path::string_type needle(marker.begin(), marker.end());
    return path.native().find(needle) != fs::path::string_type::npos;
}

}  // namespace

std::optional<ImageFormat> ImageFormatOfPath(const fs::path& path) {
    for (const Decoder& decoder : kDecoders) {
        for (std::string_view marker : decoder.markers) {
            if (PathContains(path, marker))
                return decoder.format;
        }
    }
    return std::nullopt;
}

std::optional<ImageSize> GetImageSize(const fs::path& path) {
    const std::optional<ImageFormat> format = ImageFormatOfPath(path);
    if (!format)
        return std::nullopt;
    return DecodeThroughActiveCache(path, *format).Size();
}

}  // namespace talvera
