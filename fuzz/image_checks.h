// The image readers on any bytes: each reports success or failure the agreed way, and what
// it reports on success is consistent with itself.
#pragma once

#include <cstdio>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "image/dib.h"
#include "image/jpeg_size.h"
#include "image/png.h"

namespace talvera::fuzz {

inline bool CheckPngLoad(std::string_view bytes) {
    CPng png;
    const int result = png.Load(ScratchFile("image.png", bytes));
    if (result == 1)
        return png.Pixels().empty();
    if (result != 0 || png.GetWidth() <= 0 || png.GetHeight() <= 0)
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
    const int result = dib.Load(file);
    std::fclose(file);
    return result == 0 || result == 1;
}

inline bool CheckJpegSize(std::string_view bytes) {
    const ImageSize size = GetJpegSize(ScratchFile("image.jpg", bytes));
    if (size == ImageSize{})
        return true;
    // A frame header holds both sizes in 16 bits.
    return size.width >= 0 && size.width <= 0xFFFF && size.height >= 0 && size.height <= 0xFFFF;
}

}  // namespace talvera::fuzz
