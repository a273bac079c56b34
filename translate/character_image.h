// What placing a character image needs of its file: its pixel size and whether the engine
// must key out a colour (images without an alpha channel).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace talvera {

struct CharacterImage {
    // An image that cannot be read is placed as if it filled the screen.
    std::int64_t width = 640;
    std::int64_t height = 480;
    std::string key;  // " key=adapt" or empty
};

// The image file as the script names it, relative to the input folder ("\" is a
// subfolder). The kind is told by ".png"/".PNG", then ".bmp"/".BMP", then ".jpg"/".JPG"
// anywhere in the name; any other kind keeps the screen size and no key.
CharacterImage ProbeCharacterImage(std::string_view inputFolder, std::string_view file);

}  // namespace talvera
