#include "translate/pass_through_text.h"

#include "base/cp932.h"

namespace talvera {

bool StartsPassThrough(std::string_view line) {
    // None of these bytes is a lead byte, so the first byte is the first character.
    return line.empty() || line[0] == '.' || line[0] == '[' || line[0] == ';' || line[0] == '*';
}

namespace {

std::string ClickWaits(std::string_view text) {
    return cp932::ReplaceAll(text, "@", "[l]");
}

}  // namespace

std::string PassThroughText(std::string_view line) {
    if (StartsPassThrough(line))
        return ClickWaits(line);
    const std::string last = cp932::LastChar(line);
    if (last == ";")
        return ClickWaits(cp932::RemoveAll(line, ";"));
    std::string text = ClickWaits(line);
    if (last != "]")
        text += "[r]";  // no "@" in it, and the line's characters stay as they were
    return text;
}

}  // namespace talvera
