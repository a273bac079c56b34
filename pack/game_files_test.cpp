// Which files of a project go into the player's archive, and in which order.
#include "pack/game_files.h"

#include <gtest/gtest.h>

#include "archive/archive_name.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::TempFolder;
using testing::WriteFile;

// Paths are judged by text alone, so none of these files has to exist.
TEST(IsGameFile, LeavesOutWhatTheEngineAnEditorOrTheSystemLeaves) {
    struct Case {
        const char* path;
        bool game;
    };
    // Most entries test a boundary: "SaveData" must match whatever its case, "thumbs.db" counts in
    // any folder, and "bgimage/backup.png" stays because it merely contains "bak" and does not end
    // in ".bak".
    const Case cases[] = {
        {"startup.tjs", true},
        {"scenario/first.ks", true},
        {"bgimage/room.png", true},
        {"others/savedata.txt", true},  // only the folder at the top is the engine's
        {"bgimage/backup.png", true},
        {"savedata", false},
        {"savedata/data0.bmp", false},
        {"SaveData/datasc.ksd", false},
        {"talvera-play.log", false},
        {"Thumbs.db", false},
        {"bgimage/thumbs.db", false},
        {"fgimage/Desktop.ini", false},
        {".git", false},
        {".git/HEAD", false},
        {"scenario/.first.ks.swp", false},
        {"scenario/first.ks~", false},
        {"scenario/first.ks.bak", false},
        {"system/Config.tjs.orig", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsGameFile(fs::path(c.path)), c.game) << c.path;
}

TEST(ListGameFiles, GivesEveryGameFileSortedByItsArchiveName) {
    TempFolder temp;
    const fs::path project = temp.Path() / "game_kr";
    // The last three must be left out, each by another rule: the save folder at the top, a dot
    // folder and a backup ending. b.png is written before a.png, so the order of creation is not
    // the expected one.
    for (const char* file : {"startup.tjs", "system/Config.tjs", "bgimage/b.png", "bgimage/a.png",
                             "savedata/data0.bmp", ".hidden/x.ks", "scenario/first.ks~"})
        WriteFile(project / file, "x");
    WriteFile(project / "bgimage" / ToFsPath(Sj("教室.png")), "x");
    fs::create_directories(project / "video");  // an empty folder is no file
    std::vector<Xp3Source> files;
    std::string error;
    ASSERT_TRUE(ListGameFiles(project, files, &error)) << error;
    std::vector<std::string> names;
    for (const Xp3Source& file : files) {
        names.push_back(Utf16ToUtf8(file.name));
        // The archive name is relative, but the path must still lead to the file on disk.
        EXPECT_TRUE(FileExists(file.path)) << names.back();
    }
    // Order follows UTF-16 code units: "startup.tjs" comes before "system/Config.tjs" since t is
    // below y, and the Japanese name follows the ASCII ones in its folder.
    EXPECT_EQ(names, (std::vector<std::string>{"bgimage/a.png", "bgimage/b.png", "bgimage/教室.png",
                                               "startup.tjs", "system/Config.tjs"}));
}

}  // namespace
}  // namespace talvera
