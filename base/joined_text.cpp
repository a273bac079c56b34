#include "base/joined_text.h"

#include <cstddef>

namespace talvera {

void AppendJoined(std::string& text, std::span<const std::string_view> pieces) {
    for (const std::string_view piece : pieces)
        text.append(piece);
}

std::string JoinedText(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (const std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    AppendJoined(text, std::span<const std::string_view>(pieces.begin(), pieces.size()));
    return text;
}

}  // namespace talvera
