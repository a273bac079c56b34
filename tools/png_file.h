// Writing the template's pictures as PNG files (tools only).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace talvera::tools {

enum class PixelFormat { Grey, Rgb, Rgba };

struct Picture {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Grey;
    std::vector<std::uint8_t> pixels;  // rows top to bottom, no padding
};

Picture MakePicture(int width, int height, PixelFormat format);

// False (with a message on stderr) when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const Picture& picture);

}  // namespace talvera::tools
