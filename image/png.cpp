#include "image/png.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <system_error>

#include "base/failure.h"
#include "image/dib.h"

namespace talvera {

namespace {

constexpr std::uint32_t kLargestSide = 16000;
constexpr std::size_t kBytesPerPixel = 4;
constexpr std::size_t kHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 2048;
// Deflate turns at most one bit pair into a 258-byte match: no stream inflates more than
// 1032-fold. A header that claims more pixels than the whole file could inflate to is a lie.
constexpr std::uint64_t kLargestInflateRatio = 1032;
// The most memory one ancillary chunk may take while it is read.
constexpr png_alloc_size_t kLargestAncillaryChunk = 8 * 1024 * 1024;
constexpr const char kTextKeyword[] = "Description";
constexpr const char kTextValue[] = "qznDIB::Save() Data";

// ---- libpng glue --------------------------------------------------------------------------
// libpng reports errors by calling the error function, which must not return; it jumps back
// to the setjmp of Guarded. No C++ object with a destructor lives in the frames it skips.

void FailSilently(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

// Runs one libpng step; false when libpng reported an error during it.
template <typename Step>
bool Guarded(png_structp png, const Step& step) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    step();
    return true;
}

// Row addresses of a bottom-up block: PNG row i (from the top) is memory row height - 1 - i.
std::vector<png_bytep> BottomUpRows(std::uint8_t* block, std::uint32_t height,
                                    std::size_t rowBytes) {
    std::vector<png_bytep> rows(height);
    for (std::uint32_t i = 0; i < height; ++i)
        rows[i] = block + (height - 1 - i) * rowBytes;
    return rows;
}

// ---- Load ---------------------------------------------------------------------------------

struct MemoryReader {
    const std::string& data;
    std::size_t cursor = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > reader->data.size() - reader->cursor)
        png_error(png, "read past the end");
    std::memcpy(out, reader->data.data() + reader->cursor, length);
    reader->cursor += length;
}

void DestroyRead(png_structpp png, png_infopp info) {
    png_destroy_read_struct(png, info, nullptr);
}

void DestroyWrite(png_structpp png, png_infopp info) {
    png_destroy_write_struct(png, info);
}

// libpng's two structures for one image, made and released together. Create and Destroy are
// libpng's functions for reading or for writing.
template <auto Create, auto Destroy>
class Session {
  public:
    Session()
        : png_(Create(PNG_LIBPNG_VER_STRING, nullptr, FailSilently, IgnoreWarning)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr) {}
    ~Session() { Destroy(&png_, &info_); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Ready() const { return png_ != nullptr && info_ != nullptr; }
    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }

  private:
    png_structp png_;
    png_infop info_;
};

using ReadSession = Session<png_create_read_struct, DestroyRead>;
using WriteSession = Session<png_create_write_struct, DestroyWrite>;

struct ImageHeader {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    int channels = 0;
};

bool HasSignature(const std::string& data) {
    return data.size() >= 8 &&
           png_sig_cmp(reinterpret_cast<png_const_bytep>(data.data()), 0, 8) == 0;
}

// True when the file is large enough to hold the image data its header announces.
bool CouldHoldImage(const ImageHeader& header, std::size_t fileSize) {
    const std::uint64_t bitsPerPixel = std::uint64_t(header.bitDepth) * header.channels;
    const std::uint64_t imageBytes = std::uint64_t(header.width) * header.height * bitsPerPixel / 8;
    return imageBytes <= std::uint64_t(fileSize) * kLargestInflateRatio;
}

// Text, colour-profile and palette-suggestion chunks carry nothing a load needs, and their
// compressed payload can inflate to gigabytes: they are skipped unread.
void SkipTextAndProfileChunks(png_structp png) {
    static const png_byte kSkipped[] = "iCCP\0zTXt\0iTXt\0tEXt\0sPLT";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkipped, 5);
    png_set_chunk_malloc_max(png, kLargestAncillaryChunk);
}

