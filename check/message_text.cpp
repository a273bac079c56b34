#include "check/message_text.h"

#include "base/cp932.h"
#include "base/joined_text.h"

namespace talvera {

std::string SuggestionOf(const std::optional<std::string>& near) {
    if (!near)
        return {};
    return JoinedText({SJIS("。"), *near, SJIS(" のことですか")});
}

}  // namespace talvera
