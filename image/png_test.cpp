#include "image/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "image/dib.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::TempFolder;
using testing::TestDataFolder;
using testing::WriteFile;

// Builds the path only, with no check that the file exists; the missing.png case depends on that.
fs::path PngFixture(const std::string& name) {
    return TestDataFolder() / "images" / name;
}

using Bgra = std::array<std::uint8_t, 4>;

// Pixel (x, y) of a loaded image, y counted from the top of the picture.
Bgra PixelAt(const CPng& png, int x, int y) {
    // Memory starts with the bottom row, so y is mirrored. In a picture 3 wide and 2 high, (2, 1)
    // is in row 0 at byte 8, and (0, 0) is in row 1 at byte 12.
    const std::size_t row = static_cast<std::size_t>(png.GetHeight() - 1 - y);
    const std::size_t at = (row * static_cast<std::size_t>(png.GetWidth()) + x) * 4;
    const auto& p = png.Pixels();
    return {p.at(at), p.at(at + 1), p.at(at + 2), p.at(at + 3)};
}

struct LoadCase {
    std::string file;
    std::int32_t width;
    std::int32_t height;
    // The type stored in the file, not that of the loaded pixels: palette_trns.png still reports 3
    // although its pixels come out as B, G, R, A.
    std::uint32_t colorType;
    std::uint32_t bitDepth;
    // Pixels as (x, y from the top, expected B, G, R, A).
    std::vector<std::pair<std::pair<int, int>, Bgra>> pixels;
};

// Names the case in test listings by its file.
void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.file;
}

// The parameterised tests are registered as Fixtures/PngLoad, so the plain tests further down can
// use the suite name PngLoad without a clash.
class PngLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(PngLoad, GivesBottomUpBgraPixelsAndTheFileHeader) {
    const LoadCase& c = GetParam();
    CPng png;
    ASSERT_TRUE(png.Load(PngFixture(c.file), nullptr));
    EXPECT_EQ(png.GetWidth(), c.width);
    EXPECT_EQ(png.GetHeight(), c.height);
    EXPECT_EQ(png.GetColorType(), c.colorType);
    // The test must stop here on a wrong size, since PixelAt would otherwise throw from at().
    // Widening the width first keeps the whole product in size_t.
    ASSERT_EQ(png.Pixels().size(), std::size_t(c.width) * c.height * 4);
    const auto& header = png.Header();
    ASSERT_EQ(header.size(), 40u);
    EXPECT_EQ(ReadInt32Le(&header[0]), 40);
    // The 16-bit fields are put together low byte first; the shift binds tighter than the bitwise
    // or.
    EXPECT_EQ(header[12] | header[13] << 8, 1);
    EXPECT_EQ(header[14] | header[15] << 8, 32);
    EXPECT_EQ(ReadInt32Le(&header[16]), 0);
    EXPECT_EQ(ReadInt32Le(&header[20]), 0);
    EXPECT_EQ(ReadInt32Le(&header[24]), 2048);
    EXPECT_EQ(ReadInt32Le(&header[28]), 2048);
    // Offset 32 carries the bit depth of the file, while offset 14 describes the loaded pixels:
    // for rgb16.png they are 16 and 32.
    EXPECT_EQ(static_cast<std::uint32_t>(ReadInt32Le(&header[32])), c.bitDepth);
    // By the fixture formula pixel (2, 1) of rgb8.png has the samples 40, 41, 42 for R, G, B, so
    // its entry reads 42, 41, 40, and 255 for the alpha the file lacks.
    for (const auto& [where, expected] : c.pixels) {
        EXPECT_EQ(PixelAt(png, where.first, where.second), expected)
            << c.file << " at " << where.first << "," << where.second;
    }
}

