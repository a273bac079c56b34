#include "image/image_cache.h"

#include <new>

#include "image/dib.h"
#include "image/jpeg_size.h"
#include "image/parallel_work.h"
#include "image/png.h"

namespace talvera {

namespace {

DecodedImage DecodePng(const fs::path& path) {
    CPng png;
    if (!png.Check(path, nullptr))
        return {};
    return {true, png.GetWidth(), png.GetHeight(), png.GetColorType()};
}

DecodedImage DecodeBmp(const fs::path& path) {
    const FileHandle file = OpenFile(path, FileAccess::Read);
    CDib dib;
    if (file == nullptr || !dib.Load(file.get(), nullptr))
        return {};
    return {true, dib.GetWidth(), dib.GetHeight(), 0};
}

// Only the size is asked for, so loaded means here that a size was found. The colour type is a
// fixed 0.
DecodedImage DecodeJpeg(const fs::path& path) {
    const std::optional<ImageSize> size = GetJpegSize(path);
    if (!size)
        return {};
    return {true, size->width, size->height, 0};
}

// One pointer per thread: a scope opened on one thread leaves the others, worker threads included,
// without an active cache.
thread_local ImageCache* activeCache = nullptr;

}  // namespace

DecodedImage DecodeImage(const fs::path& path, ImageFormat format) {
    switch (format) {
        case ImageFormat::Png:
            return DecodePng(path);
        case ImageFormat::Bmp:
            return DecodeBmp(path);
        case ImageFormat::Jpeg:
            return DecodeJpeg(path);
    }
    return {};
}

void ImageCache::Prefetch(const std::vector<ImageRequest>& requests) {
    // Points into requests, which must therefore stay unchanged until the work below is done.
    std::vector<const ImageRequest*> unknown;
    {
        const std::lock_guard lock(mutex_);
        std::map<Key, bool> asked;
        for (const ImageRequest& request : requests) {
            Key key{request.path.native(), request.format};
            // The first test drops pictures already cached, the second repeats within this list,
            // so no picture is decoded twice here.
            if (!known_.contains(key) && asked.try_emplace(std::move(key), true).second)
                unknown.push_back(&request);
        }
    }
    // The lock is released by now, as Keep takes it for each result.
    ForEachIndexOnAllCores(unknown.size(), [&](std::size_t index) {
        const ImageRequest& request = *unknown[index];
        DecodedImage image;
        try {
            image = DecodeImage(request.path, request.format);
        } catch (const std::bad_alloc&) {
            // Memory ran short with many pictures decoded at once: asked for later, the
            // picture is decoded alone, and a failure then meets its caller.
            return;
        }
        // Failed decodings are kept too, so a broken file is not tried again.
        Keep({request.path.native(), request.format}, image);
    });
}

DecodedImage ImageCache::Decoded(const fs::path& path, ImageFormat format) {
    Key key{path.native(), format};
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = known_.find(key); found != known_.end())
            return found->second;
    }
    // Two threads that miss the same key at once both decode it; the later result replaces the
    // earlier and both are counted.
    const DecodedImage image = DecodeImage(path, format);
    Keep(key, image);
    return image;
}

std::optional<ImageFormat> ImageCache::LoadedFormat(const fs::path& path) const {
    const std::lock_guard lock(mutex_);
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Bmp, ImageFormat::Jpeg}) {
        const auto found = known_.find({path.native(), format});
        if (found != known_.end() && found->second.loaded)
            return format;
    }
    return std::nullopt;
}

std::size_t ImageCache::DecodeCount() const {
    const std::lock_guard lock(mutex_);
    return decodeCount_;
}

void ImageCache::Keep(const Key& key, const DecodedImage& image) {
    const std::lock_guard lock(mutex_);
    known_.insert_or_assign(key, image);
    ++decodeCount_;
}

// Scopes nest: each remembers the cache active before it and restores that at its end, so they
// must end in reverse order.
ImageCacheScope::ImageCacheScope(ImageCache& cache) : outer_(activeCache) {
    activeCache = &cache;
}

ImageCacheScope::~ImageCacheScope() {
    activeCache = outer_;
}

ImageCache* ActiveImageCache() {
    return activeCache;
}

DecodedImage DecodeThroughActiveCache(const fs::path& path, ImageFormat format) {
    if (ImageCache* cache = ActiveImageCache())
        return cache->Decoded(path, format);
    return DecodeImage(path, format);
}

}  // namespace talvera
