// Lines that no command row takes: story text, comments, labels, KAG tags and unknown
// dot-commands.
#pragma once

#include <string>
#include <string_view>

namespace talvera {

// True for a line that goes through without story-text tags: an empty line, or one that
// starts with ".", ";", "*" or a KAG tag (an unknown dot-command, a comment, a label or a
// tag line). A line that starts with an escaped bracket "[[", or with a bracket before
// Japanese text (which the translation escapes), is story text.
bool StartsPassThrough(std::string_view line);

// A line that no command row takes, as it goes into the scenario: story text gets its line
// end "[r]" (none after a closing "]", and a closing ";" removes every ";" instead), and
// every "@" of any such line becomes the click wait "[l]".
std::string PassThroughText(std::string_view line);
// The same, appended to text: a translation of many lines makes each in the same string.
void AppendPassThroughText(std::string& text, std::string_view line);

}  // namespace talvera