// The fixtures' pixels are written by tools/make_image_fixtures.cpp; for the RGB patterns the
// sample c of pixel (x, y) is 16 * (y + 1) + 4 * x + c.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, PngLoad,
    ::testing::Values(
        LoadCase{
            "rgb8.png", 3, 2, 2, 8, {{{0, 0}, {18, 17, 16, 255}}, {{2, 1}, {42, 41, 40, 255}}}},
        LoadCase{"rgb8_interlaced.png",
                 3,
                 2,
                 2,
                 8,
                 {{{0, 0}, {18, 17, 16, 255}}, {{2, 1}, {42, 41, 40, 255}}}},
        LoadCase{"rgba8.png", 3, 2, 6, 8, {{{0, 0}, {18, 17, 16, 19}}, {{1, 1}, {38, 37, 36, 39}}}},
        LoadCase{"palette_trns.png",
                 4,
                 1,
                 3,
                 8,
                 {{{0, 0}, {0, 0, 255, 0}},
                  {{1, 0}, {0, 255, 0, 128}},
                  {{2, 0}, {255, 0, 0, 255}},
                  {{3, 0}, {30, 20, 10, 255}}}},
        LoadCase{"rgb16.png",
                 2,
                 1,
                 2,
                 16,
                 {{{0, 0}, {0x9A, 0x56, 0x12, 255}}, {{1, 0}, {0x80, 0x00, 0xFF, 255}}}},
        LoadCase{"grey1.png",
                 8,
                 2,
                 0,
                 1,
                 {{{0, 0}, {255, 255, 255, 255}},
                  {{1, 0}, {0, 0, 0, 255}},
                  {{0, 1}, {0, 0, 0, 255}},
                  {{7, 1}, {255, 255, 255, 255}}}},
        LoadCase{"grey_alpha.png",
                 2,
                 1,
                 4,
                 8,
                 {{{0, 0}, {100, 100, 100, 50}}, {{1, 0}, {200, 200, 200, 255}}}},
        LoadCase{"wide16000.png", 16000, 1, 0, 1, {{{15999, 0}, {255, 255, 255, 255}}}},
        LoadCase{"tall16000.png",
                 1,
                 16000,
                 0,
                 1,
                 {{{0, 0}, {255, 255, 255, 255}}, {{0, 15999}, {255, 255, 255, 255}}}}));

TEST(PngLoad, FailsAndStaysEmpty) {
    // The reasons are compared as whole texts, so rewording a message in Load means changing it
    // here too. The 16001 files sit one pixel past the limit that wide16000.png and tall16000.png
    // just meet.
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"wide16001.png", "larger than 16000 pixels on a side"},
        {"tall16001.png", "larger than 16000 pixels on a side"},
        {"huge_claim.png", "the header claims more pixels than the file can hold"},
        {"truncated.png", "the PNG header is damaged"},
        {"empty.png", "not a PNG file"},
        {"garbage.png", "not a PNG file"},
        {"missing.png", "the file cannot be read"},
        {"bg640.jpg", "not a PNG file"},
    };
    for (const auto& [file, reason] : broken) {
        CPng png;
        // Filling the object first makes the checks for zero and empty meaningful: a Load that
        // merely returned early would leave this image behind.
        ASSERT_TRUE(png.Load(PngFixture("rgb8.png"), nullptr));
        std::string error;
        EXPECT_FALSE(png.Load(PngFixture(file), &error)) << file;
        EXPECT_EQ(error, reason) << file;
        EXPECT_EQ(png.GetWidth(), 0) << file;
        EXPECT_EQ(png.GetHeight(), 0) << file;
        EXPECT_EQ(png.GetColorType(), 0u) << file;
        EXPECT_TRUE(png.Pixels().empty()) << file;
        EXPECT_TRUE(png.Header().empty()) << file;
    }
}

#ifdef __linux__
// The peak resident size in kilobytes (VmHWM): it shows a block that was reserved and
// zero-filled, even if freed again.
long PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Six characters are the length of the label; stol then skips the blanks before the number
        // and stops at the unit after it.
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    }
    // Reached when the file cannot be opened or has no such line; the caller's check for a value
    // above 0 catches it.
    return -1;
}

