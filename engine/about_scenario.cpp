#include "engine/about_scenario.h"

#include "base/cp932.h"
#include "engine/tjs_escape.h"

namespace talvera {

std::vector<std::string> AboutScenarioLines(const ConversionSettings& settings) {
    // The version text stands in a single-quoted TJS string inside a double-quoted tag
    // attribute, so it is escaped for both, TJS first.
    const std::string version = EscapeKagAttribute(EscapeTjsString(settings.versionText));
    return {SJIS("@title name=\"バージョン情報\""),
            "[eval exp=\"System.inform('" + version + SJIS("', 'バージョン情報')\"]")};
}

}  // namespace talvera
