#include "translate/extension_trial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::U;

struct TrialCase {
    ExtensionTrial trial;
    // Counts from 1 after the command: in ".CharSet 1 a.png" the file name is argument 2.
    int argumentIndex;
    std::vector<std::string> files;  // UTF-8, "\" for a subfolder, in the input folder
    std::string line;                // UTF-8
    // The extension changes everywhere on the line, not just in the argument, so ";was b.png"
    // becomes ";was b.bmp" although no b.bmp exists.
    std::string expectedLine;        // UTF-8
    // The name comes without the quotes of its argument: "my bg.bmp" for a quoted name with a
    // space.
    std::string expectedName;        // UTF-8
};

// Letter case matters in the rows: ".PNG" is replaced by ".bmp", but the mixed ".Png" stays as
// written even with bg.bmp in the folder.
const std::vector<TrialCase> kTrialCases = {
    // Images: ".bmp" first, then ".png", else the line as written.
    {ExtensionTrial::Images, 1, {"bg.bmp"}, ".GraphLoad bg.png", ".GraphLoad bg.bmp", "bg.bmp"},
    {ExtensionTrial::Images, 1, {"bg.png"}, ".GraphLoad bg.png", ".GraphLoad bg.png", "bg.png"},
    {ExtensionTrial::Images,
     1,
     {"bg.png", "bg.bmp"},
     ".GraphLoad bg.png",
     ".GraphLoad bg.bmp",
     "bg.bmp"},
    {ExtensionTrial::Images, 1, {}, ".GraphLoad bg.png", ".GraphLoad bg.png", "bg.png"},
    {ExtensionTrial::Images, 1, {"BG.bmp"}, ".GraphLoad BG.PNG", ".GraphLoad BG.bmp", "BG.bmp"},
    {ExtensionTrial::Images, 1, {"bg.png"}, ".GraphLoad bg.bmp", ".GraphLoad bg.png", "bg.png"},
    {ExtensionTrial::Images, 1, {"bg.bmp"}, ".GraphLoad bg.Png", ".GraphLoad bg.Png", "bg.Png"},
    {ExtensionTrial::Images,
     2,
     {"a.bmp"},
     ".CharSet 1 a.png ;was b.png",
     ".CharSet 1 a.bmp ;was b.bmp",
     "a.bmp"},
    {ExtensionTrial::Images,
     1,
     {"my bg.bmp"},
     ".GraphLoad \"my bg.png\" 1",
     ".GraphLoad \"my bg.bmp\" 1",
     "my bg.bmp"},
    {ExtensionTrial::Images,
     1,
     {"sub\\room.bmp"},
     ".GraphLoad sub\\room.png",
     ".GraphLoad sub\\room.bmp",
     "sub\\room.bmp"},
    // "ソ" ends with the byte of "\": it is no subfolder.
    {ExtensionTrial::Images, 1, {"ソ.bmp"}, ".GraphLoad ソ.png", ".GraphLoad ソ.bmp", "ソ.bmp"},
    // An empty name names no file, so the line is not changed.
    {ExtensionTrial::Images, 1, {}, ".GraphLoad \"\" was.png", ".GraphLoad \"\" was.png", ""},
    // Sounds: ".wav" first, then ".ogg", then ".mp3".
    {ExtensionTrial::Sounds, 1, {"m.wav"}, ".BGMPlay m.mp3", ".BGMPlay m.wav", "m.wav"},
    {ExtensionTrial::Sounds, 1, {"m.ogg"}, ".BGMPlay m.mp3", ".BGMPlay m.ogg", "m.ogg"},
    {ExtensionTrial::Sounds, 1, {"m.mp3"}, ".BGMPlay m.mp3", ".BGMPlay m.mp3", "m.mp3"},
    {ExtensionTrial::Sounds, 1, {"m.wav", "m.ogg"}, ".BGMPlay m.mp3", ".BGMPlay m.wav", "m.wav"},
    {ExtensionTrial::Sounds, 1, {"m.ogg"}, ".BGMPlay m.wav", ".BGMPlay m.ogg", "m.ogg"},
    {ExtensionTrial::Sounds, 1, {"s.mp3"}, ".SoundPlay s.OGG", ".SoundPlay s.mp3", "s.mp3"},
    {ExtensionTrial::Sounds, 1, {}, ".BGMPlay m.MP3", ".BGMPlay m.MP3", "m.MP3"},
    // No trial: the name as written.
    {ExtensionTrial::None, 1, {"m.wav"}, ".MidiPlay m.mp3", ".MidiPlay m.mp3", "m.mp3"},
};

// An input folder of its own for case i, holding the case's files.
std::string CaseFolder(const testing::TempFolder& temp, std::size_t i) {
    // The index keeps cases apart. In a shared folder the bg.bmp of case 0 would win in case 1,
    // which expects bg.png to stay.
    const std::string folder = temp.Text() + "case" + std::to_string(i) + Separator();
    // Made even for a case without files, so that it looks into an empty folder and not a missing
    // one.
    fs::create_directories(ToFsPath(folder));
    for (const std::string& file : kTrialCases[i].files)
        testing::WriteFile(ScriptFilePath(folder, Sj(file)), "x");
    return folder;
}

