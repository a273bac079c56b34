/*
 * Reads the part of a BMP file that lies before its pixel data and answers the picture's size from
 * it. Load checks the file header, collects the bytes up to the data offset and hands them to
 * header_ only when all of them arrived. The size getters decode header_ on each call and take an
 * empty one to mean that nothing is loaded.
 */
#include "image/dib.h"

#include <algorithm>
#include <array>

#include "base/failure.h"

namespace talvera {

namespace {

// Zero bytes added after the block keep the getters inside the vector: with a data offset of 14
// the block itself is empty, and both sizes read as 0.
constexpr std::size_t kSlack = 1024;
// The header block is read in steps so that a data offset far beyond the end of the file
// never reserves more memory than the file really holds.
constexpr std::size_t kReadStep = 64 * 1024;

// Appends until the block holds the wanted bytes: 100000 are read as 65536 and then 34464. After a
// short read the block keeps its enlarged size, so the caller must drop it.
bool ReadExactly(std::FILE* file, std::vector<std::uint8_t>& block, std::size_t wanted) {
    while (block.size() < wanted) {
        const std::size_t step = std::min(kReadStep, wanted - block.size());
        const std::size_t start = block.size();
        block.resize(start + step);
        const std::size_t got = std::fread(block.data() + start, 1, step, file);
        if (got != step)
            return false;
    }
    return true;
}

}  // namespace

std::int32_t ReadInt32Le(const std::uint8_t* bytes) {
    // Put together unsigned, since shifting a top byte of 0x80 or more would overflow an int.
    const std::uint32_t value = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                                std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
    return static_cast<std::int32_t>(value);
}

void WriteInt32Le(std::uint8_t* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void WriteInt16Le(std::uint8_t* bytes, std::uint16_t value) {
    bytes[0] = static_cast<std::uint8_t>(value);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

bool CDib::Load(std::FILE* file, std::string* error) {
    // Emptied before the first check, so that every failure below leaves an empty object.
    header_.clear();
    header_.shrink_to_fit();
    if (file == nullptr)
        return Fail(error, "no file");
    std::array<std::uint8_t, kBmpFileHeaderSize> fileHeader{};
    if (std::fread(fileHeader.data(), 1, kBmpFileHeaderSize, file) != kBmpFileHeaderSize)
        return Fail(error, "the file is shorter than a BMP file header");
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M')
        return Fail(error, "not a BMP file");
    const auto dataOffset = static_cast<std::uint32_t>(ReadInt32Le(&fileHeader[10]));
    // Keeps the subtraction below from wrapping round to a huge count.
    if (dataOffset < kBmpFileHeaderSize)
        return Fail(error, "the pixel data would start inside the file header");
    std::vector<std::uint8_t> block;
    if (!ReadExactly(file, block, dataOffset - kBmpFileHeaderSize))
        return Fail(error, "the file ends before its pixel data");
    block.resize(block.size() + kSlack, 0);
    header_ = std::move(block);
    return true;
}

std::int32_t CDib::GetWidth() const {
    // The block starts with the header's own four-byte size, so the width is at 4 and the height
    // at 8.
    return header_.empty() ? 0 : ReadInt32Le(&header_[4]);
}

std::int32_t CDib::GetHeight() const {
    return header_.empty() ? 0 : ReadInt32Le(&header_[8]);
}

}  // namespace talvera
