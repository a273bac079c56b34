// talvera-cli pack and pack --list through the real program: the game folder it writes, the
// archive read back byte for byte, what it refuses, and the same archive bytes on every
// platform.
#include <gtest/gtest.h>

#include <map>

#include "archive/archive_name.h"
#include "archive/xp3_format.h"
#include "archive/xp3_reader.h"
#include "cli/cli_test_fixture.h"
#include "engine/kag_import.h"

namespace talvera {
namespace {

using testing::FolderSnapshot;
using testing::ReadFile;
using testing::ScopedEnvironment;
using testing::Sj;
using testing::TalveraCliTest;
using testing::TestDataFolder;
using testing::WriteFile;

// Fixture for the pack tests. The temporary folder belongs to the base class, so it exists before
// these members are set up from it. The tests name paths relative to that folder, such as
// "game_kr" and "dist", and read the results back through Game() and Dist().
class PackCommand : public TalveraCliTest {
  protected:
    // No engine anywhere unless a test gives one.
    ScopedEnvironment noEngine{"TALVERA_ENGINE", fs::path()};
#ifndef _WIN32
    // (Under Wine the program needs the PATH it has; no engine lies on it there.)
    ScopedEnvironment emptyPath{"PATH", folder.Path() / "no-programs"};
#endif

    // Without --name the package drops the "_kr" of this folder: game_kr is packed to dist/game,
    // with game.exe as the name of its engine.
    fs::path Game() const {
        return folder.Path() / "game_kr";
    }
    fs::path Dist() const {
        return folder.Path() / "dist";
    }

    // A small project as a conversion leaves it, with the KAG3 system scripts in place. Its
    // files are fixed bytes, so that the archive made of them is too.
    void WriteProject(const fs::path& project) {
        // pack refuses a folder without startup.tjs. The link to menu.dll also matters: the engine
        // test expects that plugin to be copied because of this line.
        WriteFile(project / "startup.tjs",
                  "try { Plugins.link(\"menu.dll\"); } catch(e) {}\r\n"
                  "Scripts.execStorage(\"system/Initialize.tjs\");\r\n");
        // Each script gets its own name as content, so two files swapped in the archive would show
        // up as a difference.
        for (const std::string_view script : KagSystemScripts())
            WriteFile(project / "system" / std::string(script),
                      "// " + std::string(script) + "\r\n");
        // Written after the loop, so this content stands even if the loop made a file of that
        // name. The title holds escaped quotes, which the first line of the README must show
        // unescaped: 春の"物語".
        WriteFile(project / "system" / "Config.tjs",
                  Sj(";System.title = \"春の\\\"物語\\\"\";\r\n"));
        WriteFile(project / "scenario" / "first.ks",
                  Sj("*start\r\n[cm]\r\nこんにちは、世界。[l][r]\r\n[s]\r\n"));
        // A Japanese file name with 3000 equal bytes, which compress well, and then a file of no
        // bytes at all. Changing any file here changes the archive and so calls for a new golden
        // file.
        WriteFile(project / "bgimage" / ToFsPath(Sj("教室.png")), std::string(3000, '\x42'));
        WriteFile(project / "others" / "empty.txt", "");
    }

    std::string Archive(const std::string& name = "game") const {
        return ReadFile(Dist() / name / "data.xp3");
    }
};

// Every file of the archive by its name (UTF-8), read back through the reader.
std::map<std::string, std::string> ArchiveContents(const fs::path& archive) {
    Xp3Reader reader;
    std::string error;
    std::map<std::string, std::string> contents;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. A
    // failure here is reported, and the caller's comparison goes on with what was read.
    EXPECT_TRUE(reader.Open(archive, &error)) << error;
    for (const Xp3Entry& entry : reader.Entries()) {
        std::string bytes;
        EXPECT_TRUE(reader.ReadEntry(entry, bytes, &error)) << error;
        contents[Utf16ToUtf8(entry.name)] = bytes;
    }
    return contents;
}

// The files under the folder by "/"-joined UTF-8 name.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& [name, bytes] : FolderSnapshot(folder)) {
        // The snapshot lists folders too, but the archive has entries for files alone, so folders
        // are dropped to make the two maps comparable.
        if (!fs::is_directory(folder / Utf8ToFsPath(name)))
            files[name] = bytes;
    }
    return files;
}

