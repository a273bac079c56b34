// Runs of ASCII bytes, found eight bytes at a time: commands, numbers and file names are
// ASCII, and a search or a conversion can step over them in a few steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace talvera {

// The end of the run of ASCII bytes (below 0x80) that starts at pos; pos itself when the
// byte there is none.
inline std::size_t AsciiRunEnd(std::string_view text, std::size_t pos) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::uint64_t word = 0;
    for (; pos + sizeof word <= text.size(); pos += sizeof word) {
        std::memcpy(&word, text.data() + pos, sizeof word);
        if ((word & kHighBits) != 0)
            break;
    }
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80)
        ++pos;
    return pos;
}

}  // namespace talvera
