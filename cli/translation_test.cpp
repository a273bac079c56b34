// The command line's own texts in Japanese under a Japanese locale, and in English otherwise;
// the converter's messages, Japanese already, the same in every locale; and the catalog
// complete for every text of the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "cli/cli_test_fixture.h"
#include "cli/terminal.h"

namespace talvera {
namespace {

using testing::ProcessResult;
using testing::ScopedEnvironment;
using testing::TalveraCliTest;

// The other tests of this program expect the English texts, whatever the locale of the
// person running them: every program they start runs under the "C" locale unless a test
// asks for another.
[[maybe_unused]] const bool kEnglishByDefault = [] {
    testing::SetEnvironment("LC_ALL", "C");
    testing::SetEnvironment("LANGUAGE", {});
    return true;
}();

// A script without a finding: one item that ends the game.
const std::vector<std::string> kStory = {"MORVA!NOVEL_SCR", "..Item 序", "本文@",
                                         "..LinkType Ending", "..============="};

// The lines of a text that are the converter's: all but the program's notes (which begin
// with its name) and the heading of the error log.
std::string LinesNotOfTheProgram(const std::string& text) {
    std::string kept;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("talvera-cli: ") && line != "Error log:" && line != "エラーログ:")
            kept += line + "\n";
    }
    return kept;
}

class TranslationTest : public TalveraCliTest {
  protected:
    // A run as a person with a Japanese desktop runs it (glibc ignores LANGUAGE under the
    // plain "C" locale, not under C.UTF-8).
    ProcessResult RunInJapanese(const std::vector<std::string>& arguments) {
        const ScopedEnvironment language("LANGUAGE", "ja");
        const ScopedEnvironment locale("LC_ALL", "C.UTF-8");
        return Run(arguments);
    }

    void SetUp() override { fs::create_directory(Out()); }

    // The build's template lacks the engine's KAG3 scripts, and no template of the user's
    // stands in for it.
    const ScopedEnvironment noUserTemplate{"TALVERA_USER_TEMPLATE",
                                           folder.Path() / "no-user-template"};
};

TEST_F(TranslationTest, TheProgramsOwnLinesAreJapaneseUnderAJapaneseLocale) {
    struct Case {
        const char* what;
        std::vector<std::string> before;  // a run first, in English
        std::vector<std::string> arguments;
        bool onStdout;
        std::vector<std::string> japanese;
        std::string english;  // not shown any more
    };
    const std::vector<Case> cases = {
        {"a note and the hint at the help",
         {},
         {"frobnicate"},
         false,
         {"talvera-cli: 不明なコマンド 'frobnicate'\n",
          "ヘルプは 'talvera-cli --help' で表示されます。\n"},
         "unknown command"},
        {"a mistyped option",
         {},
         {"convert", "story.txt", "-o", "out", "--yse"},
         false,
         {"talvera-cli: convert: 不明なオプション --yse（'--yes' のことですか）\n"},
         "did you mean"},
        {"the overview",
         {},
         {"--help"},
         true,
         {"使い方: talvera-cli [--help] [--version] COMMAND [ARGUMENTS]\n", "コマンド:\n",
          "  convert     台本を吉里吉里/KAG3 のプロジェクトフォルダに変換します\n",
          "終了ステータス:\n", "  64    使い方の誤り\n"},
         "Exit status"},
        {"a command's help",
         {},
         {"convert", "--help"},
         true,
         {"使い方: talvera-cli convert [オプション] SCRIPT\n", "\n引数:\n", "\nオプション:\n",
          "（必須）"},
         "(required)"},
        {"the check's summary",
         {},
         {"check", "story.txt"},
         true,
         {"talvera-cli: check: エラー 0 件、警告 0 件、注記 0 件\n"},
         "0 errors"},
        {"the conversion's summary and the KAG3 warning",
         {},
         {"convert", "story.txt", "-o", "out"},
         false,
         {"talvera-cli: エラー 0 件、警告 0 件、修正 0 件、見つからないファイル 0 件\n",
          "talvera-cli: 警告: テンプレート ",
          "にはエンジンの KAG3 システムスクリプトがありません。"},
         "lacks the engine's KAG3"},
        {"the answer given by --yes",
         {"convert", "story.txt", "-o", "out", "--yes"},
         {"convert", "story.txt", "-o", "out", "--yes"},
         false,
         {"talvera-cli: 「はい」と答えました（--yes）\n"},
         "answered yes"},
        {"the answer without a terminal",
         {"convert", "story.txt", "-o", "out", "--yes"},
         {"convert", "story.txt", "-o", "out"},
         false,
         {"talvera-cli: 「いいえ」と答えました（標準入力が端末ではありません。--yes か --no "
          "を指定してください）\n"},
         "answered no"},
    };
    for (const Case& c : cases) {
        WriteScript("story.txt", kStory);
        if (!c.before.empty()) {
            ASSERT_EQ(Run(c.before).exitStatus, 0) << c.what;
        }
        const ProcessResult result = RunInJapanese(c.arguments);
        const std::string& shown = c.onStdout ? result.out : result.err;
        for (const std::string& text : c.japanese) {
            EXPECT_NE(shown.find(text), std::string::npos) << c.what << ": " << text << "\n"
                                                           << shown;
        }
        EXPECT_EQ(result.out.find(c.english), std::string::npos) << c.what << "\n" << result.out;
        EXPECT_EQ(result.err.find(c.english), std::string::npos) << c.what << "\n" << result.err;
    }
}

