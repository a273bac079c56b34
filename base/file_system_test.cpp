// The file layer on the paths users have: Japanese names, "\" inside script file names, the
// program's own folder, and on Windows drive letters and wide paths.
#include "base/file_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::ReadFile;
using testing::Sj;
using testing::TempFolder;
using testing::WriteFile;

// Where the programs and their "template" and "system" folders lie for one layout.
struct LayoutCase {
    // Printed when a case fails, since all layouts share one assertion.
    const char* name;
    std::vector<const char*> folders;  // made below the prefix
    // Written without the trailing separator, which the test adds when it builds the expected
    // text.
    const char* expected;              // relative to the prefix
};

// Each case builds one layout under a fresh prefix and asks from its bin folder. The share folder
// counts only when it holds both template and system: with share/talvera/template alone the answer
// is bin. In the case without a template, bin holds neither folder and is still the answer, so the
// fallback is not checked for them.
TEST(ResourceFolderFor, PrefersTheInstalledShareFolderOverTheProgramsOwnFolder) {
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
        TempFolder prefix;
        for (const char* folder : c.folders)
            fs::create_directories(prefix.Path() / folder);
        // The expected path is normalized, so the answer must come without the "bin/.." step that
        // leads from the program's folder to share.
        const std::string expected =
            FromFsPath((prefix.Path() / c.expected).lexically_normal()) + Separator();
        EXPECT_EQ(ResourceFolderFor(prefix.Path() / "bin"), expected) << c.name;
    }
}

TEST(ResourceFolderFor, TheBuiltProgramsFindTheirFoldersBesideThem) {
    // The real build tree stands in for the made-up layouts here: its programs have no installed
    // share folder next to them, so the program's own folder must come back.
    const fs::path program = testing::ProgramFolderOfBuild();
    EXPECT_EQ(ResourceFolderFor(program), FromFsPath(program) + Separator());
}

TEST(FileSystemTest, JapaneseNamesTravelBetweenCodePage932AndThePlatform) {
    TempFolder temp;
    const std::string folder = temp.Text() + Sj("日本語のフォルダ");
    ASSERT_TRUE(CreateFolder(ToFsPath(folder)));
    const std::string file = folder + Separator() + Sj("台本・第一話.txt");
    {
        // The inner block closes the stream through FileCloser before the file is read back; until
        // then the bytes may still sit in the stream's buffer.
        const FileHandle out = OpenFile(ToFsPath(file), FileAccess::Write);
        ASSERT_TRUE(out);
        std::fputs("MORVA!NOVEL_SCR\r\n", out.get());
    }
    // The system sees the name as the characters it is, not as code page 932 bytes.
    const fs::path expected = temp.Path() / u8"日本語のフォルダ" / u8"台本・第一話.txt";
    // The exact "\r\n" also shows that the file was opened in binary mode, as a text stream on
    // Windows would write "\r\r\n".
    EXPECT_EQ(ReadFile(expected), "MORVA!NOVEL_SCR\r\n");
    EXPECT_EQ(FromFsPath(expected), file);
    // The native texts are compared because path equality goes element by element and would
    // overlook some differences in spelling.
    EXPECT_EQ(Utf8ToFsPath("日本語/台本.txt").native(), fs::path(u8"日本語/台本.txt").native());
    EXPECT_EQ(FsPathToUtf8(fs::path(u8"台本.txt")), "台本.txt");
}

TEST(FileSystemTest, APathThatCodePage932CannotHoldIsReported) {
    // The emoji has no code in code page 932. The conversion throws rather than putting a "?"
    // there, because a changed name would lead to another file.
    EXPECT_THROW(FromFsPath(fs::path(u8"story😀.txt")), cp932::ConversionError);
}

TEST(FileSystemTest, ABackslashInAScriptFileNameIsAFolder) {
    TempFolder temp;
    WriteFile(temp.Path() / u8"画像" / u8"背景.png", "png");
    // "表" ends with the byte of "\", which must not split it.
    WriteFile(temp.Path() / u8"表" / "a.png", "png");
    EXPECT_EQ(ReadFile(ScriptFilePath(temp.Text(), Sj("画像\\背景.png"))), "png");
    EXPECT_EQ(ReadFile(ScriptFilePath(temp.Text(), Sj("表\\a.png"))), "png");
}

TEST(FileSystemTest, AFolderTreeIsCopiedIntoAFolderThatExists) {
    TempFolder temp;
    WriteFile(temp.Path() / "template" / "startup.tjs", "start");
    WriteFile(temp.Path() / "template" / "system" / "Config.tjs", "config");
    // An empty folder, which a copy that walks the files alone would leave out.
    fs::create_directories(temp.Path() / "template" / "video");
    fs::create_directories(temp.Path() / "project" / "template" / "system");
    // The target already holds a template folder with an older Config.tjs, so the copy has to
    // merge into the folder and overwrite the file.
    WriteFile(temp.Path() / "project" / "template" / "system" / "Config.tjs", "old");

    ASSERT_TRUE(CopyIntoFolder(temp.Path() / "template", temp.Path() / "project"));
    const fs::path copy = temp.Path() / "project" / "template";
    EXPECT_EQ(ReadFile(copy / "startup.tjs"), "start");
    EXPECT_EQ(ReadFile(copy / "system" / "Config.tjs"), "config");
    EXPECT_TRUE(fs::is_directory(copy / "video"));
}

