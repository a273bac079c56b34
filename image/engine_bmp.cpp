/*
 * Tells whether a BMP is of a kind the engine loads and rewrites other kinds as plain uncompressed
 * ones. PlainBmp first has ReadInfo check the headers and cut out the palette and pixel bytes,
 * then picks one of three decoders by the compression field. Each decoder yields a Picture with
 * its rows bottom-up, which Written puts behind a fresh 40-byte header. BmpInfo and Picture hold
 * views into the caller's bytes, so those must stay alive until Written has copied them. Anything
 * that cannot be decoded comes back as an empty optional.
 */
#include "image/engine_bmp.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "image/dib.h"

namespace talvera {

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// Far beyond any picture of a game; a few header bytes must not make a run-length picture
// take gigabytes.
constexpr std::int64_t kMostPixels = std::int64_t{1} << 25;

// The values of the compression field in a BMP information header.
enum Compression : std::uint32_t {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kAlphaBitFields = 6,
};

// Little-endian read without a bounds check: the caller must know that pos + 4 bytes exist. IsBmp
// guarantees the first 18 bytes, and ReadInfo checks the whole header before it reads further.
std::uint32_t U32(std::string_view bytes, std::size_t pos) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[pos + i])} << (8 * i);
    return value;
}

std::uint16_t U16(std::string_view bytes, std::size_t pos) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[pos]) |
                                      static_cast<unsigned char>(bytes[pos + 1]) << 8);
}

