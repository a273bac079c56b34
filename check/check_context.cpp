/*
 * Finds the line for a finding about a setting by scanning upwards from the end, so a repeated key
 * gives its last line; the loop's index is already the line number counted from 1.
 */
#include "check/check_context.h"

#include "base/cp932.h"
#include "base/script_line.h"

namespace talvera {

std::size_t SettingsFile::LineOfKey(std::string_view key) const {
    for (std::size_t index = lines.size(); index > 0; --index) {
        if (TokenView(lines[index - 1], 0) == key)
            return index;
    }
    return 0;
}

void CheckContext::AddForSetting(std::string_view key, Rule rule, std::string message) const {
    if (settingsFile != nullptr) {
        findings.AddTo(settingsFile->shownName, settingsFile->LineOfKey(key), rule,
                       std::move(message));
    } else {
        findings.AddTo(SJIS("設定"), 0, rule, std::move(message));
    }
}

}  // namespace talvera
