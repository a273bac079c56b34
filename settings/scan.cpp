#include <string>

#include "convert/cp932.h"
#include "convert/file_system.h"
#include "convert/script_line.h"
#include "convert/text_file.h"
#include "settings/script_inventory.h"

namespace talvera {

namespace {

using StatusSink = std::function<void(const std::string&)>;

std::string TokenValue(std::string_view line, int index) {
    return StripQuotes(TokenView(line, index));
}

void ReadItems(LineReader& reader, ScriptInventory& inventory) {
    inventory.ClearItems();
    std::string_view line;
    while (reader.Next(line)) {
        if (cp932::Contains(line, "..Item "))
            inventory.AddItem(TokenValue(line, 1));
    }
}

// The counter a line names: the link lines carry it in token 3, the counter commands in
// token 1. The first four bytes of token 0, quotes included, tell the two apart.
std::string CounterOfLine(std::string_view line) {
    const std::string_view word = TokenView(line, 0).substr(0, 4);
    if (word == "..Li")
        return TokenValue(line, 3);
    if (word == ".Cou")
        return TokenValue(line, 1);
    return {};
}

void ReadCounters(LineReader& reader, ScriptInventory& inventory) {
    inventory.ClearCounters();
    std::string_view line;
    while (reader.Next(line))
        inventory.AddCounter(CounterOfLine(line));
}

void ReadCharacters(LineReader& reader, ScriptInventory& inventory) {
    inventory.ClearCharacters();
    std::string_view line;
    while (reader.Next(line)) {
        if (TokenView(line, 0) == ".CharSet")
            inventory.AddCharacter(TokenValue(line, 1));
    }
}

// Shows the pass's text, opens the script and reads it; a script that cannot be opened
// clears the status line instead.
bool RunPass(const fs::path& path, const std::string& status,
             void (*read)(LineReader&, ScriptInventory&), ScriptInventory& inventory,
             const StatusSink& setStatus) {
    setStatus(status);
    // Each pass opens the script anew. LineReader refuses a folder, as Windows does (on Linux
    // it would open and read as nothing).
    LineReader reader;
    if (!reader.Open(path)) {
        setStatus(std::string());
        return false;
    }
    read(reader, inventory);
    return true;
}

}  // namespace

bool Scan(std::string_view inputPath, ScriptInventory& inventory, std::optional<int>& startItem,
          const StatusSink& setStatus) {
    const fs::path path = ToFsPath(inputPath);
    // The start-item list is emptied before the first opening and refilled by the item pass.
    startItem.reset();
    if (!RunPass(path, SJIS("アイテムの取得中です…。"), ReadItems, inventory, setStatus))
        return false;
    if (!inventory.Items().empty())
        startItem = 0;
    if (!RunPass(path, SJIS("使用カウンターの取得中です…。"), ReadCounters, inventory, setStatus)) {
        return false;
    }
    if (!RunPass(path, SJIS("使用キャラクターの取得中です…。"), ReadCharacters, inventory,
                 setStatus)) {
        return false;
    }
    setStatus(std::string());
    return true;
}

}  // namespace talvera
