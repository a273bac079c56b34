// An old project folder is never deleted when it holds what the author made: the script,
// its pictures and sounds, the settings file, the logo and title files, or when it is the
// script's folder, a folder above it, the home folder or a root. Each case is run with --yes,
// and every file the author had is still there afterwards, byte for byte.
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_test_fixture.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::FolderSnapshot;
using testing::ReadFile;
using testing::ScopedEnvironment;
using testing::Sj;
using testing::TalveraCliTest;
using testing::WriteFile;

void WriteScriptAt(const fs::path& path, const std::vector<std::string>& utf8Lines) {
    std::vector<std::string> lines = {"MORVA!NOVEL_SCR", Sj("..Item はじまり")};
    for (const std::string& line : utf8Lines)
        lines.push_back(Sj(line));
    WriteFile(path, CrLfLines(lines));
}

// False when this system cannot make the link (Wine, a Windows without the right).
bool LinkFolder(const fs::path& target, const fs::path& link) {
    std::error_code error;
    fs::create_directories(link.parent_path(), error);
    fs::create_directory_symlink(target, link, error);
    return !error;
}

struct GuardCase {
    const char* name;
    // Lays out the author's files under the root and gives the arguments after "convert";
    // empty when this system cannot lay them out.
    std::vector<std::string> (*layOut)(const fs::path& root);
    const char* reason;          // a part of the message's reason line
    const char* home = nullptr;  // HOME (USERPROFILE on Windows) below the root, if set
};

const GuardCase kCases[] = {
    {"TheScriptInsideTheProject",
     [](const fs::path& root) -> std::vector<std::string> {
         WriteScriptAt(root / "games/story_kr/story.txt", {".GraphLoad room.png", "朝。@"});
         WriteFile(root / "games/story_kr/room.png", "not really a picture");
         return {"games/story_kr/story.txt", "--output", "games"};
     },
     "このフォルダは入力ファイルのフォルダです。"},
    {"TheProjectAboveTheScriptsFolder",
     [](const fs::path& root) -> std::vector<std::string> {
         WriteScriptAt(root / "out/story_kr/draft/story.txt", {"朝。@"});
         return {"out/story_kr/draft/story.txt", "--output", "out"};
     },
     "このフォルダの中に入力ファイルのフォルダ"},
    {"APictureInAFolderOfTheProjectsName",
     [](const fs::path& root) -> std::vector<std::string> {
         WriteScriptAt(root / "work/story.txt", {".GraphLoad story_kr\\room.png", "朝。@"});
         WriteFile(root / "work/story_kr/room.png", "the author's picture");
         return {"work/story.txt", "--output", "work"};
     },
     "変換が読み込む素材ファイル「"},
    {"ASoundReachedThroughDotDot",
     [](const fs::path& root) -> std::vector<std::string> {
         WriteScriptAt(root / "in/story.txt", {".SoundPlay ..\\out\\story_kr\\bell.wav", "朝。@"});
         WriteFile(root / "out/story_kr/bell.wav", "the author's sound");
         return {"in/story.txt", "--output", "out"};
     },
     "変換が読み込む素材ファイル「"},
    {"TheSettingsFileInsideTheProject",
     [](const fs::path& root) -> std::vector<std::string> {
         WriteScriptAt(root / "in/story.txt", {"朝。@"});
         WriteFile(root / "out/story_kr/settings.txt", Sj(";TL_EDIT_TITLE \"朝の物語\"\r\n"));
         return {"in/story.txt", "--output", "out", "--settings", "out/story_kr/settings.txt"};
     },
     "変換が読み込む設定ファイル「"},
    {"ALogoInsideTheProject",
     [](const fs::path& root) -> std::vector<std::string> {
         WriteScriptAt(root / "in/story.txt", {"朝。@"});
         WriteFile(root / "in/settings.txt",
                   Sj(";TL_EDIT_S2_LOGO_FILE \"../out/story_kr/logo.png\"\r\n"));
         WriteFile(root / "out/story_kr/logo.png", "the author's logo");
         return {"in/story.txt", "--output", "out", "--settings", "in/settings.txt"};
     },
     "変換が読み込むロゴ画面・タイトル画面のファイル「"},
    {"ALinkToTheScriptsFolder",
     [](const fs::path& root) -> std::vector<std::string> {
         WriteScriptAt(root / "in/story.txt", {"朝。@"});
         if (!LinkFolder(root / "in", root / "out/story_kr"))
             return {};
         return {"in/story.txt", "--output", "out"};
     },
     "このフォルダは入力ファイルのフォルダです。"},
    {"TheHomeFolder",
     [](const fs::path& root) -> std::vector<std::string> {
         WriteScriptAt(root / "in/story.txt", {"朝。@"});
         WriteFile(root / "out/story_kr/letters/to-mother.txt", "the author's own letter");
         return {"in/story.txt", "--output", "out"};
     },
     "このフォルダはホームフォルダです。", "out/story_kr"},
    {"AFolderAboveTheHomeFolder",
     [](const fs::path& root) -> std::vector<std::string> {
         WriteScriptAt(root / "in/story.txt", {"朝。@"});
         WriteFile(root / "out/story_kr/author/diary.txt", "the author's diary");
         return {"in/story.txt", "--output", "out"};
     },
     "このフォルダの中にホームフォルダ「", "out/story_kr/author"},
    {"ALinkToTheRoot",
     [](const fs::path& root) -> std::vector<std::string> {
         WriteScriptAt(root / "in/story.txt", {"朝。@"});
         if (!LinkFolder(root.root_path(), root / "out/story_kr"))
             return {};
         return {"in/story.txt", "--output", "out"};
     },
     "このフォルダはファイルシステムのルートです。"},
};

