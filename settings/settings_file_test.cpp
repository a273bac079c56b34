/*
 * Exercises saving and loading of the settings file through real files in temporary folders,
 * comparing exact bytes, restored options and the reports a load gives. Helpers build an inventory
 * by names, load a byte string, and strip the file's name from notes so that expectations don't
 * depend on the folder. ChangeEverything and ExpectSameOptions form a pair: one moves the options
 * off their defaults, the other compares two settings field by field. The inventory has to be
 * filled before a load, because a load edits entries whose names match and adds none. Table-driven
 * tests start each case from new settings, so cases can't influence one another.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::ReadFile;
using testing::Sj;
using testing::TempFolder;
using testing::U;
using testing::WriteFile;

// An inventory as a scan of script A leaves it.
ScriptInventory InventoryOf(std::initializer_list<const char*> characters,
                            std::initializer_list<const char*> counters,
                            std::initializer_list<const char*> items) {
    // Entries are added in list order, and duplicate names are passed on as they are. Tests rely
    // on both: they address entries by index, and one list names the same item twice.
    ScriptInventory inventory;
    for (const char* name : characters)
        inventory.AddCharacter(Sj(name));
    for (const char* name : counters)
        inventory.AddCounter(Sj(name));
    for (const char* name : items)
        inventory.AddItem(Sj(name));
    return inventory;
}

// Loads the bytes as a settings file into the settings and inventory given.
SettingsLoadReport LoadBytes(std::string_view bytes, ConversionSettings& settings,
                             ScriptInventory& inventory) {
    // LoadSettings takes a path, so the bytes go through a file. Relative paths inside the bytes
    // are therefore resolved against this temporary folder, and a test can only predict how such a
    // path ends.
    TempFolder folder;
    WriteFile(folder.Path() / "settings.txt", bytes);
    return LoadSettings(folder.Path() / "settings.txt", settings, inventory);
}

// The notes of a load, in UTF-8, each cut after the file's name.
std::vector<std::string> NotesOf(const SettingsLoadReport& report) {
    std::vector<std::string> notes;
    for (const std::string& note : report.notes) {
        const std::string text = U(note);
        // A line note has the form 設定ファイル「name」の2行目「line」：reason, so the first closing bracket
        // ends the file's name. That bracket takes three bytes in UTF-8, hence the + 3 below, and
        // the remainder begins with の2行目. A note without the bracket is kept whole.
        const std::size_t afterName = text.find("」");
        notes.push_back(afterName == std::string::npos ? text : text.substr(afterName + 3));
    }
    return notes;
}

// The key table has 27 rows. The character, counter and item rows write one line per entry and so
// nothing for an empty inventory, which leaves 24 lines. A new option with a row of its own
// changes this count and the list below.
TEST(SettingsFile, SaveRightAfterStartWritesTheTwentyFourDefaultLines) {
    TempFolder folder;
    const fs::path file = folder.Path() / "settings.txt";
    ASSERT_TRUE(SaveSettings(file, ConversionSettings(), ScriptInventory()));
    // The expected face is asked for at run time instead of being spelled out, so the comparison
    // holds whatever name the default has.
    const std::string face = ConversionSettings::DefaultFontFace();
    // The whole file is compared, so the order of the keys, the CR LF line ends and the absence of
    // further lines are checked too. An option without a selection appears as -1, and the text
    // colour 16777215 is 0xFFFFFF, the largest value a colour line may hold.
    EXPECT_EQ(ReadFile(file), CrLfLines({
                                  ";TL_EDIT_TITLE \"\"",
                                  ";TL_COMBO_START_ITEM -1",
                                  ";TL_COMBO_ALL_FADE_NO 3",
                                  ";TL_COMBO_ALL_FADE_NO2 0",
                                  ";TL_EDIT_ALL_FADE_SPD 500",
                                  ";TL_EDIT_ALL_MOJI_SPD 18",
                                  ";TL_RADIO_FONT_NAME1 \"" + face + "\"",
                                  ";TL_RADIO_FONT_STILE1 0",
                                  ";TL_EDIT_FONT_SIZE 24",
                                  ";TL_EDIT_FONT_COL1 16777215",
                                  ";TL_EDIT_FONT_COL2 255",
                                  ";TL_EDIT_FONT_COL3 0",
                                  ";TL_CHECK_FONT_BOLD 0",
                                  ";TL_COMBO_CHR_FADE_NO 3",
                                  ";TL_COMBO_CHR_FADE_NO2 0",
                                  ";TL_EDIT_CHR_FADE_SPD 500",
                                  ";TL_CHECK_CHR_KOTEI 0",
                                  ";TL_EDIT_S2_LOGO_FILE \"\"",
                                  ";TL_EDIT_S2_LOGO_WAV \"\"",
                                  ";TL_EDIT_LOGO_SPD 3000",
                                  ";TL_EDIT_S2_TITLE_FILE \"\"",
                                  ";TL_EDIT_S2_TITLE_WAV \"\"",
                                  ";TL_EDIT_SIORI_MAX 25",
                                  ";TL_EDIT_VER_FILE \"\"",
                              }));
}

// Every option away from its default, and edits to every kind of entry.
void ChangeEverything(ConversionSettings& settings, ScriptInventory& inventory) {
    // The inventory passed in needs at least two characters, two counters and three items, because
    // the edits at the end address them by index. Fields are assigned directly, past the checks of
    // a load, so some values here can be saved but not loaded again.
    settings.title = Sj("夢の続き 第2版");
    settings.startItem = 1;
    // The effect has to be selected before its variant: selecting an effect resets the variant, so
    // the opposite order would lose the 3.
    settings.SelectDefaultFadeEffect(2);
    settings.SelectDefaultFadeOption(3);
    // The leading zero shows whether the text itself is stored; a detour through a number would
    // turn it into 24.
    settings.defaultFadeTime = "024";
    // Not a number on purpose: the field is a string and the save writes it unchecked. A load
    // would refuse the line, so the round-trip test replaces this value first.
    settings.textSpeed = "abc";
    settings.SelectFontFace(Sj("ＭＳ 明朝"));
    settings.fontStyle = 1;
    settings.fontSize = "250";
    settings.textColor = "1";
    settings.selectedColor = "2";
    settings.shadowEdgeColor = "3";
    settings.bold = true;
    settings.SelectCharFadeEffect(5);
    settings.SelectCharFadeOption(1);
    // An empty number box, which has to survive a save as a key followed by nothing but its space.
    settings.charFadeTime = "";
    settings.bindLayers = true;
    settings.logoImage = Sj("C:\\素材\\logo.png");
    settings.logoSound = "logo.wav";
    settings.logoTime = "100";
    settings.titleImage = "title.png";
    settings.titleSound = "title.ogg";
    settings.bookmarkCount = "30";
    settings.versionText = Sj("作品名　ver1.0　サークル");
    inventory.SetCharacterLayer(1, 4);
    inventory.SetCounterValues(0, 77, true);
    // Below the 0 to 10000 that a load accepts for a counter, yet written as it stands, since the
    // save doesn't check ranges.
    inventory.SetCounterValues(1, -5, false);
    inventory.SetItemLabel(0, Sj("はじまり"));
    inventory.SetItemLabel(2, Sj("二度目"));
}

// Compares the 24 options that have a key of their own. The path of the loaded file and the record
// of paths as written are left out, because a load fills them even when the options end up equal.
// EXPECT rather than ASSERT lets one run show each field that differs.
void ExpectSameOptions(const ConversionSettings& a, const ConversionSettings& b) {
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.startItem, b.startItem);
    EXPECT_EQ(a.defaultFadeEffect, b.defaultFadeEffect);
    EXPECT_EQ(a.defaultFadeOption, b.defaultFadeOption);
    EXPECT_EQ(a.defaultFadeTime, b.defaultFadeTime);
    EXPECT_EQ(a.textSpeed, b.textSpeed);
    EXPECT_EQ(a.fontFace, b.fontFace);
    EXPECT_EQ(a.fontStyle, b.fontStyle);
    EXPECT_EQ(a.fontSize, b.fontSize);
    EXPECT_EQ(a.textColor, b.textColor);
    EXPECT_EQ(a.selectedColor, b.selectedColor);
    EXPECT_EQ(a.shadowEdgeColor, b.shadowEdgeColor);
    EXPECT_EQ(a.bold, b.bold);
    EXPECT_EQ(a.charFadeEffect, b.charFadeEffect);
    EXPECT_EQ(a.charFadeOption, b.charFadeOption);
    EXPECT_EQ(a.charFadeTime, b.charFadeTime);
    EXPECT_EQ(a.bindLayers, b.bindLayers);
    EXPECT_EQ(a.logoImage, b.logoImage);
    EXPECT_EQ(a.logoSound, b.logoSound);
    EXPECT_EQ(a.logoTime, b.logoTime);
    EXPECT_EQ(a.titleImage, b.titleImage);
    EXPECT_EQ(a.titleSound, b.titleSound);
    EXPECT_EQ(a.bookmarkCount, b.bookmarkCount);
    EXPECT_EQ(a.versionText, b.versionText);
}

TEST(SettingsFile, WritesInventoryLinesInTheirPlaces) {
    ConversionSettings settings;
    ScriptInventory inventory =
        InventoryOf({"花子", "太郎"}, {"好感度", "HP+MP"}, {"序章", "終章", "序章"});
    ChangeEverything(settings, inventory);
    TempFolder folder;
    ASSERT_TRUE(SaveSettings(folder.Path() / "s.txt", settings, inventory));
    const std::string text = ReadFile(folder.Path() / "s.txt");
    // The text is searched as one block, so it also proves that these lines follow each other
    // without a gap. The leading number is the entry's position from 1, and 花子 still has the layer
    // 1 that a new character starts with.
    EXPECT_NE(text.find(Sj(";TL_CHECK_CHR_KOTEI 1\r\n"
                           ";TL_LIST_COUNT_CHR 1 花子 1\r\n"
                           ";TL_LIST_COUNT_CHR 2 太郎 4\r\n"
                           ";TL_LIST_COUNT 1 好感度 77 する\r\n"
                           ";TL_LIST_COUNT 2 HP+MP -5 しない\r\n"
                           ";TL_EDIT_S2_LOGO_FILE \"C:\\素材\\logo.png\"\r\n")),
              std::string::npos)
        << U(text);
    // Item lines carry no position, just the quoted name and label. The two items called 序章 keep
    // separate labels in the file, although a load can't tell them apart again.
    EXPECT_NE(text.find(Sj(";TL_EDIT_S2_TITLE_WAV \"title.ogg\"\r\n"
                           ";TL_ITEM_COUNT \"序章\" \"はじまり\"\r\n"
                           ";TL_ITEM_COUNT \"終章\" \"\"\r\n"
                           ";TL_ITEM_COUNT \"序章\" \"二度目\"\r\n"
                           ";TL_EDIT_SIORI_MAX 30\r\n")),
              std::string::npos)
        << U(text);
    // The effect line must come directly before its variant line: a load applies lines in order,
    // and the effect resets the variant.
    EXPECT_NE(text.find(";TL_COMBO_ALL_FADE_NO 2\r\n;TL_COMBO_ALL_FADE_NO2 3\r\n"),
              std::string::npos);
    // SaveBare returns one empty value rather than no value, so the line is still written and ends
    // with the space after the key.
    EXPECT_NE(text.find(";TL_EDIT_CHR_FADE_SPD \r\n"), std::string::npos);
}

TEST(SettingsFile, ALoadOfASavedFileRestoresOptionsAndInventory) {
    ConversionSettings saved;
    ScriptInventory savedInventory =
        InventoryOf({"花子", "太郎"}, {"好感度", "HP+MP"}, {"序章", "終章", "序章"});
    ChangeEverything(saved, savedInventory);
    // Values that the number boxes and editors take, each away from its default.
    saved.textSpeed = "40";
    // The earlier 250 lies outside 8 to 100. A load would take it, but would list it among the
    // problems.
    saved.fontSize = "50";
    saved.charFadeTime = "750";
    // Replaces the -5, for which a load would drop the whole counter line. 10000 is the upper end
    // of the range and shows that the bound itself is accepted.
    savedInventory.SetCounterValues(1, 10000, false);
    // A path with a root isn't relative, so the load must leave it alone instead of putting the
    // folder in front.
    const std::string wholePath = FromFsPath(fs::absolute(Utf8ToFsPath("/素材/title.png")));
    saved.titleImage = wholePath;
    TempFolder folder;
    ASSERT_TRUE(SaveSettings(folder.Path() / "s.txt", saved, savedInventory));

    // The receiving inventory is built with the same names but without edits, so each layer, value
    // and label found afterwards must have come from the file.
    ConversionSettings loaded;
    ScriptInventory loadedInventory =
        InventoryOf({"花子", "太郎"}, {"好感度", "HP+MP"}, {"序章", "終章", "序章"});
    const SettingsLoadReport report =
        LoadSettings(folder.Path() / "s.txt", loaded, loadedInventory);
    ASSERT_TRUE(report.Applied());
    // The streamed message is evaluated only when the check fails, that is when there is at least
    // one note, so front() isn't called on an empty list.
    EXPECT_TRUE(report.notes.empty()) << U(report.notes.front());
    // Relative paths are taken from the file's folder; a whole path stays as it is.
    const std::string here = FromFsPath(folder.Path()) + Separator();
    EXPECT_EQ(loaded.logoSound, here + "logo.wav");
    EXPECT_EQ(loaded.titleSound, here + "title.ogg");
    EXPECT_EQ(loaded.titleImage, wholePath);
    for (auto path : {&ConversionSettings::logoImage, &ConversionSettings::logoSound,
                      &ConversionSettings::titleImage, &ConversionSettings::titleSound}) {
        loaded.*path = saved.*path;
    }
    ExpectSameOptions(loaded, saved);
    EXPECT_EQ(loaded.defaultFadeEffect, 2);
    EXPECT_EQ(loaded.defaultFadeOption, 3);  // "シャッター(4)" with "4.下から上(↑)"
    EXPECT_EQ(loaded.charFadeOption, 1);
    EXPECT_EQ(loadedInventory.Characters()[1].layer, 4);
    EXPECT_EQ(loadedInventory.Counters()[0].initialValue, 77);
    EXPECT_TRUE(loadedInventory.Counters()[0].carryOver);
    EXPECT_EQ(loadedInventory.Counters()[1].initialValue, 10000);
    EXPECT_FALSE(loadedInventory.Counters()[1].carryOver);
    // Items of the same name all take the label of the last line naming them.
    EXPECT_EQ(U(loadedInventory.Items()[0].label), "二度目");
    // The item between the two 序章 was saved with an empty label and stays empty, so the duplicate
    // lines reached the items of that name and no neighbour.
    EXPECT_EQ(U(loadedInventory.Items()[1].label), "");
    EXPECT_EQ(U(loadedInventory.Items()[2].label), "二度目");
}

TEST(SettingsFile, AFileOfScriptAAppliesToWhatScriptBShares) {
    ConversionSettings settings;
    ScriptInventory scriptA = InventoryOf({"A", "Both"}, {"a", "both"}, {"onlyA", "both"});
    // Each entry of script A gets a value different from a new entry's, so anything carried over
    // to script B is visible.
    scriptA.SetCharacterLayer(0, 2);
    scriptA.SetCharacterLayer(1, 3);
    scriptA.SetCounterValues(0, 1, true);
    scriptA.SetCounterValues(1, 5, true);
    scriptA.SetItemLabel(0, "A!");
    scriptA.SetItemLabel(1, "Both!");
    TempFolder folder;
    ASSERT_TRUE(SaveSettings(folder.Path() / "a.txt", settings, scriptA));

    // The shared names stand at other positions than in script A where possible: the character
    // Both is second there and first here. Matching by the number in the line instead of by name
    // would give it the layer 2 of A.
    ScriptInventory scriptB = InventoryOf({"Both", "B"}, {"b", "both"}, {"both", "onlyB"});
    ASSERT_TRUE(LoadSettings(folder.Path() / "a.txt", settings, scriptB));
    // Still two characters: A occurs in the file but not in this script, and a load doesn't add
    // it.
    ASSERT_EQ(scriptB.Characters().size(), 2u);
    EXPECT_EQ(scriptB.Characters()[0].layer, 3);
    // B isn't named in the file and keeps the layer of a new character.
    EXPECT_EQ(scriptB.Characters()[1].layer, 1);
    EXPECT_EQ(scriptB.Counters()[0].initialValue, 0);
    EXPECT_FALSE(scriptB.Counters()[0].carryOver);
    EXPECT_EQ(scriptB.Counters()[1].initialValue, 5);
    EXPECT_TRUE(scriptB.Counters()[1].carryOver);
    ASSERT_EQ(scriptB.Items().size(), 2u);
    EXPECT_EQ(scriptB.Items()[0].label, "Both!");
    EXPECT_EQ(scriptB.Items()[1].label, "");

    // Before any scan only the options come back.
    ScriptInventory empty;
    // With no entries to match, the inventory lines are read and have no effect; they don't make
    // the load fail.
    ASSERT_TRUE(LoadSettings(folder.Path() / "a.txt", settings, empty));
    EXPECT_TRUE(empty.Characters().empty() && empty.Counters().empty() && empty.Items().empty());
}

TEST(SettingsFile, LoadAppliesLineByLine) {
    // A case is a small file and a check of the state after it. The check gets both settings and
    // inventory, and most cases look at just one of them.
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::function<void(const ConversionSettings&, const ScriptInventory&)> check;
    };
    const Case cases[] = {
        {"title cut at a double quote",
         {";TL_EDIT_TITLE \"Say \"hi\" now\""},
         [](const ConversionSettings& s, const ScriptInventory&) { EXPECT_EQ(s.title, "Say "); }},
        {"title with spaces is one quoted value",
         {";TL_EDIT_TITLE \"a  b\" trailing"},
         [](const ConversionSettings& s, const ScriptInventory&) { EXPECT_EQ(s.title, "a  b"); }},
        {"numbers keep the text they were written in",
         {";TL_EDIT_SIORI_MAX 024", ";TL_EDIT_LOGO_SPD \"40\"", ";TL_EDIT_FONT_SIZE +9"},
         [](const ConversionSettings& s, const ScriptInventory&) {
             // 024 reads as 24, which lies within 1 to 30, and the field then keeps the text and
             // not the number. The quotes around 40 belong to the file's syntax and are dropped,
             // while the plus sign of +9 is part of the value.
             EXPECT_EQ(s.bookmarkCount, "024");
             EXPECT_EQ(s.logoTime, "40");
             EXPECT_EQ(s.fontSize, "+9");
         }},
        {"what is no number keeps the field as it was",
         {";TL_EDIT_FONT_SIZE 1x", ";TL_EDIT_SIORI_MAX", ";TL_EDIT_LOGO_SPD \"4 0\""},
         [](const ConversionSettings& s, const ScriptInventory&) {
             // Three ways to be no number: a letter after a digit, no value at all, and a space
             // inside quotes. Each field still shows its default.
             EXPECT_EQ(s.fontSize, "24");
             EXPECT_EQ(s.bookmarkCount, "25");
             EXPECT_EQ(s.logoTime, "3000");
         }},
        {"an effect line resets its variant",
         {";TL_COMBO_CHR_FADE_NO2 1", ";TL_COMBO_CHR_FADE_NO 1"},
         [](const ConversionSettings& s, const ScriptInventory&) {
             // Lines take effect in file order. The variant line meets the starting effect 3; the
             // effect line after it moves to effect 1 and leaves variant 0, whatever came before.
             EXPECT_EQ(s.charFadeEffect, 1);
             EXPECT_EQ(s.charFadeOption, 0);
         }},
        {"effects outside their lists keep the selection; -1 selects nothing",
         {";TL_COMBO_ALL_FADE_NO 9", ";TL_COMBO_CHR_FADE_NO2 1", ";TL_COMBO_START_ITEM 2"},
         [](const ConversionSettings& s, const ScriptInventory&) {
             // The list of effects ends at 8, so 9 is refused. The variant 1 is judged against the
             // effect selected at that moment: effect 3 has a single variant, numbered 0.
             EXPECT_EQ(s.defaultFadeEffect, 3);
             EXPECT_EQ(s.defaultFadeOption, 0);
             EXPECT_EQ(s.charFadeEffect, 3);
             EXPECT_EQ(s.charFadeOption, 0);
             EXPECT_EQ(s.startItem, std::nullopt);  // the script scanned now has two items
         }},
        {"-1 selects nothing",
         {";TL_COMBO_ALL_FADE_NO -1", ";TL_COMBO_CHR_FADE_NO2 -1", ";TL_COMBO_START_ITEM -1"},
         [](const ConversionSettings& s, const ScriptInventory&) {
             // Clearing the effect clears its variant as well, whereas clearing the variant of the
             // character fade leaves the effect 3 selected.
             EXPECT_EQ(s.defaultFadeEffect, std::nullopt);
             EXPECT_EQ(s.defaultFadeOption, std::nullopt);
             EXPECT_EQ(s.charFadeEffect, 3);
             EXPECT_EQ(s.charFadeOption, std::nullopt);
             EXPECT_EQ(s.startItem, std::nullopt);
         }},
        {"indices read as decimal numbers",
         {";TL_COMBO_START_ITEM +1", ";TL_COMBO_ALL_FADE_NO 00"},
         [](const ConversionSettings& s, const ScriptInventory&) {
             EXPECT_EQ(s.startItem, 1);
             EXPECT_EQ(s.defaultFadeEffect, 0);
             EXPECT_EQ(s.defaultFadeOption, 0);
         }},
        {"indices that are no numbers keep the selection",
         {";TL_COMBO_START_ITEM 0", ";TL_COMBO_START_ITEM +1x", ";TL_COMBO_ALL_FADE_NO abc"},
         [](const ConversionSettings& s, const ScriptInventory&) {
             // A value that isn't a number returns before the field is touched, so the 0 from the
             // line before stays. A number outside the list would have cleared the selection
             // instead.
             EXPECT_EQ(s.startItem, 0);
             EXPECT_EQ(s.defaultFadeEffect, 3);
             EXPECT_EQ(s.defaultFadeOption, 0);
         }},
        {"flags and style: only 0 is off",
         {";TL_CHECK_FONT_BOLD 2", ";TL_CHECK_CHR_KOTEI 1", ";TL_RADIO_FONT_STILE1 00"},
         [](const ConversionSettings& s, const ScriptInventory&) {
             // Flags and the style compare the text with "0" and not the number: 2 is on, and so
             // is 00.
             EXPECT_TRUE(s.bold);
             EXPECT_TRUE(s.bindLayers);
             EXPECT_EQ(s.fontStyle, 1);
         }},
        {"any carry-over text but the exact word sets carry-over on",
         {Sj(";TL_LIST_COUNT 9 n1 3 はい"), Sj(";TL_LIST_COUNT 9 n2 4 しない"),
          ";TL_LIST_COUNT 9 n3 0"},
         [](const ConversionSettings&, const ScriptInventory& inv) {
             // Counters are found by name; the 9 in front is ignored, as the save writes a
             // position there that may differ in another script.
             EXPECT_EQ(inv.Counters()[0].initialValue, 3);
             EXPECT_TRUE(inv.Counters()[0].carryOver);
             EXPECT_EQ(inv.Counters()[1].initialValue, 4);
             EXPECT_FALSE(inv.Counters()[1].carryOver);
             EXPECT_EQ(inv.Counters()[2].initialValue, 0);
             // The line ends after the value, so the carry-over text is missing. It therefore
             // differs from しない, and the flag goes on.
             EXPECT_TRUE(inv.Counters()[2].carryOver);
         }},
        {"names with a space do not match",
         {";TL_LIST_COUNT_CHR 1 two words 5", ";TL_LIST_COUNT 1 a b 7 する",
          ";TL_ITEM_COUNT \"two words\" \"label\""},
         [](const ConversionSettings&, const ScriptInventory& inv) {
             // Unquoted names split at spaces. In the character line the layer is expected where
             // "words" stands, and in the counter line the value where "b" stands, so both are
             // refused as no number before a name is looked up.
             EXPECT_EQ(inv.Characters()[1].layer, 1);
             EXPECT_EQ(inv.Counters()[3].initialValue, 0);
             EXPECT_FALSE(inv.Counters()[3].carryOver);
             EXPECT_EQ(inv.Items()[0].label, "label");  // item names are quoted and match
         }},
        {"keys are exact and case-sensitive",
         {";tl_edit_title \"x\"", ";TL_EDIT_TITLEX \"x\"", " ;TL_EDIT_FONT_SIZE 9",
          "\";TL_EDIT_FONT_COL1\" 9", ";TL_LIST_COUNT_CHR 1 one 6", ";TL_EDIT_FONT_COL2 1 2"},
         [](const ConversionSettings& s, const ScriptInventory& inv) {
             EXPECT_EQ(s.title, "");
             EXPECT_EQ(s.fontSize, "9");  // spaces before the key are no part of it
             // Quotes around the key make it a different key, so the 9 is not applied and the
             // colour keeps its default.
             EXPECT_EQ(s.textColor, "16777215");
             // Just the first value after the key counts; the 2 behind it is ignored without a
             // refusal.
             EXPECT_EQ(s.selectedColor, "1");
             // Keys are compared whole. ;TL_LIST_COUNT is the beginning of this line's key, but
             // the line must still reach the characters and not the counters.
             EXPECT_EQ(inv.Characters()[0].layer, 6);
             EXPECT_EQ(inv.Counters()[0].initialValue, 0);
         }},
    };
    for (const Case& c : cases) {
        ConversionSettings settings;
        // The names serve all cases at once: two of them contain a space, and the two items give
        // the start item a list of 0 and 1.
        ScriptInventory inventory =
            InventoryOf({"one", "two words"}, {"n1", "n2", "n3", "a b"}, {"two words", "x"});
        ASSERT_TRUE(LoadBytes(CrLfLines(c.lines), settings, inventory)) << c.name;
        // Adds the case's name to failures inside the check, which otherwise would show only the
        // line of the lambda.
        SCOPED_TRACE(c.name);
        c.check(settings, inventory);
    }
}

TEST(SettingsFile, FontFaceWithAndWithoutAFaceList) {
    const std::string mincho = Sj("ＭＳ 明朝");
    const std::string line = ";TL_RADIO_FONT_NAME1 \"" + mincho + "\"\r\n";

    ConversionSettings commandLine;  // no face list: the name is taken as it stands
    ScriptInventory inventory;
    ASSERT_TRUE(LoadBytes(line, commandLine, inventory));
    EXPECT_EQ(commandLine.fontFace, mincho);

    ConversionSettings form;
    form.SetFontFaceList({"Arial", mincho});
    ASSERT_TRUE(LoadBytes(line, form, inventory));
    EXPECT_EQ(form.fontFace, mincho);
    // A face that isn't in the list clears the selection; the 明朝 chosen by the load before must
    // not remain.
    ASSERT_TRUE(LoadBytes(";TL_RADIO_FONT_NAME1 \"Not Installed\"\r\n", form, inventory));
    EXPECT_EQ(form.fontFace, std::nullopt);

    // No selection is saved as an empty face and read back as no selection.
    TempFolder folder;
    ASSERT_TRUE(SaveSettings(folder.Path() / "s.txt", form, inventory));
    EXPECT_NE(ReadFile(folder.Path() / "s.txt").find(";TL_RADIO_FONT_NAME1 \"\"\r\n"),
              std::string::npos);
    // These settings still hold 明朝 from the first load, so the empty face has to clear the field
    // actively and not merely be skipped.
    ASSERT_TRUE(LoadSettings(folder.Path() / "s.txt", commandLine, inventory));
    EXPECT_EQ(commandLine.fontFace, std::nullopt);
}

TEST(SettingsFile, AcceptsEveryLineEnd) {
    const char* endings[] = {"\r\n", "\n", "\r"};
    for (const char* ending : endings) {
        for (bool finalEnding : {true, false}) {
            // The doubled line end makes an empty line, which has no key and is passed over. For
            // CR LF the pair must count as one end.
            const std::string text = std::string(";TL_EDIT_TITLE \"T\"") + ending +
                                     ";TL_EDIT_FONT_SIZE 30" + ending + ending +
                                     ";TL_EDIT_SIORI_MAX 7" + (finalEnding ? ending : "");
            ConversionSettings settings;
            ScriptInventory inventory;
            ASSERT_TRUE(LoadBytes(text, settings, inventory));
            EXPECT_EQ(settings.title, "T");
            EXPECT_EQ(settings.fontSize, "30");
            EXPECT_EQ(settings.bookmarkCount, "7") << "final line end " << finalEnding;
        }
    }
}

TEST(SettingsFile, DamagedFilesLoadWhatTheyCan) {
    std::string garbage;
    // 131 is odd, so i * 131 + 7 runs through all 256 byte values before it repeats. The 4096
    // bytes hold each value 16 times, among them NUL, CR and LF, which break the garbage into
    // several lines.
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 131 + 7) % 256);
    const std::string longLine = ";TL_EDIT_VER_FILE \"" + std::string(1 << 20, 'v') + "\"";
    // The length 3 is given explicitly because a constructor that stops at the first NUL would
    // make an empty string here.
    const std::string text = garbage + "\n;TL_EDIT_TITLE \"kept\"\r" + std::string("\0\0\"", 3) +
                             "\r\n" + longLine + "\r\n;TL_LIST_COUNT_CHR\r\n;TL_LIST_COUNT\n" +
                             ";TL_ITEM_COUNT\r;TL_EDIT_FONT_COL3 \"unterminated\n" +
                             ";TL_EDIT_S2_LOGO_FILE \x81";
    ConversionSettings settings;
    // The item has an empty name on purpose: a bare item line yields an empty name and an empty
    // label, and so matches it.
    ScriptInventory inventory = InventoryOf({"one"}, {"n"}, {""});
    inventory.SetItemLabel(0, "before");
    ASSERT_TRUE(LoadBytes(text, settings, inventory));
    EXPECT_EQ(settings.title, "kept");
    EXPECT_EQ(settings.versionText, std::string(1 << 20, 'v'));
    EXPECT_EQ(settings.shadowEdgeColor, "0");  // no number: the field keeps its value
    // The byte 0x81 starts a two-byte character in code page 932, and the text ends right after
    // it. The half character has to be kept without reading past the end. Being a relative path,
    // it now follows the folder, so just the ending is compared.
    EXPECT_TRUE(settings.logoImage.ends_with(Separator() + "\x81"));
    // The bare character and counter lines have no layer and no value, which isn't a number, so
    // both entries stay as they were.
    EXPECT_EQ(inventory.Characters()[0].layer, 1);
    EXPECT_EQ(inventory.Counters()[0].initialValue, 0);
    EXPECT_EQ(inventory.Items()[0].label, "");  // a bare item line names the empty item
}

TEST(SettingsFile, FilesThatCannotBeOpenedChangeNothing) {
    TempFolder folder;
    // A folder with a file's name exists but can't be read or written as a file, which is a
    // different failure from a path that doesn't exist.
    fs::create_directory(folder.Path() / "folder.txt");
    ConversionSettings settings;
    ScriptInventory inventory;
    EXPECT_FALSE(LoadSettings(folder.Path() / "missing.txt", settings, inventory));
    EXPECT_FALSE(LoadSettings(folder.Path() / "folder.txt", settings, inventory));
    EXPECT_FALSE(SaveSettings(folder.Path() / "folder.txt", settings, inventory));
    EXPECT_FALSE(SaveSettings(folder.Path() / "no" / "such.txt", settings, inventory));
    // A save into a folder that doesn't exist fails and must not leave the folder behind.
    EXPECT_FALSE(PathExists(folder.Path() / "no"));
    ExpectSameOptions(settings, ConversionSettings());
}

TEST(SettingsFile, AFixtureWrittenByHandLoads) {
    ConversionSettings settings;
    ScriptInventory inventory = InventoryOf({"花子"}, {"好感度"}, {"序章"});
    ASSERT_TRUE(LoadSettings(testing::TestDataFolder() / "settings" / "handwritten.txt", settings,
                             inventory));
    EXPECT_EQ(U(settings.title), "夢の続き");
    EXPECT_EQ(settings.defaultFadeEffect, 2);
    EXPECT_EQ(settings.defaultFadeOption, 3);
    EXPECT_EQ(settings.bold, true);
    EXPECT_EQ(inventory.Characters()[0].layer, 3);
    EXPECT_EQ(inventory.Counters()[0].initialValue, 10);
    EXPECT_TRUE(inventory.Counters()[0].carryOver);
    EXPECT_EQ(U(inventory.Items()[0].label), "はじまり");
    // The start item is kept because the inventory holds an item at index 0. With an empty
    // inventory the same line would select nothing.
    EXPECT_EQ(settings.startItem, 0);
}

TEST(SettingsFile, TheHandwrittenFixtureReportsOnlyItsUnknownKey) {
    ConversionSettings settings;
    ScriptInventory inventory = InventoryOf({"花子"}, {"好感度"}, {"序章"});
    const SettingsLoadReport report = LoadSettings(
        testing::TestDataFolder() / "settings" / "handwritten.txt", settings, inventory);
    // The complete list is compared, so a second note would fail the test. The number 11 counts
    // lines of the file, and blank lines and comments count too.
    EXPECT_EQ(NotesOf(report), std::vector<std::string>{"の11行目「;TL_UNKNOWN_KEY 1」："
                                                        "不明なキーのため読み飛ばしました。"});
}

// Values that the form's boxes would not take are reported with their line, in the form's
// words, and leave their field as it was; digits outside a number box's range are taken,
// as the box takes them when typed.
TEST(SettingsFile, ValuesThatAreNoNumbersOrOutOfRangeAreReported) {
    struct Case {
        std::string line;
        std::string note;
        std::function<void(const ConversionSettings&, const ScriptInventory&)> check;
    };
    // Expects the title to be empty again: the loop checks and clears the one set by the first
    // line before it calls this.
    const auto unchanged = [](const ConversionSettings& s, const ScriptInventory& inventory) {
        ExpectSameOptions(s, ConversionSettings());
        EXPECT_EQ(inventory.Characters()[0].layer, 1);
        EXPECT_EQ(inventory.Counters()[0].initialValue, 0);
    };
    // An empty note stands for a line that causes none. The colour 16777216 is one more than
    // 0xFFFFFF and is refused, because colours go through LoadNumber. The font size 101 also
    // misses its range but is applied, because it goes through LoadBoxNumber, which takes plain
    // digits.
    const Case cases[] = {
        {";TL_EDIT_FONT_SIZE big", "「;TL_EDIT_FONT_SIZE big」：整数を入力してください。",
         unchanged},
        // A number box takes digits only: a sign is more than it can hold.
        {";TL_EDIT_SIORI_MAX -5",
         "「;TL_EDIT_SIORI_MAX -5」：1 から 30 までの整数を入力してください。", unchanged},
        // Digits outside the arrows' range are what the box keeps when typed: applied.
        {";TL_EDIT_FONT_SIZE 101", "",
         [](const ConversionSettings& s, const ScriptInventory&) { EXPECT_EQ(s.fontSize, "101"); }},
        {";TL_EDIT_ALL_MOJI_SPD 0", "",
         [](const ConversionSettings& s, const ScriptInventory&) { EXPECT_EQ(s.textSpeed, "0"); }},
        {";TL_EDIT_SIORI_MAX 40", "",
         [](const ConversionSettings& s, const ScriptInventory&) {
             EXPECT_EQ(s.bookmarkCount, "40");
         }},
        {";TL_EDIT_FONT_COL1 16777216",
         "「;TL_EDIT_FONT_COL1 16777216」：0 から 16777215 までの整数を入力してください。",
         unchanged},
        {";TL_COMBO_ALL_FADE_NO 9",
         "「;TL_COMBO_ALL_FADE_NO 9」：-1 から 8 までの整数を入力してください。", unchanged},
        {";TL_COMBO_CHR_FADE_NO2 1",
         "「;TL_COMBO_CHR_FADE_NO2 1」：-1 から 0 までの整数を入力してください。", unchanged},
        {";TL_CHECK_FONT_BOLD yes", "「;TL_CHECK_FONT_BOLD yes」：整数を入力してください。",
         unchanged},
        {";TL_LIST_COUNT_CHR 1 one 17",
         "「;TL_LIST_COUNT_CHR 1 one 17」：1 から 16 までの整数を入力してください。", unchanged},
        {";TL_LIST_COUNT 1 n1 50000 する",
         "「;TL_LIST_COUNT 1 n1 50000 する」：0 から 10000 までの整数を入力してください。",
         [](const ConversionSettings&, const ScriptInventory& inventory) {
             // The value is checked before the carry-over word is read, so a refused counter line
             // changes neither; する must not take effect on its own.
             EXPECT_EQ(inventory.Counters()[0].initialValue, 0);
             EXPECT_FALSE(inventory.Counters()[0].carryOver);
         }},
        {";TL_EDIT_TITL \"typo\"", "「;TL_EDIT_TITL \"typo\"」：不明なキーのため読み飛ばしました。",
         unchanged},
        {"TL_EDIT_TITLE \"x\"", "「TL_EDIT_TITLE \"x\"」：不明なキーのため読み飛ばしました。",
         unchanged},
        {"; a comment", "", unchanged},
    };
    for (const Case& c : cases) {
        ConversionSettings settings;
        ScriptInventory inventory = InventoryOf({"one"}, {"n1"}, {"x"});
        // A valid title comes first, which puts the line under test on the second line of the file
        // and shows that a refused line doesn't stop the others from being applied.
        const SettingsLoadReport report =
            LoadBytes(Sj(";TL_EDIT_TITLE \"t\"\r\n" + c.line + "\r\n"), settings, inventory);
        ASSERT_TRUE(report.Applied()) << c.line;
        EXPECT_EQ(NotesOf(report), c.note.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"の2行目" + c.note})
            << c.line;
        EXPECT_EQ(settings.title, "t");
        settings.title.clear();
        SCOPED_TRACE(c.line);
        c.check(settings, inventory);
    }
}

TEST(SettingsFile, LinesNotAppliedAreListedWithWhyForTools) {
    ConversionSettings settings;
    ScriptInventory inventory = InventoryOf({"one"}, {"n1"}, {"x"});
    const SettingsLoadReport report =
        LoadBytes(Sj(";TL_EDIT_TITLE \"t\"\r\n;TL_EDIT_FONT_SIZE big\r\n; a comment\r\n"
                     ";TL_EDIT_SIORI_MAX 40\r\n;TL_EDIT_TITL \"typo\"\r\n"),
                  settings, inventory);
    using Kind = SettingsLineProblem::Kind;
    // The entries are addressed by index below, so a wrong count has to end the test here.
    ASSERT_EQ(report.problems.size(), 3u);
    // The bookmark count out of its box's range is applied: listed for tools, no note.
    EXPECT_EQ(report.notes.size(), 2u);
    EXPECT_EQ(settings.bookmarkCount, "40");
    EXPECT_FALSE(report.problems[0].applied);
    EXPECT_TRUE(report.problems[1].applied);
    EXPECT_FALSE(report.problems[2].applied);
    // The range is filled in only for OutOfRange and stays 0, 0 for the other kinds. The comment
    // on the third line gives no entry but is counted, so the following lines are 4 and 5.
    const struct {
        std::size_t line;
        Kind kind;
        const char* key;
        std::int32_t minimum;
        std::int32_t maximum;
    } expected[] = {{2, Kind::NotANumber, ";TL_EDIT_FONT_SIZE", 0, 0},
                    {4, Kind::OutOfRange, ";TL_EDIT_SIORI_MAX", 1, 30},
                    {5, Kind::UnknownKey, ";TL_EDIT_TITL", 0, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(report.problems[i].line, expected[i].line);
        EXPECT_EQ(report.problems[i].kind, expected[i].kind);
        EXPECT_EQ(report.problems[i].key, expected[i].key);
        EXPECT_EQ(report.problems[i].minimum, expected[i].minimum);
        EXPECT_EQ(report.problems[i].maximum, expected[i].maximum);
    }
    // The list comes from the key table, not from a save, so it includes the inventory keys that a
    // save with an empty inventory wouldn't write.
    const std::vector<std::string_view> keys = SettingsKeys();
    EXPECT_EQ(keys.front(), ";TL_EDIT_TITLE");
    EXPECT_NE(std::find(keys.begin(), keys.end(), ";TL_LIST_COUNT_CHR"), keys.end());
}

TEST(SettingsFile, AVeryLongLineIsShownCut) {
    ConversionSettings settings;
    ScriptInventory inventory;
    // The x at the end makes the value no number, so the line gets a note; digits outside a box's
    // range would be applied without one.
    const SettingsLoadReport report =
        LoadBytes(Sj(";TL_EDIT_FONT_SIZE " + std::string(100, '9') + "x\r\n"), settings, inventory);
    ASSERT_EQ(report.notes.size(), 1u);
    // Lines are shown up to 60 bytes. The key and its space take 19 of them, which leaves 41 nines
    // before the ellipsis.
    EXPECT_NE(U(report.notes[0]).find("行目「;TL_EDIT_FONT_SIZE " + std::string(41, '9') + "…」："),
              std::string::npos)
        << U(report.notes[0]);
}

TEST(SettingsFile, Utf8FilesAreReadAndConverted) {
    const std::string text =
        ";TL_EDIT_TITLE \"夢の続き\"\r\n;TL_ITEM_COUNT \"序章\" \"はじまり\"\r\n";
    // The same text without and with the UTF-8 byte order mark. If the mark stayed in the text, it
    // would become part of the first key and the title would be lost.
    for (const std::string& bytes : {text, "\xEF\xBB\xBF" + text}) {
        ConversionSettings settings;
        ScriptInventory inventory = InventoryOf({}, {}, {"序章"});
        const SettingsLoadReport report = LoadBytes(bytes, settings, inventory);
        ASSERT_TRUE(report.Applied());
        EXPECT_EQ(settings.title, Sj("夢の続き"));
        EXPECT_EQ(inventory.Items()[0].label, Sj("はじまり"));
        // The one note tells of the conversion; a line that wasn't applied would have added
        // another.
        ASSERT_EQ(report.notes.size(), 1u);
        EXPECT_NE(U(report.notes[0]).find("Shift_JISに変換しました。"), std::string::npos);
    }
}

TEST(SettingsFile, AUtf8FileWithACharacterShiftJisCannotHoldAppliesNothing) {
    ConversionSettings settings;
    ScriptInventory inventory;
    const SettingsLoadReport report =
        LoadBytes(";TL_EDIT_TITLE \"夢\"\r\n;TL_EDIT_VER_FILE \"v1 🚀\"\r\n", settings, inventory);
    // The file was found and read, so opened is true although nothing is applied. Callers that
    // need to know whether the settings changed must ask Applied() and not the bool conversion.
    EXPECT_TRUE(report.opened);
    EXPECT_FALSE(report.Applied());
    // The position counts characters from 1: key, space, quote and "v1 " make 22, so the rocket is
    // the 23rd.
    EXPECT_TRUE(
        U(report.refusal).ends_with("」の2行目23文字目の文字(U+1F680)はShift_JISで表せません。"))
        << U(report.refusal);
    // The title on the first line could have been converted, but the refusal comes before any line
    // is applied, so it stays empty too.
    ExpectSameOptions(settings, ConversionSettings());
}

// A settings file and the pictures it names travel together: relative paths are taken from
// the file's folder, wherever the program runs, and a save writes them as they were read.
TEST(SettingsFile, RelativePathsAreTakenFromTheFilesFolder) {
    TempFolder folder;
    const fs::path game = folder.Path() / "game";
    const std::string wholePath = FromFsPath(fs::absolute("/elsewhere/title.wav"));
    const std::vector<std::string> lines = {
        ";TL_EDIT_S2_LOGO_FILE \"logo.png\"", ";TL_EDIT_S2_LOGO_WAV \"art/logo.wav\"",
        ";TL_EDIT_S2_TITLE_FILE \"\"", ";TL_EDIT_S2_TITLE_WAV \"" + wholePath + "\""};
    WriteFile(game / "settings.txt", CrLfLines(lines));
    ConversionSettings settings;
    ScriptInventory inventory;
    ASSERT_TRUE(LoadSettings(game / "settings.txt", settings, inventory).Applied());
    const std::string gameFolder = FromFsPath(game) + Separator();
    // The folder and a separator are put in front of the text as written; the slash inside
    // art/logo.wav isn't changed.
    EXPECT_EQ(settings.logoImage, gameFolder + "logo.png");
    EXPECT_EQ(settings.logoSound, gameFolder + "art/logo.wav");
    // An empty path means no file and must stay empty, or the field would name the folder itself.
    EXPECT_EQ(settings.titleImage, "");
    EXPECT_EQ(settings.titleSound, wholePath);

    // Saved beside the pictures again: the same lines.
    ASSERT_TRUE(SaveSettings(game / "again.txt", settings, inventory));
    const std::string savedAgain = ReadFile(game / "again.txt");
    // The settings now hold resolved paths, so finding the original lines proves that the
    // remembered text was written. That requires the target folder to be the one the paths were
    // loaded from.
    for (const std::string& line : lines)
        EXPECT_NE(savedAgain.find(line + "\r\n"), std::string::npos) << line << "\n" << savedAgain;

    // Saved elsewhere: whole paths, so that the file still names the same pictures.
    ASSERT_TRUE(SaveSettings(folder.Path() / "moved.txt", settings, inventory));
    const std::string moved = ReadFile(folder.Path() / "moved.txt");
    EXPECT_NE(moved.find(";TL_EDIT_S2_LOGO_FILE \"" + FromFsPath(game / "logo.png") + "\"\r\n"),
              std::string::npos)
        << moved;

    // A path changed after the load is written as it is now.
    settings.logoImage = "other.png";
    // The field no longer equals what the load made of it, so the remembered text is ignored even
    // though the folder is the same.
    ASSERT_TRUE(SaveSettings(game / "edited.txt", settings, inventory));
    EXPECT_NE(ReadFile(game / "edited.txt").find(";TL_EDIT_S2_LOGO_FILE \"other.png\"\r\n"),
              std::string::npos);

    // Loaded again from the working folder's point of view: the same files.
    ConversionSettings again;
    // This file was saved before the logo was changed, so it still names logo.png.
    ASSERT_TRUE(LoadSettings(folder.Path() / "moved.txt", again, inventory).Applied());
    // The comparison uses the path remembered by the first load, since the field itself was
    // changed to other.png. Both sides are made canonical because the same file may be spelled in
    // two ways.
    EXPECT_EQ(fs::weakly_canonical(ToFsPath(again.logoImage)),
              fs::weakly_canonical(
                  ToFsPath(settings.pathsAsWritten.at(";TL_EDIT_S2_LOGO_FILE").resolved)));
}

}  // namespace
}  // namespace talvera