// Japanese has no spaces to break at: the helps still fit 80 columns.
TEST_F(TranslationTest, JapaneseHelpsFitEightyColumns) {
    const std::vector<std::vector<std::string>> helps = {
        {"--help"},
        {"check", "--help"},
        {"convert", "--help"},
        {"map", "--help"},
        {"pack", "--help"},
        {"play", "--help"},
        {"scan", "--help"},
        {"settings", "--help"},
        {"template", "--help"},
        {"template", "import-kag", "--help"},
    };
    for (const auto& arguments : helps) {
        const std::string shown = ::testing::PrintToString(arguments);
        const ProcessResult result = RunInJapanese(arguments);
        EXPECT_EQ(result.exitStatus, 0) << shown;
        EXPECT_TRUE(result.out.starts_with("使い方: talvera-cli")) << shown << "\n" << result.out;
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(cli::DisplayWidth(line), 80u) << shown << ": " << line;
        }
    }
}

// What the converter says is Japanese in every locale, byte for byte; so are the exit
// statuses and everything on stdout that is not the program's own line.
TEST_F(TranslationTest, TheConvertersMessagesAreTheSameInEveryLocale) {
    struct Case {
        std::vector<std::string> arguments;
        std::string converterSays;
    };
    const std::vector<Case> cases = {
        {{"convert", "nothere.txt", "--output", "out"},
         "入力ファイル「nothere.txt」が見つかりません。\n"},
        {{"convert", "story.txt", "--output", "nowhere"},
         "出力フォルダ「nowhere」が見つかりません。\n"},
        {{"convert", "broken.txt", "--output", "out", "--yes"}, "変換処理が終了しました。\n"},
        {{"check", "broken.txt"},
         "broken.txt:2: error: .GraphLoad の gone.png が入力フォルダにありません"},
    };
    WriteScript("story.txt", kStory);
    WriteScript("broken.txt", {"MORVA!NOVEL_SCR", ".GraphLoad gone.png", "本文@"});
    for (const Case& c : cases) {
        const std::string shown = ::testing::PrintToString(c.arguments);
        // Each run finds the output folder empty, as the other did.
        fs::remove_all(Out());
        fs::create_directory(Out());
        const ProcessResult english = Run(c.arguments);
        fs::remove_all(Out());
        fs::create_directory(Out());
        const ProcessResult japanese = RunInJapanese(c.arguments);
        EXPECT_EQ(japanese.exitStatus, english.exitStatus) << shown;
        EXPECT_EQ(LinesNotOfTheProgram(japanese.out), LinesNotOfTheProgram(english.out)) << shown;
        EXPECT_EQ(LinesNotOfTheProgram(japanese.err), LinesNotOfTheProgram(english.err)) << shown;
        EXPECT_NE((japanese.out + japanese.err).find(c.converterSays), std::string::npos)
            << shown << "\n"
            << japanese.out << japanese.err;
        EXPECT_NE(japanese.out + japanese.err, english.out + english.err)
            << shown << ": the program's own lines are to differ";
    }
}

#ifndef _WIN32
// An installed copy finds its catalog in PREFIX/share/locale, beside PREFIX/bin; without it
// the program speaks English.
TEST_F(TranslationTest, AnInstalledCopyFindsItsCatalogBesideItsFolder) {
    const fs::path prefix = folder.Path() / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "talvera");
    fs::copy_file(testing::TalveraCli(), prefix / "bin" / "talvera-cli");
    for (const char* resources : {"template", "system"}) {
        fs::copy(testing::ProgramFolderOfBuild() / resources,
                 prefix / "share" / "talvera" / resources, fs::copy_options::recursive);
    }
    const fs::path catalogFolder = prefix / "share" / "locale" / "ja" / "LC_MESSAGES";
    fs::create_directories(catalogFolder);
    const fs::path built =
        testing::ProgramFolderOfBuild() / ".." / "locale" / "ja" / "LC_MESSAGES" / "talvera.mo";
    ASSERT_TRUE(fs::exists(built)) << built;
    const ScopedEnvironment language("LANGUAGE", "ja");
    const ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    for (const bool withCatalog : {true, false}) {
        if (withCatalog)
            fs::copy_file(built, catalogFolder / "talvera.mo");
        else
            fs::remove(catalogFolder / "talvera.mo");
        const ProcessResult result =
            testing::RunProcess(prefix / "bin" / "talvera-cli", {"frobnicate"}, folder.Path());
        EXPECT_EQ(result.exitStatus, 64);
        EXPECT_EQ(result.err.starts_with("talvera-cli: 不明なコマンド 'frobnicate'\n"), withCatalog)
            << result.err;
        EXPECT_EQ(result.err.starts_with("talvera-cli: unknown command 'frobnicate'\n"),
                  !withCatalog)
            << result.err;
    }
}
#endif

