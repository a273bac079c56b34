// The fixed parts of Kirikiri's XP3 archive: the magic, the chunk names and the flags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace talvera::xp3 {

// "XP3\r\n \n", 1A, 8B 67, 01: line-end conversion, a text view's end mark and a code-page
// conversion all damage it visibly; the last byte says the names are UTF-16.
inline constexpr std::string_view kMagic{"XP3\r\n \n\x1A\x8B\x67\x01", 11};
inline constexpr std::size_t kHeaderSize = kMagic.size() + 8;  // the magic, the index offset

inline constexpr std::uint8_t kIndexRaw = 0;
inline constexpr std::uint8_t kIndexZlib = 1;
inline constexpr std::uint8_t kIndexEncodingMask = 0x07;
inline constexpr std::uint8_t kIndexContinues = 0x80;

inline constexpr std::uint32_t kSegmentRaw = 0;
inline constexpr std::uint32_t kSegmentZlib = 1;
inline constexpr std::uint32_t kSegmentEncodingMask = 0x07;
inline constexpr std::size_t kSegmentSize = 4 + 8 + 8 + 8;

inline constexpr std::string_view kFileChunk = "File";
inline constexpr std::string_view kInfoChunk = "info";
inline constexpr std::string_view kSegmentChunk = "segm";
inline constexpr std::string_view kAdlerChunk = "adlr";
inline constexpr std::size_t kChunkHeaderSize = 4 + 8;

// Files are cut into blocks of this size, each one segment of its own: a block is what one
// thread compresses, and what a reader must hold at once.
inline constexpr std::size_t kBlockSize = 1 << 20;

}  // namespace talvera::xp3
