#include "settings/scan.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/file_system.h"
#include "base/input_text.h"
#include "base/lines_holding.h"
#include "base/script_line.h"
#include "script/vocabulary.h"

namespace talvera {

namespace {

using StatusSink = std::function<void(const std::string&)>;

// Each pass wants the lines of a few commands: it takes the lines that hold their keywords
// anywhere (a search of the whole text) and judges each as it would any line.

// The item list counts every line that holds the item keyword and a space, anywhere in the
// line, a comment too.
void ReadItems(std::string_view text, ScriptInventory& inventory) {
    inventory.ClearItems();
    const std::string containment = std::string(FirstRowOf(CommandRole::ItemStart).keyword) + " ";
    const std::string_view needles[] = {containment};
    ForEachLineHolding(text, needles, [&](std::string_view line) {
        if (cp932::Contains(line, containment))
            inventory.AddItem(Argument(line, 1));
    });
}

// The rows that name a counter, told apart by the first four bytes of a line's token 0,
// quotes included: so the counter list has always been made, and a line of a longer word
// with those four bytes ("..LinkType", ".Cou") gives its argument too.
constexpr std::size_t kCounterPrefixLength = 4;

struct CounterPrefix {
    std::string_view prefix;
    int argument;
};

const std::vector<CounterPrefix>& CounterPrefixes() {
    static const std::vector<CounterPrefix> prefixes = [] {
        std::vector<CounterPrefix> made;
        for (const CommandRow& row : CommandTable()) {
            const std::string_view prefix = row.keyword.substr(0, kCounterPrefixLength);
            const bool known = std::ranges::any_of(
                made, [&](const CounterPrefix& other) { return other.prefix == prefix; });
            if (row.counterArgument != 0 && !known)
                made.push_back({prefix, row.counterArgument});
        }
        return made;
    }();
    return prefixes;
}

std::string CounterOfLine(std::string_view line) {
    const std::string_view word = CommandWord(line).substr(0, kCounterPrefixLength);
    for (const CounterPrefix& counter : CounterPrefixes()) {
        if (word == counter.prefix)
            return Argument(line, counter.argument);
    }
    return {};
}

void ReadCounters(std::string_view text, ScriptInventory& inventory) {
    inventory.ClearCounters();
    std::vector<std::string_view> needles;
    for (const CounterPrefix& counter : CounterPrefixes())
        needles.push_back(counter.prefix);
    ForEachLineHolding(text, needles,
                       [&](std::string_view line) { inventory.AddCounter(CounterOfLine(line)); });
}

void ReadCharacters(std::string_view text, ScriptInventory& inventory) {
    inventory.ClearCharacters();
    std::vector<std::string_view> needles;
    for (const CommandRow& row : CommandTable()) {
        if (row.role == CommandRole::ShowsCharacter)
            needles.push_back(row.keyword);
    }
    ForEachLineHolding(text, needles, [&](std::string_view line) {
        const CommandRow* row = RowOfLine(line);
        if (row != nullptr && row->role == CommandRole::ShowsCharacter)
            inventory.AddCharacter(Argument(line, 1));
    });
}

struct Pass {
    const char* statusUtf8;
    void (*read)(std::string_view text, ScriptInventory&);
    bool first;  // the item pass: it tells what the file is and refills the start-item list
};

constexpr Pass kPasses[] = {
    {"アイテムの取得中です…。", ReadItems, true},
    {"使用カウンターの取得中です…。", ReadCounters, false},
    {"使用キャラクターの取得中です…。", ReadCharacters, false},
};

}  // namespace

ScanReport Scan(std::string_view inputPath, ScriptInventory& inventory,
                std::optional<int>& startItem, const StatusSink& setStatus, TextEncoding encoding) {
    const fs::path path = ToFsPath(inputPath);
    ScanReport report;
    // The start-item list is emptied before the first opening and refilled by the item pass.
    startItem.reset();
    std::string text;  // each reading is made in the storage of the one before
    for (const Pass& pass : kPasses) {
        setStatus(cp932::Literal(pass.statusUtf8));
        // Each pass reads the script anew, through the reader that the conversion uses, so
        // that a UTF-8 script is scanned as the conversion will see it. A folder, binary
        // content or a character that code page 932 cannot hold end the scan as a script
        // that cannot be opened does.
        InputText input = ReadInputText(path, encoding, InputRole::Script, std::move(text));
        if (!input.Read()) {
            setStatus(std::string());
            if (input.status != InputStatus::Missing)
                report.refusal = RefusalMessage(input, InputRole::Script, inputPath);
            return report;
        }
        if (pass.first)
            report.notes = ReadingNotes(input, InputRole::Script, inputPath);
        pass.read(input.text, inventory);
        if (pass.first && !inventory.Items().empty())
            startItem = 0;
        text = std::move(input.text);
    }
    setStatus(std::string());
    report.scanned = true;
    return report;
}

}  // namespace talvera
