/*
 * Checks the table of fill colours and the PNG files made from it. The table tests look at what
 * Record keeps and what Clear removes. The file tests write into the fgimage folder of a temporary
 * project, then either decode a file with libpng, where DecodeWithLibpng runs ReadWholePng and
 * then Describe, or compare its bytes with those of a direct CPng::Save. ChunkTypes walks the raw
 * bytes, because the order of the chunks is not among the things that Describe returns.
 */
#include "image/fill_colour_table.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <png.h>

#include <memory>
#include <string>

#include "image/png.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::TempFolder;

TEST(FillColourTable, RecordsEachFileNameOnce) {
    FillColourTable table;
    table.Record("Talvera0x102030.png", 0x10, 0x20, 0x30);
    table.Record("Talvera0x102030.png", 0x10, 0x20, 0x30);
    table.Record("Talvera0xff0000.png", 0xFF, 0, 0);
    ASSERT_EQ(table.Entries().size(), 2u);
    EXPECT_EQ(table.Entries()[1].fileName, "Talvera0xff0000.png");
    EXPECT_EQ(table.Entries()[1].red, 0xFF);
    table.Clear();
    EXPECT_TRUE(table.Entries().empty());
}

TEST(FillColourTable, HoldsMoreThanAHundredAndTwentyEightColours) {
    FillColourTable table;
    // The names must differ for the count to reach 300, since Record compares nothing else. Red
    // runs up to 299, which still fits the 16-bit field.
    for (int i = 0; i < 300; ++i)
        table.Record("c" + std::to_string(i) + ".png", i, 0, 0);
    EXPECT_EQ(table.Entries().size(), 300u);
}

// Everything read back with libpng itself, not through CPng.
struct Decoded {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    int interlace = 0;
    png_color_8 significantBits{};
    // Tells a file without an sBIT chunk from one whose values are zero; significantBits means
    // something only when this is true.
    bool hasSignificantBits = false;
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::uint8_t> rgba;  // top row first, R, G, B, A
};

// Only C objects live while libpng may jump back here.
bool ReadWholePng(png_structp png, png_infop info, std::FILE* file) {
    // The direct call of setjmp gives 0. An error inside libpng jumps back here with another
    // value, and the function then returns false.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    // The identity transform leaves the samples as the file stores them, so the checks see the
    // real bit depth and channel order. The rows belong to info afterwards.
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

// Needs an info that ReadWholePng has filled. Everything is copied out of it, so the result
// outlives the libpng structures.
Decoded Describe(png_structp png, png_infop info) {
    Decoded d;
    png_get_IHDR(png, info, &d.width, &d.height, &d.bitDepth, &d.colorType, &d.interlace, nullptr,
                 nullptr);
    png_color_8p bits = nullptr;
    d.hasSignificantBits = png_get_sBIT(png, info, &bits) != 0;
    if (bits != nullptr)
        d.significantBits = *bits;
    png_textp texts = nullptr;
    int count = 0;
    png_get_text(png, info, &texts, &count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(texts[i].compression, PNG_TEXT_COMPRESSION_NONE);
        d.texts.emplace_back(texts[i].key, texts[i].text);
    }
    png_bytepp rows = png_get_rows(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    for (png_uint_32 y = 0; y < d.height; ++y) {
        // Rows are joined without padding: at 640 pixels of four 8-bit channels a row adds 2560
        // bytes, and 480 rows give 1,228,800.
        d.rgba.insert(d.rgba.end(), rows[y], rows[y] + rowBytes);
    }
    return d;
}

// A file that cannot be opened or decoded gives a Decoded with width 0 and no pixels, which the
// caller's size checks then report.
Decoded DecodeWithLibpng(const fs::path& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(path.string().c_str(), "rb"), std::fclose);
    if (file == nullptr)
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Decoded d;
    if (ReadWholePng(png, info, file.get()))
        d = Describe(png, info);
    // Has to come after Describe, because this frees the rows and texts that info owns.
    png_destroy_read_struct(&png, &info, nullptr);
    return d;
}

// The chunk types of a PNG file in order, a run of image data chunks as one.
std::vector<std::string> ChunkTypes(const std::string& bytes) {
    std::vector<std::string> types;
    // The first 8 bytes are the PNG signature. A chunk is read only when its length and type, 8
    // bytes together, are still there.
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const auto length =
            static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at]) << 24 |
                                       static_cast<std::uint8_t>(bytes[at + 1]) << 16 |
                                       static_cast<std::uint8_t>(bytes[at + 2]) << 8 |
                                       static_cast<std::uint8_t>(bytes[at + 3]));
        const std::string type = bytes.substr(at + 4, 4);
        // An encoder may split the image data into several IDAT chunks, so a run counts once and
        // the expected list does not depend on the compressed size.
        if (type != "IDAT" || types.empty() || types.back() != "IDAT")
            types.push_back(type);
        // Besides its data a chunk has 4 bytes each of length, type and checksum. IHDR holds 13
        // bytes, so from 8 the next chunk is at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return types;
}

