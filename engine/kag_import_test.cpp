/*
 * Builds throwaway folder trees, runs ImportKagSystem on them and compares its report and the
 * files left on disk with what is expected. FakeInstallation lays out an engine distribution and a
 * template that overlap on purpose, and the words "engine" and "our" in the contents tell whose
 * file survived. Fixture tests inherit one such tree, while the table test builds a new one for
 * each case, so no damage carries over. The last test covers ReadKagVersion alone, on single
 * files.
 */
#include "engine/kag_import.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// The system scripts of a KAG3 distribution besides Initialize.tjs.
const std::vector<std::string> kOtherSystemScripts = [] {
    // The first script is skipped because it is Initialize.tjs, which FakeInstallation writes
    // separately with a version in it. The two iterators come from two calls, so both spans must
    // view the same array.
    std::vector<std::string> scripts(KagSystemScripts().begin() + 1, KagSystemScripts().end());
    return scripts;
}();

// Gives the list in byte order, because report.copied is compared element by element. Capitals
// sort before small letters, so "check.png" comes after "Initialize.tjs". The names are taken by
// value, which leaves the caller's list alone.
std::vector<std::string> SortedWith(std::vector<std::string> names,
                                    std::initializer_list<std::string> more) {
    names.insert(names.end(), more);
    std::sort(names.begin(), names.end());
    return names;
}

// A made-up KAG distribution and a Talvera template of our own dummy files.
struct FakeInstallation {
    // Must stay the first member: the paths below are initialized from temp.Path(), and members
    // are initialized in the order of their declaration.
    TempFolder temp;
    fs::path kag = temp.Path() / "kag3" / "template";
    fs::path program = temp.Path() / "program" / "template";
    fs::path user = temp.Path() / "user" / "template";

    FakeInstallation() {
        WriteFile(kag / "startup.tjs", "engine startup\r\n");
        // The commented-out assignment stands before the real one, so a reader that took the first
        // match would report "commented out".
        WriteFile(kag / "system" / "Initialize.tjs",
                  "// kagVersion = \"commented out\";\r\n"
                  "var kagVersion = \"3.32 test rev. 7\";\r\n");
        for (const std::string& script : kOtherSystemScripts)
            WriteFile(kag / "system" / script, "engine " + script + "\r\n");
        WriteFile(kag / "system" / "Config.tjs", "engine config\r\n");
        WriteFile(kag / "system" / "Config.~new", "engine config to merge\r\n");
        // The template has its own LineBreak.png but not the next two files. They show that glyph
        // files are skipped even where the template lacks them.
        WriteFile(kag / "system" / "LineBreak.png", "engine glyph");
        WriteFile(kag / "system" / "LineBreak.asd", "engine glyph animation");
        WriteFile(kag / "system" / "LineBreak_a.png", "engine glyph cells");
        // check.png exists only in the engine and is to be copied; shared.png exists on both
        // sides, and the template's one is to stay.
        WriteFile(kag / "system" / "check.png", "engine check box");
        WriteFile(kag / "system" / "shared.png", "engine picture");

        WriteFile(program / "startup.tjs", "our startup\r\n");
        // The first line holds a version to be replaced, the second a setting that must come
        // through unchanged.
        WriteFile(program / "system" / "Config.tjs",
                  ";global.config_version = \"old\";\r\n;System.title = \"ours\";\r\n");
        WriteFile(program / "system" / "LineBreak.png", "our glyph");
        WriteFile(program / "system" / "shared.png", "our picture");
        // Unlike shared.png, a system script already in the template must give way to the
        // engine's.
        WriteFile(program / "system" / "MainWindow.tjs", "older import\r\n");
        WriteFile(program / "scenario" / "talvera_macro.ks", "our macros\r\n");
    }
};

// GoogleTest constructs a new fixture object for each test, so every TEST_F starts from its own
// freshly written tree and uses kag, program and user directly.
class KagImportTest : public ::testing::Test, public FakeInstallation {};

