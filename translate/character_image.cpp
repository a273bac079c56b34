#include "translate/character_image.h"

#include <cstdlib>

#include "base/cp932.h"
#include "base/file_system.h"
#include "base/script_file_lookup.h"
#include "image/image_cache.h"
#include "image/image_size.h"

namespace talvera {
namespace {

constexpr std::string_view kKeyAdapt = " key=adapt";
constexpr std::uint32_t kAlphaBit = 4;

CharacterImage ProbePng(const fs::path& path) {
    const DecodedImage png = DecodeThroughActiveCache(path, ImageFormat::Png);
    if (!png.loaded)
        return {};
    const bool hasAlpha = (png.colourType & kAlphaBit) != 0;
    return {png.width, png.height, hasAlpha ? std::string() : std::string(kKeyAdapt)};
}

// A bitmap has no alpha channel: it is keyed even when it cannot be read. A top-down
// bitmap stores its height negative; the picture is as tall as the magnitude.
CharacterImage ProbeBmp(const fs::path& path) {
    CharacterImage image{.key = std::string(kKeyAdapt)};
    const DecodedImage dib = DecodeThroughActiveCache(path, ImageFormat::Bmp);
    if (dib.loaded) {
        image.width = dib.width;
        image.height = std::llabs(std::int64_t{dib.height});
    }
    return image;
}

// A JPEG has no alpha channel either, but no colour to key out: its edges are the picture.
CharacterImage ProbeJpeg(const fs::path& path) {
    const DecodedImage jpeg = DecodeThroughActiveCache(path, ImageFormat::Jpeg);
    if (!jpeg.loaded)
        return {};
    return {jpeg.width, jpeg.height, std::string()};
}

bool NamedAsBitmap(std::string_view file) {
    return cp932::Contains(file, ".bmp") || cp932::Contains(file, ".BMP");
}

}  // namespace

CharacterImage ProbeCharacterImage(std::string_view inputFolder, std::string_view file) {
    // The picture that the asset stage copied under this name: the file of another case
    // when none has the name as written.
    const ScriptFileMatch match = LookUpScriptFile(inputFolder, file);
    const fs::path path = ScriptFilePath(
        inputFolder, match.kind == ScriptFileMatch::Kind::OtherCase ? match.name : file);
    const std::optional<ImageFormat> format = ImageFormatOfFile(path);
    if (!format) {
        // A bitmap that cannot be read is keyed still: the engine draws it, if at all, with
        // no alpha channel.
        return NamedAsBitmap(file) ? CharacterImage{.key = std::string(kKeyAdapt)}
                                   : CharacterImage{};
    }
    switch (*format) {
        case ImageFormat::Png:
            return ProbePng(path);
        case ImageFormat::Bmp:
            return ProbeBmp(path);
        case ImageFormat::Jpeg:
            return ProbeJpeg(path);
    }
    return {};
}

}  // namespace talvera
