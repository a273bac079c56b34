// Placeholder until the inventory lands.
#include "settings/script_inventory.h"

namespace talvera {
namespace {
// FindCharacter and FindCounter return references, so they need objects that outlive the call. All
// callers share these two, and const keeps them from being changed.
const CharacterEntry kNoCharacter{};
const CounterEntry kNoCounter{};
}  // namespace
const CharacterEntry& ScriptInventory::FindCharacter(std::string_view) const { return kNoCharacter; }
const CounterEntry& ScriptInventory::FindCounter(std::string_view) const { return kNoCounter; }
std::string ScriptInventory::ItemCaption(std::string_view name) const { return std::string(name); }
std::vector<std::size_t> ScriptInventory::CharactersNamed(std::string_view) const { return {}; }
std::vector<std::size_t> ScriptInventory::CountersNamed(std::string_view) const { return {}; }
std::vector<std::size_t> ScriptInventory::ItemsNamed(std::string_view) const { return {}; }
// The setters and adders ignore their arguments: no index is checked, and the inventory stays as
// it was.
void ScriptInventory::SetCharacterLayer(std::size_t, int) {}
void ScriptInventory::SetCounterValues(std::size_t, int, bool) {}
void ScriptInventory::SetItemLabel(std::size_t, std::string) {}
void ScriptInventory::AddCharacter(const std::string&) {}
void ScriptInventory::AddCounter(const std::string&) {}
void ScriptInventory::AddItem(const std::string&) {}
int ScriptInventory::LargestLayer() const { return 0; }
std::string MangleVariableName(std::string_view name) { return std::string(name); }
// Returns false without calling the callback, and leaves the inventory and the optional untouched.
bool Scan(std::string_view, ScriptInventory&, std::optional<int>&,
          const std::function<void(const std::string&)>&) { return false; }
}  // namespace talvera

#include "settings/settings_file.h"

namespace talvera {
// Both functions report failure for every path and open no file. After LoadSettings the settings
// and the inventory hold what they held before.
bool SaveSettings(const fs::path&, const ConversionSettings&, const ScriptInventory&) { return false; }
bool LoadSettings(const fs::path&, ConversionSettings&, ScriptInventory&) { return false; }
}  // namespace talvera
