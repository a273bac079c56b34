/*
 * Finds the format for a file name by looking its extension up, in lower case, in a small fixed
 * table.
 */
#include "storymap/map_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace talvera {

std::optional<MapFormat> MapFormatOf(const fs::path& file) {
    static constexpr std::array<std::pair<std::string_view, MapFormat>, 4> kExtensions = {{
        {".svg", MapFormat::Svg},
        {".png", MapFormat::Png},
        {".pdf", MapFormat::Pdf},
        {".dot", MapFormat::Dot},
    }};
    // The dot stays in, so "story.PNG" gives ".png" and matches; a name without an extension gives
    // an empty string, which equals no entry.
    std::string extension;
    for (const char8_t c : file.extension().u8string())
        extension += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto found = std::find_if(kExtensions.begin(), kExtensions.end(),
                                    [&](const auto& entry) { return entry.first == extension; });
    return found == kExtensions.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace talvera
