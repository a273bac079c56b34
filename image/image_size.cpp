/*
 * Finds a picture's pixel size by matching its first bytes to a decoder and letting that decoder
 * read the file. Inside a cache scope, the format of a picture that already loaded is taken from
 * the cache without opening the file again.
 */
#include "image/image_size.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "image/image_cache.h"

namespace talvera {

namespace {

struct Signature {
    std::string_view bytes;
    ImageFormat format;
};

constexpr std::array<Signature, 3> kSignatures = {{
    {"\x89PNG\r\n\x1a\n", ImageFormat::Png},
    {"BM", ImageFormat::Bmp},
    {"\xFF\xD8\xFF", ImageFormat::Jpeg},
}};

// Length of the PNG signature, the longest in the table; a longer one added there could never
// match a buffer of this size.
constexpr std::size_t kLongestSignature = 8;

}  // namespace

std::optional<ImageFormat> ImageFormatOfFile(const fs::path& path) {
    // The files do not change during a run: a picture the run decoded keeps its decoder.
    if (const ImageCache* cache = ActiveImageCache()) {
        if (const std::optional<ImageFormat> format = cache->LoadedFormat(path))
            return format;
    }
    const FileHandle file = OpenFile(path, FileAccess::Read);
    if (file == nullptr)
        return std::nullopt;
    std::array<char, kLongestSignature> start{};
    const std::size_t read = std::fread(start.data(), 1, start.size(), file.get());
    // Only the bytes read count, so a file shorter than a signature cannot match it.
    const std::string_view head(start.data(), read);
    for (const Signature& signature : kSignatures) {
        if (head.starts_with(signature.bytes))
            return signature.format;
    }
    return std::nullopt;
}

std::optional<ImageSize> GetImageSize(const fs::path& path) {
    const std::optional<ImageFormat> format = ImageFormatOfFile(path);
    if (!format)
        return std::nullopt;
    return DecodeThroughActiveCache(path, *format).Size();
}

}  // namespace talvera