TEST(SettleFileName, TriesTheOtherExtensionsOnTheWholeLine) {
    testing::TempFolder temp;
    for (std::size_t i = 0; i < kTrialCases.size(); ++i) {
        const TrialCase& c = kTrialCases[i];
        InputFolderFiles inputFolder(CaseFolder(temp, i));
        const SettledLine settled =
            SettleFileName(Sj(c.line), c.argumentIndex, c.trial, inputFolder);
        EXPECT_EQ(U(settled.line), c.expectedLine) << "case " << i << ": " << c.line;
        EXPECT_EQ(U(settled.name), c.expectedName) << "case " << i << ": " << c.line;
    }
}

// One settler per walk: each line settles as SettleFileName settles it, the first time and
// again from memory.
TEST(FileNameSettler, SettlesEveryLineAsSettleFileNameDoes) {
    testing::TempFolder temp;
    for (std::size_t i = 0; i < kTrialCases.size(); ++i) {
        const TrialCase& c = kTrialCases[i];
        // Folder, argument index and trial are fixed at construction, so each case needs its own
        // settler.
        FileNameSettler settler(CaseFolder(temp, i), c.argumentIndex, c.trial);
        for (int round = 0; round < 2; ++round) {
            const SettledLine& settled = settler.Settle(Sj(c.line));
            EXPECT_EQ(U(settled.line), c.expectedLine) << "case " << i << ", round " << round;
            EXPECT_EQ(U(settled.name), c.expectedName) << "case " << i << ", round " << round;
        }
    }
}

// A settler remembers what a file argument settles to for the lines that hold no extension
// elsewhere: every line still settles exactly as SettleFileName settles it alone, whatever
// stands around the argument, for a file found as written, in another case, twice in other
// cases, or not at all.
TEST(FileNameSettler, SettlesTheSameArgumentAmongOtherArgumentsAsSettleFileNameDoes) {
    testing::TempFolder temp;
    for (const char* file : {"bg.bmp", "Room.png", "twin.png", "TWIN.png", "my bg.bmp", "s.ogg"})
        testing::WriteFile(temp.Path() / file, "x");
    const std::string files[] = {"bg.png", "bg.PNG", "room.png", "Twin.bmp", "\"my bg.png\"",
                                 "\"\"",   "s.mp3",  "s.OGG",    "gone.png", "a\"b.png"};
    const std::string others[] = {
        "", " SHUTTER 2 500", " ;was b.png", " x.bmp", " \"a.PNG b\"", " s.wav", "  "};
    for (const ExtensionTrial trial : {ExtensionTrial::Images, ExtensionTrial::Sounds}) {
        for (const int argumentIndex : {1, 2}) {
            FileNameSettler settler(temp.Text(), argumentIndex, trial);
            InputFolderFiles inputFolder(temp.Text());
            for (int round = 0; round < 2; ++round) {
                for (const std::string& file : files) {
                    for (const std::string& other : others) {
                        const std::string line =
                            (argumentIndex == 1 ? ".Cmd " : ".Cmd A.png ") + file + other;
                        const SettledLine expected =
                            SettleFileName(line, argumentIndex, trial, inputFolder);
                        const SettledLine& settled = settler.Settle(line);
                        EXPECT_EQ(settled.line, expected.line) << line;
                        EXPECT_EQ(settled.name, expected.name) << line;
                        EXPECT_EQ(settled.diskName, expected.diskName) << line;
                        EXPECT_EQ(settled.caseTwins, expected.caseTwins) << line;
                    }
                }
            }
        }
    }
}

TEST(FileNameSettler, StartsAfreshWhenItKnowsTooManyLines) {
    testing::TempFolder temp;
    testing::WriteFile(temp.Path() / "bg.bmp", "x");
    FileNameSettler settler(temp.Text(), 1, ExtensionTrial::Images);
    // With a limit of N this settles N + 2 different lines, 0 to N + 1, so the limit is passed
    // inside the loop.
    for (std::size_t i = 0; i <= FileNameSettler::kRemembered + 1; ++i) {
        // The trailing number makes each line new to the settler while the file name stays bg.png.
        const std::string line = ".GraphLoad bg.png " + std::to_string(i);
        const SettledLine& settled = settler.Settle(line);
        ASSERT_EQ(settled.line, ".GraphLoad bg.bmp " + std::to_string(i)) << i;
        ASSERT_EQ(settled.name, "bg.bmp") << i;
    }
    EXPECT_EQ(settler.Settle(".GraphLoad bg.png 0").line, ".GraphLoad bg.bmp 0");
}

}  // namespace
}  // namespace talvera
