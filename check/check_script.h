// The author's safety net: a script checked, with its settings, for everything that would
// make the converted game stop in the engine, behave otherwise than the script evidently
// means, or lose what the author wrote. Nothing is written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "check/diagnostic.h"
#include "check/script_text.h"
#include "settings/conversion_settings.h"
#include "settings/script_inventory.h"

namespace talvera {

struct CheckInput {
    // The script is the settings' inputPath (in the folder that inputFileName leaves); the
    // settings and the inventory are what a conversion would read.
    const ConversionSettings& settings;
    const ScriptInventory& inventory;
    // The folder of the program (code page 932, ending with the separator), whose template
    // defines macros; empty for none.
    std::string programFolder;
    // The settings file the settings were loaded from, for the findings on its lines.
    std::optional<fs::path> settingsFile;
    // How the findings name the script and the settings file (code page 932); the
    // settings' inputPath and the settings file's path when empty.
    std::string scriptShownName;
    std::string settingsShownName;
};

struct CheckReport {
    std::vector<Diagnostic> diagnostics;  // by file and line
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::size_t notes = 0;

    // An error, or with strict also a warning.
    bool Fails(bool strict) const { return errors > 0 || (strict && warnings > 0); }
};

// Reads the script at the settings' inputPath with the settings' encoding and checks it.
CheckReport CheckScript(const CheckInput& input);
// Checks the script as a conversion read it already; its text is let go before the findings
// are joined, so the caller hands over its own hold on it.
CheckReport CheckScript(const CheckInput& input, HeldScript script);

// What the conversion adds to its error log: one line for each error and each warning of
// the report, in the compiler form, each ending with CR LF.
std::string ErrorLogLines(const CheckReport& report);

}  // namespace talvera