TEST_F(PackCommand, WritesTheArchiveTheReadmeAndSaysWhereToPutAnEngine) {
    WriteProject(Game());
    fs::create_directories(Dist());
    const auto result = Run({"pack", "game_kr", "--output", "dist"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find("配布用パッケージを作成しました。"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("game.exe"), std::string::npos) << result.out;
    // Comparing whole maps catches a missing file, an extra one and changed bytes alike.
    EXPECT_EQ(ArchiveContents(Dist() / "game" / "data.xp3"), FilesOf(Game()));
    const std::string readme = ReadFile(Dist() / "game" / "README.txt");
    // rfind with position 0 tests for a prefix: the title must be the very start of the README, in
    // Shift_JIS.
    EXPECT_EQ(readme.rfind(Sj("春の\"物語\"") + "\r\n", 0), 0u) << testing::U(readme);
    EXPECT_NE(readme.find(Sj("game.exe をダブルクリックすると始まります。") + "\r\n"),
              std::string::npos);
    // Each line feed must follow a carriage return. The check at > 0 comes first so that a line
    // feed at the start is not looked up at index -1. The count afterwards proves that the loop
    // had lines to test.
    std::size_t lineFeeds = 0;
    for (std::size_t at = readme.find('\n'); at != std::string::npos;
         at = readme.find('\n', at + 1)) {
        EXPECT_TRUE(at > 0 && readme[at - 1] == '\r') << "a line without CR LF at " << at;
        ++lineFeeds;
    }
    EXPECT_GT(lineFeeds, 3u);
    // With no engine to copy, the program only names game.exe as the place for one and must not
    // create it.
    EXPECT_FALSE(PathExists(Dist() / "game" / "game.exe"));
}

// The archive of a fixed project, byte for byte: the Windows test pass runs this too, and
// so proves that both platforms write the same archive.
TEST_F(PackCommand, WritesTheSameArchiveBytesEverywhere) {
    WriteProject(Game());
    fs::create_directories(Dist());
    const auto result = Run({"pack", "game_kr", "--output", "dist"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const fs::path golden = TestDataFolder() / "pack" / "game.xp3";
    // Setting the variable to any value, even an empty one, rewrites the golden file from this
    // run. The comparison below then passes by itself, so look at the changed file before keeping
    // it.
    if (const char* update = std::getenv("TALVERA_UPDATE_GOLDEN"); update != nullptr)
        WriteFile(golden, Archive());
    // EXPECT_TRUE on the comparison instead of EXPECT_EQ keeps the binary bytes out of the failure
    // message.
    EXPECT_TRUE(Archive() == ReadFile(golden)) << "data.xp3 differs from " << golden;
}

TEST_F(PackCommand, ReadsBackJapaneseNamesEmptyLargeAndIncompressibleFiles) {
    WriteProject(Game());
    // Sizes just past a multiple of the block size: two blocks and 77 bytes here, one block and 5
    // bytes below, so that a short remainder has to survive the round trip.
    WriteFile(Game() / "bgm" / "long.ogg", std::string(xp3::kBlockSize * 2 + 77, 'l'));
    WriteFile(Game() / "sound" / ToFsPath(Sj("効果音.wav")),
              testing::IncompressibleBytes(xp3::kBlockSize + 5, 8));
    WriteFile(Game() / "fgimage" / ToFsPath(Sj("ｷｬﾗ")) / ToFsPath(Sj("笑顔.png")), "smile");
    fs::create_directories(Dist());
    // Packs twice, by default and with --store; both must read back the same. The second round
    // finds dist/game from the first, hence --yes.
    for (const char* store : {"", "--store"}) {
        std::vector<std::string> arguments = {"pack", "game_kr", "-o", "dist", "--yes"};
        // An empty string would reach the program as an argument of its own, so it is left out.
        if (*store != '\0')
            arguments.push_back(store);
        const auto result = Run(arguments);
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(ArchiveContents(Dist() / "game" / "data.xp3"), FilesOf(Game())) << store;

        const auto list = Run({"pack", "--list", "dist/game/data.xp3"});
        ASSERT_EQ(list.exitStatus, 0) << list.err;
        // Sizes are padded to twelve columns with two spaces after them. With a block of 1048576
        // bytes, long.ogg has 2 * 1048576 + 77 = 2097229 bytes: seven digits behind five spaces.
        EXPECT_NE(list.out.find("     2097229  bgm/long.ogg\n"), std::string::npos) << list.out;
        EXPECT_NE(list.out.find("           0  others/empty.txt\n"), std::string::npos);
        EXPECT_NE(list.out.find("  sound/効果音.wav\n"), std::string::npos);
        EXPECT_NE(list.out.find("           5  fgimage/ｷｬﾗ/笑顔.png\n"), std::string::npos);
    }
}

TEST_F(PackCommand, LeavesOutWhatIsNotTheGames) {
    WriteProject(Game());
    for (const char* extra :
         {"savedata/data0.bmp", "savedata/datasc.ksd", "Thumbs.db", "bgimage/Thumbs.db",
          "bgimage/desktop.ini", ".git/HEAD", "scenario/.first.ks.swp", "scenario/first.ks~",
          "scenario/first.ks.bak", "talvera-play.log"})
        WriteFile(Game() / extra, "x");
    fs::create_directories(Dist());
    ASSERT_EQ(Run({"pack", "game_kr", "-o", "dist"}).exitStatus, 0);
    const auto contents = ArchiveContents(Dist() / "game" / "data.xp3");
    for (const auto& [name, bytes] : contents) {
        EXPECT_EQ(name.find("savedata"), std::string::npos) << name;
        EXPECT_EQ(name.find("Thumbs"), std::string::npos) << name;
        EXPECT_EQ(name.find("desktop"), std::string::npos) << name;
        // "/." finds hidden files below the top folder; the check of the first character finds
        // those at the top, such as .git/HEAD.
        EXPECT_EQ(name.find("/."), std::string::npos) << name;
        EXPECT_NE(name.front(), '.') << name;
        EXPECT_NE(name.back(), '~') << name;
        EXPECT_EQ(name.find(".bak"), std::string::npos) << name;
        EXPECT_NE(name, "talvera-play.log");
    }
    // The script itself must stay although its backup, swap and "~" copies go, which shows that
    // the filter does not take too much.
    EXPECT_TRUE(contents.contains("scenario/first.ks"));
}

TEST_F(PackCommand, CopiesTheEngineNamedAfterTheGameWithThePluginsTheGameLinks) {
    WriteProject(Game());
    // A second way to link a plugin: single quotes, inside a scenario's script block, where
    // startup.tjs uses double quotes. Both plugins have to be found.
    WriteFile(Game() / "scenario" / "macro.ks",
              "@iscript\r\nPlugins.link('wuvorbis.dll');\r\n@endscript\r\n");
    // The contents are only marks that tell which file was copied where. unrelated.dll lies beside
    // the engine but no script links it, so it must stay behind.
    WriteFile(folder.Path() / "engine" / "krkrz.exe", "MZ engine");
    WriteFile(folder.Path() / "engine" / "menu.dll", "MZ menu");
    WriteFile(folder.Path() / "engine" / "wuvorbis.dll", "MZ vorbis");
    WriteFile(folder.Path() / "engine" / "unrelated.dll", "MZ other");
    WriteFile(folder.Path() / "linux" / "krkrsdl2", "ELF engine");
    // The copy has to keep this permission, which is checked at the end of the test.
    fs::permissions(folder.Path() / "linux" / "krkrsdl2", fs::perms::owner_exec,
                    fs::perm_options::add);
    fs::create_directories(Dist());
    const auto windows =
        Run({"pack", "game_kr", "-o", "dist", "--engine", "engine/krkrz.exe", "--name", "春"});
    ASSERT_EQ(windows.exitStatus, 0) << windows.err;
    const fs::path game = Dist() / ToFsPath(Sj("春"));
    EXPECT_EQ(ReadFile(game / ToFsPath(Sj("春.exe"))), "MZ engine");
    EXPECT_EQ(ReadFile(game / "menu.dll"), "MZ menu");
    EXPECT_EQ(ReadFile(game / "wuvorbis.dll"), "MZ vorbis");
    EXPECT_FALSE(PathExists(game / "unrelated.dll"));
    EXPECT_EQ(windows.out.find(Sj("エンジンが見つからない")), std::string::npos);

    // The engine found through TALVERA_ENGINE, as play finds it.
    ScopedEnvironment engine("TALVERA_ENGINE", folder.Path() / "linux" / "krkrsdl2");
    // No --yes is needed: the first package went to dist/春, so dist/game does not exist yet.
    const auto linux = Run({"pack", "game_kr", "-o", "dist"});
    ASSERT_EQ(linux.exitStatus, 0) << linux.err;
#ifdef _WIN32
    EXPECT_EQ(ReadFile(Dist() / "game" / "game.exe"), "ELF engine");  // Windows programs end so
#else
    EXPECT_EQ(ReadFile(Dist() / "game" / "game"), "ELF engine");
    EXPECT_NE(fs::status(Dist() / "game" / "game").permissions() & fs::perms::owner_exec,
              fs::perms::none);
#endif
}

TEST_F(PackCommand, RefusesBeforeWritingAnything) {
    WriteProject(Game());
    // A complete project but for Initialize.tjs, so that its absence alone causes the refusal.
    WriteProject(folder.Path() / "nokag_kr");
    DeletePath(folder.Path() / "nokag_kr" / "system" / "Initialize.tjs");
    WriteFile(folder.Path() / "plain" / "readme.txt", "not a game");
    fs::create_directories(Dist());
    struct Case {
        std::vector<std::string> arguments;
        const char* says;  // UTF-8
    };
    // Each case breaks one rule. In the one with "-o ." and the name game_kr the target would be
    // the project itself, and --yes must not allow that.
    const Case cases[] = {
        {{"pack", "plain", "-o", "dist"}, "startup.tjs がありません"},
        {{"pack", "nokag_kr", "-o", "dist"}, "import-kag"},
        {{"pack", "game_kr", "-o", "game_kr/scenario"}, "プロジェクトの中にあります"},
        {{"pack", "game_kr", "-o", "missing"}, "がありません"},
        {{"pack", "game_kr", "-o", "dist", "--name", "../escape"}, "フォルダ名に使えません"},
        {{"pack", "game_kr", "-o", "dist", "--name", ".."}, "フォルダ名に使えません"},
        {{"pack", "game_kr", "-o", ".", "--name", "game_kr", "--yes"}, "プロジェクトがあります"},
        {{"pack", "game_kr", "-o", "dist", "--engine", "nothing.exe"}, "nothing.exe"},
    };
    // Taken once after all the setup. Every refusal is compared with it, so even an empty folder
    // left behind would fail the test.
    const auto before = FolderSnapshot(folder.Path());
    for (const Case& c : cases) {
        const auto result = Run(c.arguments);
        EXPECT_EQ(result.exitStatus, 1) << c.says;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << c.says << "\n" << result.err;
        EXPECT_EQ(FolderSnapshot(folder.Path()), before) << c.says;
    }
    // A missing --output is a usage error and ends with 64, unlike the refusals above, which end
    // with 1.
    EXPECT_EQ(Run({"pack", "game_kr"}).exitStatus, 64);
}

TEST_F(PackCommand, ReplacesAnOldGameFolderOnlyWhenTheAnswerIsYes) {
    WriteProject(Game());
    WriteFile(Dist() / "game" / "old.txt", "old");
    // Giving no answer option has to count as a refusal, just like --no: the question is shown on
    // stderr and the old folder stays as it was.
    for (const std::vector<std::string>& answer :
         {std::vector<std::string>{"--no"}, std::vector<std::string>{}}) {
        std::vector<std::string> arguments = {"pack", "game_kr", "-o", "dist"};
        arguments.insert(arguments.end(), answer.begin(), answer.end());
        const auto result = Run(arguments);
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_NE(result.err.find("削除して作り直しますか"), std::string::npos) << result.err;
        EXPECT_EQ(ReadFile(Dist() / "game" / "old.txt"), "old");
        EXPECT_FALSE(PathExists(Dist() / "game" / "data.xp3"));
    }
    ASSERT_EQ(Run({"pack", "game_kr", "-o", "dist", "--yes"}).exitStatus, 0);
    // The old folder is replaced as a whole and not merged with the new one, so its stray file is
    // gone.
    EXPECT_FALSE(PathExists(Dist() / "game" / "old.txt"));
    EXPECT_TRUE(PathExists(Dist() / "game" / "data.xp3"));
}

TEST_F(PackCommand, ListRefusesWhatIsNoGoodArchive) {
    const fs::path kept = TestDataFolder() / "fuzz-regressions" / "xp3_reader";
    struct Case {
        const char* file;
        const char* says;
    };
    for (const Case& c :
         {Case{"not-xp3.xp3", "not an XP3 archive"}, Case{"truncated.xp3", "cut short"},
          Case{"damaged-index.xp3", "index is damaged"}}) {
        const auto result = Run({"pack", "--list", FsPathToUtf8(kept / c.file)});
        EXPECT_EQ(result.exitStatus, 1) << c.file;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        // Nothing may be listed before the archive is found to be bad, so that a reader of stdout
        // never takes part of a list for the whole.
        EXPECT_EQ(result.out, "");
    }
    const auto missing = Run({"pack", "--list", "missing.xp3"});
    EXPECT_EQ(missing.exitStatus, 1);
}

// The UTF-8 name of the first entry of a zip file and whether its UTF-8 flag is set.
std::pair<std::string, bool> FirstZipName(const std::string& zip) {
    // The fixed part of a zip local file header is 30 bytes, with the name right after it.
    // Anything shorter or without the signature gives an empty name and false, which fails the
    // caller's checks.
    if (zip.size() < 30 || zip.compare(0, 4, "PK\x03\x04") != 0)
        return {"", false};
    // Two-byte little-endian fields. The casts keep bytes from 0x80 up from turning negative
    // before they are joined. Bytes 0x00 0x08 give 0x0800, the bit that marks the name as UTF-8.
    const auto flags = static_cast<unsigned char>(zip[6]) | static_cast<unsigned char>(zip[7]) << 8;
    const auto length = static_cast<unsigned char>(zip[26]) | static_cast<unsigned char>(zip[27])
                                                                  << 8;
    return {zip.substr(30, length), (flags & 0x800) != 0};
}

TEST_F(PackCommand, ZipsTheGameFolderWithUtf8Names) {
    WriteProject(Game());
    fs::create_directories(Dist());
    const auto result = Run({"pack", "game_kr", "-o", "dist", "--zip", "--name", "春の物語"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::string zip = ReadFile(Dist() / ToFsPath(Sj("春の物語.zip")));
    const auto [name, utf8] = FirstZipName(zip);
    // The entries lie under the game's folder, so unpacking makes that one folder. The file names
    // in a zip are stored uncompressed, which is why the search below can find one in the raw
    // bytes.
    EXPECT_EQ(name.rfind("春の物語/", 0), 0u) << name;
    EXPECT_TRUE(utf8);
    EXPECT_NE(zip.find("春の物語/data.xp3"), std::string::npos);
}

}  // namespace
}  // namespace talvera