bool ReadHeader(const ReadSession& session, MemoryReader& reader, ImageHeader& header) {
    return Guarded(session.Png(), [&] {
        SkipTextAndProfileChunks(session.Png());
        png_set_read_fn(session.Png(), &reader, ReadFromMemory);
        png_read_info(session.Png(), session.Info());
        png_get_IHDR(session.Png(), session.Info(), &header.width, &header.height, &header.bitDepth,
                     &header.colorType, nullptr, nullptr, nullptr);
        header.channels = png_get_channels(session.Png(), session.Info());
    });
}

// Every image arrives as 8-bit B, G, R, A.
bool AskForBgra(const ReadSession& session, const ImageHeader& header) {
    png_structp png = session.Png();
    png_infop info = session.Info();
    const bool configured = Guarded(png, [&] {
        if (png_get_valid(png, info, PNG_INFO_tRNS))
            png_set_tRNS_to_alpha(png);
        if (header.colorType == PNG_COLOR_TYPE_PALETTE)
            png_set_palette_to_rgb(png);
        if (header.colorType == PNG_COLOR_TYPE_GRAY && header.bitDepth < 8)
            png_set_expand_gray_1_2_4_to_8(png);
        if (header.bitDepth > 8)
            png_set_strip_16(png);
        if (header.colorType == PNG_COLOR_TYPE_GRAY ||
            header.colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb(png);
        if ((header.colorType & PNG_COLOR_MASK_ALPHA) == 0)
            png_set_filler(png, 255, PNG_FILLER_AFTER);
        png_set_bgr(png);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
    });
    return configured && png_get_rowbytes(png, info) == header.width * kBytesPerPixel;
}

std::vector<std::uint8_t> BitmapInfoHeader(const ImageHeader& header) {
    std::vector<std::uint8_t> block(kHeaderSize, 0);
    WriteInt32Le(&block[0], kHeaderSize);
    WriteInt32Le(&block[4], header.width);
    WriteInt32Le(&block[8], header.height);
    WriteInt16Le(&block[12], 1);
    WriteInt16Le(&block[14], 32);
    WriteInt32Le(&block[24], kPixelsPerMetre);
    WriteInt32Le(&block[28], kPixelsPerMetre);
    // Not colour counts: the PNG's own bit depth and colour type travel here.
    WriteInt32Le(&block[32], static_cast<std::uint32_t>(header.bitDepth));
    WriteInt32Le(&block[36], static_cast<std::uint32_t>(header.colorType));
    return block;
}

bool ReadPixels(const ReadSession& session, const ImageHeader& header,
                std::vector<std::uint8_t>& pixels) {
    const std::size_t rowBytes = std::size_t(header.width) * kBytesPerPixel;
    try {
        pixels.assign(rowBytes * header.height, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::vector<png_bytep> rows = BottomUpRows(pixels.data(), header.height, rowBytes);
    return Guarded(session.Png(), [&] { png_read_image(session.Png(), rows.data()); });
}

// Decodes every row of every pass as png_read_image does, each into the same row: the
// pixels are not kept, but a damaged stream fails just as it fails there.
bool DecodeRows(const ReadSession& session, const ImageHeader& header) {
    std::vector<std::uint8_t> row(std::size_t(header.width) * kBytesPerPixel);
    png_structp png = session.Png();
    return Guarded(png, [&] {
        const int passes = png_set_interlace_handling(png);
        for (int pass = 0; pass < passes; ++pass) {
            for (png_uint_32 y = 0; y < header.height; ++y)
                png_read_row(png, row.data(), nullptr);
        }
    });
}

// ---- Save ---------------------------------------------------------------------------------

void WriteToStream(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::ofstream*>(png_get_io_ptr(png));
    if (!out->write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length)))
        png_error(png, "write failed");
}

void FlushStream(png_structp png) {
    auto* out = static_cast<std::ofstream*>(png_get_io_ptr(png));
    if (!out->flush())
        png_error(png, "flush failed");
}

void DescribeImage(png_structp png, png_infop info, std::uint32_t width, std::uint32_t height) {
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color_8 significantBits{};
    significantBits.red = significantBits.green = significantBits.blue = 8;
    significantBits.alpha = 8;
    png_set_sBIT(png, info, &significantBits);
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = const_cast<png_charp>(kTextKeyword);
    text.text = const_cast<png_charp>(kTextValue);
    text.text_length = sizeof(kTextValue) - 1;
    png_set_text(png, info, &text, 1);
}

bool WritePng(std::ofstream& out, const std::uint8_t* pixels, std::uint32_t height,
              std::uint32_t width) {
    WriteSession session;
    if (!session.Ready())
        return false;
    const std::size_t rowBytes = std::size_t(width) * kBytesPerPixel;
    // libpng only reads the rows it is given for writing.
    std::vector<png_bytep> rows = BottomUpRows(const_cast<std::uint8_t*>(pixels), height, rowBytes);
    png_structp png = session.Png();
    png_infop info = session.Info();
    return Guarded(png, [&] {
        png_set_write_fn(png, &out, WriteToStream, FlushStream);
        DescribeImage(png, info, width, height);
        png_write_info(png, info);
        png_set_bgr(png);
        png_write_image(png, rows.data());
        png_write_end(png, info);
    });
}

}  // namespace

