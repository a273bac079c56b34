// The headers of a BMP file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace talvera {

// A BMP file begins with this 14-byte file header ("BM", the size, the pixel data's offset).
inline constexpr std::size_t kBmpFileHeaderSize = 14;

class CDib {
  public:
    virtual ~CDib() = default;

    // Reads the headers from an opened file positioned at its start (the caller opens and
    // closes it). False on failure, with the reason in *error (when not null), and the
    // object is then empty.
    bool Load(std::FILE* file, std::string* error);
    // As stored: a top-down BMP reports a negative height.
    std::int32_t GetWidth() const;
    std::int32_t GetHeight() const;

  private:
    // The bytes between the 14-byte file header and the pixel data, then 1024 zero bytes.
    std::vector<std::uint8_t> header_;
};

// The fields of the bitmap headers are little-endian whatever the machine.
std::int32_t ReadInt32Le(const std::uint8_t* bytes);
void WriteInt32Le(std::uint8_t* bytes, std::uint32_t value);
void WriteInt16Le(std::uint8_t* bytes, std::uint16_t value);

}  // namespace talvera
