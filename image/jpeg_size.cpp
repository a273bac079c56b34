/*
 * Reads a JPEG's size by going from marker to marker over the file's bytes, without decoding the
 * picture. GetJpegSize loads the whole file and checks the start-of-image marker; WalkSegments
 * then takes the size from the first frame header, but hands it out only when a scan or end marker
 * follows. ByteReader returns nothing past the end, so a file cut short before that gives no size.
 */
#include "image/jpeg_size.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <optional>
#include <string>

namespace talvera {

namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;
// 0xC4, 0xC8 and 0xCC share the range but are not frame headers.
constexpr std::array<std::uint8_t, 13> kStartOfFrame = {0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7,
                                                        0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF};

class ByteReader {
  public:
    explicit ByteReader(const std::string& data) : data_(data) {}

    std::optional<std::uint8_t> Byte(std::size_t at) const {
        if (at >= data_.size())
            return std::nullopt;
        // Where char is signed, 0xFF is stored as -1; the cast brings it back to 255 for the
        // comparisons.
        return static_cast<std::uint8_t>(data_[at]);
    }
    std::optional<std::uint16_t> BigEndian16(std::size_t at) const {
        const auto high = Byte(at);
        const auto low = Byte(at + 1);
        if (!high || !low)
            return std::nullopt;
        return static_cast<std::uint16_t>(*high << 8 | *low);
    }
    std::optional<std::size_t> NextMarker(std::size_t from) const {
        const std::size_t at = data_.find(static_cast<char>(kMarker), from);
        if (at == std::string::npos)
            return std::nullopt;
        return at;
    }
    std::size_t Size() const { return data_.size(); }

  private:
    // Not a copy: the string must outlive the reader.
    const std::string& data_;
};

bool IsStartOfFrame(std::uint8_t code) {
    return std::find(kStartOfFrame.begin(), kStartOfFrame.end(), code) != kStartOfFrame.end();
}

// Walks the segments from the start-of-image marker on. Every marker is taken to carry a
// length, and start of scan or end of image only ends the walk once a frame was seen.
std::optional<ImageSize> WalkSegments(const ByteReader& bytes) {
    std::optional<ImageSize> frame;
    std::size_t position = 2;
    while (true) {
        const auto marker = bytes.NextMarker(position);
        if (!marker)
            return std::nullopt;
        const auto code = bytes.Byte(*marker + 1);
        if (!code)
            return std::nullopt;
        if (frame && (*code == kStartOfScan || *code == kEndOfImage))
            return frame;
        if (!frame && IsStartOfFrame(*code)) {
            // The marker and the length take two bytes each and the sample precision one, so
            // height is at 5 and width at 7; 01 E0 02 80 gives 480 and 640.
            const auto height = bytes.BigEndian16(*marker + 5);
            const auto width = bytes.BigEndian16(*marker + 7);
            if (!height || !width)
                return std::nullopt;
            frame = ImageSize{*width, *height};
        }
        const auto length = bytes.BigEndian16(*marker + 2);
        if (!length)
            return std::nullopt;
        // The length counts its own two bytes: a marker at 2 with length 11 leads to 15. Even a
        // length of 0 moves on by two, so the walk ends.
        position = *marker + 2 + *length;
        if (position >= bytes.Size())
            return std::nullopt;
    }
}

}  // namespace

std::optional<ImageSize> GetJpegSize(const fs::path& path) {
    std::string data;
    try {
        if (!ReadWholeFile(path, data))
            return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    const ByteReader bytes(data);
    // An empty optional is unequal to any value, so files under two bytes are refused here too.
    if (bytes.Byte(0) != kMarker || bytes.Byte(1) != kStartOfImage)
        return std::nullopt;
    return WalkSegments(bytes);
}

}  // namespace talvera
