// LoadSettings on any bytes: it reads the file, never adds, removes or renames an inventory
// entry, and leaves every list selection either empty or valid.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/cp932.h"
#include "fuzz/scratch_folder.h"
#include "settings/fade_effects.h"
#include "settings/settings_file.h"

namespace talvera::fuzz {

// An inventory as a scan of a small script leaves it, with names that a settings file
// would name.
inline ScriptInventory SettingsInventory() {
    ScriptInventory inventory;
    for (const char* name : {"さくら", "先生", "A"})
        inventory.AddCharacter(cp932::Literal(name));
    for (const char* name : {"好感度", "HP+MP", "1st"})
        inventory.AddCounter(cp932::Literal(name));
    for (const char* name : {"第1話", "第2話", "第1話"})
        inventory.AddItem(cp932::Literal(name));
    return inventory;
}

inline bool SameNames(const ScriptInventory& a, const ScriptInventory& b) {
    const auto sameName = [](const auto& x, const auto& y) { return x.name == y.name; };
    return std::equal(a.Characters().begin(), a.Characters().end(), b.Characters().begin(),
                      b.Characters().end(), sameName) &&
           std::equal(a.Counters().begin(), a.Counters().end(), b.Counters().begin(),
                      b.Counters().end(), sameName) &&
           std::equal(a.Items().begin(), a.Items().end(), b.Items().begin(), b.Items().end(),
                      sameName);
}

inline bool SelectionsValid(const ConversionSettings& settings, const ScriptInventory& inventory) {
    if (settings.defaultFadeOption &&
        !IsValidFadeSelection(settings.defaultFadeEffect, settings.defaultFadeOption)) {
        return false;
    }
    if (settings.charFadeOption &&
        !IsValidFadeSelection(settings.charFadeEffect, settings.charFadeOption)) {
        return false;
    }
    return !settings.startItem ||
           (*settings.startItem >= 0 &&
            static_cast<std::size_t>(*settings.startItem) < inventory.Items().size());
}

inline bool CheckLoadSettings(std::string_view bytes) {
    const fs::path file = ScratchFile("settings.txt", bytes);
    ConversionSettings settings;
    ScriptInventory inventory = SettingsInventory();
    if (!LoadSettings(file, settings, inventory))
        return false;
    return SameNames(inventory, SettingsInventory()) && SelectionsValid(settings, inventory);
}

}  // namespace talvera::fuzz
