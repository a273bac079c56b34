#include "check/message_text.h"

#include <cstddef>

#include "base/cp932.h"

namespace talvera {

std::string MessageOf(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    std::string message;
    message.reserve(size);
    for (std::string_view piece : pieces)
        message.append(piece);
    return message;
}

std::string SuggestionOf(const std::optional<std::string>& near) {
    if (!near)
        return {};
    return MessageOf({SJIS("。"), *near, SJIS(" のことですか")});
}

}  // namespace talvera
