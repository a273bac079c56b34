// Colours as the settings hold them: the decimal text of red + 256 × green + 65536 × blue.
#pragma once

#include <QColor>
#include <string>

namespace talvera {

QColor ColourOfSetting(const std::string& decimalText);
std::string SettingOfColour(const QColor& colour);

}  // namespace talvera
