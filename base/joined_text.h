// Texts put together from their pieces, without a string of their own for each step: the
// translation writes a line of tags this way for every line of a script, and a check of a
// large script builds its messages by the hundred thousand and keeps every one of them.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace talvera {

// Appends the pieces one after the other.
void AppendJoined(std::string& text, std::span<const std::string_view> pieces);

// The pieces one after the other, in one string of exactly their size (a text built step by
// step would leave the room of its last doubling unused).
std::string JoinedText(std::initializer_list<std::string_view> pieces);

}  // namespace talvera
