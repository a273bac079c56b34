/*
 * Checks that an object keeps its first answers while the files change under it, and that a new
 * object looks at the disk again.
 */
#include "base/input_folder_files.h"

#include <gtest/gtest.h>

#include "base/file_system.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

TEST(InputFolderFiles, RemembersEachAnswerForTheStage) {
    testing::TempFolder temp;
    const fs::path file = ScriptFilePath(temp.Text(), "bg.png");
    testing::WriteFile(file, "x");
    InputFolderFiles inputFolder(temp.Text());
    EXPECT_TRUE(inputFolder.Holds("bg.png"));
    EXPECT_FALSE(inputFolder.Holds("bg.bmp"));
    EXPECT_FALSE(inputFolder.Holds(""));  // the input folder itself is no file
    // The two files trade places on disk, which makes both remembered answers outdated, one in
    // each direction.
    fs::remove(file);
    testing::WriteFile(ScriptFilePath(temp.Text(), "bg.bmp"), "x");
    EXPECT_TRUE(inputFolder.Holds("bg.png"));
    EXPECT_FALSE(inputFolder.Holds("bg.bmp"));
    EXPECT_TRUE(InputFolderFiles(temp.Text()).Holds("bg.bmp"));  // the next stage looks again
}

}  // namespace
}  // namespace talvera