TEST(FileSystemTest, TheProgramFolderIsTheFolderOfTheRunningProgram) {
    const std::string folder = ProgramFolder();
    // Guards the subtraction below: sizes are unsigned, so a folder shorter than the separator
    // would wrap to a huge position and make substr throw.
    ASSERT_GE(folder.size(), Separator().size());
    EXPECT_EQ(folder.substr(folder.size() - Separator().size()), Separator());
    // Without the separator: Windows' C library finds no folder whose name ends in one.
    const std::string withoutSeparator = folder.substr(0, folder.size() - Separator().size());
    // Compares which folder the two paths reach, not their spelling, so a symbolic link on the way
    // does not matter.
    EXPECT_TRUE(fs::equivalent(ToFsPath(withoutSeparator), testing::ProgramFolderOfBuild()))
        << testing::U(folder);
}

TEST(FileSystemTest, APathWithANulByteIsNoFileAndCannotBeMade) {
    TempFolder temp;
    // This file is the bait: the path below, cut at its NUL, would name it, and a call that passed
    // the cut path on would find, empty or delete it.
    WriteFile(temp.Path() / "a", "data");
    // The length 3 keeps the NUL and the "b"; from the bare literal the string would end after
    // "a".
    const fs::path cut = temp.Path() / std::string("a\0b", 3);
    EXPECT_FALSE(IsUsablePath(cut));
    EXPECT_TRUE(IsUsablePath(temp.Path() / "a"));
    EXPECT_FALSE(PathExists(cut));
    EXPECT_EQ(OpenFile(cut, FileAccess::Read), nullptr);
    EXPECT_EQ(OpenFile(cut, FileAccess::Write), nullptr);
    std::string contents;
    EXPECT_FALSE(ReadWholeFile(cut, contents));
    // The NUL path is the target here and the source in the next check, so both sides of a copy
    // are covered.
    EXPECT_FALSE(CopyFileOver(temp.Path() / "a", cut));
    EXPECT_FALSE(CopyIntoFolder(cut, temp.Path() / "elsewhere"));
    EXPECT_FALSE(DeletePath(cut));
    EXPECT_FALSE(CreateFolder(temp.Path() / std::string("d\0e", 3)));
    EXPECT_EQ(ReadFile(temp.Path() / "a"), "data");  // never touched through the cut
}

TEST(ReadWholeFile, AFolderIsNoFile) {
    TempFolder folder;
    std::string contents = "left over";
    EXPECT_FALSE(ReadWholeFile(folder.Path(), contents));
    EXPECT_TRUE(contents.empty());
    WriteFile(folder.Path() / "a.bin", std::string("a\0b", 3));
    EXPECT_TRUE(ReadWholeFile(folder.Path() / "a.bin", contents));
    EXPECT_EQ(contents, std::string("a\0b", 3));
}

// Storage given again is read into: whatever it held before, shorter, longer or of the same
// size, it holds the file and nothing else.
TEST(ReadWholeFile, ReadsIntoStorageItWasGivenAgain) {
    TempFolder folder;
    WriteFile(folder.Path() / "long", "a longer text than the others");
    WriteFile(folder.Path() / "short", "short");
    WriteFile(folder.Path() / "same", "SHORT");
    std::string contents;
    ASSERT_TRUE(ReadWholeFile(folder.Path() / "short", contents));
    EXPECT_EQ(contents, "short");
    ASSERT_TRUE(ReadWholeFile(folder.Path() / "same", contents));
    EXPECT_EQ(contents, "SHORT");
    ASSERT_TRUE(ReadWholeFile(folder.Path() / "long", contents));
    EXPECT_EQ(contents, "a longer text than the others");
    ASSERT_TRUE(ReadWholeFile(folder.Path() / "short", contents));
    EXPECT_EQ(contents, "short");
    EXPECT_FALSE(ReadWholeFile(folder.Path() / "missing", contents));
    EXPECT_TRUE(contents.empty());
}

#ifdef _WIN32
TEST(FileSystemTest, WindowsPathsUseTheBackslashAndDriveLetters) {
    EXPECT_EQ(Separator(), "\\");
    const fs::path drive = ToFsPath(Sj("C:\\ゲーム\\素材\\logo.png"));
    EXPECT_TRUE(drive.is_absolute());
    EXPECT_EQ(FsPathToUtf8(drive.root_name()), "C:");
    EXPECT_EQ(FsPathToUtf8(drive.parent_path().filename()), "素材");
    EXPECT_EQ(FsPathToUtf8(drive.filename()), "logo.png");
}
#endif

}  // namespace
}  // namespace talvera
