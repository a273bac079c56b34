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

// Appends the text with each click wait "@" made a wait tag, and the given end after it.
void AppendClickWaits(std::string& result, std::string_view text, std::string_view end = {}) {
    cp932::AppendReplacingAll(result, text, "@", "[l]");
    result.append(end);
}

}  // namespace

std::string PassThroughText(std::string_view line) {
    // Room for a few tags: one string for every story line.
    constexpr std::size_t kRoomForTags = 16;
    std::string text;
    text.reserve(line.size() + kRoomForTags);
    AppendPassThroughText(text, line);
    return text;
}

void AppendPassThroughText(std::string& text, std::string_view line) {
    if (StartsPassThrough(line))
        return AppendClickWaits(text, line);
    const std::size_t lastStart = cp932::LastCharStart(line);
    const std::string_view last = line.substr(lastStart);
    if (last == ";")
        return AppendClickWaits(text, cp932::RemoveAll(line, ";"));
    // No "@" in the end, and the line's characters stay as they were.
    AppendClickWaits(text, line, last != "]" ? "[r]" : "");
}

}  // namespace talvera
