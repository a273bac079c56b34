/*
 * Turns settings values into the forms the engine's scripts take: a line spacing from a font size,
 * and colour and number texts from stored decimal text. The functions are independent and keep no
 * state; both text functions parse through cp932::DecimalValue.
 */
#include "engine/engine_values.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "base/cp932.h"

namespace talvera {

int LineSpacingForFontSize(int size) {
    // Spacing for sizes 0..30; the values are not monotonic (22 gives 11, 23 gives 10).
    static constexpr std::array<int, 31> kSpacing = {4,  4,  4,  4,  4, 4, 4, 4, 4,  // 0-8
                                                     6,  6,  6,  6,                  // 9-12
                                                     7,  7,  7,                      // 13-15
                                                     9,  9,  9,  9,  9,              // 16-20
                                                     10, 11, 10, 11,                 // 21-24
                                                     12, 12, 12,                     // 25-27
                                                     13, 13,                         // 28-29
                                                     14};                            // 30
    if (size > 30)
        return size / 2;
    // Must come before the table lookup, since a negative size cast to size_t would become a huge
    // index.
    if (size < 0)
        return kSpacing[0];
    return kSpacing[static_cast<std::size_t>(size)];
}

// Example: "255" is formatted as "0000ff", and swapping the outer pairs gives "0xff0000", pure
// red.
std::string ColorRefToTjs(std::string_view colourText) {
    const auto value = static_cast<std::uint32_t>(cp932::DecimalValue(colourText));
    char digits[16];
    // Zero padding guarantees at least six digits, so the three substr calls stay in range even
    // for 0.
    std::snprintf(digits, sizeof digits, "%06x", value);
    // digits holds blue, green, red pairs (for values of up to six digits).
    const std::string text(digits);
    return "0x" + text.substr(4, 2) + text.substr(2, 2) + text.substr(0, 2);
}

std::string DecimalText(std::string_view numberText) {
    return std::to_string(cp932::DecimalValue(numberText));
}

}  // namespace talvera
