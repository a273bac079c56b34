// talvera-cli with the paths users have: Japanese folder and file names, the program run
// from a folder of its own, line ends; on Windows also "\" and drive letters in every path
// the user gives, and the user's template folder under %APPDATA%.
#include <gtest/gtest.h>

#include "testsupport/process.h"
#include "testsupport/test_support.h"
#include "translate/conventions.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::NativePath;
using testing::ReadFile;
using testing::RunProcess;
using testing::ScopedEnvironment;
using testing::Sj;
using testing::TalveraCli;
using testing::TempFolder;
using testing::WriteFile;

class UserPathsTest : public ::testing::Test {
  protected:
    TempFolder folder;
    // A template of the user's own would stand in for the program's.
    ScopedEnvironment noUserTemplate{"TALVERA_USER_TEMPLATE", folder.Path() / "no-user-template"};

    testing::ProcessResult Convert(const std::vector<std::string>& arguments,
                                   const fs::path& program = TalveraCli()) {
        std::vector<std::string> all = {"convert"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return RunProcess(program, all, folder.Path());
    }

    // A script that shows a background, with the picture beside it.
    void WriteStory(const fs::path& script) {
        WriteFile(script,
                  CrLfLines({"MORVA!NOVEL_SCR", Sj("..Item 始まり"), Sj(".GraphLoad 教室.png"),
                             Sj("こんにちは@"), "..LinkType Ending", "..============="}));
        fs::copy_file(Demo() / "classroom.png", script.parent_path() / u8"教室.png");
    }

    static fs::path Demo() { return testing::SourceFolder() / "examples" / "demo"; }

    static std::string Completed(const std::string& project) {
        return "変換処理が終了しました。\nフォルダ「" + project + "」に出力しました。\n";
    }
};

TEST_F(UserPathsTest, JapaneseFolderAndFileNamesWorkEndToEnd) {
    WriteStory(folder.Path() / u8"台本 フォルダ" / u8"物語.txt");
    fs::create_directory(folder.Path() / u8"出力先");
    const auto result = Convert({"台本 フォルダ/物語.txt", "--output", "出力先"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, Completed(NativePath("出力先/物語_kr")));
    const fs::path project = folder.Path() / u8"出力先" / u8"物語_kr";
    EXPECT_EQ(ReadFile(project / "bgimage" / u8"教室.png"), ReadFile(Demo() / "classroom.png"));
    EXPECT_NE(ReadFile(project / "scenario" / "first.ks").find(Sj("教室.png")), std::string::npos);
}

// Lines end with CR LF in every file written, whatever ends the script's lines.
TEST_F(UserPathsTest, ScriptLinesEndingInLfOrCrLfConvertAlikeIntoCrLf) {
    const std::vector<std::string> lines = {"MORVA!NOVEL_SCR", Sj("..Item 始まり"), Sj("一行目@"),
                                            Sj("二行目@")};
    std::string lf;
    for (const std::string& line : lines)
        lf += line + "\n";
    WriteFile(folder.Path() / "crlf" / "story.txt", CrLfLines(lines));
    WriteFile(folder.Path() / "lf" / "story.txt", lf);
    fs::create_directory(folder.Path() / "out");
    ASSERT_EQ(Convert({"crlf/story.txt", "--output", "out"}).exitStatus, 0);
    const std::string crLfScenario =
        ReadFile(folder.Path() / "out" / "story_kr" / "scenario" / "first.ks");
    ASSERT_EQ(Convert({"lf/story.txt", "--output", "out", "--yes"}).exitStatus, 0);
    const fs::path project = folder.Path() / "out" / "story_kr";
    EXPECT_EQ(ReadFile(project / "scenario" / "first.ks"), crLfScenario);
    for (const fs::path& file :
         {project / "scenario" / "first.ks", project / "scenario" / "about.ks",
          project / "system" / "Config.tjs"}) {
        const std::string text = ReadFile(file);
        ASSERT_FALSE(text.empty()) << file;
        for (std::size_t at = text.find('\n'); at != std::string::npos;
             at = text.find('\n', at + 1))
            ASSERT_TRUE(at > 0 && text[at - 1] == '\r' && (at < 2 || text[at - 2] != '\r')) << file;
    }
}

// The template and the header and footer files are found beside the program, wherever it
// was copied to and whatever the working folder is.
TEST_F(UserPathsTest, TheProgramFindsItsFoldersBesideItself) {
    const fs::path program = folder.Path() / u8"ツール 置き場";
    fs::create_directories(program);
    fs::copy_file(TalveraCli(), program / TalveraCli().filename());
    for (const char* resources : {"template", "system"}) {
        fs::copy(testing::ProgramFolderOfBuild() / resources, program / resources,
                 fs::copy_options::recursive);
    }
    WriteFile(program / "template" / "others" / "marker.txt", "this copy's template");
    WriteStory(folder.Path() / "story.txt");
    fs::create_directory(folder.Path() / "out");
    const auto result =
        Convert({"story.txt", "--output", "out"}, program / TalveraCli().filename());
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(ReadFile(folder.Path() / "out" / "story_kr" / "others" / "marker.txt"),
              "this copy's template");
}

#ifdef _WIN32
// On Windows a console program writes CR LF: standard output is a text stream.
TEST_F(UserPathsTest, OnWindowsTheMessagesEndInCrLf) {
    WriteStory(folder.Path() / "story.txt");
    fs::create_directory(folder.Path() / "out");
    const auto result = Convert({"story.txt", "--output", "out"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.outBytes,
              "変換処理が終了しました。\r\nフォルダ「out\\story_kr」に出力しました。\r\n");
}

// Windows users write "\" between folders and start whole paths with a drive letter: the
// script, the output folder, the settings file and the pictures the settings name.
TEST_F(UserPathsTest, OnWindowsBackslashesAndDriveLettersWorkInEveryPath) {
    const fs::path input = fs::absolute(folder.Path() / u8"台本");
    WriteStory(input / u8"物語.txt");
    fs::create_directories(input / u8"素材");
    fs::copy_file(Demo() / "logo.png", input / u8"素材" / "logo.png");
    const fs::path elsewhere = fs::absolute(folder.Path() / u8"別の場所" / "title.png");
    fs::create_directories(elsewhere.parent_path());
    fs::copy_file(Demo() / "title.png", elsewhere);
    const std::string logoPath = FsPathToUtf8(input / u8"素材" / "logo.png");
    const std::string titlePath = FsPathToUtf8(elsewhere);
    ASSERT_EQ(logoPath.substr(1, 2), ":\\");
    WriteFile(folder.Path() / u8"設定" / u8"わたしの設定.txt",
              CrLfLines({Sj(";TL_EDIT_S2_LOGO_FILE \"" + logoPath + "\""),
                         Sj(";TL_EDIT_S2_TITLE_FILE \"" + titlePath + "\"")}));
    fs::create_directories(folder.Path() / u8"出力先" / u8"ゲーム");

    const auto result = Convert({FsPathToUtf8(input / u8"物語.txt"), "--output", "出力先\\ゲーム",
                                 "--settings", "設定\\わたしの設定.txt"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, Completed("出力先\\ゲーム\\物語_kr"));
    const fs::path project = folder.Path() / u8"出力先" / u8"ゲーム" / u8"物語_kr";
    // A picture inside the input folder keeps its relative path, flattened; one elsewhere
    // keeps only its own name: neither the drive nor the author's folders go into the game.
    EXPECT_EQ(ReadFile(project / "bgimage" / u8"素材_logo.png"), ReadFile(Demo() / "logo.png"));
    EXPECT_EQ(ReadFile(project / "bgimage" / "title.png"), ReadFile(Demo() / "title.png"));
    const std::string scenario = ReadFile(project / "scenario" / "first.ks");
    EXPECT_NE(scenario.find(Sj("素材_logo.png")), std::string::npos);
    EXPECT_NE(scenario.find("\"title.png\""), std::string::npos);
    EXPECT_EQ(scenario.find(Sj("別の場所")), std::string::npos);
}

// Windows keeps the user's own template under %APPDATA%; a conversion prefers it.
TEST_F(UserPathsTest, OnWindowsTheUserTemplateUnderAppDataIsUsed) {
    const fs::path appData = folder.Path() / u8"ユーザー データ";
    testing::WriteSmallProgramFolder(appData / "Talvera");
    WriteFile(appData / "Talvera" / "template" / "others" / "marker.txt",
              "the user's own template");
    const ScopedEnvironment ownTemplate("TALVERA_USER_TEMPLATE", {});
    const ScopedEnvironment roaming("APPDATA", appData);
    WriteStory(folder.Path() / "story.txt");
    fs::create_directory(folder.Path() / "out");
    const auto result = Convert({"story.txt", "--output", "out"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(ReadFile(folder.Path() / "out" / "story_kr" / "others" / "marker.txt"),
              "the user's own template");
}
#endif

}  // namespace
}  // namespace talvera
