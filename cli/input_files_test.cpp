// The files users actually have, given to talvera-cli: scripts and settings files saved as
// UTF-8, files that are no scripts, settings files that travel with their pictures.
#include <regex>

#include "cli/cli_test_fixture.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::ReadFile;
using testing::Sj;
using testing::TalveraCliTest;
using testing::WriteFile;

const std::string kBom = "\xEF\xBB\xBF";
const std::vector<std::string> kStory = {"MORVA!NOVEL_SCR", "..Item はじまり",
                                         "春の朝、桜が咲いた。@", "〜おわり〜@"};

// Ends each line with CR LF, the last one too, and leaves the bytes in UTF-8, so that a test can
// save them as they are, put kBom before them or pass them through Sj.
std::string Utf8Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// A script saved as UTF-8 gives the project its Shift_JIS twin gives, and one line says so.
TEST_F(TalveraCliTest, Utf8ScriptsConvertLikeTheirShiftJisTwins) {
    fs::create_directory(Out());
    WriteScript("story.txt", kStory);
    ASSERT_EQ(Run({"convert", "story.txt", "-o", "out"}).exitStatus, 0);
    // Kept as a string because the later runs replace the project it was read from.
    const std::string expected = ProjectFile("scenario/first.ks");
    // Makes sure the reference holds the story's text; otherwise two scenarios that both lost it
    // would compare as equal.
    ASSERT_NE(expected.find(Sj("〜おわり〜")), std::string::npos);

    struct Case {
        const char* name;
        std::string bytes;
        std::string note;
    };
    const Case cases[] = {
        {"UTF-8", Utf8Lines(kStory),
         "talvera-cli: warning: 入力ファイル「story.txt」をUTF-8として読み込み、Shift_JISに変換し"
         "ました。\n"},
        {"UTF-8 with a byte-order mark", kBom + Utf8Lines(kStory),
         "talvera-cli: warning: 入力ファイル「story.txt」をUTF-8(BOM付き)として読み込み、"
         "Shift_JISに変換しました。\n"},
    };
    for (const Case& c : cases) {
        WriteFile(folder.Path() / "story.txt", c.bytes);
        // From here on the project of the run before exists, so --yes answers the question whether
        // to replace it.
        const auto result = Run({"convert", "story.txt", "-o", "out", "--yes"});
        EXPECT_EQ(result.exitStatus, 0) << c.name << result.err;
        EXPECT_EQ(ProjectFile("scenario/first.ks"), expected) << c.name;
        // The note is searched for with its newline, so it must be a line's complete ending, while
        // other lines may stand around it.
        EXPECT_NE(result.err.find(c.note), std::string::npos) << c.name << "\n" << result.err;
    }
}

