// Every rule of the check against a small script that shows it (testdata/check), and the
// reading of scripts that are not what the conversion expects.
#include "check/check_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/cp932.h"
#include "image/image_cache.h"
#include "settings/scan.h"
#include "settings/settings_file.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::Sj;
using testing::TempFolder;
using testing::U;
using testing::WriteFile;

// Base folder of the fixture scripts and settings files; callers add the name and ".txt"
// themselves.
fs::path Fixtures() {
    return testing::TestDataFolder() / "check";
}

// A script checked as talvera-cli check does it: scanned, then the settings file applied.
class Checked {
  public:
    // The order matters: Scan reads the path from settings_ and gets the inventory, LoadSettings
    // then changes both, and CheckScript sees the result. The report is assigned in the body
    // because the member report is declared before settings_ and inventory_, so an initializer for
    // it would run before the two exist.
    Checked(const fs::path& script, const std::optional<fs::path>& settingsFile = std::nullopt) {
        settings_.inputPath = FromFsPath(script);
        settings_.inputFileName = FromFsPath(script.filename());
        // Whatever Scan tells through its callback is dropped here; the tests look only at the
        // report.
        Scan(settings_.inputPath, inventory_, settings_.startItem, [](const std::string&) {});
        if (settingsFile)
            LoadSettings(*settingsFile, settings_, inventory_);
        // The shown names stay empty, so findings about the script carry inputPath itself as their
        // file. Found depends on that to tell the script from the settings file.
        CheckInput input{.settings = settings_,
                         .inventory = inventory_,
                         .programFolder = FromFsPath(testing::ProgramFolderOfBuild()) + Separator(),
                         .settingsFile = settingsFile,
                         .scriptShownName = {},
                         .settingsShownName = {}};
        report = CheckScript(input);
    }

