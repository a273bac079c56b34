#include "translate/pass_through_text.h"

#include "base/cp932.h"

namespace talvera {

bool StartsPassThrough(std::string_view line) {
    // None of these bytes is a lead byte, so the first byte is the first character.
    return line.empty() || line[0] == '.' || line[0] == '[' || line[0] == ';' || line[0] == '*';
}

std::string PassThroughText(std::string_view line) {
    std::string text(line);
    if (!StartsPassThrough(line)) {
        const std::string last = cp932::LastChar(text);
        if (last == ";") {
            text = cp932::RemoveAll(text, ";");
        } else if (last != "]") {
            text += "[r]";
        }
    }
    return cp932::ReplaceAll(text, "@", "[l]");
}

}  // namespace talvera