// Nothing is deleted or created when the script cannot be read as a script.
TEST_F(TalveraCliTest, ScriptsThatCannotBeReadAreRefusedBeforeAnythingIsDeleted) {
    // A case writes its own input through a function instead of giving bytes, because one of them
    // puts a folder where the script should be.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> write;
        std::vector<std::string> flags;
        std::string message;
    };
    // The returned lambda holds its own copy of the content, so it stays usable after this call
    // has ended.
    const auto bytes = [](std::string content) {
        return [content](const fs::path& script) { WriteFile(script, content); };
    };
    // The UTF-16 text needs its explicit length of 7, since its first NUL would otherwise end it
    // after 3 bytes: two for the byte-order mark, two each for M and O, and one for half of R.
    // Positions in the messages count characters from 1: the emoji is the third of its line, and
    // in "..Item はじまり" seven ASCII characters precede the first byte that UTF-8 does not allow
    // there.
    const Case cases[] = {
        {"a picture",
         bytes(ReadFile(testing::TestDataFolder() / "assets" / "screen_640x480.png")),
         {},
         "入力ファイル「story.txt」はスクリプトではありません（バイナリデータを含んでいます）。"},
        {"UTF-16 cut in the middle of a character",
         bytes(std::string("\xFF\xFEM\0O\0R", 7)),
         {},
         "入力ファイル「story.txt」はスクリプトではありません（バイナリデータを含んでいます）。"},
        {"an emoji",
         bytes(Utf8Lines({"MORVA!NOVEL_SCR", "..Item はじまり", "桜が🌸咲いた。@"})),
         {},
         "入力ファイル「story.txt」の3行目3文字目の文字(U+1F338)はShift_JISで表せません。"},
        {"Shift_JIS read as UTF-8",
         bytes(Sj(Utf8Lines(kStory))),
         {"--encoding", "utf-8"},
         "入力ファイル「story.txt」の2行目8文字目はUTF-8として正しくありません。"},
        {"a folder",
         [](const fs::path& script) { fs::create_directories(script / "x"); },
         {},
         "入力ファイル「story.txt」はフォルダです。"},
    };
    // Stands for an earlier project that a conversion would replace.
    WriteFile(Project() / "keep.txt", "the project of yesterday");
    for (const Case& c : cases) {
        // Clears what the case before left, whether a file or a folder, and does nothing the first
        // time, when there is no story.txt yet.
        fs::remove_all(folder.Path() / "story.txt");
        c.write(folder.Path() / "story.txt");
        // With --yes the question cannot protect the old project, so only the early refusal can
        // keep it.
        std::vector<std::string> arguments = {"convert", "story.txt", "-o", "out", "--yes"};
        arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
        const auto result = Run(arguments);
        EXPECT_EQ(result.exitStatus, 1) << c.name;
        EXPECT_EQ(result.out, "") << c.name;
        EXPECT_NE(result.err.find(c.message + "\n"), std::string::npos) << c.name << result.err;
        // The run must stop before it says anything about the existing folder.
        EXPECT_EQ(result.err.find("既存のフォルダ"), std::string::npos) << c.name;
        EXPECT_EQ(ProjectFile("keep.txt"), "the project of yesterday") << c.name;
        // Exactly one entry means that keep.txt is still there and that no part of a new project
        // was put beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(Project()), fs::directory_iterator()), 1)
            << c.name;
    }
}

TEST_F(TalveraCliTest, EmptyAndHeaderlessScriptsWarnAndConvert) {
    struct Case {
        std::string bytes;
        std::string warning;
    };
    const Case cases[] = {
        {"", "talvera-cli: warning: 入力ファイル「story.txt」は空です。\n"},
        {Sj("..Item 序\r\n本文@\r\n"),
         "talvera-cli: warning: 入力ファイル「story.txt」の1行目が「MORVA!NOVEL_SCR」ではありませ"
         "ん。\n"},
    };
    fs::create_directory(Out());
    for (const Case& c : cases) {
        WriteFile(folder.Path() / "story.txt", c.bytes);
        // The second case finds the project of the first in its way, hence --yes.
        const auto result = Run({"convert", "story.txt", "-o", "out", "--yes"});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_NE(result.err.find(c.warning), std::string::npos) << result.err;
        EXPECT_TRUE(fs::exists(Project() / "scenario" / "first.ks"));
    }
}