void PutU32(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutU16(std::string& bytes, std::uint16_t value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

// Bytes of one stored row: whole 32-bit words.
std::size_t Stride(std::int64_t width, int bitCount) {
    // Rounds up to the next multiple of four bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) /
    // 32 gives 4 words, so 16 bytes.
    return static_cast<std::size_t>((width * bitCount + 31) / 32 * 4);
}

struct BmpInfo {
    std::uint32_t headerSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // positive: rows bottom-up; negative: top-down
    int bitCount = 0;
    std::uint32_t compression = kRgb;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
    std::string_view palette;              // four bytes an entry
    std::string_view pixels;               // from the data offset to the end of the file

    std::int64_t Rows() const { return std::llabs(height); }
};

bool IsBmp(std::string_view bytes) {
    return bytes.size() >= kBmpFileHeaderSize + 4 && bytes[0] == 'B' && bytes[1] == 'M';
}

// The colour masks: after a 40-byte header, or inside the longer ones.
void ReadMasks(std::string_view bytes, BmpInfo& info, std::size_t& paletteStart) {
    if (info.compression != kBitFields && info.compression != kAlphaBitFields)
        return;
    const std::size_t at = kBmpFileHeaderSize + kInfoHeaderSize;
    const std::size_t count = info.compression == kAlphaBitFields ? 4 : 3;
    const bool inHeader = info.headerSize > kInfoHeaderSize;
    // Counts the masks a longer header has room for: 52 bytes hold 3, 56 hold 4, and 108 give 17,
    // which the loop caps at 4. A mask that is not there stays 0.
    const std::size_t present = inHeader ? (info.headerSize - kInfoHeaderSize) / 4 : count;
    for (std::size_t i = 0; i < std::min<std::size_t>(present, 4) && at + 4 * i + 4 <= bytes.size();
         ++i)
        info.masks[i] = U32(bytes, at + 4 * i);
    // After a 40-byte header the masks stand between header and palette, which moves the palette
    // by 12 or 16 bytes. Masks inside a longer header are already counted in its size.
    if (!inHeader)
        paletteStart += 4 * count;
}

std::optional<BmpInfo> ReadInfo(std::string_view bytes) {
    if (!IsBmp(bytes))
        return std::nullopt;
    BmpInfo info;
    info.headerSize = U32(bytes, kBmpFileHeaderSize);
    const std::uint32_t dataOffset = U32(bytes, 10);
    // From here on at least 54 bytes exist, which covers each fixed offset read below, the last
    // being 46. The 12-byte header is turned away here as well.
    if (info.headerSize < kInfoHeaderSize || kBmpFileHeaderSize + info.headerSize > bytes.size() ||
        dataOffset > bytes.size())
        return std::nullopt;
    // Read as signed 32 bits but kept in 64, so that even the lowest negative height has an
    // absolute value and the product with the width cannot overflow.
    info.width = static_cast<std::int32_t>(U32(bytes, 18));
    info.height = static_cast<std::int32_t>(U32(bytes, 22));
    info.bitCount = U16(bytes, 28);
    info.compression = U32(bytes, 30);
    if (info.width <= 0 || info.height == 0 || info.width * info.Rows() > kMostPixels)
        return std::nullopt;
    std::size_t paletteStart = kBmpFileHeaderSize + info.headerSize;
    ReadMasks(bytes, info, paletteStart);
    if (info.bitCount <= 8) {
        // A count of 0, or one as large as the bit depth allows or larger, means the full palette:
        // at 8 bits, 16 gives 16 entries, while 0 and 300 both give 256.
        const std::uint32_t used = U32(bytes, 46);
        const std::size_t entries =
            used != 0 && used < (1u << info.bitCount) ? used : std::size_t{1} << info.bitCount;
        // The palette must end before the pixel data. As the data offset lies within the file, the
        // substr below then gets its full length.
        if (paletteStart + 4 * entries > dataOffset)
            return std::nullopt;
        info.palette = bytes.substr(paletteStart, 4 * entries);
    }
    info.pixels = bytes.substr(dataOffset);
    return info;
}

// Rows in the order they are written (bottom-up), each of the stride of the bit count.
struct Picture {
    std::int64_t width = 0;
    std::int64_t rows = 0;
    int bitCount = 0;
    std::string_view palette;
    std::string pixels;
};

// Writes the file header, a 40-byte information header, the palette and the pixels, in that order.
// The sizes fit 32 bits: at most 2^25 pixels of up to four bytes each make 2^27 bytes. The height
// is written positive because the rows are already bottom-up.
std::string Written(const Picture& picture) {
    const auto dataOffset =
        static_cast<std::uint32_t>(kBmpFileHeaderSize + kInfoHeaderSize + picture.palette.size());
    std::string bytes = "BM";
    PutU32(bytes, dataOffset + static_cast<std::uint32_t>(picture.pixels.size()));
    PutU32(bytes, 0);
    PutU32(bytes, dataOffset);
    PutU32(bytes, kInfoHeaderSize);
    PutU32(bytes, static_cast<std::uint32_t>(picture.width));
    PutU32(bytes, static_cast<std::uint32_t>(picture.rows));
    PutU16(bytes, 1);
    PutU16(bytes, static_cast<std::uint16_t>(picture.bitCount));
    PutU32(bytes, kRgb);
    PutU32(bytes, static_cast<std::uint32_t>(picture.pixels.size()));
    PutU32(bytes, 2835);  // 72 dots per inch
    PutU32(bytes, 2835);
    PutU32(bytes, static_cast<std::uint32_t>(picture.palette.size() / 4));
    PutU32(bytes, 0);
    bytes.append(picture.palette);
    bytes += picture.pixels;
    return bytes;
}

// The stored row that is written as row r (bottom-up) of the picture.
std::size_t StoredRow(const BmpInfo& info, std::int64_t r) {
    // With a stored height of -3, written row 0 is stored row 2, the last one in the file.
    return static_cast<std::size_t>(info.height > 0 ? r : info.Rows() - 1 - r);
}

std::optional<Picture> Uncompressed(const BmpInfo& info) {
    static constexpr std::array<int, 6> kBitCounts = {1, 4, 8, 16, 24, 32};
    if (std::find(kBitCounts.begin(), kBitCounts.end(), info.bitCount) == kBitCounts.end())
        return std::nullopt;
    const std::size_t stride = Stride(info.width, info.bitCount);
    // Too few pixel bytes fail the whole picture; without this test the rows at the end would come
    // out short. Bytes after the last row are ignored.
    if (stride * static_cast<std::size_t>(info.Rows()) > info.pixels.size())
        return std::nullopt;
    Picture picture{info.width, info.Rows(), info.bitCount, info.palette, {}};
    for (std::int64_t r = 0; r < info.Rows(); ++r)
        picture.pixels.append(info.pixels.substr(StoredRow(info, r) * stride, stride));
    return picture;
}

// Colour indexes of a run-length picture, one byte a pixel, rows bottom-up.
class IndexGrid {
  public:
    IndexGrid(std::int64_t width, std::int64_t rows)
        : width_(width), rows_(rows), indexes_(static_cast<std::size_t>(width * rows), 0) {}

    // A pixel past the right edge is dropped but still moves the position, so an overlong run does
    // not spill into the next row. Pixels never put keep index 0.
    void Put(std::uint8_t index) {
        if (x_ < width_ && y_ < rows_)
            indexes_[static_cast<std::size_t>(y_ * width_ + x_)] = index;
        ++x_;
    }
    void EndLine() {
        x_ = 0;
        ++y_;
    }
    void Move(std::int64_t dx, std::int64_t dy) {
        x_ += dx;
        y_ += dy;
    }
    bool Full() const { return y_ >= rows_; }

    // The indexes packed at the bit count (4 or 8) into rows of whole words.
    std::string Packed(int bitCount) const {
        const std::size_t stride = Stride(width_, bitCount);
        std::string pixels(stride * static_cast<std::size_t>(rows_), '\0');
        for (std::int64_t y = 0; y < rows_; ++y) {
            for (std::int64_t x = 0; x < width_; ++x) {
                const std::uint8_t index = indexes_[static_cast<std::size_t>(y * width_ + x)];
                // At 4 bits two pixels share a byte: x = 2 and x = 3 both fall on byte 1, the even
                // one in the high nibble. The bits are therefore ORed into a buffer that starts as
                // zeros.
                char& byte = pixels[static_cast<std::size_t>(y) * stride +
                                    static_cast<std::size_t>(x * bitCount / 8)];
                const unsigned bits = bitCount == 8 ? index : (x % 2 == 0 ? index << 4 : index);
                byte = static_cast<char>(static_cast<unsigned char>(byte) | bits);
            }
        }
        return pixels;
    }

  private:
    std::int64_t width_, rows_;
    std::int64_t x_ = 0, y_ = 0;
    std::vector<std::uint8_t> indexes_;
};

// The n-th index of an absolute stretch: whole bytes at 8 bits, high nibble first at 4 bits.
std::uint8_t IndexAt(std::string_view data, std::size_t start, std::size_t n, int bitCount) {
    if (bitCount == 8)
        return static_cast<std::uint8_t>(data[start + n]);
    const auto byte = static_cast<std::uint8_t>(data[start + n / 2]);
    return n % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// Carries out the run-length commands, two bytes each, until the end code, the end of the data or
// a full grid. Data that stops between two commands still gives a picture, with index 0 where
// nothing was drawn, but a move or an absolute stretch cut short fails. A top-down height is
// refused.
std::optional<Picture> RunLengthDecoded(const BmpInfo& info) {
    const int bitCount = info.compression == kRle8 ? 8 : 4;
    if (info.bitCount != bitCount || info.height < 0)
        return std::nullopt;
    IndexGrid grid(info.width, info.Rows());
    const std::string_view data = info.pixels;
    std::size_t pos = 0;
    while (pos + 2 <= data.size() && !grid.Full()) {
        const auto count = static_cast<std::uint8_t>(data[pos]);
        const auto code = static_cast<std::uint8_t>(data[pos + 1]);
        pos += 2;
        // At 4 bits the bytes 05 1A put the indexes 1, A, 1, A, 1. At 8 bits the shift is 0 and
        // the whole byte is the index.
        if (count > 0) {
            // A run repeats one index, or at 4 bits the two of its byte by turns.
            for (std::size_t n = 0; n < count; ++n)
                grid.Put(static_cast<std::uint8_t>(
                    bitCount == 8 || n % 2 == 0 ? code >> (8 - bitCount) : code & 0x0F));
        } else if (code == 0) {
            grid.EndLine();
        } else if (code == 1) {
            break;
        } else if (code == 2) {
            if (pos + 2 > data.size())
                return std::nullopt;
            // Both distances are unsigned, so the position moves only to the right and upwards in
            // the picture.
            grid.Move(static_cast<std::uint8_t>(data[pos]),
                      static_cast<std::uint8_t>(data[pos + 1]));
            pos += 2;
        } else {
            // Five pixels at 4 bits take (20 + 7) / 8 = 3 bytes, and the position then advances by
            // 4. The padding byte may be absent at the end of the data, since the loop condition
            // checks the position again.
            const std::size_t bytes = (std::size_t{code} * bitCount + 7) / 8;
            if (pos + bytes > data.size())
                return std::nullopt;
            for (std::size_t n = 0; n < code; ++n)
                grid.Put(IndexAt(data, pos, n, bitCount));
            pos += bytes + bytes % 2;  // absolute stretches end on a word
        }
    }
    return Picture{info.width, info.Rows(), bitCount, info.palette, grid.Packed(bitCount)};
}

// A colour channel of a masked pixel in 8 bits: a shorter channel repeats its bits (5 bits
// abcde give abcdeabc), as image libraries widen them; a longer one keeps its top 8 bits.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    // Without this return the shift below would be by 32 bits, which is undefined.
    if (mask == 0)
        return 0;
    // The green mask 0x07E0 gives a shift of 5 and a width of 6 bits.
    const int shift = std::countr_zero(mask);
    const int bits = std::bit_width(mask >> shift);
    const std::uint32_t value = (pixel & mask) >> shift;
    if (bits >= 8)
        return static_cast<std::uint8_t>(value >> (bits - 8));
    // The five bits 10110 are joined twice to 1011010110, and dropping the lowest two leaves
    // 10110101. A one-bit channel is repeated eight times and becomes 0 or 255.
    std::uint32_t widened = 0;
    int filled = 0;
    for (; filled < 8; filled += bits)
        widened = widened << bits | value;
    return static_cast<std::uint8_t>(widened >> (filled - 8));
}

std::optional<Picture> MaskDecoded(const BmpInfo& info) {
    if (info.bitCount != 16 && info.bitCount != 32)
        return std::nullopt;
    const std::size_t stride = Stride(info.width, info.bitCount);
    if (stride * static_cast<std::size_t>(info.Rows()) > info.pixels.size())
        return std::nullopt;
    const bool alpha = info.masks[3] != 0;
    // An alpha mask decides the output: 32 bits a pixel with one, 24 without, whatever the input
    // depth. No palette is passed on.
    const int bitCount = alpha ? 32 : 24;
    const std::size_t outStride = Stride(info.width, bitCount);
    Picture picture{info.width, info.Rows(), bitCount, {}, {}};
    picture.pixels.reserve(outStride * static_cast<std::size_t>(info.Rows()));
    for (std::int64_t r = 0; r < info.Rows(); ++r) {
        const std::size_t row = StoredRow(info, r) * stride;
        std::string out;
        for (std::int64_t x = 0; x < info.width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x * info.bitCount / 8);
            const std::uint32_t pixel =
                info.bitCount == 16 ? U16(info.pixels, at) : U32(info.pixels, at);
            // The masks are in the order red, green, blue, while a BMP pixel stores blue first.
            for (const int channel : {2, 1, 0})
                out += static_cast<char>(Channel(pixel, info.masks[channel]));
            if (alpha)
                out += static_cast<char>(Channel(pixel, info.masks[3]));
        }
        // Pads the row to whole words: 5 pixels at 24 bits are 15 bytes and become 16.
        out.resize(outStride, '\0');
        picture.pixels += out;
    }
    return picture;
}

}  // namespace

