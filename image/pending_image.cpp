// Placeholder until the image classes land.
#include "image/fill_colour_table.h"

namespace talvera {
// Keeps the first colour recorded under a file name; a later call with the same name changes
// nothing, even with another colour. Names are compared byte for byte, so "A.png" and "a.png" are
// two entries.
void FillColourTable::Record(std::string_view fileName, std::int32_t red, std::int32_t green,
                             std::int32_t blue) {
    for (const FillColour& entry : entries_) {
        if (entry.fileName == fileName) return;
    }
    // The casts keep the low 16 bits: 255 stays 255, while -1 would become 65535. The name is
    // copied, so the caller's buffer need not last.
    entries_.push_back({static_cast<std::uint16_t>(red), static_cast<std::uint16_t>(green),
                        static_cast<std::uint16_t>(blue), std::string(fileName)});
}
void WriteFillImages(std::string_view, const FillColourTable&) {}
}  // namespace talvera

#include "image/dib.h"
#include "image/image_size.h"
#include "image/png.h"

namespace talvera {
int CPng::Load(const fs::path&) { return 1; }
std::int32_t CPng::GetWidth() const { return 0; }
std::int32_t CPng::GetHeight() const { return 0; }
std::uint32_t CPng::GetColorType() const { return 0; }
bool CPng::Save(const fs::path&, const std::uint8_t*, std::int32_t, std::int32_t) { return false; }
int CDib::Load(std::FILE*) { return 1; }
std::int32_t CDib::GetWidth() const { return 0; }
std::int32_t CDib::GetHeight() const { return 0; }
ImageSize GetImageSize(const fs::path&) { return {}; }
ImageSize GetJpegSize(const fs::path&) { return {}; }
}  // namespace talvera
