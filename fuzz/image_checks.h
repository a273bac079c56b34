// The image readers on any bytes: each reports success or failure the agreed way, and what
// it reports on success is consistent with itself.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "image/dib.h"
#include "image/jpeg_size.h"
#include "image/png.h"

namespace talvera::fuzz {

inline bool CheckPngLoad(std::string_view bytes) {
    const fs::path file = ScratchFile("image.png", bytes);
    CPng png;
    std::string error;
    const bool loaded = png.Load(file, &error);
    // Check, which keeps no pixels, must come to the same end.
    CPng checked;
    std::string checkError;
    if (checked.Check(file, &checkError) != loaded || checkError != error ||
        checked.Header() != png.Header() || !checked.Pixels().empty())
        return false;
    if (!loaded)
        return png.Pixels().empty() && !error.empty();
    if (png.GetWidth() <= 0 || png.GetHeight() <= 0)
        return false;
    const auto expected =
        static_cast<std::size_t>(png.GetWidth()) * static_cast<std::size_t>(png.GetHeight()) * 4;
    return png.Pixels().size() == expected;
}

inline bool CheckDibLoad(std::string_view bytes) {
    const fs::path path = ScratchFile("image.bmp", bytes);
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (file == nullptr)
        return false;
    CDib dib;
    std::string error;
    const bool loaded = dib.Load(file, &error);
    std::fclose(file);
    return loaded ? error.empty() : !error.empty() && dib.GetWidth() == 0;
}

inline bool CheckJpegSize(std::string_view bytes) {
    const std::optional<ImageSize> size = GetJpegSize(ScratchFile("image.jpg", bytes));
    if (!size)
        return true;
    // A frame header holds both sizes in 16 bits.
    return size->width >= 0 && size->width <= 0xFFFF && size->height >= 0 && size->height <= 0xFFFF;
}

}  // namespace talvera::fuzz