class AuthorFilesTest : public TalveraCliTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(AuthorFilesTest, AreNeverDeleted) {
    const GuardCase& c = GetParam();
    std::vector<std::string> arguments = c.layOut(folder.Path());
    if (arguments.empty())
        GTEST_SKIP() << "this system cannot make symbolic links";
#ifdef _WIN32
    const char* homeVariable = "USERPROFILE";
#else
    const char* homeVariable = "HOME";
#endif
    std::optional<ScopedEnvironment> home;
    if (c.home != nullptr)
        home.emplace(homeVariable, folder.Path() / c.home);
    const std::map<std::string, std::string> before = FolderSnapshot(folder.Path());
    arguments.insert(arguments.begin(), "convert");
    arguments.push_back("--yes");

    const auto result = Run(arguments);

    EXPECT_EQ(result.exitStatus, 1) << result.err;
    EXPECT_NE(result.err.find("は削除できません。"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("別の出力フォルダを指定してください。"), std::string::npos)
        << result.err;
    EXPECT_EQ(FolderSnapshot(folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, AuthorFilesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GuardCase>& info) {
                             return std::string(info.param.name);
                         });

// The guard lets an ordinary old project go: one that holds only what a conversion wrote.
TEST_F(TalveraCliTest, AnOldProjectOfNothingButGeneratedFilesIsStillReplaced) {
    WriteScriptAt(folder.Path() / "in/story.txt", {".SoundPlay bell.wav", "朝。@"});
    WriteFile(folder.Path() / "in/bell.wav", "a sound");
    fs::create_directory(Out());
    ASSERT_EQ(Run({"convert", "in/story.txt", "-o", "out"}).exitStatus, 0);
    WriteFile(Project() / "left-over.txt", "from an older run");

    const auto result = Run({"convert", "in/story.txt", "-o", "out", "--yes"});

    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_FALSE(fs::exists(Project() / "left-over.txt"));
    EXPECT_EQ(ReadFile(Project() / "sound/bell.wav"), "a sound");
    EXPECT_EQ(ReadFile(folder.Path() / "in/bell.wav"), "a sound");
}

}  // namespace
}  // namespace talvera
