/*
 * Runs Scan on real files in temporary folders and compares the inventory, the start item, the
 * status texts and the report with what the script's lines should give. ScanFile wraps the call:
 * it records the status texts in order and turns what comes back into UTF-8, so that expectations
 * can be plain literals. The failure tests first fill the inventory from an earlier script,
 * because only old entries can show which tables a broken-off scan left alone. Others delete the
 * script from inside the status callback, which relies on Scan announcing a pass before it opens
 * the file.
 */
#include "settings/scan.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::Sj;
using testing::TempFolder;
using testing::U;
using testing::WriteFile;

// Serves all three tables, since each entry type has a name field. Order and duplicates are kept,
// so a comparison also checks the order of first appearance.
template <typename Entry>
std::vector<std::string> NamesOf(const std::vector<Entry>& table) {
    std::vector<std::string> names;
    for (const Entry& entry : table)
        names.push_back(U(entry.name));
    return names;
}

// The literals here are UTF-8, so a script with Japanese names has to be converted before it is
// written as a Shift_JIS file.
std::vector<std::string> SjLines(std::initializer_list<const char*> lines) {
    std::vector<std::string> converted;
    for (const char* line : lines)
        converted.push_back(Sj(line));
    return converted;
}

// The fields of ScanReport in UTF-8, together with the status texts that Scan passes to its
// callback and does not keep.
struct ScanResult {
    bool scanned = false;
    std::vector<std::string> statuses;  // UTF-8
    std::string refusal;                // UTF-8
    std::vector<std::string> notes;     // UTF-8
};

// Here onStatus gets the text as Scan sent it, in code page 932, and runs after the text was
// recorded. Since Scan opens the script only after the callback returns, onStatus can change the
// file just before a given pass reads it.
ScanResult ScanFile(const fs::path& path, ScriptInventory& inventory, std::optional<int>& start,
                    const std::function<void(const std::string&)>& onStatus = {},
                    TextEncoding encoding = TextEncoding::Auto) {
    ScanResult result;
    const ScanReport report = Scan(
        FromFsPath(path), inventory, start,
        [&](const std::string& status) {
            result.statuses.push_back(U(status));
            if (onStatus)
                onStatus(status);
        },
        encoding);
    result.scanned = report.scanned;
    result.refusal = U(report.refusal);
    for (const std::string& note : report.notes)
        result.notes.push_back(U(note));
    return result;
}

// One text for each pass in running order, then the empty text that clears the status line. A scan
// that fails in its third pass shows the same sequence, so this list alone does not prove success.
const std::vector<std::string> kAllStatuses = {"アイテムの取得中です…。",
                                               "使用カウンターの取得中です…。",
                                               "使用キャラクターの取得中です…。", ""};

TEST(Scan, FindsItemsCountersAndCharactersOfAScript) {
    ScriptInventory inventory;
    std::optional<int> start;
    const ScanResult result =
        ScanFile(testing::TestDataFolder() / "inventory" / "sample_script.txt", inventory, start);

    EXPECT_TRUE(result.scanned);
    EXPECT_EQ(result.statuses, kAllStatuses);
    // Items repeat, a quoted name keeps its space, "..Item " alone gives an empty name.
    EXPECT_EQ(NamesOf(inventory.Items()),
              (std::vector<std::string>{"序章", "第一章 出会い", "序章", ""}));
    // The start item is an index into the item table, so 0 means the first entry, here 序章.
    EXPECT_EQ(start, 0);
    // ".CounterSet" names the counter in token 1, "..Link" in token 3; first appearance wins.
    EXPECT_EQ(NamesOf(inventory.Counters()),
              (std::vector<std::string>{"好感度", "HP+MP", "1日目"}));
    EXPECT_EQ(U(inventory.Counters()[1].variableName), "HP_inc_MP");
    EXPECT_EQ(U(inventory.Counters()[2].variableName), "１日目");
    // ".CharSet" counts only as the first token; a repeated character is one entry.
    EXPECT_EQ(NamesOf(inventory.Characters()), (std::vector<std::string>{"花子", "太郎"}));
}

