// Values that the engine configuration and the font translators derive from the settings.
#pragma once

#include <string>
#include <string_view>

namespace talvera {

// Line spacing for a font size (sizes above 30: half the size; up to 30: a table; below 0:
// as for 0).
int LineSpacingForFontSize(int size);

// A stored colour (decimal text, red in the low byte) as "0x" + red, green, blue in
// lower-case hexadecimal.
std::string ColorRefToTjs(std::string_view colourText);

// A number of the settings as the engine must read it: its decimal value, so "024" gives
// "24" and an empty text "0". TJS reads a number with a leading zero as octal (024 is 20),
// also where a tag attribute or a string is turned into a number.
std::string DecimalText(std::string_view numberText);

}  // namespace talvera
