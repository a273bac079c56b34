// The solid colours that the scenario fills the screen with, one 640 x 480 image each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"

namespace talvera {

struct FillColour {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    std::string fileName;  // "Talvera0x%02x%02x%02x.png"
};

class FillColourTable {
  public:
    // Appends the colour unless an entry already has this file name.
    void Record(std::string_view fileName, std::int32_t red, std::int32_t green, std::int32_t blue);
    void Clear() { entries_.clear(); }
    const std::vector<FillColour>& Entries() const { return entries_; }

  private:
    std::vector<FillColour> entries_;
};

// Writes one 640 x 480 PNG of each colour into the project's "fgimage" folder under its
// file name. A file that cannot be written is skipped silently.
void WriteFillImages(std::string_view projectFolder, const FillColourTable& table);

}  // namespace talvera