    // "LINE:code" for the script's findings, "FILE:LINE:code" for another file's.
    std::vector<std::string> Found() const {
        // The result is sorted as text, so it says nothing about the order of the report:
        // "10:bad-condition" comes before "5:bad-condition". Tests about the order of findings
        // must read report.diagnostics directly.
        std::vector<std::string> found;
        for (const Diagnostic& diagnostic : report.diagnostics) {
            std::string where;
            if (diagnostic.file != settings_.inputPath)
                where = U(FromFsPath(ToFsPath(diagnostic.file).filename())) + ":";
            found.push_back(where + std::to_string(diagnostic.line) + ":" +
                            std::string(diagnostic.Code()));
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // Public, because tests also read the counts, messages and columns that Found leaves out.
    CheckReport report;

  private:
    // Kept after the constructor because Found compares each diagnostic's file with inputPath.
    ConversionSettings settings_;
    ScriptInventory inventory_;
};

// Script and settings are names without ".txt"; expected holds strings in the form that Found
// returns, and must list all findings, not just the one the fixture is named after.
struct FixtureCase {
    const char* script;
    const char* settings;  // nullptr: none
    std::vector<std::string> expected;
};

// Built on the first call and shared by two tests: one compares the findings, the other collects
// the codes to see that no rule lacks a fixture.
const std::vector<FixtureCase>& FixtureCases() {
    static const std::vector<FixtureCase> cases = {
        {"clean", nullptr, {}},
        {"missing-file",
         nullptr,
         {"3:missing-file", "5:missing-file", "6:missing-file", "7:missing-file", "8:midi-music",
          "8:missing-file"}},
        {"not-an-image", nullptr, {"3:not-an-image", "4:not-an-image"}},
        {"background-size", nullptr, {"3:background-size"}},
        {"bmp-rewritten", nullptr, {"3:bmp-rewritten"}},
        {"unplayable-sound", nullptr, {"3:unplayable-sound"}},
        {"midi-music", nullptr, {"3:midi-music"}},
        {"cd-audio", nullptr, {"3:cd-audio"}},
        {"unknown-link-target", nullptr, {"4:unknown-link-target"}},
        {"duplicate-item", nullptr, {"9:duplicate-item"}},
        {"unusable-item-name", nullptr, {"6:unusable-item-name"}},
        {"unreachable-item", nullptr, {"5:unreachable-item"}},
        {"text-before-first-item", nullptr, {"3:text-before-first-item"}},
        {"dead-link", nullptr, {"5:dead-link", "8:unreachable-item"}},
        {"open-section", nullptr, {"2:open-section"}},
        {"section-without-links", nullptr, {"8:section-without-links", "9:unreachable-item"}},
        {"unwritten-links", nullptr, {"3:unwritten-links"}},
        {"link-outside-section", nullptr, {"6:link-outside-section", "6:unwritten-links"}},
        // A block after a section end is written at the next section end without links of
        // its own, as the conversion writes it: its target is reached.
        {"links-after-section-end",
         nullptr,
         {"4:section-without-links", "5:link-outside-section", "9:section-without-links"}},
        {"unknown-link-type", nullptr, {"3:unknown-link-type"}},
        {"ignored-link", nullptr, {"3:ignored-link", "5:ignored-link"}},
        {"split-menu", nullptr, {"6:split-menu"}},
        {"empty-menu", nullptr, {"4:empty-menu"}},
        {"missing-start-item", nullptr, {"2:missing-start-item"}},
        {"unset-counter", nullptr, {"6:unset-counter"}},
        {"bad-condition",
         nullptr,
         {"10:bad-condition", "5:bad-condition", "6:bad-condition", "7:bad-condition",
          "8:bad-condition", "9:bad-condition"}},
        {"unusable-counter-name", nullptr, {"3:unusable-counter-name"}},
        {"character-not-shown", nullptr, {"13:character-not-shown"}},
        {"too-many-characters", nullptr, {"35:too-many-characters"}},
        {"bracket-repair", nullptr, {"3:bracket-repair"}},
        {"undefined-tag", nullptr, {"3:undefined-tag"}},
        {"tag-syntax", nullptr, {"3:tag-syntax"}},
        {"unknown-command", nullptr, {"3:unknown-command"}},
        {"dot-text", nullptr, {"3:dot-text"}},
        {"empty-argument",
         nullptr,
         {"3:empty-argument", "4:missing-fade-time", "5:empty-argument"}},
        {"not-a-number", nullptr, {"3:not-a-number", "4:not-a-number", "5:not-a-number"}},
        {"out-of-range", nullptr, {"3:out-of-range", "4:out-of-range", "5:out-of-range"}},
        {"extra-argument", nullptr, {"3:extra-argument"}},
        {"unknown-effect", nullptr, {"3:unknown-effect", "4:unknown-effect", "5:unknown-effect"}},
        {"unknown-position",
         nullptr,
         {"3:unknown-position", "4:unknown-position", "4:unknown-position"}},
        {"font-type", nullptr, {"3:font-type", "4:font-type"}},
        {"missing-header", nullptr, {"1:missing-header"}},
        {"line-not-shift-jis", nullptr, {"4:line-not-shift-jis"}},
        {"settings-script",
         "settings-problems",
         {"settings-problems.txt:10:out-of-range", "settings-problems.txt:11:start-item-fallback",
          "settings-problems.txt:12:missing-screen-file", "settings-problems.txt:2:unknown-key",
          "settings-problems.txt:3:not-a-number", "settings-problems.txt:4:out-of-range",
          "settings-problems.txt:6:out-of-range", "settings-problems.txt:7:unknown-entry",
          "settings-problems.txt:8:out-of-range", "settings-problems.txt:9:unknown-entry"}},
        {"layers-script",
         "layers",
         {"layers.txt:2:out-of-range", "5:layer-shared", "6:character-not-shown"}},
    };
    return cases;
}

TEST(CheckScript, FindsWhatEachFixtureShowsOnItsLines) {
    for (const FixtureCase& fixture : FixtureCases()) {
        SCOPED_TRACE(fixture.script);
        // Both branches of the conditional need the same type, hence the explicit std::optional
        // around the path; a null settings name becomes an empty optional and no settings file is
        // loaded.
        const std::optional<fs::path> settings =
            fixture.settings ? std::optional(Fixtures() / (std::string(fixture.settings) + ".txt"))
                             : std::nullopt;
        // A sorted copy, as the table is const and Found sorts by text: "10:" stands before "5:",
        // which is easy to get wrong by hand.
        std::vector<std::string> expected = fixture.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Checked(Fixtures() / (std::string(fixture.script) + ".txt"), settings).Found(),
                  expected);
    }
}

// The encoding rules have fixtures of their own below: they need files that cannot be
// scripts of this folder. Layer 0 comes from the form's editor only (a settings file cannot
// set it): it has its own test below.
TEST(CheckScript, EveryRuleIsShownByAFixture) {
    // Starts with the codes that the table cannot show and that tests further down cover. A code
    // added here needs such a test, as this list alone is enough to satisfy the loop below.
    std::set<std::string> shown = {"unreadable-file", "binary-file", "not-shift-jis",
                                   "unconvertible-character", "layer-zero",
                                   // Files that differ only in case cannot be fixtures of
                                   // a checkout on Windows: their own test below.
                                   "file-name-case", "ambiguous-file-name"};
    for (const FixtureCase& fixture : FixtureCases()) {
        // The code follows the last colon, which works for both forms: "3:missing-file" gives
        // "missing-file" and "settings-problems.txt:10:out-of-range" gives "out-of-range".
        // Searching for the first colon would leave "10:out-of-range" in the second case.
        for (const std::string& found : fixture.expected)
            shown.insert(found.substr(found.rfind(':') + 1));
    }
    // Goes over the rule table itself, so a rule added there without a fixture or a test of its
    // own fails here and is named in the output.
    for (const RuleInfo& rule : Rules())
        EXPECT_EQ(shown.count(std::string(rule.code)), 1u) << rule.code;
}

TEST(CheckScript, CountsBySeverityAndFailsOnErrorsOrStrictlyOnWarnings) {
    const Checked missing(Fixtures() / "missing-file.txt");
    EXPECT_EQ(missing.report.errors, 5u);
    EXPECT_EQ(missing.report.warnings, 1u);
    EXPECT_EQ(missing.report.notes, 0u);
    EXPECT_TRUE(missing.report.Fails(false));

    // Three warnings and no error: it passes normally and fails only when Fails is asked to be
    // strict.
    const Checked effects(Fixtures() / "unknown-effect.txt");
    EXPECT_EQ(effects.report.errors, 0u);
    EXPECT_FALSE(effects.report.Fails(false));
    EXPECT_TRUE(effects.report.Fails(true));

    // A note alone passes even the strict form.
    const Checked repair(Fixtures() / "bracket-repair.txt");
    EXPECT_EQ(repair.report.notes, 1u);
    EXPECT_FALSE(repair.report.Fails(true));
}

TEST(CheckScript, MessagesSayWhatTheConversionMakesOfTheLine) {
    const Checked repair(Fixtures() / "bracket-repair.txt");
    // A fatal assertion, since the next statement takes element 0 and must not run on an empty
    // report.
    ASSERT_EQ(repair.report.diagnostics.size(), 1u);
    // Messages are in code page 932 and the literals here in UTF-8, so U converts the message
    // before the comparison.
    EXPECT_EQ(U(repair.report.diagnostics[0].message),
              "「[ヒント]」はタグにならないため、文字として表示されるよう「[[ヒント]」に直されます"
              "（はじめから「[[」と書けば直さずに済みます）");

    const Checked dead(Fixtures() / "dead-link.txt");
    ASSERT_FALSE(dead.report.diagnostics.empty());
    EXPECT_NE(U(dead.report.diagnostics[0].message).find("6 行目の条件のないリンク"),
              std::string::npos);

    const Checked target(Fixtures() / "unknown-link-target.txt");
    ASSERT_EQ(target.report.diagnostics.size(), 1u);
    EXPECT_NE(U(target.report.diagnostics[0].message).find("*nowhere"), std::string::npos);
}

TEST(CheckScript, SuggestsTheNameThatWasLikelyMeant) {
    // Each suggestion is looked for in the first finding of its fixture only; unknown-position,
    // for example, has three. For unset-counter the name comes from the counters that the script
    // does set, so "score" must be one of them.
    const struct {
        const char* fixture;
        const char* suggestion;
    } cases[] = {
        {"unknown-command", ".GraphLoad のことですか"},
        {"unset-counter", "score のことですか"},
        {"unknown-link-type", "Menu のことですか"},
        {"unknown-position", "MIDDLE のことですか"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const Checked checked(Fixtures() / (std::string(c.fixture) + ".txt"));
        ASSERT_FALSE(checked.report.diagnostics.empty());
        // The whole message is printed on failure, as a failed search would otherwise show only a
        // position.
        EXPECT_NE(U(checked.report.diagnostics[0].message).find(c.suggestion), std::string::npos)
            << U(checked.report.diagnostics[0].message);
    }
}

// Does by hand what Checked does, because the layer has to be changed between the scan and the
// check, where Checked lets only a settings file in.
TEST(CheckScript, ABoundCharacterOnLayerZeroIsAnError) {
    ConversionSettings settings;
    settings.inputPath = FromFsPath(Fixtures() / "layers-script.txt");
    settings.inputFileName = "layers-script.txt";
    // Turns on the binding of characters to layers, which is the case that the test is about.
    settings.bindLayers = true;
    ScriptInventory inventory;
    Scan(settings.inputPath, inventory, settings.startItem, [](const std::string&) {});
    inventory.SetCharacterLayer(0, 0);  // as the form's layer editor stores a typed 0
    const CheckReport report = CheckScript({.settings = settings,
                                            .inventory = inventory,
                                            .programFolder = {},
                                            .settingsFile = std::nullopt,
                                            .scriptShownName = {},
                                            .settingsShownName = {}});
    ASSERT_FALSE(report.diagnostics.empty());
    EXPECT_EQ(report.diagnostics[0].line, 3u);
    EXPECT_EQ(report.diagnostics[0].Code(), "layer-zero");
}

// What the rules find on one line comes in the rules' fixed order (the arguments before the
// files), whatever the order of the findings' messages.
TEST(CheckScript, FindingsOfOneLineComeInTheOrderOfTheRules) {
    TempFolder folder;
    WriteFile(folder.Path() / "story.txt",
              CrLfLines({"MORVA!NOVEL_SCR", "..Item a", ".GraphLoad nothere.png BLENDX 9 500",
                         "..LinkType Ending", "..============="}));
    const Checked checked(folder.Path() / "story.txt");
    // Found would hide what is tested here: sorted as text, "3:missing-file" comes before
    // "3:unknown-effect". The expected order is also the reverse of the order of the two rules in
    // the Rule enumeration.
    std::vector<std::string> codes;
    for (const Diagnostic& diagnostic : checked.report.diagnostics)
        codes.emplace_back(diagnostic.Code());
    EXPECT_EQ(codes, (std::vector<std::string>{"unknown-effect", "missing-file"}));
}

// Groups of rules run side by side; on every line their findings still come in the rules'
// fixed order, over a script long enough to keep the cores busy. (A missing file is reported
// on its first line, so each line names a file of its own.)
TEST(CheckScript, FindingsOfEveryLineComeInTheOrderOfTheRulesOnALongScript) {
    TempFolder folder;
    std::vector<std::string> lines = {"MORVA!NOVEL_SCR", "..Item a"};
    constexpr int kRepeats = 2000;
    // The number in the name makes every picture different. With one shared name the missing file
    // would be reported once instead of 2000 times.
    for (int repeat = 0; repeat < kRepeats; ++repeat)
        lines.push_back(".GraphLoad nothere" + std::to_string(repeat) + ".png BLENDX 9 500");
    // Added after the repeated lines, so they all belong to the one item and the section is closed
    // at the end of the script.
    lines.insert(lines.end(), {"..LinkType Ending", "..============="});
    WriteFile(folder.Path() / "story.txt", CrLfLines(lines));
    const Checked checked(folder.Path() / "story.txt");
    std::vector<std::string> found;
    for (const Diagnostic& diagnostic : checked.report.diagnostics)
        found.push_back(std::to_string(diagnostic.line) + ":" + std::string(diagnostic.Code()));
    std::vector<std::string> expected;
    // Two findings for each repeated line, 4000 in all, with the effect before the file. Lines are
    // compared in numeric order here, as the report gives them.
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const std::string line = std::to_string(3 + repeat);
        expected.push_back(line + ":unknown-effect");
        expected.push_back(line + ":missing-file");
    }
    EXPECT_EQ(found, expected);
}

// The same text lines are told alike wherever they stand, but a script block (from [iscript]
// to [endscript]) hides the tags of the lines inside it, and the line that ends it ends it
// wherever it stands, also after the same line stood outside a block.
TEST(CheckScript, RepeatedTextLinesAreToldAsTheyStandToScriptBlocks) {
    TempFolder folder;
    WriteFile(folder.Path() / "story.txt",
              CrLfLines({"MORVA!NOVEL_SCR", "..Item a", "[endscript]", "[ruby text=\"a\"]x@",
                         "[iscript]", "[bogus]", "[ruby text=\"a\"]x@", "[endscript]", "[bogus]",
                         "[ruby text=\"a\"]x@", "[bogus]", "[iscript]", "[bogus]", "[endscript]",
                         "[bogus]", "..LinkType Ending", "..============="}));
    const Checked checked(folder.Path() / "story.txt");
    EXPECT_EQ(checked.Found(), (std::vector<std::string>{"11:undefined-tag", "15:undefined-tag",
                                                         "9:undefined-tag"}));
}

// Inside a conversion the check looks at the pictures as the conversion decoded them: pictures
// damaged after they were decoded go unnoticed, and nothing is decoded again.
TEST(CheckScript, SeesThePicturesAsTheRunDecodedThem) {
    TempFolder folder;
    const fs::path pictures = testing::TestDataFolder() / "images";
    WriteFile(folder.Path() / "bg.png", testing::ReadFile(pictures / "bg640.png"));
    WriteFile(folder.Path() / "girl.png", testing::ReadFile(pictures / "rgba8.png"));
    WriteFile(folder.Path() / "story.txt",
              CrLfLines({"MORVA!NOVEL_SCR", "..Item a", ".GraphLoad bg.png", ".CharSet A girl.png",
                         "..LinkType Ending", "..============="}));
    ImageCache images;
    // Has to come before the files are overwritten: this is the moment at which the pictures are
    // decoded from good bytes.
    images.Prefetch({{folder.Path() / "bg.png", ImageFormat::Png},
                     {folder.Path() / "girl.png", ImageFormat::Png}});
    // From here on, a check that read the files again would find no picture in them and report
    // not-an-image.
    WriteFile(folder.Path() / "bg.png", "damaged");
    WriteFile(folder.Path() / "girl.png", "damaged");
    // Checked takes no cache, so the scope is what lets the check reach this one. It is declared
    // after the cache and is therefore destroyed before it.
    const ImageCacheScope scope(images);
    EXPECT_EQ(Checked(folder.Path() / "story.txt").Found(), std::vector<std::string>{});
    // Two decodes for two pictures, both made by Prefetch; a higher count would mean that the
    // check decoded again.
    EXPECT_EQ(images.DecodeCount(), 2u);
}

// Each test gets a new temporary folder, because the fixture object is built anew for each of
// them.
class CheckEncoding : public ::testing::Test {
  protected:
    TempFolder folder;

