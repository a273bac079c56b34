#include "translate/character_image.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/cp932.h"
#include "base/file_system.h"
#include "image/dib.h"
#include "image/image_size.h"
#include "image/png.h"

namespace talvera {
namespace {

constexpr std::string_view kKeyAdapt = " key=adapt";
constexpr std::uint32_t kAlphaBit = 4;

CharacterImage ProbePng(const fs::path& path) {
    CPng png;
    if (!png.Load(path, nullptr))
        return {};
    const bool hasAlpha = (png.GetColorType() & kAlphaBit) != 0;
    return {png.GetWidth(), png.GetHeight(), hasAlpha ? std::string() : std::string(kKeyAdapt)};
}

// A bitmap has no alpha channel: it is keyed even when it cannot be read. A top-down
// bitmap stores its height negative; the picture is as tall as the magnitude.
CharacterImage ProbeBmp(const fs::path& path) {
    CharacterImage image{.key = std::string(kKeyAdapt)};
    const FileHandle file = OpenFile(path, FileAccess::Read);
    CDib dib;
    if (file && dib.Load(file.get(), nullptr)) {
        image.width = dib.GetWidth();
        image.height = std::llabs(std::int64_t{dib.GetHeight()});
    }
    return image;
}

// A JPEG has no alpha channel either, but no colour to key out: its edges are the picture.
CharacterImage ProbeJpeg(const fs::path& path) {
    const std::optional<ImageSize> size = GetJpegSize(path);
    if (!size)
        return {};
    return {size->width, size->height, std::string()};
}

}  // namespace

CharacterImage ProbeCharacterImage(std::string_view inputFolder, std::string_view file) {
    const fs::path path = ScriptFilePath(inputFolder, file);
    if (cp932::Contains(file, ".png") || cp932::Contains(file, ".PNG"))
        return ProbePng(path);
    if (cp932::Contains(file, ".bmp") || cp932::Contains(file, ".BMP"))
        return ProbeBmp(path);
    if (cp932::Contains(file, ".jpg") || cp932::Contains(file, ".JPG"))
        return ProbeJpeg(path);
    return {};
}

}  // namespace talvera
