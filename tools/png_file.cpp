/*
 * Allocates zeroed pixel buffers and writes them out as PNG through libpng's simplified API. A
 * caller gets a picture from MakePicture, fills its pixels and hands it to WritePng. Both derive
 * the layout from the same PixelFormat, so the buffer must keep the size it was made with.
 */
#include "tools/png_file.h"

#include <png.h>

#include <cstdio>
#include <iostream>
#include <memory>

namespace talvera::tools {

namespace {

int Channels(PixelFormat format) {
    switch (format) {
        case PixelFormat::Grey:
            return 1;
        case PixelFormat::Rgb:
            return 3;
        case PixelFormat::Rgba:
            return 4;
    }
    return 1;
}

png_uint_32 PngFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::Grey:
            return PNG_FORMAT_GRAY;
        case PixelFormat::Rgb:
            return PNG_FORMAT_RGB;
        case PixelFormat::Rgba:
            return PNG_FORMAT_RGBA;
    }
    return PNG_FORMAT_GRAY;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

Picture MakePicture(int width, int height, PixelFormat format) {
    Picture picture{width, height, format, {}};
    // Zero means black, and for Rgba also fully transparent. The cast comes first so that the
    // product is computed in size_t: 640 x 480 Rgba takes 1,228,800 bytes.
    picture.pixels.assign(static_cast<std::size_t>(width) * height * Channels(format), 0);
    return picture;
}

bool WritePng(const std::filesystem::path& path, const Picture& picture) {
    std::filesystem::create_directories(path.parent_path());
#ifdef _WIN32
    std::unique_ptr<std::FILE, FileCloser> file(_wfopen(path.c_str(), L"wb"));
#else
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
#endif
    if (!file) {
        std::cerr << "cannot create " << path << "\n";
        return false;
    }
    // libpng requires the structure to be zeroed before its version is set.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PngFormat(picture.format);
    const bool written =
        png_image_write_to_stdio(&image, file.get(), 0, picture.pixels.data(), 0, nullptr) != 0;
    if (!written)
        std::cerr << "cannot write " << path << ": " << image.message << "\n";
    png_image_free(&image);
    return written;
}

}  // namespace talvera::tools
