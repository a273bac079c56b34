// The lines of a text that hold one of a few byte strings, found by searching the whole text
// rather than line after line: a pass that wants a few lines of a large script in order
// (those of one command) then costs one search, not a step for every line.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace talvera {

// Calls visit with each line of the text that holds at least one of the needles as bytes,
// once and in the order of the text. Lines are split as a script is read: a line ends at LF
// and loses one CR before it, the last line needs no LF. The needles must not be empty nor
// hold a line end. A byte match may start on the trail byte of a character: the caller
// decides about the line as it would about any other.
void ForEachLineHolding(std::string_view text, std::span<const std::string_view> needles,
                        const std::function<void(std::string_view line)>& visit);

}  // namespace talvera
