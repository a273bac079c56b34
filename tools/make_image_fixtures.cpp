// Writes the small image files that the image tests read, with libpng and libjpeg (and a few
// hand-built byte layouts where a broken or unusual file is the point).
//
//   make_image_fixtures OUTPUT_FOLDER
#include <cstddef>
#include <cstdint>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string folder;

std::string PathOf(const std::string& name) {
    return folder + "/" + name;
}

void WriteBytes(const std::string& name, const Bytes& bytes) {
    std::ofstream out(PathOf(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes(const std::string& name) {
    std::ifstream in(PathOf(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---- PNG through libpng ------------------------------------------------------------------

struct PngFixture {
    std::string name;
    std::uint32_t width;
    std::uint32_t height;
    int bitDepth;
    int colorType;
    int interlace;
    Bytes rows;  // the raw rows as the PNG stores them, top row first, no filter bytes
    std::vector<png_color> palette;
    Bytes transparency;
};

bool WritePng(const PngFixture& fixture) {
    std::FILE* file = std::fopen(PathOf(fixture.name).c_str(), "wb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, fixture.width, fixture.height, fixture.bitDepth, fixture.colorType,
                 fixture.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!fixture.palette.empty()) {
        png_set_PLTE(png, info, fixture.palette.data(), static_cast<int>(fixture.palette.size()));
    }
    if (!fixture.transparency.empty()) {
        png_set_tRNS(png, info, fixture.transparency.data(),
                     static_cast<int>(fixture.transparency.size()), nullptr);
    }
    png_write_info(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<png_bytep> rows(fixture.height);
    for (std::uint32_t y = 0; y < fixture.height; ++y) {
        rows[y] = const_cast<png_bytep>(fixture.rows.data() + y * rowBytes);
    }
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return true;
}

// A colour pattern that differs in every pixel, so that row order and channel order show.
Bytes Pattern(std::uint32_t width, std::uint32_t height, int channels) {
    Bytes rows;
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                rows.push_back(static_cast<std::uint8_t>(16 * (y + 1) + 4 * x + c));
            }
        }
    }
    return rows;
}

Bytes Flat(std::size_t count, std::uint8_t value) {
    return Bytes(count, value);
}

void WritePngs() {
    // Grey 1-bit, 8 x 2: top row 10101010, bottom row 00001111.
    WritePng({"grey1.png", 8, 2, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, {0xAA, 0x0F}, {}, {}});
    // Palette of four colours, the first two partly transparent; 4 x 1 using each entry.
    WritePng({"palette_trns.png",
              4,
              1,
              8,
              PNG_COLOR_TYPE_PALETTE,
              PNG_INTERLACE_NONE,
              {0, 1, 2, 3},
              {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}},
              {0, 128}});
    // 16-bit RGB, 2 x 1: (0x1234, 0x5678, 0x9ABC), (0xFFFF, 0x0000, 0x8000).
    WritePng({"rgb16.png",
              2,
              1,
              16,
              PNG_COLOR_TYPE_RGB,
              PNG_INTERLACE_NONE,
              {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x00},
              {},
              {}});
    WritePng(
        {"rgba8.png", 3, 2, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, Pattern(3, 2, 4), {}, {}});
    WritePng(
        {"rgb8.png", 3, 2, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, Pattern(3, 2, 3), {}, {}});
    WritePng({"rgb8_interlaced.png",
              3,
              2,
              8,
              PNG_COLOR_TYPE_RGB,
              PNG_INTERLACE_ADAM7,
              Pattern(3, 2, 3),
              {},
              {}});
    // Grey with alpha, 2 x 1: (grey 100, alpha 50), (grey 200, alpha 255).
    WritePng({"grey_alpha.png",
              2,
              1,
              8,
              PNG_COLOR_TYPE_GRAY_ALPHA,
              PNG_INTERLACE_NONE,
              {100, 50, 200, 255},
              {},
              {}});
    WritePng({"bg640.png",
              640,
              480,
              8,
              PNG_COLOR_TYPE_RGB,
              PNG_INTERLACE_NONE,
              Flat(640 * 480 * 3, 0x40),
              {},
              {}});
    // At and just over the largest size accepted, cheap as 1-bit grey.
    WritePng({"wide16000.png",
              16000,
              1,
              1,
              PNG_COLOR_TYPE_GRAY,
              PNG_INTERLACE_NONE,
              Flat(2000, 0xFF),
              {},
              {}});
    WritePng({"tall16000.png",
              1,
              16000,
              1,
              PNG_COLOR_TYPE_GRAY,
              PNG_INTERLACE_NONE,
              Flat(16000, 0x80),
              {},
              {}});
    WritePng({"wide16001.png",
              16001,
              10,
              1,
              PNG_COLOR_TYPE_GRAY,
              PNG_INTERLACE_NONE,
              Flat(2001 * 10, 0),
              {},
              {}});
    WritePng({"tall16001.png",
              10,
              16001,
              1,
              PNG_COLOR_TYPE_GRAY,
              PNG_INTERLACE_NONE,
              Flat(2 * 16001, 0),
              {},
              {}});
}

// ---- PNG laid out by hand ----------------------------------------------------------------

void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(
        out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A valid signature and header claiming 16000 x 16000 RGBA, followed by a few bytes of image
// data: a loader that trusts the header would reserve a gigabyte for it.
void WriteHugeClaim() {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, 16000);
    PutBigEndian(header, 16000);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    Bytes raw(64, 0);
    Bytes packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    WriteBytes("huge_claim.png", out);
}

// ---- BMP laid out by hand ----------------------------------------------------------------

void PutLittleEndian(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Bytes BmpHeaders(std::int32_t width, std::int32_t height, int bitCount, std::uint32_t compression,
                 const Bytes& palette, std::size_t pixelBytes) {
    const std::uint32_t offset = static_cast<std::uint32_t>(14 + 40 + palette.size());
    Bytes out = {'B', 'M'};
    PutLittleEndian(out, static_cast<std::uint32_t>(offset + pixelBytes), 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, offset, 4);
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(height), 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(bitCount), 2);
    PutLittleEndian(out, compression, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(pixelBytes), 4);
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(palette.size() / 4), 4);
    PutLittleEndian(out, 0, 4);
    out.insert(out.end(), palette.begin(), palette.end());
    return out;
}

void WriteBmps() {
    // 5 x 3, 24-bit, bottom-up: rows padded to 16 bytes, data at offset 54.
    Bytes small = BmpHeaders(5, 3, 24, 0, {}, 16 * 3);
    for (int i = 0; i < 16 * 3; ++i)
        small.push_back(static_cast<std::uint8_t>(i));
    WriteBytes("small24.bmp", small);

    // 640 x 480, 8-bit run-length coded, bottom-up, one flat colour: a few kilobytes.
    Bytes rle;
    for (int y = 0; y < 480; ++y) {
        rle.insert(rle.end(), {255, 1, 255, 1, 130, 1, 0, 0});
    }
    rle.back() = 1;  // the last end-of-line becomes the end of the bitmap
    const Bytes twoColours = {0, 0, 0, 0, 0x40, 0x80, 0xC0, 0};
    Bytes bottomUp = BmpHeaders(640, 480, 8, 1, twoColours, rle.size());
    bottomUp.insert(bottomUp.end(), rle.begin(), rle.end());
    WriteBytes("bg640.bmp", bottomUp);

    // 640 x 480, 1-bit, top-down (negative height; such files cannot be run-length coded).
    Bytes topDown = BmpHeaders(640, -480, 1, 0, twoColours, 80 * 480);
    topDown.resize(topDown.size() + 80 * 480, 0xFF);
    WriteBytes("topdown640.bmp", topDown);

    // Wrong type and a data offset inside the file header.
    Bytes wrongType = small;
    wrongType[1] = 'A';
    WriteBytes("wrong_type.bmp", wrongType);
    Bytes lowOffset = small;
    lowOffset[10] = 13;
    WriteBytes("low_offset.bmp", lowOffset);
    // A data offset far beyond the end of a file that is only its headers.
    Bytes farOffset = BmpHeaders(5, 3, 24, 0, {}, 0);
    farOffset[10] = 0xF0;
    farOffset[11] = 0xFF;
    farOffset[12] = 0xFF;
    farOffset[13] = 0x7F;
    WriteBytes("far_offset.bmp", farOffset);
}

// ---- JPEG through libjpeg ----------------------------------------------------------------

struct JpegSpec {
    std::string name;
    int width;
    int height;
    bool progressive;
    bool exif;
};

void WriteJpeg(const JpegSpec& fixture) {
    std::FILE* file = std::fopen(PathOf(fixture.name).c_str(), "wb");
    if (file == nullptr)
        return;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(fixture.width);
    cinfo.image_height = static_cast<JDIMENSION>(fixture.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 50, TRUE);
    if (fixture.progressive)
        jpeg_simple_progression(&cinfo);
    if (fixture.exif)
        cinfo.write_JFIF_header = FALSE;
    jpeg_start_compress(&cinfo, TRUE);
    if (fixture.exif) {
        // "Exif\0\0" and an empty little-endian TIFF directory, as a camera puts first.
        const Bytes exif = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0,
                            8,   0,   0,   0,   0, 0, 0,   0,   0,  0};
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    }
    Bytes row(static_cast<std::size_t>(fixture.width) * 3, 0x80);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&cinfo, &rowPointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

// The baseline file up to (not including) its start-of-scan marker.
void WriteCutJpeg() {
    Bytes whole = ReadBytes("bg640.jpg");
    for (std::size_t i = 2; i + 1 < whole.size(); ++i) {
        if (whole[i] == 0xFF && whole[i + 1] == 0xDA) {
            whole.resize(i);
            break;
        }
    }
    WriteBytes("cut_before_scan.jpg", whole);
}

void WriteJpegs() {
    WriteJpeg({"bg640.jpg", 640, 480, false, false});
    WriteJpeg({"exif640.jpg", 640, 480, false, true});
    WriteJpeg({"progressive.jpg", 320, 200, true, false});
    WriteCutJpeg();
}

void WriteBrokenFiles() {
    WriteBytes("empty.png", {});
    WriteBytes("garbage.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    Bytes truncated = ReadBytes("rgb8.png");
    truncated.resize(truncated.size() / 2);
    WriteBytes("truncated.png", truncated);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_image_fixtures OUTPUT_FOLDER\n";
        return 2;
    }
    folder = argv[1];
    WritePngs();
    WriteHugeClaim();
    WriteBmps();
    WriteJpegs();
    WriteBrokenFiles();
    return 0;
}
