// PNG files read into 32-bit pixels (B, G, R, A, bottom-up rows) and written as 8-bit RGBA.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace talvera {

class CPng {
  public:
    virtual ~CPng() = default;

    // True when the image was loaded; false on any failure, with the reason in *error
    // (when not null), and the object is then empty.
    bool Load(const fs::path& path, std::string* error);
    // Reads and decodes the file as Load does, with the same outcome, but keeps only its
    // header: Pixels() stays empty. For a caller that wants to know whether a picture loads
    // and its size, without holding its pixels (a 1280 x 720 picture takes 3.5 MB).
    bool Check(const fs::path& path, std::string* error);
    std::int32_t GetWidth() const;
    std::int32_t GetHeight() const;
    // The colour type as stored in the file (bit value 4 set: the image has alpha).
    std::uint32_t GetColorType() const;
    // The pixel block: width x height x 4 bytes, B, G, R, A, bottom row first.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // The bitmap-information-style header block (40 bytes), empty until a load succeeds.
    const std::vector<std::uint8_t>& Header() const { return header_; }

    // Writes width x height x 4 bytes laid out like the pixel block as an 8-bit RGBA PNG.
    // Note the argument order: height before width. True when the file was written
    // completely; a partly written file is removed.
    static bool Save(const fs::path& path, const std::uint8_t* pixels, std::int32_t height,
                     std::int32_t width);

  private:
    bool Read(const fs::path& path, std::string* error, bool keepPixels);

    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint8_t> header_;
};

}  // namespace talvera