// Under the "C" locale, or with LANGUAGE alone (ignored there), the texts stay English.
TEST_F(TranslationTest, TheCLocaleKeepsTheEnglishTexts) {
    WriteScript("story.txt", kStory);
    const ScopedEnvironment language("LANGUAGE", "ja");
    for (const char* locale : {"C", "POSIX"}) {
        const ScopedEnvironment all("LC_ALL", locale);
        const ProcessResult result = Run({"check", "story.txt"});
        EXPECT_EQ(result.out, "talvera-cli: check: 0 errors, 0 warnings, 0 notes\n") << locale;
    }
}

// A catalog entry: its English text (and plural) and its translations.
struct CatalogEntry {
    std::string english;
    std::string plural;
    std::vector<std::string> translations;
    bool fuzzy = false;
};

// The entries of a .po or .pot file (without its header), by their English text.
std::map<std::string, CatalogEntry> ReadCatalog(const fs::path& file) {
    std::map<std::string, CatalogEntry> entries;
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    CatalogEntry entry;
    std::string* field = nullptr;
    bool fuzzy = false;
    const auto flush = [&] {
        if (!entry.english.empty())
            entries[entry.english] = entry;
        entry = {};
        field = nullptr;
    };
    const auto unquote = [](std::string_view quoted) {
        std::string text;
        quoted = quoted.substr(quoted.find('"') + 1);
        quoted.remove_suffix(1);
        for (std::size_t i = 0; i < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 1 < quoted.size()) {
                ++i;
                text += quoted[i] == 'n' ? '\n' : quoted[i];
            } else {
                text += quoted[i];
            }
        }
        return text;
    };
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#,")) {
            fuzzy = line.find("fuzzy") != std::string::npos;
        } else if (line.starts_with("msgid_plural ")) {
            field = &entry.plural;
            *field = unquote(line);
        } else if (line.starts_with("msgid ")) {
            flush();
            entry.fuzzy = fuzzy;
            fuzzy = false;
            field = &entry.english;
            *field = unquote(line);
        } else if (line.starts_with("msgstr")) {
            entry.translations.push_back(unquote(line));
            field = &entry.translations.back();
        } else if (line.starts_with("\"") && field != nullptr) {
            *field += unquote(line);
        }
    }
    flush();
    return entries;
}

// The placeholders ({0}, {1}, ...) and the option names (--yes) of a text.
std::multiset<std::string> KeptWords(const std::string& text) {
    static const std::regex kKept(R"(\{[0-9]\}|--[a-z][a-z-]*)");
    std::multiset<std::string> words;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kKept);
         it != std::sregex_iterator(); ++it) {
        words.insert(it->str());
    }
    return words;
}

// Every text of the program has a Japanese translation that keeps its placeholders and its
// option names.
TEST(TranslationCatalog, EveryTextHasAJapaneseTranslationKeepingItsPlaceholders) {
    const fs::path po = testing::SourceFolder() / "po";
    const std::map<std::string, CatalogEntry> texts = ReadCatalog(po / "talvera.pot");
    const std::map<std::string, CatalogEntry> japanese = ReadCatalog(po / "ja.po");
    EXPECT_FALSE(texts.empty());
    for (const auto& [english, text] : texts) {
        const auto found = japanese.find(english);
        ASSERT_NE(found, japanese.end()) << "not in ja.po: " << english;
        const CatalogEntry& entry = found->second;
        EXPECT_FALSE(entry.fuzzy) << english;
        EXPECT_EQ(entry.plural, text.plural) << english;
        ASSERT_FALSE(entry.translations.empty()) << english;
        for (const std::string& translation : entry.translations) {
            EXPECT_FALSE(translation.empty()) << "untranslated: " << english;
            EXPECT_EQ(KeptWords(translation), KeptWords(english)) << english << "\n" << translation;
        }
    }
}

}  // namespace
}  // namespace talvera
