/*
 * Checks the project name that a chosen picture or sound file gets from its path and the input
 * folder. A table of paths covers files directly in the folder, below it and outside it, with both
 * kinds of separator and with Japanese names.
 */
#include "translate/screen_file_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::U;

TEST(ScreenFileName, DropsTheInputFolderAndFlattensTheRestOrKeepsItsOwnName) {
    struct Case {
        std::string path;         // UTF-8
        std::string inputFolder;  // UTF-8
        std::string expected;     // UTF-8
    };
    // The last two cases look as if they were below the folder but climb out through "..", so only
    // the file name is left. With an empty input folder a relative path counts as inside, a rooted
    // one as outside.
    const std::vector<Case> cases = {
        {"C:\\game\\logo.png", "C:\\game\\", "logo.png"},
        {"C:\\game\\sub\\logo.png", "C:\\game\\", "sub_logo.png"},
        {"/home/u/game/logo.png", "/home/u/game/", "logo.png"},
        {"C:\\ソフト\\表紙.png", "C:\\ソフト\\", "表紙.png"},
        {"logo.png", "", "logo.png"},
        {"art/logo.png", "", "art_logo.png"},
        // Outside the input folder: the author's folder names stay out of the game.
        {"D:\\art\\logo.png", "C:\\game\\", "logo.png"},
        {"/home/u/art/logo.png", "/home/u/game/", "logo.png"},
        {"C:\\ソフト\\表紙.png", "D:\\", "表紙.png"},
        {"D:\\ソ.png", "C:\\", "ソ.png"},  // the trail byte of ソ is "\\"
        {"/home/u/art/logo.png", "", "logo.png"},
        {"../art/logo.png", "", "logo.png"},
        {"/home/u/game/../art/logo.png", "/home/u/game/", "logo.png"},
    };
    for (const Case& c : cases) {
        // The function steps through CP932 characters, so the UTF-8 table values are converted on
        // the way in. The result is converted back so that a failure prints readable text.
        EXPECT_EQ(U(ScreenFileName(Sj(c.path), Sj(c.inputFolder))), c.expected) << c.path;
    }
}

}  // namespace
}  // namespace talvera