// The kernel keeps the highest size ever, which anything earlier in the process may have
// raised above what one load does; this sets it back to the size of the moment.
bool ResetPeakResident() {
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    // The text is buffered, so a refused write may only show when closing flushes it. The state
    // must therefore be read after the close.
    clearRefs.close();
    return clearRefs.good();
}

TEST(PngLoad, HeaderClaimingMorePixelsThanTheFileHoldsReservesNoGigabyte) {
    if (!ResetPeakResident())
        GTEST_SKIP() << "/proc/self/clear_refs cannot be written here: the peak cannot be measured";
    const long before = PeakResidentKilobytes();
    ASSERT_GT(before, 0);
    CPng png;
    EXPECT_FALSE(png.Load(PngFixture("huge_claim.png"), nullptr));
    // Both figures are in kilobytes, so the limit is 64 MiB: room for ordinary allocations, but
    // not for a pixel block of the claimed size.
    EXPECT_LT(PeakResidentKilobytes() - before, 64 * 1024);
}
#endif

// The bytes of a fixture with one byte of its compressed pixels changed: the header reads,
// the pixel stream does not.
std::string WithDamagedPixels(const std::string& fixture) {
    std::string bytes = testing::ReadFile(PngFixture(fixture));
    const std::size_t idat = bytes.find("IDAT");
    EXPECT_NE(idat, std::string::npos) << fixture;
    bytes[idat + 4 + 2] = static_cast<char>(bytes[idat + 4 + 2] ^ 0x5A);  // past the zlib header
    return bytes;
}

// Check decodes every row as Load does without keeping them: the same outcome, the same
// header, no pixels.
TEST(PngCheck, AgreesWithLoadOnEveryFixtureAndKeepsNoPixels) {
    const TempFolder folder;
    std::vector<fs::path> files;
    for (const char* name :
         {"rgb8.png", "rgb8_interlaced.png", "rgba8.png", "palette_trns.png", "rgb16.png",
          "grey1.png", "grey_alpha.png", "wide16000.png", "tall16000.png", "wide16001.png",
          "tall16001.png", "huge_claim.png", "truncated.png", "empty.png", "garbage.png",
          "missing.png", "bg640.png", "bg640.jpg"})
        files.push_back(PngFixture(name));
    for (const char* name : {"rgb8.png", "rgb8_interlaced.png", "rgba8.png"}) {
        files.push_back(folder.Path() / (std::string("damaged_") + name));
        WriteFile(files.back(), WithDamagedPixels(name));
    }
    for (const fs::path& file : files) {
        CPng loaded;
        std::string loadError;
        const bool loads = loaded.Load(file, &loadError);
        CPng checked;
        std::string checkError;
        EXPECT_EQ(checked.Check(file, &checkError), loads) << file;
        EXPECT_EQ(checkError, loadError) << file;
        EXPECT_EQ(checked.Header(), loaded.Header()) << file;
        EXPECT_TRUE(checked.Pixels().empty()) << file;
    }
    CPng damaged;
    EXPECT_FALSE(damaged.Load(folder.Path() / "damaged_rgb8_interlaced.png", nullptr))
        << "the damaged fixture must not load, or the comparison above shows nothing";
}

TEST(PngLoad, LoadingAgainReplacesThePreviousImage) {
    CPng png;
    ASSERT_TRUE(png.Load(PngFixture("rgba8.png"), nullptr));
    ASSERT_TRUE(png.Load(PngFixture("grey1.png"), nullptr));
    EXPECT_EQ(png.GetWidth(), 8);
    EXPECT_EQ(png.GetColorType(), 0u);
    // The first image takes 3 x 2 x 4 = 24 bytes and the second 64; a Load that appended would end
    // with 88.
    EXPECT_EQ(png.Pixels().size(), 8u * 2 * 4);
}

// ---- Save, checked with libpng's own simplified reader ------------------------------------

