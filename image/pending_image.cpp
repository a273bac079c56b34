// Placeholder until the image classes land.
#include "image/fill_colour_table.h"

namespace talvera {
void FillColourTable::Record(std::string_view fileName, std::int32_t red, std::int32_t green,
                             std::int32_t blue) {
    for (const FillColour& entry : entries_) {
        if (entry.fileName == fileName) return;
    }
    entries_.push_back({static_cast<std::uint16_t>(red), static_cast<std::uint16_t>(green),
                        static_cast<std::uint16_t>(blue), std::string(fileName)});
}
void WriteFillImages(std::string_view, const FillColourTable&) {}
}  // namespace talvera
