/*
 * Checks the string cuts behind the project folder and the script's folder with tables of input
 * and expected output, without any file on disk. Japanese names are given in Shift_JIS, where the
 * second byte of a character can equal an ASCII one.
 */
#include "settings/project_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_system.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::U;

TEST(ProjectFolderPath, IsTheOutputFolderAndTheNameUpToItsFirstDot) {
    const std::string sep = Separator();
    struct Case {
        std::string outputFolder;
        std::string inputFileName;
        std::string expected;
    };
    // In Shift_JIS 表 is 0x95 0x5C, so its second byte looks like a backslash, yet the name must
    // come through whole. An output folder that already ends in a separator gets a second one.
    const std::vector<Case> cases = {
        {"out", "game.txt", "out" + sep + "game_kr"},
        {"out", "story.part1.txt", "out" + sep + "story_kr"},
        {"out", "noextension", "out" + sep + "noextension_kr"},
        {"out" + sep, "game.txt", "out" + sep + sep + "game_kr"},
        {"out", Sj("表示.txt"), "out" + sep + Sj("表示_kr")},
        {"out", ".hidden", "out" + sep + "_kr"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProjectFolderPath(c.outputFolder, c.inputFileName), c.expected)
            << U(c.inputFileName);
    }
}

TEST(InputFolderOf, CutsBeforeTheFileNameThatEndsThePath) {
    struct Case {
        std::string path;
        std::string name;
        std::string folder;
    };
    // In the last row ソ is 0x83 0x5C and is both a folder and the start of the file name: the cut
    // must fall before the second ソ.
    const Case cases[] = {
        {"/home/u/novel/story.txt", "story.txt", "/home/u/novel/"},
        // A folder whose name holds the file name: the name that ends the path counts.
        {"/home/u/old story.txt files/story.txt", "story.txt", "/home/u/old story.txt files/"},
        {"C:\\game\\story.txt", "story.txt", "C:\\game\\"},
        {"story.txt", "story.txt", ""},
        {"/a/other.txt", "story.txt", "/a/other.txt"},  // the name does not occur
        {Sj("/a/ソ/ソ.txt"), Sj("ソ.txt"), Sj("/a/ソ/")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InputFolderOf(c.path, c.name), c.folder) << testing::U(c.path);
    }
}

}  // namespace
}  // namespace talvera
