#include "image/engine_bmp.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

fs::path BmpFixture(const std::string& name) {
    return testing::TestDataFolder() / "images" / "bmp" / name;
}

std::string BmpBytes(const std::string& name) {
    return testing::ReadFile(BmpFixture(name));
}

std::uint32_t U32(const std::string& bytes, std::size_t pos) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes.at(pos + i))} << (8 * i);
    return value;
}

void PutU32(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A BMP put together field by field: file header, a header of the given size (its fields
// after the first 40 bytes from extra), then the rest (masks, palette) and the pixel data.
std::string Bmp(std::uint32_t headerSize, std::int32_t width, std::int32_t height, int bitCount,
                std::uint32_t compression, const std::string& rest, const std::string& pixels,
                const std::string& extra = {}) {
    std::string header;
    PutU32(header, headerSize);
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header += std::string{'\x01', '\0', static_cast<char>(bitCount), '\0'};
    PutU32(header, compression);
    PutU32(header, static_cast<std::uint32_t>(pixels.size()));
    PutU32(header, 0);
    PutU32(header, 0);
    PutU32(header, bitCount <= 8 ? static_cast<std::uint32_t>(rest.size() / 4) : 0);
    PutU32(header, 0);
    header += extra;
    header.resize(headerSize, '\0');
    const auto offset = static_cast<std::uint32_t>(14 + header.size() + rest.size());
    std::string bytes = "BM";
    PutU32(bytes, offset + static_cast<std::uint32_t>(pixels.size()));
    PutU32(bytes, 0);
    PutU32(bytes, offset);
    return bytes + header + rest + pixels;
}

std::string Palette(int entries) {
    std::string palette;
    for (int i = 0; i < entries; ++i)
        palette += std::string{static_cast<char>(i), static_cast<char>(i * 2), '\x10', '\0'};
    return palette;
}

// The fields of a plain BMP that the engine reads, and its pixel bytes.
struct PlainFields {
    std::uint32_t headerSize, width, height, bitCount, compression;
    std::string palette;
    std::string pixels;
};

PlainFields FieldsOf(const std::string& bytes) {
    const std::uint32_t offset = U32(bytes, 10);
    return {U32(bytes, 14),          U32(bytes, 18), U32(bytes, 22),
            U32(bytes, 28) & 0xFFFF, U32(bytes, 30), bytes.substr(54, offset - 54),
            bytes.substr(offset)};
}

using Rgb = std::array<std::uint8_t, 3>;

// The colours of a plain BMP (40-byte header, uncompressed, 4 to 32 bits), top row first.
std::vector<Rgb> ColoursOf(const std::string& bytes) {
    const PlainFields f = FieldsOf(bytes);
    EXPECT_EQ(f.headerSize, 40u);
    EXPECT_EQ(f.compression, 0u);
    const std::size_t stride = (f.width * f.bitCount + 31) / 32 * 4;
    std::vector<Rgb> colours;
    for (std::uint32_t row = f.height; row-- > 0;) {
        for (std::uint32_t x = 0; x < f.width; ++x) {
            const std::size_t at = row * stride + x * f.bitCount / 8;
            const auto byte = [&](std::size_t i) {
                return static_cast<std::uint8_t>(f.pixels.at(i));
            };
            if (f.bitCount >= 24) {
                colours.push_back({byte(at + 2), byte(at + 1), byte(at)});
                continue;
            }
            const std::uint8_t index =
                f.bitCount == 8 ? byte(at) : (x % 2 == 0 ? byte(at) >> 4 : byte(at) & 0x0F);
            const std::size_t entry = std::size_t{index} * 4;
            colours.push_back({static_cast<std::uint8_t>(f.palette.at(entry + 2)),
                               static_cast<std::uint8_t>(f.palette.at(entry + 1)),
                               static_cast<std::uint8_t>(f.palette.at(entry))});
        }
    }
    return colours;
}

TEST(EngineBmp, TellsWhichBitmapsTheEngineLoads) {
    const std::pair<std::string, bool> files[] = {
        {"bmp/rle8.bmp", false},      {"bmp/rgb565_v5.bmp", false}, {"bmp/argb32_v5.bmp", false},
        {"bmp/rle8_rgb24.bmp", true}, {"bg640.bmp", false},         {"topdown640.bmp", true},
        {"small24.bmp", true},        {"bg640.png", true},
    };
    for (const auto& [name, loads] : files) {
        EXPECT_EQ(EngineLoadsBmp(testing::ReadFile(testing::TestDataFolder() / "images" / name)),
                  loads)
            << name;
    }
    EXPECT_TRUE(EngineLoadsBmp(Bmp(12, 0, 0, 24, 0, {}, {})));  // OS/2 header
    EXPECT_FALSE(EngineLoadsBmp(Bmp(40, 1, 1, 16, 3, std::string(12, '\0'), "\0\0\0\0")));
    EXPECT_TRUE(EngineLoadsBmp("BM"));
}

// ImageMagick wrote the pictures and decoded each into a plain 24-bit twin: the rewrite must
// show the same colours.
TEST(EngineBmp, RewritesWhatTheEngineRefusesWithTheSameColours) {
    for (const std::string name : {"rle8", "rgb565_v5", "argb32_v5"}) {
        const std::optional<std::string> plain = PlainBmp(BmpBytes(name + ".bmp"));
        ASSERT_TRUE(plain) << name;
        EXPECT_TRUE(EngineLoadsBmp(*plain)) << name;
        EXPECT_EQ(ColoursOf(*plain), ColoursOf(BmpBytes(name + "_rgb24.bmp"))) << name;
    }
}

TEST(EngineBmp, KeepsPaletteIndexesAndAlpha) {
    const PlainFields rle = FieldsOf(*PlainBmp(BmpBytes("rle8.bmp")));
    EXPECT_EQ(rle.bitCount, 8u);
    EXPECT_EQ(rle.palette, FieldsOf(BmpBytes("rle8.bmp")).palette);

    // The alpha of this picture rises from the left edge (0) to the right one.
    const PlainFields alpha = FieldsOf(*PlainBmp(BmpBytes("argb32_v5.bmp")));
    ASSERT_EQ(alpha.bitCount, 32u);
    const auto alphaAt = [&](std::size_t x) {
        return static_cast<std::uint8_t>(alpha.pixels.at(x * 4 + 3));
    };
    EXPECT_EQ(alphaAt(0), 0);
    EXPECT_NEAR(alphaAt(39), 249, 2);
}

struct RewriteCase {
    std::string name;
    std::string bmp;
    std::uint32_t bitCount;
    std::string pixels;  // rows bottom-up, whole words
};

TEST(EngineBmp, DecodesRunsMasksAndLongHeaders) {
    const RewriteCase cases[] = {
        // 5 x 3: a run of 3, an absolute stretch of 3 (padded to a word), end of line; a
        // delta of one pixel right and one row up, a run; end of picture.
        {"run-length, 8 bits",
         Bmp(40, 5, 3, 8, 1, Palette(4),
             std::string("\x03\x01\x00\x03\x02\x03\x01\x00\x00\x00"
                         "\x00\x02\x01\x01\x02\x02\x00\x01",
                         18)),
         8,
         std::string("\x01\x01\x01\x02\x03\x00\x00\x00"
                     "\x00\x00\x00\x00\x00\x00\x00\x00"
                     "\x00\x02\x02\x00\x00\x00\x00\x00",
                     24)},
        // 6 x 2: a run of 5 taking the two indexes of its byte by turns, end of line; an
        // absolute stretch of 3 indexes (two bytes, a word), end of picture.
        {"run-length, 4 bits",
         Bmp(40, 6, 2, 4, 2, Palette(16),
             std::string("\x05\x12\x00\x00\x00\x03\x34\x50\x00\x01", 10)),
         4, std::string("\x12\x12\x10\x00\x34\x50\x00\x00", 8)},
        // 2 x 1 at 16 bits, 5-6-5 masks after a 40-byte header: pure red, pure blue.
        {"masks after the header",
         Bmp(40, 2, 1, 16, 3, std::string("\x00\xF8\x00\x00\xE0\x07\x00\x00\x1F\x00\x00\x00", 12),
             std::string("\x00\xF8\x1F\x00", 4)),
         24, std::string("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8)},
        // 1 x 2, 24 bits, V4 header, stored top-down: the rows come out bottom-up.
        {"long header, top-down",
         Bmp(108, 1, -2, 24, 0, {}, std::string("\x01\x02\x03\x00\x04\x05\x06\x00", 8)), 24,
         std::string("\x04\x05\x06\x00\x01\x02\x03\x00", 8)},
    };
    for (const RewriteCase& c : cases) {
        const std::optional<std::string> plain = PlainBmp(c.bmp);
        ASSERT_TRUE(plain) << c.name;
        const PlainFields f = FieldsOf(*plain);
        EXPECT_EQ(f.headerSize, 40u) << c.name;
        EXPECT_EQ(f.compression, 0u) << c.name;
        EXPECT_EQ(f.bitCount, c.bitCount) << c.name;
        EXPECT_EQ(f.pixels, c.pixels) << c.name;
    }
}

TEST(EngineBmp, RefusesWhatItCannotDecode) {
    const std::pair<std::string, std::string> cases[] = {
        {"not a bitmap", "PNG data"},
        {"absolute stretch beyond the end",
         Bmp(40, 8, 1, 8, 1, Palette(2), std::string("\x00\x06\x01", 3))},
        {"pixels missing", Bmp(40, 8, 8, 24, 0, {}, std::string(10, '\0'))},
        {"JPEG inside", Bmp(40, 8, 8, 24, 4, {}, std::string(200, '\0'))},
        {"more pixels than any picture",
         Bmp(40, 100000, 100000, 8, 1, Palette(2), std::string("\x00\x01", 2))},
        {"no width", Bmp(40, 0, 8, 24, 0, {}, {})},
        {"palette beyond the pixel data", Bmp(40, 1, 1, 8, 0, {}, "\0\0\0\0")},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(PlainBmp(bytes)) << name;
}

}  // namespace
}  // namespace talvera
