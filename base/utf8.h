// The one reader of UTF-8 characters: the encoding guess, the terminal's column counting and
// the paths shown in messages all split UTF-8 text the same way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace talvera::utf8 {

// The length of the UTF-8 character at pos, storing its code point in *codePoint when that
// is given; 0 when the bytes there are no valid UTF-8 (a stray continuation byte, a
// character cut off by the end, an overlong form, a surrogate, a value beyond U+10FFFF).
std::size_t CharacterLength(std::string_view text, std::size_t pos, char32_t* codePoint = nullptr);

// The same, but a byte that starts no valid character counts as a character of one byte
// (its own value as the code point): for walking text that may be broken.
std::size_t StepLength(std::string_view text, std::size_t pos, char32_t* codePoint = nullptr);

// The UTF-8 text in code page 932 as far as it goes: a character that code page 932 lacks,
// or a broken byte, becomes "?". For names shown in messages, never for data.
std::string ToCp932Lossy(std::string_view text);

}  // namespace talvera::utf8
