// Setting texts placed inside the strings of the generated project: a TJS string literal
// (system/Config.tjs, the about box) and a double-quoted KAG tag attribute.
#pragma once

#include <string>
#include <string_view>

namespace talvera {

// For the inside of a TJS string literal in double or single quotes: a backslash before
// every backslash, double quote and apostrophe. Character-aware, so the trail byte 0x5C of
// a double-byte character ("表", "ソ") is left alone.
std::string EscapeTjsString(std::string_view text);

// For the inside of a double-quoted KAG attribute value: a backquote before every double
// quote and backquote (the KAG parser takes a backquote as "the next character as it is").
std::string EscapeKagAttribute(std::string_view text);

}  // namespace talvera
