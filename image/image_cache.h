// What each picture file of a run holds, decoded once and shared by every part of the run
// that looks at it (the size report of backgrounds, the placement of character images, the
// check of the pictures). A conversion names the same files again and again, and decoding a
// large PNG costs far more than anything else done for a line.
#pragma once

#include <optional>

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "base/file_system.h"
#include "image/image_size.h"

namespace talvera {

// What one decoder made of a file. PNG files are decoded whole (only a picture that loads
// has a size); of a BMP the headers are read, of a JPEG the first frame header.
struct DecodedImage {
    bool loaded = false;
    std::int32_t width = 0;
    std::int32_t height = 0;       // as stored: a top-down bitmap's height is negative
    std::uint32_t colourType = 0;  // as stored in a PNG (bit value 4: alpha); 0 otherwise

    bool operator==(const DecodedImage&) const = default;
    // The size; nothing when the file did not load.
    std::optional<ImageSize> Size() const {
        return loaded ? std::optional(ImageSize{width, height}) : std::nullopt;
    }
};

// Reads the file with the decoder of the format, every time it is called.
DecodedImage DecodeImage(const fs::path& path, ImageFormat format);

struct ImageRequest {
    fs::path path;
    ImageFormat format;
};

// The decoded files of one run, by path and decoder. The files do not change during a run.
// Safe to use from several threads.
class ImageCache {
  public:
    // Decodes every requested file that is not known yet, spread over all cores, and keeps
    // the results; a decoder that throws leaves its file to be decoded when it is asked for.
    void Prefetch(const std::vector<ImageRequest>& requests);
    // The file as the decoder of the format sees it, decoded now unless it is known.
    DecodedImage Decoded(const fs::path& path, ImageFormat format);
    // The format in which the file was decoded and loaded, nothing when it was not: the
    // decoder chosen by the file's bytes, as the run saw them.
    std::optional<ImageFormat> LoadedFormat(const fs::path& path) const;
    // How many times a file was decoded (each distinct file once).
    std::size_t DecodeCount() const;

  private:
    using Key = std::pair<fs::path::string_type, ImageFormat>;

    void Keep(const Key& key, const DecodedImage& image);

    mutable std::mutex mutex_;
    std::map<Key, DecodedImage> known_;
    std::size_t decodeCount_ = 0;
};

// Makes the cache the one that the picture probes of this thread use while the scope lives
// (a conversion run, or a check), so that the probes far down in the translators and the
// check rules share one cache without every caller in between carrying it. Scopes nest;
// the innermost wins.
class ImageCacheScope {
  public:
    explicit ImageCacheScope(ImageCache& cache);
    ~ImageCacheScope();
    ImageCacheScope(const ImageCacheScope&) = delete;
    ImageCacheScope& operator=(const ImageCacheScope&) = delete;

  private:
    ImageCache* outer_;
};

// The cache of the innermost scope of this thread, nullptr outside every scope.
ImageCache* ActiveImageCache();

// The file decoded through the active cache, or decoded now when no scope is active.
DecodedImage DecodeThroughActiveCache(const fs::path& path, ImageFormat format);

}  // namespace talvera