// A settings file saved as UTF-8 applies; its values that are no numbers or out of range are
// named with their lines and leave the defaults; so does a key with a typo.
TEST_F(TalveraCliTest, SettingsFilesInUtf8AndTheirMistakes) {
    WriteScript("story.txt", kStory);
    // One good line and three mistakes: a word where a number belongs, a number below the range of
    // 1 to 30, and a key with two letters swapped. The byte-order mark must not hide the first
    // line's key.
    WriteFile(folder.Path() / "my.txt",
              kBom + Utf8Lines({";TL_EDIT_TITLE \"春のデモ\"", ";TL_EDIT_FONT_SIZE big",
                                ";TL_EDIT_SIORI_MAX -5", ";TL_EDIT_TITEL \"typo\""}));
    fs::create_directory(Out());
    const auto result = Run({"convert", "story.txt", "-o", "out", "-s", "my.txt"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // Each warning is looked for behind the program's own prefix and up to its newline, so a
    // message that is cut off or lacks the prefix fails.
    for (const char* warning :
         {"設定ファイル「my.txt」をUTF-8(BOM付き)として読み込み、Shift_JISに変換しました。\n",
          "設定ファイル「my.txt」の2行目「;TL_EDIT_FONT_SIZE big」：整数を入力してください。\n",
          "設定ファイル「my.txt」の3行目「;TL_EDIT_SIORI_MAX -5」：1 から 30 までの整数を入力して"
          "ください。\n",
          "設定ファイル「my.txt」の4行目「;TL_EDIT_TITEL \"typo\"」：不明なキーのため読み飛ばしまし"
          "た。\n"}) {
        EXPECT_NE(result.err.find(std::string("talvera-cli: warning: ") + warning),
                  std::string::npos)
            << warning << "\n"
            << result.err;
    }
    // The title shows that the good line was applied although others failed. The sizes 24 and 25
    // are the defaults that the two bad numbers left in place. Only the title needs Sj, as the
    // other lines are plain ASCII.
    const std::string config = ProjectFile("system/Config.tjs");
    EXPECT_NE(config.find(Sj(";System.title = \"春のデモ\";")), std::string::npos);
    EXPECT_NE(config.find(";defaultFontSize = 24;"), std::string::npos);
    EXPECT_NE(config.find(";numBookMarks = 25;"), std::string::npos);
}

// The emoji is character 17 of its line: the key with its semicolon takes 14, the space and the
// quotation mark two more. A settings file is thus held to the same rule as a script, with the
// position counted the same way.
TEST_F(TalveraCliTest, ASettingsFileThatShiftJisCannotHoldStopsBeforeAnythingIsWritten) {
    WriteScript("story.txt", kStory);
    WriteFile(folder.Path() / "my.txt", Utf8Lines({";TL_EDIT_TITLE \"🌸 デモ\""}));
    fs::create_directory(Out());
    const auto result = Run({"convert", "story.txt", "-o", "out", "-s", "my.txt"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("設定ファイル「my.txt」の1行目17文字目の文字(U+1F338)はShift_JISで"
                              "表せません。\n"),
              std::string::npos)
        << result.err;
    // Out() was created before the run, so an empty folder here proves that not even the project's
    // own folder was begun.
    EXPECT_TRUE(fs::is_empty(Out()));
}

// A game folder with its script, its settings and its pictures, converted from elsewhere:
// the settings' relative paths are the game folder's.
TEST_F(TalveraCliTest, SettingsTravelWithTheirPictures) {
    const fs::path game = folder.Path() / "game";
    const std::string png = ReadFile(testing::TestDataFolder() / "assets" / "screen_640x480.png");
    WriteFile(game / "logo.png", png);
    WriteFile(game / "art" / "title.png", png);
    // Four bytes are enough, since the test only compares the copy with the source.
    WriteFile(game / "sounds" / "op.wav", "RIFF");
    WriteFile(game / "settings.txt", CrLfLines({";TL_EDIT_S2_LOGO_FILE \"logo.png\"",
                                                ";TL_EDIT_S2_LOGO_WAV \"sounds/op.wav\"",
                                                ";TL_EDIT_S2_TITLE_FILE \"art/title.png\""}));
    std::vector<std::string> story = kStory;  // ended, so that the check finds nothing
    story.insert(story.end(), {"..LinkType Ending", "..============="});
    WriteScript("game/story.txt", story);
    fs::create_directory(Out());
    // The script and the settings are named by way of "game/", while the paths inside the settings
    // leave that folder out. They are found only if they are taken from the game folder and not
    // from where the program runs.
    const auto result =
        Run({"convert", "game/story.txt", "-o", "out", "-s", "game/settings.txt", "--strict"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // A file beside the settings keeps its name, and one in a subfolder gets the folder's name in
    // front with an underscore: art/title.png becomes art_title.png. The scenario has to use the
    // same new names, which is checked below for the sound.
    EXPECT_EQ(ProjectFile("bgimage/logo.png"), png);
    EXPECT_EQ(ProjectFile("bgimage/art_title.png"), png);
    EXPECT_EQ(ProjectFile("bgm/sounds_op.wav"), "RIFF");
    const std::string scenario = ProjectFile("scenario/first.ks");
    EXPECT_NE(scenario.find("[gl_crossfade filename=\"logo.png\" time=500]"), std::string::npos);
    EXPECT_NE(scenario.find("storage=\"sounds_op.wav\""), std::string::npos);
    // The summary must be the last line of the error output, and its zeros show that each of the
    // three files was found.
    EXPECT_TRUE(result.err.ends_with(
        "talvera-cli: 0 errors, 0 warnings, 0 corrections, 0 files not found\n"))
        << result.err;
}

// A picture from outside the game folder goes into the game under its own name, not under
// the author's folder names.
TEST_F(TalveraCliTest, APictureFromElsewhereKeepsItsOwnName) {
    const std::string png = ReadFile(testing::TestDataFolder() / "assets" / "screen_640x480.png");
    // This folder lies beside "game" and not inside it, and the settings name the picture by its
    // full path.
    const fs::path logo = folder.Path() / "home" / "author" / "art" / "logo.png";
    WriteFile(logo, png);
    WriteFile(folder.Path() / "game" / "settings.txt",
              CrLfLines({";TL_EDIT_S2_LOGO_FILE \"" + FromFsPath(logo) + "\""}));
    WriteScript("game/story.txt", kStory);
    fs::create_directory(Out());
    const auto result = Run({"convert", "game/story.txt", "-o", "out", "-s", "game/settings.txt"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    std::vector<std::string> pictures;
    // Collects the names the project really holds, so that a second copy under a longer name would
    // be noticed too.
    for (const auto& entry : fs::directory_iterator(Project() / "bgimage"))
        pictures.push_back(entry.path().filename().string());
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), "logo.png"), pictures.end());
    // A name built from the path, as art_title.png is built from art/title.png, would carry
    // "author" into the game.
    for (const std::string& name : pictures)
        EXPECT_EQ(name.find("author"), std::string::npos) << name;
    EXPECT_NE(ProjectFile("scenario/first.ks").find("filename=\"logo.png\""), std::string::npos);
}

TEST_F(TalveraCliTest, SettingsSaveToStandardOutputWritesTheFileItself) {
    // The character and the counter give the scan something to list; the line checked at the end
    // comes from the character.
    WriteScript("story.txt", {".CharSet アリス a.png", ".CounterSet score 1", "..Item 序"});
    // The file written here is the reference that the bytes on standard output are compared with.
    ASSERT_EQ(Run({"settings", "story.txt", "--save", "file.txt"}).exitStatus, 0);
    const auto result = Run({"settings", "story.txt", "--save", "-"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // The bytes as written: the file's own CR LF, on Windows too.
    EXPECT_EQ(result.outBytes, ReadFile(folder.Path() / "file.txt"));
    // Rules out that the two outputs agree only because both lack the list.
    EXPECT_NE(result.outBytes.find(Sj(";TL_LIST_COUNT_CHR 1 アリス 1\r\n")), std::string::npos);
}

// Gives the 36 characters of hexadecimal digits and hyphens between the quotation marks, or an
// empty string when no such line ends in CR LF. Two empty results would compare as equal, so a
// caller has to check one of them for emptiness first.
std::string SaveDataIdOf(const std::string& config) {
    std::smatch match;
    const std::regex line(";saveDataID = \"([0-9a-f-]{36})\";\r\n");
    return std::regex_search(config, match, line) ? match[1].str() : std::string();
}

// Each game gets its own saveDataID, and a new conversion of the same game the same one, so
// that the player's bookmarks stay valid.
TEST_F(TalveraCliTest, EachGameHasItsOwnSaveDataId) {
    // Both scripts have the same text, so the ID of other.txt can differ only through something
    // besides the script's content.
    WriteScript("story.txt", kStory);
    WriteScript("other.txt", kStory);
    WriteFile(folder.Path() / "titled.txt", CrLfLines({";TL_EDIT_TITLE \"Another\""}));
    fs::create_directory(Out());
    ASSERT_EQ(Run({"convert", "story.txt", "-o", "out"}).exitStatus, 0);
    const std::string first = SaveDataIdOf(ProjectFile("system/Config.tjs"));
    ASSERT_FALSE(first.empty()) << ProjectFile("system/Config.tjs");
    ASSERT_EQ(Run({"convert", "story.txt", "-o", "out", "--yes"}).exitStatus, 0);
    // The file is read again after the project was replaced, so this compares the IDs of two
    // separate conversions.
    EXPECT_EQ(SaveDataIdOf(ProjectFile("system/Config.tjs")), first);
    ASSERT_EQ(Run({"convert", "other.txt", "-o", "out"}).exitStatus, 0);
    EXPECT_NE(SaveDataIdOf(ProjectFile("system/Config.tjs", "other_kr")), first);
    // The same script under another title counts as another game and gets a new ID.
    ASSERT_EQ(Run({"convert", "story.txt", "-o", "out", "--yes", "-s", "titled.txt"}).exitStatus,
              0);
    EXPECT_NE(SaveDataIdOf(ProjectFile("system/Config.tjs")), first);
}

}  // namespace
}  // namespace talvera