TEST_F(KagImportTest, CompletesTheProgramTemplateAndKeepsOurFiles) {
    // MainWindow.tjs alone does not make a complete system, so the check must be false before the
    // import.
    EXPECT_FALSE(TemplateHasKagSystem(program));
    const KagImportReport report = ImportKagSystem(kag, program, user);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_FALSE(report.intoUserTemplate);
    EXPECT_EQ(report.destination, program);
    EXPECT_EQ(report.kagVersion, "3.32 test rev. 7");
    // The exact list also proves what was left out: startup.tjs, which lies outside system, both
    // Config files, shared.png and the glyphs. LineBreak_a.png is checked nowhere else.
    EXPECT_EQ(report.copied, SortedWith(kOtherSystemScripts, {"Initialize.tjs", "check.png"}));
    EXPECT_TRUE(TemplateHasKagSystem(program));
    EXPECT_EQ(ReadFile(program / "system" / "MainWindow.tjs"), "engine MainWindow.tjs\r\n");
    EXPECT_EQ(ReadFile(program / "system" / "Config.tjs"),
              ";global.config_version = \"3.32 test rev. 7\";\r\n;System.title = \"ours\";\r\n");
    EXPECT_EQ(ReadFile(program / "system" / "LineBreak.png"), "our glyph");
    EXPECT_EQ(ReadFile(program / "system" / "shared.png"), "our picture");
    EXPECT_FALSE(fs::exists(program / "system" / "Config.~new"));
    EXPECT_FALSE(fs::exists(program / "system" / "LineBreak.asd"));
    EXPECT_FALSE(fs::exists(program / "system" / ".talvera-write-probe"));
    // With a writable program template, Automatic must not even create the user's folder.
    EXPECT_FALSE(fs::exists(user));
}

TEST_F(KagImportTest, UserTemplateIsAFullCopyOfTheProgramTemplatePlusTheImport) {
    // Two outdated copies compete here: this one and the one in the program's template, which is
    // copied over first. The engine's script must replace whichever is there.
    WriteFile(user / "system" / "MainWindow.tjs", "stale import\r\n");
    // Passes the system folder itself instead of its parent; both forms have to lead to the same
    // scripts.
    const KagImportReport report =
        ImportKagSystem(kag / "system", program, user, ImportTarget::UserTemplate);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_TRUE(report.intoUserTemplate);
    EXPECT_EQ(report.destination, user);
    EXPECT_TRUE(TemplateHasKagSystem(user));
    EXPECT_FALSE(TemplateHasKagSystem(program));
    EXPECT_EQ(ReadFile(user / "startup.tjs"), "our startup\r\n");
    EXPECT_EQ(ReadFile(user / "scenario" / "talvera_macro.ks"), "our macros\r\n");
    EXPECT_EQ(ReadFile(user / "system" / "MainWindow.tjs"), "engine MainWindow.tjs\r\n");
    EXPECT_EQ(ReadFile(user / "system" / "Config.tjs"),
              ";global.config_version = \"3.32 test rev. 7\";\r\n;System.title = \"ours\";\r\n");
    // The program's own template is left as it was.
    EXPECT_EQ(ReadFile(program / "system" / "Config.tjs"),
              ";global.config_version = \"old\";\r\n;System.title = \"ours\";\r\n");
}

TEST(KagImport, FailsWithoutCopyingWhenSomethingIsMissing) {
    struct FailureCase {
        const char* what;
        // Damages one thing in a complete installation, after it is written and before the import
        // runs. The lambdas capture nothing, so they convert to plain function pointers.
        void (*breakIt)(FakeInstallation&);
    };
    const FailureCase cases[] = {
        {"no Initialize.tjs",
         [](FakeInstallation& t) { fs::remove(t.kag / "system" / "Initialize.tjs"); }},
        {"no kagVersion",
         [](FakeInstallation& t) {
             WriteFile(t.kag / "system" / "Initialize.tjs", "// nothing here\r\n");
         }},
        {"no Talvera template", [](FakeInstallation& t) { fs::remove_all(t.program); }},
        {"a system script missing",
         [](FakeInstallation& t) { fs::remove(t.kag / "system" / "YesNoDialog.tjs"); }},
        {"a UTF-8 script with a character Shift_JIS cannot hold",
         [](FakeInstallation& t) {
             // The four bytes are one valid UTF-8 character, so the file counts as UTF-8 and fails
             // only when it is converted.
             WriteFile(t.kag / "system" / "Utils.tjs", "// ok\n// \xF0\x9F\x98\x80\n");
         }},
    };
    for (const FailureCase& c : cases) {
        FakeInstallation t;
        c.breakIt(t);
        const KagImportReport report = ImportKagSystem(t.kag, t.program, t.user);
        EXPECT_FALSE(report.ok) << c.what;
        EXPECT_FALSE(report.error.empty()) << c.what;
        EXPECT_TRUE(report.copied.empty()) << c.what;
        // Conductor.tjs is not among the template's starting files, so finding it would mean that
        // copying began before all checks were done. Utils.tjs sorts after it, so converting and
        // writing file by file in name order would be caught here.
        EXPECT_FALSE(fs::exists(t.program / "system" / "Conductor.tjs")) << c.what;
    }
}

