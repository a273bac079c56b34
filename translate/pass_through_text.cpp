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

// The text with each click wait "@" made a wait tag, and the given end after it: one string,
// with room for a few tags, for every story line.
std::string ClickWaits(std::string_view text, std::string_view end = {}) {
    constexpr std::size_t kRoomForTags = 16;
    std::string result;
    result.reserve(text.size() + kRoomForTags);
    cp932::AppendReplacingAll(result, text, "@", "[l]");
    result.append(end);
    return result;
}

}  // namespace

std::string PassThroughText(std::string_view line) {
    if (StartsPassThrough(line))
        return ClickWaits(line);
    const std::string last = cp932::LastChar(line);
    if (last == ";")
        return ClickWaits(cp932::RemoveAll(line, ";"));
    // No "@" in the end, and the line's characters stay as they were.
    return ClickWaits(line, last != "]" ? "[r]" : "");
}

}  // namespace talvera
