// BMP files in the one form that every Kirikiri engine loads.
//
// The engine reads a BMP with the 12-byte OS/2 header or the 40-byte information header and
// uncompressed pixels. Paint programs also save run-length compressed bitmaps (RLE8, RLE4),
// colour masks (BITFIELDS) and the longer headers of later Windows versions (V4, V5); the
// engine stops the game at such a picture ("Compressed BMP not supported", "BITFIELDS not
// supported", "Non-supported header version"). The same pixels can always be written in the
// plain form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvera {

// True when the bytes are a BMP that the engine loads as it is. Anything that is no BMP at
// all counts as loadable: it is not this module's to judge.
bool EngineLoadsBmp(std::string_view bytes);

// The same picture as a BMP with a 40-byte information header and uncompressed pixels:
// palette pictures keep their palette and their colour indexes (pixels that a run-length
// picture skips take index 0), mask pictures become 24-bit pictures, or 32-bit ones when
// they have an alpha mask. Rows are written bottom-up. Nothing when the bytes cannot be
// decoded (a damaged file, or JPEG or PNG data inside a BMP).
std::optional<std::string> PlainBmp(std::string_view bytes);

}  // namespace talvera
