// What every rule of the check is given: the script, the settings and the inventory as the
// conversion would take them, and where the findings go.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "check/findings.h"
#include "check/script_text.h"
#include "settings/conversion_settings.h"
#include "settings/script_inventory.h"
#include "settings/settings_file.h"

namespace talvera {

// A settings file as it lies on disk, so that findings about settings can name their line.
struct SettingsFile {
    std::string shownName;           // code page 932, as the user named it
    std::vector<std::string> lines;  // split as the loader splits them
    // The lines the loader does not apply (not a number, out of range, unknown key).
    std::vector<SettingsLineProblem> loadProblems;

    // The last line with the key (the one that a load leaves in force), 0 when none has it.
    std::size_t LineOfKey(std::string_view key) const;
};

struct CheckContext {
    const ScriptText& script;
    const ConversionSettings& settings;
    const ScriptInventory& inventory;
    std::string inputFolder;           // code page 932, ending with the separator
    const SettingsFile* settingsFile;  // nullptr when the settings come from the form
    Findings& findings;

    // A finding about a setting: on the line of its key in the settings file, else on the
    // settings as a whole ("設定").
    void AddForSetting(std::string_view key, Rule rule, std::string message) const;
};

}  // namespace talvera
