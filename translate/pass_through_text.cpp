#include "translate/pass_through_text.h"

#include "base/cp932.h"

namespace talvera {

namespace {

// Whether a line that starts with "[" starts with a tag as KAG reads it: one bracket, then
// (after spaces) a one-byte character, the start of a tag name. "[[" is an escaped bracket,
// shown as text; a bracket before Japanese text is text too, which the translation escapes.
bool StartsWithTag(std::string_view line) {
    if (line.size() > 1 && line[1] == '[')
        return false;
    std::size_t decider = 1;
    while (decider < line.size() && line[decider] == ' ')
        ++decider;
    return decider == line.size() || cp932::CharLength(line, decider) == 1;
}

}  // namespace

bool StartsPassThrough(std::string_view line) {
    // None of these bytes is a lead byte, so the first byte is the first character.
    if (line.empty())
        return true;
    if (line[0] == '[')
        return StartsWithTag(line);
    return line[0] == '.' || line[0] == ';' || line[0] == '*';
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