TEST(KagImport, SaysWhereItLookedAndWhatIsMissingOrCannotBeConverted) {
    FakeInstallation missing;
    // Two files are removed to show that one message names them all. It lists SE.tjs first, which
    // is neither the order of removal nor the alphabetical one.
    fs::remove(missing.kag / "system" / "Menus.tjs");
    fs::remove(missing.kag / "system" / "SE.tjs");
    EXPECT_EQ(ImportKagSystem(missing.kag, missing.program, missing.user).error,
              testing::Sj("KAG3 のシステムフォルダ ") + FromFsPath(missing.kag / "system") +
                  testing::Sj(" に次のファイルがありません: SE.tjs, Menus.tjs"));
    EXPECT_FALSE(TemplateHasKagSystem(missing.program));

    FakeInstallation unconvertible;
    WriteFile(unconvertible.kag / "system" / "Utils.tjs", "// ok\n// \xF0\x9F\x98\x80\n");
    EXPECT_EQ(ImportKagSystem(unconvertible.kag, unconvertible.program, unconvertible.user).error,
              testing::Sj("KAG3 のシステムファイルをコピーできません: Utils.tjs: 2行4桁目の文字を"
                          "Shift_JISに変換できません"));

    // The folder "elsewhere" is never created; the message must quote the path as the caller gave
    // it.
    FakeInstallation nowhere;
    EXPECT_EQ(
        ImportKagSystem(nowhere.temp.Path() / "elsewhere", nowhere.program, nowhere.user).error,
        testing::Sj("KAG3 のシステムフォルダ (system/Initialize.tjs) が見つかりません: ") +
            FromFsPath(nowhere.temp.Path() / "elsewhere"));
}

// The engine reads every script of a project in code page 932: the UTF-8 files of the
// Kirikiri Z system are written in it, everything else is copied byte for byte.
TEST_F(KagImportTest, WritesUtf8TextFilesInCodePage932) {
    const std::string utf8 =
        "// \xE8\xA8\xAD\xE5\xAE\x9A\r\nvar a = \"\xE5\x90\x89\";\r\n";  // 設定, 吉
    WriteFile(kag / "system" / "Utils.tjs", utf8);
    // The same text with a byte-order mark must give the same bytes as without one, so the mark is
    // dropped.
    WriteFile(kag / "system" / "Menus.tjs", "\xEF\xBB\xBF" + utf8);
    const std::string shiftJis = testing::Sj("// 設定\r\nvar a = \"吉\";\r\n");
    // This file is in code page 932 already and must not be converted a second time.
    WriteFile(kag / "system" / "SE.tjs", shiftJis);
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end: 8 + 4 + 4 + 3 = 19. The last three bytes are a UTF-8 character, which a conversion
    // would change.
    const std::string binary("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xE8\xA8\xAD", 19);
    WriteFile(kag / "system" / "picture.png", binary);
    // The template has no Override.tjs, yet the engine's must not be brought in.
    WriteFile(kag / "system" / "Override.tjs", "an engine's own hook\r\n");

    const KagImportReport report = ImportKagSystem(kag, program, user);

    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(ReadFile(program / "system" / "Utils.tjs"), shiftJis);
    EXPECT_EQ(ReadFile(program / "system" / "Menus.tjs"), shiftJis);
    EXPECT_EQ(ReadFile(program / "system" / "SE.tjs"), shiftJis);
    EXPECT_EQ(ReadFile(program / "system" / "picture.png"), binary);
    EXPECT_FALSE(fs::exists(program / "system" / "Override.tjs"));
}

TEST(ReadKagVersion, ReadsEveryEncodingTheEngineAccepts) {
    TempFolder temp;
    const std::string line = "global.kagVersion = \"3.32 stable rev. 2\";\r\n";
    // A UTF-16LE file starts with the bytes FF FE. Each ASCII character is then its own byte
    // followed by a zero byte, so 'g' becomes 67 00.
    std::string utf16 = "\xFF\xFE";
    for (char c : line)
        utf16 += std::string{c, '\0'};
    struct EncodingCase {
        const char* name;
        std::string bytes;
    };
    const EncodingCase cases[] = {
        {"plain", "// header\r\n" + line},
        {"utf8-bom", "\xEF\xBB\xBF" + line},
        {"utf16le", utf16},
    };
    for (const EncodingCase& c : cases) {
        WriteFile(temp.Path() / c.name, c.bytes);
        EXPECT_EQ(ReadKagVersion(temp.Path() / c.name), "3.32 stable rev. 2") << c.name;
    }
    // A file that cannot be found gives an empty version, not an exception.
    EXPECT_EQ(ReadKagVersion(temp.Path() / "missing"), "");
}

}  // namespace
}  // namespace talvera