bool CPng::Load(const fs::path& path, std::string* error) {
    return Read(path, error, true);
}

bool CPng::Check(const fs::path& path, std::string* error) {
    return Read(path, error, false);
}

bool CPng::Read(const fs::path& path, std::string* error, bool keepPixels) {
    pixels_ = {};
    header_ = {};
    std::string data;
    try {
        if (!ReadWholeFile(path, data))
            return Fail(error, "the file cannot be read");
    } catch (const std::bad_alloc&) {
        return Fail(error, "the file does not fit into memory");
    }
    if (!HasSignature(data))
        return Fail(error, "not a PNG file");
    ReadSession session;
    if (!session.Ready())
        return Fail(error, "libpng could not start a read");
    MemoryReader reader{data};
    ImageHeader header;
    if (!ReadHeader(session, reader, header))
        return Fail(error, "the PNG header is damaged");
    if (header.width > kLargestSide || header.height > kLargestSide)
        return Fail(error, "larger than 16000 pixels on a side");
    if (!CouldHoldImage(header, data.size()))
        return Fail(error, "the header claims more pixels than the file can hold");
    if (!AskForBgra(session, header))
        return Fail(error, "the pixels cannot be read as 8-bit colour with alpha");
    std::vector<std::uint8_t> pixels;
    if (keepPixels ? !ReadPixels(session, header, pixels) : !DecodeRows(session, header))
        return Fail(error, "the pixel data is damaged or does not fit into memory");
    header_ = BitmapInfoHeader(header);
    pixels_ = std::move(pixels);
    return true;
}

std::int32_t CPng::GetWidth() const {
    return header_.empty() ? 0 : ReadInt32Le(&header_[4]);
}

std::int32_t CPng::GetHeight() const {
    return header_.empty() ? 0 : ReadInt32Le(&header_[8]);
}

std::uint32_t CPng::GetColorType() const {
    return header_.empty() ? 0 : static_cast<std::uint32_t>(ReadInt32Le(&header_[36]));
}

bool CPng::Save(const fs::path& path, const std::uint8_t* pixels, std::int32_t height,
                std::int32_t width) {
    if (pixels == nullptr || height <= 0 || width <= 0 || !IsUsablePath(path))
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    bool written = WritePng(out, pixels, static_cast<std::uint32_t>(height),
                            static_cast<std::uint32_t>(width));
    out.close();
    written = written && !out.fail();
    if (!written) {
        // A half-written image would be taken for a good one by the engine.
        std::error_code ignored;
        fs::remove(path, ignored);
    }
    return written;
}

}  // namespace talvera
