#include "image/image_size.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string_view>

#include "image/dib.h"
#include "image/png.h"

namespace talvera {

namespace {

std::optional<ImageSize> PngSize(const fs::path& path) {
    CPng png;
    if (!png.Load(path, nullptr))
        return std::nullopt;
    return ImageSize{png.GetWidth(), png.GetHeight()};
}

std::optional<ImageSize> BmpSize(const fs::path& path) {
    const FileHandle file = OpenFile(path, FileAccess::Read);
    if (file == nullptr)
        return std::nullopt;
    CDib dib;
    if (!dib.Load(file.get(), nullptr))
        return std::nullopt;
    return ImageSize{dib.GetWidth(), dib.GetHeight()};
}

struct Decoder {
    std::array<std::string_view, 2> markers;
    std::optional<ImageSize> (*probe)(const fs::path&);
};

// The first row whose marker occurs anywhere in the path (case-sensitive) decides, so a
// folder named "x.png" sends every file inside it to the PNG decoder.
constexpr std::array<Decoder, 3> kDecoders = {{
    {{".png", ".PNG"}, PngSize},
    {{".bmp", ".BMP"}, BmpSize},
    {{".jpg", ".JPG"}, GetJpegSize},
}};

// Searches the path as the platform holds it; the markers are plain ASCII.
bool PathContains(const fs::path& path, std::string_view marker) {
    const fs::path::string_type needle(marker.begin(), marker.end());
    return path.native().find(needle) != fs::path::string_type::npos;
}

}  // namespace

std::optional<ImageSize> GetImageSize(const fs::path& path) {
    for (const Decoder& decoder : kDecoders) {
        for (std::string_view marker : decoder.markers) {
            if (PathContains(path, marker))
                return decoder.probe(path);
        }
    }
    return std::nullopt;
}

}  // namespace talvera