// Bytes that IsBmp does not accept also give true, so false means a BMP with another header size,
// a cut-off header or a compression other than kRgb. The length is tested before the compression
// field at offset 30 is read.
bool EngineLoadsBmp(std::string_view bytes) {
    if (!IsBmp(bytes))
        return true;
    const std::uint32_t headerSize = U32(bytes, kBmpFileHeaderSize);
    if (headerSize == kCoreHeaderSize)
        return true;
    return headerSize == kInfoHeaderSize && bytes.size() >= kBmpFileHeaderSize + kInfoHeaderSize &&
           U32(bytes, 30) == kRgb;
}

// Empty when the headers do not hold together, the compression is unknown or the decoder gives up.
// A 12-byte header ends here too, although EngineLoadsBmp accepts it.
std::optional<std::string> PlainBmp(std::string_view bytes) {
    const std::optional<BmpInfo> info = ReadInfo(bytes);
    if (!info)
        return std::nullopt;
    std::optional<Picture> picture;
    switch (info->compression) {
        case kRgb:
            picture = Uncompressed(*info);
            break;
        case kRle8:
        case kRle4:
            picture = RunLengthDecoded(*info);
            break;
        case kBitFields:
        case kAlphaBitFields:
            picture = MaskDecoded(*info);
            break;
        default:
            break;
    }
    if (!picture)
        return std::nullopt;
    return Written(*picture);
}

}  // namespace talvera
