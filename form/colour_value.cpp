/*
 * Converts colours to and from decimal text.
 */
#include "form/colour_value.h"

#include "base/cp932.h"

namespace talvera {

QColor ColourOfSetting(const std::string& decimalText) {
    const auto value = static_cast<std::uint32_t>(cp932::DecimalValue(decimalText));
    // Red is the low byte: "255" is pure red, "65280" pure green.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::string SettingOfColour(const QColor& colour) {
    return std::to_string(colour.red() + 256 * colour.green() + 65536 * colour.blue());
}

}  // namespace talvera
