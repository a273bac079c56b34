#include "image/fill_colour_table.h"

#include <string>

#include "image/parallel_work.h"
#include "image/png.h"

namespace talvera {

namespace {

constexpr std::int32_t kFillWidth = 640;
constexpr std::int32_t kFillHeight = 480;

void Fill(std::vector<std::uint8_t>& buffer, const FillColour& colour) {
    for (std::size_t at = 0; at + 4 <= buffer.size(); at += 4) {
        buffer[at] = static_cast<std::uint8_t>(colour.blue);
        buffer[at + 1] = static_cast<std::uint8_t>(colour.green);
        buffer[at + 2] = static_cast<std::uint8_t>(colour.red);
        buffer[at + 3] = 255;
    }
}

}  // namespace

void FillColourTable::Record(std::string_view fileName, std::int32_t red, std::int32_t green,
                             std::int32_t blue) {
    for (const FillColour& entry : entries_) {
        if (entry.fileName == fileName)
            return;
    }
    entries_.push_back({static_cast<std::uint16_t>(red), static_cast<std::uint16_t>(green),
                        static_cast<std::uint16_t>(blue), std::string(fileName)});
}

void WriteFillImages(std::string_view projectFolder, const FillColourTable& table) {
    if (table.Entries().empty())
        return;
    const std::string folder = std::string(projectFolder) + Separator() + "fgimage" + Separator();
    // Compressing is nearly all of the work and every file is a file of its own: the colours
    // are written side by side, on every core.
    const std::vector<FillColour>& colours = table.Entries();
    ForEachIndexOnAllCores(colours.size(), [&](std::size_t index) {
        std::vector<std::uint8_t> buffer(std::size_t{kFillWidth} * kFillHeight * 4);
        Fill(buffer, colours[index]);
        // A colour whose file cannot be written is left out without a word.
        CPng::Save(ToFsPath(folder + colours[index].fileName), buffer.data(), kFillHeight,
                   kFillWidth);
    });
}

}  // namespace talvera
