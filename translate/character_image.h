// What placing a character image needs of its file: its pixel size and whether the engine
// must key out a colour (images without an alpha channel).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "image/image_size.h"

namespace talvera {

struct CharacterImage {
    // An image that cannot be read is placed as if it filled the screen.
    std::int64_t width = 640;
    std::int64_t height = 480;
    std::string key;  // " key=adapt" or empty
};

// The image file as the script names it, relative to the input folder ("\" is a
// subfolder). The kind is told by the file's first bytes (ImageFormatOfFile), as the check
// tells it; a file of any other kind, or none, keeps the screen size and no key.
// Inside an image cache's scope each file is decoded once for the run.
CharacterImage ProbeCharacterImage(std::string_view inputFolder, std::string_view file);

}  // namespace talvera
