// What the input script uses and what the user decided about it: characters with their
// layer numbers, counters with their engine variables, items with their captions. Each
// table keeps its entries in the order in which the scan first met them, and grows as far
// as the script needs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/named_table.h"

namespace talvera {

struct CharacterEntry {
    std::string name;
    int layer = 1;
};

struct CounterEntry {
    std::string name;
    std::string variableName;
    int initialValue = 0;
    bool carryOver = false;
};

struct ItemEntry {
    std::string name;
    std::string label;
};

class ScriptInventory {
  public:
    const std::vector<CharacterEntry>& Characters() const { return characters_.Entries(); }
    const std::vector<CounterEntry>& Counters() const { return counters_.Entries(); }
    const std::vector<ItemEntry>& Items() const { return items_.Entries(); }

    // Lookups by name, byte for byte. A name that the table does not hold gives an empty
    // entry (empty names, layer 1, initial value 0, carry-over off).
    const CharacterEntry& FindCharacter(std::string_view name) const;
    const CounterEntry& FindCounter(std::string_view name) const;
    // Caption of an item: the label of the last entry of that name whose label is not
    // empty, else the name itself.
    std::string ItemCaption(std::string_view name) const;

    // Every entry index whose name equals the text (used by the settings file).
    std::vector<std::size_t> CharactersNamed(std::string_view name) const;
    std::vector<std::size_t> CountersNamed(std::string_view name) const;
    std::vector<std::size_t> ItemsNamed(std::string_view name) const;

    // Edits of the user (editors and settings file). An index beyond the table is ignored.
    void SetCharacterLayer(std::size_t index, int layer);
    void SetCounterValues(std::size_t index, int initialValue, bool carryOver);
    void SetItemLabel(std::size_t index, std::string label);

    // Table rebuilds of the scan.
    void ClearCharacters() { characters_.Clear(); }
    void ClearCounters() { counters_.Clear(); }
    void ClearItems() { items_.Clear(); }
    // Appends unless the name is empty or already in the table.
    void AddCharacter(const std::string& name);
    void AddCounter(const std::string& name);
    // Appends always (item names need not be unique, and may be empty).
    void AddItem(const std::string& name);

    // The largest layer among the characters, 0 when none is greater than 0.
    int LargestLayer() const;

  private:
    NamedTable<CharacterEntry> characters_;
    NamedTable<CounterEntry> counters_;
    NamedTable<ItemEntry> items_;
};

}  // namespace talvera