    // Writes the bytes unchanged, with no conversion or line ends added, so a test decides the
    // encoding itself. A second call replaces the same story.txt; that is fine in a loop, as
    // Checked finishes its reading in its constructor.
    fs::path Script(const std::string& bytes) {
        WriteFile(folder.Path() / "story.txt", bytes);
        return folder.Path() / "story.txt";
    }
};

TEST_F(CheckEncoding, ABinaryFileIsReportedAndNotCheckedFurther) {
    // The length is needed because the text holds zero bytes: 15 for the header, 2 for the line
    // end and 4 binary ones make 21. Without it the string would end at the first zero, after 17
    // bytes, and be an ordinary script.
    EXPECT_EQ(Checked(Script(std::string("MORVA!NOVEL_SCR\r\n\0\0\x01\x02", 21))).Found(),
              std::vector<std::string>{"0:binary-file"});
}

TEST_F(CheckEncoding, AScriptThatCannotBeReadIsReported) {
    // The file is never written. The scan in Checked meets the missing path first and has to
    // return for the check to report it.
    EXPECT_EQ(Checked(folder.Path() / "nowhere.txt").Found(),
              std::vector<std::string>{"0:unreadable-file"});
}

TEST_F(CheckEncoding, AUtf8ScriptIsANoteAndIsCheckedAsTheShiftJisItStandsFor) {
    const std::string lines =
        "MORVA!NOVEL_SCR\r\n..Item 始まり\r\n.GraphLoad 背景.png\r\n"
        "..LinkType Ending\r\n..=============\r\n";
    // The same script without and with a byte order mark; the mark must not change the findings or
    // shift the line numbers.
    for (const std::string& bytes : {lines, "\xEF\xBB\xBF" + lines}) {
        const Checked checked(Script(bytes));
        EXPECT_EQ(checked.Found(), (std::vector<std::string>{"1:not-shift-jis", "3:missing-file"}));
        // The conversion reads UTF-8 too: only the missing picture stops the game.
        EXPECT_EQ(checked.report.notes, 1u);
        EXPECT_EQ(checked.report.errors, 1u);
        // The name has gone from UTF-8 to code page 932 in the message and is converted back here,
        // so this also shows that it came through whole.
        EXPECT_NE(U(checked.report.diagnostics[1].message).find("背景.png"), std::string::npos);
    }
    // Only the form with the mark has to mention it in its first finding, the not-shift-jis note.
    EXPECT_NE(U(Checked(Script("\xEF\xBB\xBF" + lines)).report.diagnostics[0].message).find("BOM"),
              std::string::npos);
}

TEST_F(CheckEncoding, ACharacterThatShiftJisLacksIsNamedWithItsLineAndColumn) {
    const Checked checked(Script("MORVA!NOVEL_SCR\r\n..Item 始まり\r\n笑顔😀です@\r\n"));
    ASSERT_EQ(checked.Found(),
              (std::vector<std::string>{"1:not-shift-jis", "3:unconvertible-character"}));
    const Diagnostic& character = checked.report.diagnostics[1];
    // Columns count characters, not bytes: the two kanji before the emoji take 6 bytes in UTF-8
    // but only columns 1 and 2.
    EXPECT_EQ(character.column, 3u);
    EXPECT_NE(U(character.message).find("U+1F600"), std::string::npos);
}

#ifndef _WIN32
// The check finds files as the conversion does: a name with other capitals than its file is
// a note (the conversion copies the file under the script's name), two files that differ
// only in case are an error naming both.
TEST(CheckScript, FindsFilesWhoseNamesDifferOnlyInCaseAsTheConversionDoes) {
    // Left out on Windows, where a folder normally cannot hold both twin.wav and Twin.wav.
    TempFolder folder;
    const std::string png =
        testing::ReadFile(testing::TestDataFolder() / "assets" / "screen_640x480.png");
    // One file matches ROOM.PNG apart from its capitals, so the choice is clear and only a note
    // follows. The picture itself must give no finding of its own.
    WriteFile(folder.Path() / "Room.png", png);
    // Neither of the two is spelled TWIN.WAV, so nothing decides between them. Their content is
    // only a stub, and the expected list shows that no finding about the sound itself is added.
    WriteFile(folder.Path() / "twin.wav", "RIFF");
    WriteFile(folder.Path() / "Twin.wav", "RIFF");
    WriteFile(
        folder.Path() / "story.txt",
        CrLfLines({"MORVA!NOVEL_SCR", Sj("..Item 始まり"), ".GraphLoad ROOM.PNG",
                   ".SoundPlay TWIN.WAV", Sj("本文@"), "..LinkType Ending", "..============="}));
    const Checked checked(folder.Path() / "story.txt");
    EXPECT_EQ(checked.Found(),
              (std::vector<std::string>{"3:file-name-case", "4:ambiguous-file-name"}));
    // The name with the capital comes first although it was written second, so the message does
    // not depend on the order in which the files were made.
    EXPECT_NE(U(checked.report.diagnostics[1].message).find("Twin.wav、twin.wav"),
              std::string::npos)
        << U(checked.report.diagnostics[1].message);
}
#endif

TEST(CheckErrorLog, HoldsOneCompilerFormLineForEachErrorAndWarning) {
    const Checked checked(Fixtures() / "missing-file.txt");
    const std::string lines = ErrorLogLines(checked.report);
    const std::string script = FromFsPath(Fixtures() / "missing-file.txt");
    // Each entry ends in one line break, the last one too, so counting them counts the entries.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 6);  // 5 errors, 1 warning
    EXPECT_NE(lines.find(": warning: "), std::string::npos);
    EXPECT_NE(lines.find("[midi-music]\r\n"), std::string::npos);
    // Notes tell what the conversion does on its own, which its own lines already say.
    EXPECT_EQ(ErrorLogLines(Checked(Fixtures() / "bracket-repair.txt").report), "");
    // The first entry is compared whole and in code page 932, with Sj converting the expected text
    // instead of U the result. The message says that one other line uses the same file: a missing
    // file is reported once, on its first line, with the number of further uses.
    EXPECT_EQ(
        lines.substr(0, lines.find("\r\n")),
        script + Sj(":3: error: .GraphLoad の nothere.png が入力フォルダにありません（.bmp と "
                    ".png も探しました）（ほかに 1 行で使われています） [missing-file]"));
    EXPECT_EQ(ErrorLogLines(Checked(Fixtures() / "clean.txt").report), "");
}

TEST(CheckSettings, FindingsAboutSettingsFromTheFormNameTheSettings) {
    TempFolder folder;
    WriteFile(folder.Path() / "story.txt",
              CrLfLines({"MORVA!NOVEL_SCR", "..Item a", "..LinkType Ending", "..============="}));
    // Settings filled in directly, with no settings file that a finding could name. The inventory
    // stays empty, as no scan is made.
    ConversionSettings settings;
    settings.inputPath = FromFsPath(folder.Path() / "story.txt");
    settings.inputFileName = "story.txt";
    // A path inside the temporary folder at which no file is written, which is the one problem in
    // this setup.
    settings.titleImage = FromFsPath(folder.Path() / "gone.png");
    settings.startItem = 0;
    ScriptInventory inventory;
    const CheckReport report = CheckScript({.settings = settings,
                                            .inventory = inventory,
                                            .programFolder = {},
                                            .settingsFile = std::nullopt,
                                            .scriptShownName = "story.txt",
                                            .settingsShownName = {}});
    ASSERT_EQ(report.diagnostics.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    // With no file and no line to name, the finding begins with the word for settings, followed at
    // once by the severity.
    EXPECT_EQ(
        U(FormatDiagnostic(report.diagnostics[0])).rfind("設定: warning: タイトル画面の画像：", 0),
        0u)
        << U(FormatDiagnostic(report.diagnostics[0]));
}

}  // namespace
}  // namespace talvera