// The image as R, G, B, A, top row first; empty when libpng cannot read it.
std::vector<std::uint8_t> DecodeRgba(const fs::path& path, png_image& image) {
    // libpng needs the structure zeroed and its version set before the first call. The caller owns
    // it, so that width and height can be checked after decoding.
    image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.string().c_str()))
        return {};
    // Asks libpng to convert whatever the file holds. It must be set before the buffer is made,
    // because PNG_IMAGE_SIZE is worked out from the format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        return {};
    return rgba;
}

TEST(PngSave, FirstMemoryRowIsTheBottomOfThePicture) {
    TempFolder folder;
    const int width = 2, height = 3;
    std::vector<std::uint8_t> pixels(width * height * 4);
    for (int x = 0; x < width; ++x) {
        // Colours are in memory order B, G, R, A, and index 0 is the first row in memory. The
        // half-transparent green shows that alpha is stored as given and does not scale the
        // colour.
        const std::array<Bgra, 3> rowColours = {Bgra{255, 0, 0, 255}, Bgra{0, 255, 0, 128},
                                                Bgra{0, 0, 255, 255}};  // blue, green, red
        for (int row = 0; row < height; ++row) {
            std::memcpy(&pixels[(row * width + x) * 4], rowColours[row].data(), 4);
        }
    }
    const fs::path file = folder.Path() / "rows.png";
    // The sides differ on purpose: swapping them would still cover the same 24 bytes, and the
    // width and height checks below would reveal it.
    ASSERT_TRUE(CPng::Save(file, pixels.data(), height, width));
    png_image image;
    const std::vector<std::uint8_t> rgba = DecodeRgba(file, image);
    EXPECT_EQ(image.width, 2u);
    EXPECT_EQ(image.height, 3u);
    const std::vector<std::uint8_t> expected = {
        255, 0,   0,   255, 255, 0,   0,   255,   // red on top
        0,   255, 0,   128, 0,   255, 0,   128,   // green
        0,   0,   255, 255, 0,   0,   255, 255};  // blue below
    EXPECT_EQ(rgba, expected);

    CPng back;
    ASSERT_TRUE(back.Load(file, nullptr));
    EXPECT_EQ(back.Pixels(), pixels);
    EXPECT_EQ(back.GetColorType(), 6u);
}

TEST(PngSave, FailsWithoutLeavingAFile) {
    TempFolder folder;
    // Exactly the 2 x 2 x 4 bytes that the first call describes.
    const std::vector<std::uint8_t> pixels(16);
    EXPECT_FALSE(CPng::Save(folder.Path() / "no" / "such" / "folder.png", pixels.data(), 2, 2));
    EXPECT_FALSE(CPng::Save(folder.Path() / "zero.png", pixels.data(), 0, 2));
    EXPECT_FALSE(CPng::Save(folder.Path() / "null.png", nullptr, 2, 2));
    // Wider than libpng accepts: the header is refused after the file was created.
    const fs::path tooWide = folder.Path() / "too_wide.png";
    // The buffer has 16 bytes, far less than one row of this width, so the case relies on Save
    // giving up before it reads a row.
    EXPECT_FALSE(CPng::Save(tooWide, pixels.data(), 1, 0x7FFFFFFF));
    EXPECT_FALSE(fs::exists(tooWide));
    EXPECT_FALSE(fs::exists(folder.Path() / "zero.png"));
}

TEST(PngSave, OverwritesAnExistingFile) {
    TempFolder folder;
    const fs::path file = folder.Path() / "old.png";
    // The old content is no PNG and is longer than a file for one pixel, so the load below
    // succeeds only if Save wrote from the start of the file.
    WriteFile(file, std::string(5000, 'x'));
    const std::vector<std::uint8_t> pixels = {9, 8, 7, 255};
    ASSERT_TRUE(CPng::Save(file, pixels.data(), 1, 1));
    CPng png;
    ASSERT_TRUE(png.Load(file, nullptr));
    EXPECT_EQ(png.Pixels(), pixels);
}

}  // namespace
}  // namespace talvera
