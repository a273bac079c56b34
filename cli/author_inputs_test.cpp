// Inputs that authors really have, given to talvera-cli as an author gives them: names
// written with other capitals than their files, one file written with either separator, a
// missing picture, scripts saved as UTF-16 or with classic Mac OS line ends, an empty
// script, settings values that the form's number boxes keep, and a pasted UTF-8 line.
#include <string>
#include <vector>

#include "cli/cli_test_fixture.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::ReadFile;
using testing::Sj;
using testing::TalveraCliTest;
using testing::WriteFile;

// A story with the lines between its item and its ending, which the check finds nothing
// wrong with by itself.
std::vector<std::string> Story(const std::vector<std::string>& body) {
    std::vector<std::string> lines = {"MORVA!NOVEL_SCR", "..Item はじまり"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.insert(lines.end(), {"おわり@", "..LinkType Ending", "..============="});
    return lines;
}

std::string Png() {
    return ReadFile(testing::TestDataFolder() / "assets" / "screen_640x480.png");
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

#ifndef _WIN32
// Windows, where the scripts are written, finds "ROOM.PNG" as "room.png"; so do the
// conversion and the check, and the game gets the file under the script's name.
TEST_F(TalveraCliTest, NamesThatDifferOnlyInCaseFindTheirFiles) {
    WriteFile(folder.Path() / "room.png", Png());
    WriteFile(folder.Path() / "se" / "bell.wav", "RIFF");
    WriteScript("story.txt", Story({".GraphLoad ROOM.PNG", ".SoundPlay SE\\BELL.wav", "朝。@"}));
    fs::create_directory(Out());

    const auto result = Run({"convert", "story.txt", "-o", "out"});

    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(ProjectFile("bgimage/ROOM.png"), Png());  // ".PNG" tried as ".png"
    EXPECT_EQ(ProjectFile("sound/SE_BELL.wav"), "RIFF");
    EXPECT_TRUE(Holds(result.err,
                      "修正：ファイル(ROOM.png)がないため、大文字と小文字だけが違う"
                      "ファイル(room.png)をその名前でコピーしました\n"))
        << result.err;
    EXPECT_TRUE(Holds(result.err, "0 errors, 0 warnings, 2 corrections, 0 files not found"))
        << result.err;

    const auto check = Run({"check", "story.txt"});
    EXPECT_EQ(check.exitStatus, 0) << check.out;
    EXPECT_TRUE(Holds(check.out, "story.txt:3: note: .GraphLoad の ROOM.png はありませんが"))
        << check.out;
}

// Two files that differ only in case: neither is guessed, and both are named.
TEST_F(TalveraCliTest, TwoFilesThatDifferOnlyInCaseAreAnError) {
    WriteFile(folder.Path() / "room.png", Png());
    WriteFile(folder.Path() / "Room.png", Png());
    WriteScript("story.txt", Story({".GraphLoad ROOM.PNG", "朝。@"}));
    fs::create_directory(Out());

    const auto result = Run({"convert", "story.txt", "-o", "out"});

    EXPECT_EQ(result.exitStatus, 3) << result.err;
    EXPECT_FALSE(fs::exists(Project() / "bgimage" / "ROOM.PNG"));
    EXPECT_TRUE(Holds(result.err,
                      "story.txt:3: error: .GraphLoad の ROOM.png には大文字と小文字"
                      "だけが違うファイルが複数あります（Room.png、room.png）"))
        << result.err;
    EXPECT_EQ(Run({"check", "story.txt"}).exitStatus, 1);
}
#endif

// "bg\room.png" and "bg/room.png" are one file: copied once, no warning of an overwrite.
TEST_F(TalveraCliTest, OneFileWrittenWithEitherSeparatorIsOneFile) {
    WriteFile(folder.Path() / "bg" / "room.png", Png());
    WriteScript("story.txt",
                Story({".GraphLoad bg\\room.png", "朝。@", ".GraphLoad bg/room.png", "昼。@"}));
    fs::create_directory(Out());

    const auto result = Run({"convert", "story.txt", "-o", "out"});

    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_FALSE(Holds(result.err, "警告")) << result.err;
    EXPECT_EQ(ProjectFile("bgimage/bg_room.png"), Png());
}

// A missing background is named once, as missing, not also as a picture of another size.
TEST_F(TalveraCliTest, AMissingPictureGetsOneLine) {
    WriteScript("story.txt", Story({".GraphLoad gone.png", "朝。@"}));
    fs::create_directory(Out());

    const auto result = Run({"convert", "story.txt", "-o", "out"});

    EXPECT_EQ(result.exitStatus, 3) << result.err;
    EXPECT_TRUE(Holds(result.err, ".GraphLoad の gone.png が入力フォルダにありません"))
        << result.err;
    EXPECT_FALSE(Holds(result.err, "640×480以外")) << result.err;
    EXPECT_TRUE(Holds(result.err, "1 error, 0 warnings, 0 corrections, 1 file not found"))
        << result.err;
}

// UTF-16 (Windows Notepad's "Unicode") and lines ended by CR alone convert like the script
// saved as Shift_JIS with CR LF; UTF-16 says so in one line.
TEST_F(TalveraCliTest, Utf16AndCrOnlyScriptsConvertLikeTheirShiftJisTwins) {
    const std::vector<std::string> story = Story({"春の朝、桜が咲いた。@"});
    WriteScript("story.txt", story);
    fs::create_directory(Out());
    ASSERT_EQ(Run({"convert", "story.txt", "-o", "out"}).exitStatus, 0);
    const std::string expected = ProjectFile("scenario/first.ks");

    std::string utf8;
    std::string crOnly;
    for (const std::string& line : story) {
        utf8 += line + "\r\n";
        crOnly += Sj(line) + "\r";
    }
    struct Case {
        const char* name;
        std::string bytes;
        const char* note;
    };
    const Case cases[] = {
        {"UTF-16", testing::Utf16WithBom(utf8, true),
         "talvera-cli: warning: 入力ファイル「story.txt」をUTF-16として読み込み、Shift_JISに変換"
         "しました。\n"},
        {"CR only", crOnly, ""},
    };
    for (const Case& c : cases) {
        WriteFile(folder.Path() / "story.txt", c.bytes);
        const auto result = Run({"convert", "story.txt", "-o", "out", "--yes"});
        EXPECT_EQ(result.exitStatus, 0) << c.name << result.err;
        EXPECT_EQ(ProjectFile("scenario/first.ks"), expected) << c.name;
        EXPECT_TRUE(Holds(result.err, c.note)) << c.name << "\n" << result.err;
        EXPECT_EQ(Run({"check", "story.txt"}).exitStatus, 0) << c.name;
    }
}

TEST_F(TalveraCliTest, AnEmptyScriptSaysItIsEmpty) {
    WriteFile(folder.Path() / "empty.txt", "");
    fs::create_directory(Out());
    const auto result = Run({"convert", "empty.txt", "-o", "out"});
    EXPECT_TRUE(Holds(result.err, "talvera-cli: warning: 入力ファイル「empty.txt」は空です。\n"))
        << result.err;
}

// A text speed of 0 is what the form's number box takes when typed: it is applied (the
// configuration gives the engine its fastest speed), and the check names the range.
TEST_F(TalveraCliTest, SettingsValuesTheFormTakesAreApplied) {
    WriteScript("story.txt", Story({"朝。@"}));
    WriteFile(folder.Path() / "settings.txt", CrLfLines({";TL_EDIT_ALL_MOJI_SPD 0"}));
    fs::create_directory(Out());

    const auto result = Run({"convert", "story.txt", "-o", "out", "-s", "settings.txt"});

    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_FALSE(Holds(result.err, "MOJI_SPD")) << result.err;
    EXPECT_TRUE(Holds(ProjectFile("system/Config.tjs"), ";chSpeeds.normal = 1;"));
    const auto check = Run({"check", "story.txt", "-s", "settings.txt"});
    EXPECT_TRUE(Holds(check.out,
                      "settings.txt:1: warning: ;TL_EDIT_ALL_MOJI_SPD の値 0 は 1 から "
                      "10000 の範囲にありません（そのまま使われます）"))
        << check.out;
}

// A line pasted from an editor that saved UTF-8, in a script saved as Shift_JIS.
TEST_F(TalveraCliTest, AUtf8LineInAShiftJisScriptIsAWarning) {
    std::string bytes = CrLfLines({"MORVA!NOVEL_SCR", Sj("..Item はじまり"), Sj("朝。@")});
    bytes += "貼り付けた行です。@\r\n";
    bytes += CrLfLines({"..LinkType Ending", "..============="});
    WriteFile(folder.Path() / "story.txt", bytes);

    const auto check = Run({"check", "story.txt"});

    EXPECT_EQ(check.exitStatus, 0) << check.out;
    EXPECT_TRUE(Holds(check.out, "story.txt:4: warning: この行は UTF-8 で書かれています"))
        << check.out;
}

}  // namespace
}  // namespace talvera
