/*
 * Both functions run the same loop, EscapeEach, with their own set of special characters and
 * escape character.
 */
#include "engine/tjs_escape.h"

#include "base/cp932.h"

namespace talvera {

namespace {

// The text with escape put before every single-byte character listed in special.
std::string EscapeEach(std::string_view text, std::string_view special, char escape) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = cp932::CharLength(text, pos);
        // Only a one-byte character can be special. A double-byte one is copied whole, even if its
        // trail byte equals a backslash or a backquote.
        if (length == 1 && special.find(text[pos]) != std::string_view::npos)
            result += escape;
        result.append(text.substr(pos, length));
        pos += length;
    }
    return result;
}

}  // namespace

std::string EscapeTjsString(std::string_view text) {
    return EscapeEach(text, "\\\"'", '\\');
}

std::string EscapeKagAttribute(std::string_view text) {
    return EscapeEach(text, "\"`", '`');
}

}  // namespace talvera
