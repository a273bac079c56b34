// The settings file: the form's options and the user's inventory edits as ";TL_" key lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"
#include "base/text_encoding.h"
#include "settings/conversion_settings.h"
#include "settings/script_inventory.h"

namespace talvera {

// The lines of the file that saves the settings into the folder (without line ends).
// Relative file paths that a load resolved are written as that load read them when the
// folder is theirs, and as whole paths elsewhere.
std::vector<std::string> SettingsLines(const ConversionSettings& settings,
                                       const ScriptInventory& inventory, const fs::path& folder);

// Writes every option (but the paths of the run) and every inventory entry. False when the
// file cannot be created.
bool SaveSettings(const fs::path& file, const ConversionSettings& settings,
                  const ScriptInventory& inventory);

// A line of the file that a load did not apply, for tools that point at it.
struct SettingsLineProblem {
    enum class Kind { NotANumber, OutOfRange, UnknownKey };
    std::size_t line = 0;  // from 1
    Kind kind = Kind::UnknownKey;
    std::string key;           // code page 932
    std::int32_t minimum = 0;  // OutOfRange: the range the value had to lie in
    std::int32_t maximum = 0;
    bool applied = false;  // OutOfRange: the value was applied all the same
};

// What a load did besides applying the file.
struct SettingsLoadReport {
    bool opened = false;  // the file was found and read
    // Code page 932: why nothing was applied (the file is missing or no file, or its UTF-8
    // holds a character that code page 932 cannot hold); empty when it was applied.
    std::string refusal;
    // Code page 932, a line each: the file was read as UTF-8; lines that were not applied,
    // by their line numbers (not a number, out of range, unknown key).
    std::vector<std::string> notes;
    // The lines among the notes that were not applied, each with why, and the numbers that
    // were applied although they lie outside the range of their number box (no note: the
    // form's box keeps such a typed value too).
    std::vector<SettingsLineProblem> problems;
    bool Applied() const { return opened && refusal.empty(); }
    explicit operator bool() const { return opened; }
};

// What a person who loaded the file should be told (code page 932, a line each): why
// nothing was applied, or the notes; empty when there is nothing to tell, or when the file
// could not be opened (a picker only offers files that exist).
std::string LoadMessage(const SettingsLoadReport& report);

// The lines of a settings file's text (without line ends): lines end at CR LF, LF or a lone
// CR, so that files edited on any platform load alike.
std::vector<std::string> SettingsFileLines(std::string_view text);

// The keys a settings file may hold, in the order a save writes them.
std::vector<std::string_view> SettingsKeys();

// Applies what the file holds to the settings and to the inventory entries whose names
// match; never adds or removes entries. A value that is not a number where a number goes,
// or lies outside its field's range, leaves the field as it was. Relative file paths are
// taken from the settings file's own folder.
SettingsLoadReport LoadSettings(const fs::path& file, ConversionSettings& settings,
                                ScriptInventory& inventory,
                                TextEncoding encoding = TextEncoding::Auto);

}  // namespace talvera
