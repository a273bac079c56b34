#include "settings/script_inventory.h"

#include <algorithm>

namespace talvera {

namespace {

// What a lookup gives for a name the table does not hold: the values of an unused entry.
const CharacterEntry kNoCharacter{};
const CounterEntry kNoCounter{};

template <typename Entry>
std::vector<std::size_t> IndicesNamed(const std::vector<Entry>& table, std::string_view name) {
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == name)
            indices.push_back(i);
    }
    return indices;
}

template <typename Entry>
const Entry* FirstNamed(const std::vector<Entry>& table, std::string_view name) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const Entry& entry) { return entry.name == name; });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

const CharacterEntry& ScriptInventory::FindCharacter(std::string_view name) const {
    const CharacterEntry* entry = FirstNamed(characters_, name);
    return entry != nullptr ? *entry : kNoCharacter;
}

const CounterEntry& ScriptInventory::FindCounter(std::string_view name) const {
    const CounterEntry* entry = FirstNamed(counters_, name);
    return entry != nullptr ? *entry : kNoCounter;
}

std::string ScriptInventory::ItemCaption(std::string_view name) const {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->name == name && !item->label.empty())
            return item->label;
    }
    return std::string(name);
}

std::vector<std::size_t> ScriptInventory::CharactersNamed(std::string_view name) const {
    return IndicesNamed(characters_, name);
}

std::vector<std::size_t> ScriptInventory::CountersNamed(std::string_view name) const {
    return IndicesNamed(counters_, name);
}

std::vector<std::size_t> ScriptInventory::ItemsNamed(std::string_view name) const {
    return IndicesNamed(items_, name);
}

void ScriptInventory::SetCharacterLayer(std::size_t index, int layer) {
    if (index < characters_.size())
        characters_[index].layer = layer;
}

void ScriptInventory::SetCounterValues(std::size_t index, int initialValue, bool carryOver) {
    if (index >= counters_.size())
        return;
    counters_[index].initialValue = initialValue;
    counters_[index].carryOver = carryOver;
}

void ScriptInventory::SetItemLabel(std::size_t index, std::string label) {
    if (index < items_.size())
        items_[index].label = std::move(label);
}

void ScriptInventory::AddCharacter(const std::string& name) {
    if (name.empty() || FirstNamed(characters_, name) != nullptr)
        return;
    characters_.push_back(CharacterEntry{name});
}

void ScriptInventory::AddCounter(const std::string& name) {
    if (name.empty() || FirstNamed(counters_, name) != nullptr)
        return;
    // The variable name is settled here, once: later edits never change it.
    counters_.push_back(CounterEntry{name, MangleVariableName(name)});
}

void ScriptInventory::AddItem(const std::string& name) {
    items_.push_back(ItemEntry{name, {}});
}

int ScriptInventory::LargestLayer() const {
    int largest = 0;
    for (const CharacterEntry& character : characters_)
        largest = std::max(largest, character.layer);
    return largest;
}

}  // namespace talvera
