/*
 * Checks which folder ResourceFolderFor picks for a program folder, first over layouts made in
 * temporary folders, then over the folder of the build itself. Results are compared as text, so
 * the closing separator counts.
 */
#include "convert/file_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::TempFolder;

// Where the programs and their "template" and "system" folders lie for one layout.
struct LayoutCase {
    const char* name;
    std::vector<const char*> folders;  // made below the prefix
    const char* expected;              // relative to the prefix
};

TEST(ResourceFolderFor, PrefersTheInstalledShareFolderOverTheProgramsOwnFolder) {
    // The share folder wins only when it holds both template and system. With one of them missing
    // the answer is bin, even in the fourth case, where bin is empty.
    const LayoutCase cases[] = {
        {"installed", {"bin", "share/talvera/template", "share/talvera/system"}, "share/talvera"},
        {"build tree", {"bin/template", "bin/system"}, "bin"},
        {"share without system", {"bin/template", "bin/system", "share/talvera/template"}, "bin"},
        {"share without template", {"bin", "share/talvera/system"}, "bin"},
        {"both: the installed copy wins",
         {"bin/template", "bin/system", "share/talvera/template", "share/talvera/system"},
         "share/talvera"},
    };
    for (const LayoutCase& c : cases) {
        // A fresh prefix per case keeps folders of an earlier layout from deciding a later one.
        TempFolder prefix;
        for (const char* folder : c.folders)
            fs::create_directories(prefix.Path() / folder);
        // Normalizing gives "share/talvera" the platform's own separators, which the text
        // comparison needs.
        const std::string expected =
            FromFsPath((prefix.Path() / c.expected).lexically_normal()) + Separator();
        EXPECT_EQ(ResourceFolderFor(prefix.Path() / "bin"), expected) << c.name;
    }
}

TEST(ResourceFolderFor, TheBuiltProgramsFindTheirFoldersBesideThem) {
    const fs::path program = testing::ProgramFolderOfBuild();
    EXPECT_EQ(ResourceFolderFor(program), FromFsPath(program) + Separator());
}

}  // namespace
}  // namespace talvera
