// The scan of a script: the characters, counters and items it uses, read into the inventory
// before the user decides about them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_encoding.h"
#include "settings/script_inventory.h"

namespace talvera {

// What a scan found out about the script file itself.
struct ScanReport {
    bool scanned = false;  // every pass read the script
    // Code page 932: why the script that is there could not be read (a folder, no read
    // permission, binary content, a character that code page 932 cannot hold); empty when
    // it was read or is not there at all.
    std::string refusal;
    // Code page 932, a line each: read as UTF-8, empty, no "MORVA!NOVEL_SCR" first line.
    std::vector<std::string> notes;
    explicit operator bool() const { return scanned; }
};

// Rebuilds the three tables from the script in three passes (items, counters, characters),
// showing each pass's text through setStatus, and sets the start item to entry 0 (none
// when no item was found). The start item is dropped before the script is first opened.
// Every pass reads the script as a conversion does (UTF-8 turned into code page 932). A
// script that cannot be opened or read ends the scan: the status line is cleared and the
// tables of the passes that did not run keep their contents.
ScanReport Scan(std::string_view inputPath, ScriptInventory& inventory,
                std::optional<int>& startItem,
                const std::function<void(const std::string&)>& setStatus,
                TextEncoding encoding = TextEncoding::Auto);

}  // namespace talvera
