// The settings file: the form's options and the user's inventory edits as ";TL_" key lines.
#pragma once

#include "convert/file_system.h"
#include "settings/conversion_settings.h"
#include "settings/script_inventory.h"

namespace talvera {

// Writes every option (but the paths of the run) and every inventory entry. False when the
// file cannot be created.
bool SaveSettings(const fs::path& file, const ConversionSettings& settings,
                  const ScriptInventory& inventory);

// Applies what the file holds to the settings and to the inventory entries whose names
// match; never adds or removes entries. False when the file cannot be opened.
bool LoadSettings(const fs::path& file, ConversionSettings& settings, ScriptInventory& inventory);

}  // namespace talvera
