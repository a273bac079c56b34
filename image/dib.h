// The headers of a BMP file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace talvera {

class CDib {
public:
    virtual ~CDib() = default;

    // Reads the headers from an opened file positioned at its start (the caller opens and
    // closes it). 0 on success, 1 on failure (the object is then empty).
    int Load(std::FILE* file);
    // As stored: a top-down BMP reports a negative height.
    std::int32_t GetWidth() const;
    std::int32_t GetHeight() const;

private:
    std::vector<std::uint8_t> header_;
};

}  // namespace talvera