TEST(WriteFillImages, WritesOneFlatImagePerColourIntoFgimage) {
    TempFolder project;
    // WriteFillImages does not create the folder itself, so it has to exist beforehand.
    fs::create_directory(project.Path() / "fgimage");
    FillColourTable table;
    table.Record("Talvera0x1020f0.png", 0x10, 0x20, 0xF0);
    // The table keeps 0x1FF whole in its 16-bit field; the cut to 0xFF happens when Fill converts
    // to bytes. In the same way 0x100 becomes 0 and 0x101 becomes 1.
    table.Record("Talvera0xff0001.png", 0x1FF, 0x100, 0x101);  // only the low bytes count
    table.Record("Talvera0x1020f0.png", 0x10, 0x20, 0xF0);
    std::string folder = FromFsPath(project.Path());
    WriteFillImages(folder, table);

    const struct {
        const char* name;
        std::uint8_t red, green, blue;
    } expected[] = {{"Talvera0x1020f0.png", 0x10, 0x20, 0xF0}, {"Talvera0xff0001.png", 0xFF, 0, 1}};
    EXPECT_EQ(
        std::distance(fs::directory_iterator(project.Path() / "fgimage"), fs::directory_iterator()),
        2);
    for (const auto& colour : expected) {
        const fs::path file = project.Path() / "fgimage" / colour.name;
        const Decoded d = DecodeWithLibpng(file);
        EXPECT_EQ(d.width, 640u);
        EXPECT_EQ(d.height, 480u);
        EXPECT_EQ(d.bitDepth, 8);
        EXPECT_EQ(d.colorType, PNG_COLOR_TYPE_RGB_ALPHA);
        EXPECT_EQ(d.interlace, PNG_INTERLACE_NONE);
        ASSERT_TRUE(d.hasSignificantBits);
        EXPECT_EQ(d.significantBits.red, 8);
        EXPECT_EQ(d.significantBits.green, 8);
        EXPECT_EQ(d.significantBits.blue, 8);
        EXPECT_EQ(d.significantBits.alpha, 8);
        const std::vector<std::pair<std::string, std::string>> texts = {
            {"Description", "qznDIB::Save() Data"}};
        EXPECT_EQ(d.texts, texts);
        const std::vector<std::string> chunks = {"IHDR", "sBIT", "tEXt", "IDAT", "IEND"};
        EXPECT_EQ(ChunkTypes(testing::ReadFile(file)), chunks);
        // Asserted before the loop, because an empty buffer would otherwise count no wrong pixels
        // and pass.
        ASSERT_EQ(d.rgba.size(), 640u * 480 * 4) << colour.name;
        // Mismatches are counted so that a bad image gives one failure instead of up to 307,200.
        std::size_t wrong = 0;
        for (std::size_t at = 0; at < d.rgba.size(); at += 4) {
            // The file stores red first while Fill lays out blue first, so this also shows that
            // saving swaps the two.
            if (d.rgba[at] != colour.red || d.rgba[at + 1] != colour.green ||
                d.rgba[at + 2] != colour.blue || d.rgba[at + 3] != 255)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0u) << colour.name;
    }
}

TEST(WriteFillImages, EmptyTableWritesNothingAndUnwritableFilesAreSkipped) {
    TempFolder project;
    fs::create_directory(project.Path() / "fgimage");
    const std::string folder = FromFsPath(project.Path());
    WriteFillImages(folder, FillColourTable{});
    EXPECT_TRUE(fs::is_empty(project.Path() / "fgimage"));

    FillColourTable table;
    // The name points into a folder that does not exist, so this save fails. The colour recorded
    // after it must still be written.
    table.Record("missing/Talvera0x000000.png", 0, 0, 0);
    table.Record("Talvera0x010203.png", 1, 2, 3);
    WriteFillImages(folder, table);
    EXPECT_TRUE(fs::exists(project.Path() / "fgimage" / "Talvera0x010203.png"));
    EXPECT_FALSE(fs::exists(project.Path() / "fgimage" / "missing"));
}

// The images are compressed side by side; each file must still hold exactly the bytes that
// saving the colours one after the other gives.
TEST(WriteFillImages, ManyColoursGiveTheBytesOfSavingOneAfterAnother) {
    TempFolder project;
    fs::create_directory(project.Path() / "fgimage");
    FillColourTable table;
    for (int i = 0; i < 40; ++i) {
        // 37 is odd, so the 40 reds all differ modulo 256 and no file name repeats. For i = 7 the
        // products 259, 637 and 371 give 3, 125 and 115, hence Talvera0x037d73.png.
        const int red = i * 37 % 256, green = i * 91 % 256, blue = i * 53 % 256;
        table.Record(fmt::format("Talvera0x{:02x}{:02x}{:02x}.png", red, green, blue), red, green,
                     blue);
    }
    WriteFillImages(FromFsPath(project.Path()), table);

    TempFolder serial;
    // One buffer serves all the colours, as each pass overwrites every byte of it.
    std::vector<std::uint8_t> pixels(640u * 480 * 4);
    for (const FillColour& colour : table.Entries()) {
        for (std::size_t at = 0; at < pixels.size(); at += 4) {
            pixels[at] = static_cast<std::uint8_t>(colour.blue);
            pixels[at + 1] = static_cast<std::uint8_t>(colour.green);
            pixels[at + 2] = static_cast<std::uint8_t>(colour.red);
            pixels[at + 3] = 255;
        }
        const fs::path expected = serial.Path() / colour.fileName;
        // Save takes the height before the width.
        ASSERT_TRUE(CPng::Save(expected, pixels.data(), 480, 640));
        EXPECT_EQ(testing::ReadFile(project.Path() / "fgimage" / colour.fileName),
                  testing::ReadFile(expected))
            << colour.fileName;
    }
    EXPECT_EQ(
        std::distance(fs::directory_iterator(project.Path() / "fgimage"), fs::directory_iterator()),
        40);
}

}  // namespace
}  // namespace talvera
