/*
 * Keeps the characters, counters and items of a script in three named tables, which the scan
 * clears and refills and the user's edits then change by index. Characters and counters are unique
 * by name, so a lookup has one answer; items may repeat, so their caption has to be chosen among
 * all entries of the name. Unknown names and bad indices are answered quietly, without an error.
 */
#include "settings/script_inventory.h"

#include <algorithm>

#include "settings/mangle_variable_name.h"

namespace talvera {

namespace {

// What a lookup gives for a name the table does not hold: the values of an unused entry.
const CharacterEntry kNoCharacter{};
const CounterEntry kNoCounter{};

}  // namespace

// The result refers to the table's own entry or to a shared constant, so it must not be kept
// across a clearing or rebuilding of the table.
const CharacterEntry& ScriptInventory::FindCharacter(std::string_view name) const {
    const CharacterEntry* entry = characters_.FirstNamed(name);
    return entry != nullptr ? *entry : kNoCharacter;
}

const CounterEntry& ScriptInventory::FindCounter(std::string_view name) const {
    const CounterEntry* entry = counters_.FirstNamed(name);
    return entry != nullptr ? *entry : kNoCounter;
}

std::string ScriptInventory::ItemCaption(std::string_view name) const {
    const std::vector<std::size_t>& indices = items_.IndicesOf(name);
    // Walks from the last entry back, so the latest label wins: labels "first", "third" and "" on
    // three entries of one name give "third".
    for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
        const ItemEntry& item = items_.Entries()[*index];
        if (!item.label.empty())
            return item.label;
    }
    return std::string(name);
}

std::vector<std::size_t> ScriptInventory::CharactersNamed(std::string_view name) const {
    return characters_.IndicesOf(name);
}

std::vector<std::size_t> ScriptInventory::CountersNamed(std::string_view name) const {
    return counters_.IndicesOf(name);
}

std::vector<std::size_t> ScriptInventory::ItemsNamed(std::string_view name) const {
    return items_.IndicesOf(name);
}

void ScriptInventory::SetCharacterLayer(std::size_t index, int layer) {
    if (index < characters_.Size())
        characters_.At(index).layer = layer;
}

void ScriptInventory::SetCounterValues(std::size_t index, int initialValue, bool carryOver) {
    if (index >= counters_.Size())
        return;
    counters_.At(index).initialValue = initialValue;
    counters_.At(index).carryOver = carryOver;
}

void ScriptInventory::SetItemLabel(std::size_t index, std::string label) {
    if (index < items_.Size())
        items_.At(index).label = std::move(label);
}

void ScriptInventory::AddCharacter(const std::string& name) {
    // The first appearance fixes an entry's place; a repeated name leaves the existing entry and
    // its edited layer untouched.
    if (name.empty() || characters_.FirstNamed(name) != nullptr)
        return;
    characters_.Append(CharacterEntry{name});
}

void ScriptInventory::AddCounter(const std::string& name) {
    if (name.empty() || counters_.FirstNamed(name) != nullptr)
        return;
    // The variable name is settled here, once: later edits never change it.
    counters_.Append(CounterEntry{name, MangleVariableName(name)});
}

void ScriptInventory::AddItem(const std::string& name) {
    items_.Append(ItemEntry{name, {}});
}

int ScriptInventory::LargestLayer() const {
    // Starting at 0 sets the floor: layers -3 and 0 give 0, as does an empty table.
    int largest = 0;
    for (const CharacterEntry& character : characters_.Entries())
        largest = std::max(largest, character.layer);
    return largest;
}

}  // namespace talvera