// Each row is a small script and the names it must leave in the three tables, for rules that
// differ by table: items are searched for anywhere in a line, counters by the start of the first
// token, characters by the exact first token.
TEST(Scan, LineRules) {
    struct Case {
        const char* name;
        std::vector<std::string> script;
        std::vector<std::string> items;
        std::vector<std::string> counters;
        std::vector<std::string> characters;
    };
    // Tokens count from the start of the line, so "say ..Item x" yields token 1, which is "..Item"
    // itself, while a bare "..Item" lacks the space and is not counted. Among the counters
    // ".CounterRndPlus" shortens to ".Cou" and gives token 1, r; "..Li a b e" gives token 3, e.
    // ".Co" is too short, ".counterSet" differs in case and "\".Counter\"" begins with its quote.
    // "..LinkType Menu" does match "..Li", but has no token 3, so its empty name is dropped.
    const Case cases[] = {
        {"no items", SjLines({"text", ".CharSet A a.png"}), {}, {}, {"A"}},
        {"item anywhere in a line", SjLines({"say ..Item x", "..Item"}), {"..Item"}, {}, {}},
        {"quoted names lose their quotes",
         SjLines({"..Item \"a b\" c", ".CounterSet \"x y\" 1", ".CharSet \"P Q\" a.png"}),
         {"a b"},
         {"x y"},
         {"P Q"}},
        {"counter commands by their first four bytes",
         SjLines({".CounterRndPlus r 1 6", ".Cou c", ".Co d", "..Li a b e", ".counterSet f 1",
                  "\".Counter\" g", "..LinkType Menu"}),
         {},
         {"r", "c", "e"},
         {}},
        {"empty candidates are skipped",
         SjLines({".CounterSet", "..Link a b", ".CharSet", ".CharSet \"\" x"}),
         {},
         {},
         {}},
        {"character command must be exact",
         SjLines({".CharSetX A", ".charset B", "\".CharSet\" C", "x .CharSet D", ".CharSet E"}),
         {},
         {},
         {"E"}},
        {"shared names across tables",
         SjLines({"..Item 好感度", ".CounterSet 好感度 1", "..Link 好感度 go 好感度 1",
                  ".CharSet 好感度 x"}),
         {"好感度"},
         {"好感度"},
         {"好感度"}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        WriteFile(folder.Path() / "script.txt", CrLfLines(c.script));
        ScriptInventory inventory;
        std::optional<int> start;
        EXPECT_TRUE(ScanFile(folder.Path() / "script.txt", inventory, start).scanned) << c.name;
        EXPECT_EQ(NamesOf(inventory.Items()), c.items) << c.name;
        // An empty item table must leave no start item at all, not index 0, which would point past
        // the end.
        EXPECT_EQ(start, c.items.empty() ? std::nullopt : std::optional<int>(0)) << c.name;
        EXPECT_EQ(NamesOf(inventory.Counters()), c.counters) << c.name;
        EXPECT_EQ(NamesOf(inventory.Characters()), c.characters) << c.name;
    }
}

TEST(Scan, ANewScanDiscardsEditsAndTheStartItem) {
    TempFolder folder;
    const fs::path script = folder.Path() / "script.txt";
    WriteFile(script,
              CrLfLines(SjLines({"..Item a", "..Item b", ".CounterSet n 1", ".CharSet C x"})));
    ScriptInventory inventory;
    std::optional<int> start;
    ScanFile(script, inventory, start);
    // Each edit moves a value away from its default, so finding the defaults again after the
    // second scan proves that the entries were rebuilt and not merged.
    inventory.SetCharacterLayer(0, 5);
    inventory.SetCounterValues(0, 9, true);
    inventory.SetItemLabel(1, "B");
    start = 1;

    // The same script, written with LF only and without a final line end.
    WriteFile(script, "..Item a\n..Item b\n.CounterSet n 1\n.CharSet C x");
    // The names are the same as before, so the reset does not depend on a change in the script.
    // The last line, without a line end, must still give its character.
    EXPECT_TRUE(ScanFile(script, inventory, start).scanned);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(inventory.Characters()[0].layer, 1);
    EXPECT_EQ(inventory.Counters()[0].initialValue, 0);
    EXPECT_FALSE(inventory.Counters()[0].carryOver);
    EXPECT_EQ(inventory.Items()[1].label, "");
    EXPECT_EQ(NamesOf(inventory.Characters()), std::vector<std::string>{"C"});
}

// An inventory that a scan of a script with one entry of each kind left behind.
void FillFromEarlierScan(ScriptInventory& inventory, std::optional<int>& start) {
    TempFolder folder;
    WriteFile(folder.Path() / "old.txt",
              CrLfLines({"..Item old", ".CounterSet oldCounter 1", ".CharSet Old x"}));
    // A failed ASSERT returns from this helper only; the calling test goes on with whatever the
    // inventory then holds.
    ASSERT_TRUE(ScanFile(folder.Path() / "old.txt", inventory, start).scanned);
}

// Both paths fail in the item pass, before any table is cleared, so all three tables keep their
// old entry. The start item is lost all the same, because Scan resets it ahead of the first pass.
TEST(Scan, AScriptThatCannotBeOpenedStopsAndKeepsTheTables) {
    TempFolder folder;
    fs::create_directory(folder.Path() / "folder.txt");
    for (const fs::path& path : {folder.Path() / "missing.txt", folder.Path() / "folder.txt"}) {
        ScriptInventory inventory;
        std::optional<int> start;
        FillFromEarlierScan(inventory, start);

        const ScanResult result = ScanFile(path, inventory, start);
        EXPECT_FALSE(result.scanned);
        // The first pass announces itself before it tries to open the script, and the failure
        // clears the line again.
        EXPECT_EQ(result.statuses, (std::vector<std::string>{"アイテムの取得中です…。", ""}));
        EXPECT_EQ(start, std::nullopt);  // the start-item list was emptied before the opening
        EXPECT_EQ(NamesOf(inventory.Items()), std::vector<std::string>{"old"});
        EXPECT_EQ(NamesOf(inventory.Counters()), std::vector<std::string>{"oldCounter"});
        EXPECT_EQ(NamesOf(inventory.Characters()), std::vector<std::string>{"Old"});
        // A script that is not there is no news; a folder in its place is named.
        const bool missing = path.filename() == "missing.txt";
        // The two checks together demand an empty refusal for the missing file and the folder
        // message for the folder.
        EXPECT_EQ(result.refusal.ends_with("」はフォルダです。"), !missing) << result.refusal;
        EXPECT_EQ(result.refusal.empty(), missing);
    }
}

// The script disappears while the scan runs: the pass that cannot open it and those after it
// leave their tables as they were.
TEST(Scan, AScriptThatVanishesBetweenPassesKeepsTheLaterTables) {
    // The later the script vanishes, the more tables hold new entries; the expected counters and
    // characters show how far the scan came.
    struct Case {
        std::string vanishAt;  // status text at which the script is deleted
        std::vector<std::string> statuses;
        std::vector<std::string> counters;
        std::vector<std::string> characters;
    };
    // Deleted at the counter text, the script has had its item pass only, so counters and
    // characters stay old. Deleted at the character text, it has given its counter too, and the
    // status texts equal those of a full scan although the scan fails.
    const Case cases[] = {
        {"使用カウンターの取得中です…。",
         {"アイテムの取得中です…。", "使用カウンターの取得中です…。", ""},
         {"oldCounter"},
         {"Old"}},
        {"使用キャラクターの取得中です…。", kAllStatuses, {"new"}, {"Old"}},
    };
    for (const Case& c : cases) {
        ScriptInventory inventory;
        std::optional<int> start;
        FillFromEarlierScan(inventory, start);
        TempFolder folder;
        const fs::path script = folder.Path() / "script.txt";
        WriteFile(script,
                  CrLfLines({"..Item n1", "..Item n2", ".CounterSet new 1", ".CharSet New x"}));

        // The deletion happens inside the status callback, between the announcement of a pass and
        // its opening of the file. It works because each pass reads the script anew; a scan that
        // read it once would not notice.
        const ScanResult result = ScanFile(script, inventory, start, [&](const std::string& s) {
            if (U(s) == c.vanishAt)
                fs::remove(script);
        });
        EXPECT_FALSE(result.scanned) << c.vanishAt;
        EXPECT_EQ(result.statuses, c.statuses) << c.vanishAt;
        // The item pass was complete in both cases, so its two new items and the start item stay
        // although the scan as a whole failed.
        EXPECT_EQ(NamesOf(inventory.Items()), (std::vector<std::string>{"n1", "n2"}));
        EXPECT_EQ(start, 0);
        EXPECT_EQ(NamesOf(inventory.Counters()), c.counters) << c.vanishAt;
        EXPECT_EQ(NamesOf(inventory.Characters()), c.characters) << c.vanishAt;
    }
}

// A script saved as UTF-8 is scanned as the conversion will read it: its names in code page
// 932, its byte-order mark no part of the first line.
TEST(Scan, ReadsUtf8ScriptsAsTheConversionDoes) {
    const std::string lines = "..Item 序章\r\n.CounterSet 好感度 1\r\n.CharSet 花子 a.png\r\n";
    // The same text without and with a byte-order mark: the encoding must be recognised from the
    // content alone, and the mark must not end up in the first line.
    for (const std::string& bytes : {lines, "\xEF\xBB\xBF" + lines}) {
        TempFolder folder;
        WriteFile(folder.Path() / "utf8.txt", bytes);
        ScriptInventory inventory;
        std::optional<int> start;
        const ScanResult result = ScanFile(folder.Path() / "utf8.txt", inventory, start);
        // ASSERT stops the test here, since after a failed scan the at(0) calls below would throw
        // on empty tables.
        ASSERT_TRUE(result.scanned);
        EXPECT_EQ(inventory.Items().at(0).name, Sj("序章"));
        EXPECT_EQ(inventory.Counters().at(0).name, Sj("好感度"));
        EXPECT_EQ(inventory.Characters().at(0).name, Sj("花子"));
        // Three passes read the file, but the notes are taken from the item pass alone, so there
        // are two and not six. The UTF-8 note comes first, then the one about the absent first
        // line.
        ASSERT_EQ(result.notes.size(), 2u);
        EXPECT_NE(result.notes[0].find("UTF-8"), std::string::npos);
        EXPECT_NE(result.notes[1].find("MORVA!NOVEL_SCR"), std::string::npos);
    }
}

TEST(Scan, AScriptThatIsNoTextIsRefusedAndKeepsTheTables) {
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        std::string refusalEnd;
    };
    // The length 10 is eight characters and two NUL bytes; without it the string would end at the
    // first NUL and the content would be plain text. In the other rows "..Item " fills columns 1
    // to 7, so the offending character is the 8th, counted in characters and not in bytes.
    const Case cases[] = {
        {"binary", std::string("..Item a\0\0", 10), TextEncoding::Auto,
         "はスクリプトではありません（バイナリデータを含んでいます）。"},
        {"a character Shift_JIS cannot hold", "..Item 序章\r\n..Item 🍣\r\n", TextEncoding::Auto,
         "の2行目8文字目の文字(U+1F363)はShift_JISで表せません。"},
        {"Shift_JIS read as UTF-8", Sj("..Item 序章\r\n"), TextEncoding::Utf8,
         "の1行目8文字目はUTF-8として正しくありません。"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        WriteFile(folder.Path() / "s.txt", c.bytes);
        ScriptInventory inventory;
        std::optional<int> start;
        FillFromEarlierScan(inventory, start);
        // The third row forces UTF-8, because Auto could take the same bytes for the Shift_JIS
        // they are.
        const ScanResult result =
            ScanFile(folder.Path() / "s.txt", inventory, start, {}, c.encoding);
        EXPECT_FALSE(result.scanned) << c.name;
        EXPECT_TRUE(result.refusal.ends_with(c.refusalEnd)) << c.name << ": " << result.refusal;
        EXPECT_EQ(result.statuses, (std::vector<std::string>{"アイテムの取得中です…。", ""}));
        // A refusal in the item pass comes before the table is cleared, so the old item survives.
        EXPECT_EQ(NamesOf(inventory.Items()), std::vector<std::string>{"old"}) << c.name;
        EXPECT_TRUE(result.notes.empty()) << c.name;
    }
}

// The counterpart of the UTF-8 test: Shift_JIS text that begins with the expected line gives
// neither of the two notes.
TEST(Scan, AScriptWithItsFirstLineNeedsNoNote) {
    TempFolder folder;
    WriteFile(folder.Path() / "s.txt", CrLfLines(SjLines({"MORVA!NOVEL_SCR", "..Item 序章"})));
    ScriptInventory inventory;
    std::optional<int> start;
    const ScanResult result = ScanFile(folder.Path() / "s.txt", inventory, start);
    EXPECT_TRUE(result.scanned);
    EXPECT_TRUE(result.notes.empty());
    EXPECT_EQ(result.refusal, "");
}

TEST(Scan, LargeScriptsGrowEveryTable) {
    std::vector<std::string> lines;
    // The three kinds alternate through 2100 lines, so each pass must pick its own 700 and skip
    // the rest.
    for (int i = 0; i < 700; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back("..Item item" + n);
        lines.push_back(".CounterSet counter" + n + " 1");
        lines.push_back(".CharSet chara" + n + " x.png");
    }
    TempFolder folder;
    WriteFile(folder.Path() / "big.txt", CrLfLines(lines));
    ScriptInventory inventory;
    std::optional<int> start;
    ASSERT_TRUE(ScanFile(folder.Path() / "big.txt", inventory, start).scanned);
    EXPECT_EQ(inventory.Items().size(), 700u);
    EXPECT_EQ(inventory.Counters().size(), 700u);
    EXPECT_EQ(inventory.Characters().size(), 700u);
    // Tables keep script order and the names are all different, so entry 600 must be the item
    // numbered 600.
    EXPECT_EQ(inventory.Items()[600].name, "item600");
    EXPECT_EQ(inventory.Counters()[300].name, "counter300");
    EXPECT_EQ(inventory.Characters()[699].name, "chara699");
}

}  // namespace
}  // namespace talvera
