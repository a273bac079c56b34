/*
 * Runs the lookup on real files in a temporary folder: first names that exist, are missing or are
 * empty, then, outside Windows, a table of names whose case differs from the disk.
 */
#include "base/script_file_lookup.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::TempFolder;
using testing::WriteFile;

TEST(LookUpScriptFile, TakesTheNameAsWrittenFirst) {
    TempFolder folder;
    WriteFile(folder.Path() / "room.png", "x");
    const ScriptFileMatch match = LookUpScriptFile(folder.Text(), "room.png");
    EXPECT_EQ(match.kind, ScriptFileMatch::Kind::Exact);
    EXPECT_EQ(match.name, "room.png");
    EXPECT_EQ(LookUpScriptFile(folder.Text(), "gone.png").kind, ScriptFileMatch::Kind::Missing);
    // An empty name is Missing even though the folder itself exists.
    EXPECT_EQ(LookUpScriptFile(folder.Text(), "").kind, ScriptFileMatch::Kind::Missing);
}

#ifndef _WIN32
// Windows itself finds a file whatever the case of its name; elsewhere the lookup does.
TEST(LookUpScriptFile, FindsTheFileOfAnotherCaseInEveryFolderOfThePath) {
    TempFolder folder;
    WriteFile(folder.Path() / "Art" / "bg" / "Room.png", "x");
    WriteFile(folder.Path() / ToFsPath(Sj("背景")) / "Sky.png", "x");
    // These two files can only lie side by side on a file system that tells case apart.
    WriteFile(folder.Path() / "twins" / "a.png", "x");
    WriteFile(folder.Path() / "twins" / "A.png", "x");
    struct Case {
        std::string name;
        ScriptFileMatch::Kind kind;
        std::string found;
        std::vector<std::string> candidates;
    };
    // "twins\A.PNG" equals neither file as written, since both have a small extension, so both
    // become candidates; "A" (0x41) sorts before "a" (0x61).
    const Case cases[] = {
        {"ART\\BG\\ROOM.PNG", ScriptFileMatch::Kind::OtherCase, "Art/bg/Room.png", {}},
        {"art/bg/room.png", ScriptFileMatch::Kind::OtherCase, "Art/bg/Room.png", {}},
        {Sj("背景\\sky.PNG"), ScriptFileMatch::Kind::OtherCase, Sj("背景/Sky.png"), {}},
        {"twins\\A.PNG", ScriptFileMatch::Kind::Ambiguous, "", {"twins/A.png", "twins/a.png"}},
        {"art\\bg\\gone.png", ScriptFileMatch::Kind::Missing, "", {}},
        {"ART", ScriptFileMatch::Kind::OtherCase, "Art", {}},
    };
    for (const Case& c : cases) {
        const ScriptFileMatch match = LookUpScriptFile(folder.Text(), c.name);
        EXPECT_EQ(match.kind, c.kind) << c.name;
        // The name stays empty unless the whole path matched: "art\bg\gone.png" gets through two
        // folders and still leaves no partial name.
        EXPECT_EQ(match.name, c.found) << c.name;
        EXPECT_EQ(match.candidates, c.candidates) << c.name;
    }
}
#endif

}  // namespace
}  // namespace talvera
