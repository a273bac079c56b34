#include "convert/asset_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/asset_test_scene.h"

namespace talvera {
namespace {

using testing::LinesOf;
using testing::Sj;
using testing::U;

using Stage = StageOutcome (*)(ConversionRun&);

struct KindCase {
    Stage stage;
    std::vector<std::string> inputFiles;  // UTF-8, "\" for a subfolder
    std::string line;                     // UTF-8
    std::string expectedLine;             // UTF-8
    std::string copiedFrom;               // UTF-8, the input file expected in the project
    std::string copiedTo;                 // UTF-8, relative to the project
    std::string expectedStatus;           // UTF-8
};

const std::vector<KindCase> kKindCases = {
    {CollectBackgrounds,
     {"bg.bmp"},
     ".GraphLoad bg.png",
     ".GraphLoad bg.bmp",
     "bg.bmp",
     "bgimage/bg.bmp",
     "背景データのコピー中です…。(bg.bmp)"},
    {CollectBackgrounds,
     {"sub\\room.png"},
     ".GraphLoad sub\\room.png",
     ".GraphLoad sub\\room.png",
     "sub\\room.png",
     "bgimage/sub_room.png",
     "背景データのコピー中です…。(sub_room.png)"},
    {CollectCharacterImages,
     {"face.bmp"},
     ".CharSet 2 face.png 1",
     ".CharSet 2 face.bmp 1",
     "face.bmp",
     "fgimage/face.bmp",
     "キャラクタデータのコピー中です…。(face.bmp)"},
    {CollectCharacterImages,
     {"ソ\\表.png"},
     ".CharSet 1 ソ\\表.png",
     ".CharSet 1 ソ\\表.png",
     "ソ\\表.png",
     "fgimage/ソ_表.png",
     "キャラクタデータのコピー中です…。(ソ_表.png)"},
    {CollectBackgroundMusic,
     {"m.ogg"},
     ".BGMPlay m.mp3 1",
     ".BGMPlay m.ogg 1",
     "m.ogg",
     "bgm/m.ogg",
     "BGMデータのコピー中です…。(m.ogg)"},
    {CollectMidiMusic,
     {"m.mp3", "m.wav"},
     ".MidiPlay m.mp3",
     ".MidiPlay m.mp3",
     "m.mp3",
     "bgm/m.mp3",
     "BGMデータのコピー中です…。(m.mp3)"},
    {CollectSoundEffects,
     {"s.wav"},
     ".SoundPlay s.mp3",
     ".SoundPlay s.wav",
     "s.wav",
     "sound/s.wav",
     "効果音データのコピー中です…。(s.wav)"},
};

TEST(AssetKinds, SettleRewriteAndCopyIntoTheirFolders) {
    for (const KindCase& c : kKindCases) {
        AssetScene scene;
        for (const std::string& file : c.inputFiles)
            scene.WriteInput(file, Sj(file));
        scene.run.scriptLines = {"story text", Sj(c.line)};

        EXPECT_EQ(c.stage(scene.run), StageOutcome::Continue);

        EXPECT_EQ(U(scene.run.scriptLines[1]), c.expectedLine) << c.line;
        EXPECT_EQ(scene.run.scriptLines[0], "story text");
        EXPECT_EQ(testing::ReadFile(scene.ProjectFile(c.copiedTo)), Sj(c.copiedFrom)) << c.line;
        EXPECT_EQ(scene.host.Statuses(), std::vector<std::string>{Sj(c.expectedStatus)}) << c.line;
    }
}

TEST(AssetKinds, ABackgroundNamedThreeTimesIsCopiedAndProbedOnce) {
    AssetScene scene;
    scene.CopyFixtureToInput("wide_800x600.png", "bg.png");
    scene.run.scriptLines = {".GraphLoad bg.png", "text", ".GraphLoad bg.png 1",
                             ".GraphLoad \"bg.png\""};

    CollectBackgrounds(scene.run);

    EXPECT_EQ(scene.host.Statuses(),
              std::vector<std::string>{Sj("背景データのコピー中です…。(bg.png)")});
    EXPECT_EQ(testing::ReadFile(scene.ProjectFile("bgimage/bg.png")),
              testing::ReadFile(scene.InputFile("bg.png")));
    EXPECT_EQ(scene.ErrorLogLines(),
              std::vector<std::string>{scene.SizeReport(scene.run.inputFolder + "bg.png")});
    EXPECT_EQ(scene.host.errorLog.substr(scene.host.errorLog.size() - 2), "\r\n");
    EXPECT_TRUE(scene.run.errorLogTouched);
}

TEST(AssetKinds, OnlyPicturesOfAnotherSizeThanTheScreenAreReported) {
    AssetScene scene;
    scene.CopyFixtureToInput("screen_640x480.png", "screen.png");
    scene.CopyFixtureToInput("wide_800x600.png", "sub\\wide.png");
    scene.WriteInput("words.png", "not a picture at all");
    scene.run.scriptLines = {".GraphLoad screen.png", ".GraphLoad words.png",
                             ".GraphLoad sub\\wide.png", ".GraphLoad gone.png"};

    CollectBackgrounds(scene.run);

    // A file that is missing or no picture is not called a picture of another size (the
    // check says what it is).
    EXPECT_EQ(
        scene.ErrorLogLines(),
        (std::vector<std::string>{scene.SizeReport(scene.run.inputFolder + "sub\\wide.png")}));
    EXPECT_EQ(scene.run.scriptLines[3], ".GraphLoad gone.png");
    EXPECT_FALSE(PathExists(scene.ProjectFile("bgimage/gone.png")));
    EXPECT_TRUE(PathExists(scene.ProjectFile("bgimage/sub_wide.png")));
    EXPECT_EQ(scene.host.Statuses().back(), Sj("背景データのコピー中です…。(gone.png)"));
}

TEST(AssetKinds, LinesWithoutANameAddNothing) {
    AssetScene scene;
    const std::vector<std::string> lines = {".GraphLoad", ".GraphLoad ", ".GraphLoad \"\"",
                                            ".GraphLoadEx bg.png", ".CharSet 1"};
    scene.run.scriptLines = lines;

    CollectBackgrounds(scene.run);
    CollectCharacterImages(scene.run);

    EXPECT_TRUE(scene.host.Statuses().empty());
    EXPECT_TRUE(scene.host.errorLog.empty());
    EXPECT_EQ(LinesOf(scene.run.scriptLines), lines);
}

// Only a line of the command names its file, as the translation and the check read it: a
// comment or story text that mentions a command names nothing, even where a file has the
// name that would stand there.
TEST(AssetKinds, ACommentOrStoryTextMentioningACommandNamesNoFile) {
    AssetScene scene;
    scene.CopyFixtureToInput("wide_800x600.png", ".GraphLoad");
    scene.CopyFixtureToInput("wide_800x600.png", "face.png");
    scene.WriteInput("m.ogg");
    const std::vector<std::string> lines = {Sj(";背景の指定は .GraphLoad で行う"),
                                            Sj("立ち絵は .CharSet a face.png"),
                                            "*label .BGMPlay m.ogg", Sj("　.SoundPlay m.mp3")};
    scene.run.scriptLines = lines;

    for (Stage stage : {CollectBackgrounds, CollectCharacterImages, CollectBackgroundMusic,
                        CollectMidiMusic, CollectSoundEffects}) {
        EXPECT_EQ(stage(scene.run), StageOutcome::Continue);
    }

    EXPECT_EQ(scene.host.Statuses(), std::vector<std::string>{});
    EXPECT_EQ(scene.host.errorLog, "");
    EXPECT_EQ(LinesOf(scene.run.scriptLines), lines);
    EXPECT_TRUE(fs::is_empty(scene.ProjectFile("bgimage")));
    EXPECT_TRUE(fs::is_empty(scene.ProjectFile("fgimage")));
}

TEST(AssetKinds, NamesAreCopiedInTheOrderOfFirstAppearanceWithoutALimit) {
    AssetScene scene;
    scene.run.scriptLines = {".MidiPlay c.mid", ".MidiPlay a.mid", ";.MidiPlay c.mid",
                             ".MidiPlay b.mid"};
    for (int i = 0; i < 1100; ++i) {
        scene.run.scriptLines.Append(".MidiPlay n" + std::to_string(i) + ".mid");
    }

    CollectMidiMusic(scene.run);

    const std::vector<std::string> statuses = scene.host.Statuses();
    ASSERT_EQ(statuses.size(), 1103u);
    EXPECT_EQ(statuses[0], Sj("BGMデータのコピー中です…。(c.mid)"));
    EXPECT_EQ(statuses[1], Sj("BGMデータのコピー中です…。(a.mid)"));
    EXPECT_EQ(statuses[2], Sj("BGMデータのコピー中です…。(b.mid)"));
    EXPECT_EQ(statuses.back(), Sj("BGMデータのコピー中です…。(n1099.mid)"));
}

TEST(AssetKinds, TwoNamesForOneDestinationAreReportedOnce) {
    AssetScene scene;
    scene.WriteInput("a\\b.png", "from the subfolder");
    scene.WriteInput("a_b.png", "from the input folder");
    // The third name would land there too, but there is no such file: nothing is overwritten.
    scene.run.scriptLines = {".CharSet 1 a\\b.png", ".CharSet 2 a_b.png", ".CharSet 3 a\\b.png",
                             ".CharSet 4 a:b.png"};

    CollectCharacterImages(scene.run);

    EXPECT_EQ(testing::ReadFile(scene.ProjectFile("fgimage/a_b.png")), "from the input folder");
    EXPECT_EQ(scene.ErrorLogLines(),
              std::vector<std::string>{Sj("警告：(a\\b.png)と(a_b.png)は同じファイル名(a_b.png)"
                                          "でコピーされました。後のファイルが先のファイルを上書きし"
                                          "ています。")});
}

TEST(AssetKinds, ANameWithANulByteNamesNoFile) {
    // The system would read "sub\0x.png" as "sub", a folder of the input folder, and copy it
    // whole; "bg.png\0.bmp" would stand for bg.png under a name that is not its own.
    AssetScene scene;
    scene.WriteInput("sub\\deep.png");
    scene.CopyFixtureToInput("screen_640x480.png", "bg.png");
    const std::string folderName("sub\0x.png", 9);
    const std::string fileName("bg.png\0.bmp", 11);
    scene.run.scriptLines = {".GraphLoad " + folderName, ".GraphLoad " + fileName};

    CollectBackgrounds(scene.run);

    EXPECT_TRUE(fs::is_empty(scene.ProjectFile("bgimage")));
    EXPECT_TRUE(scene.ErrorLogLines().empty());
}

// "bg\\room.png" and "bg/room.png" are one file, copied once, without an overwrite warning.
TEST(AssetKinds, AFileWrittenWithEitherSeparatorIsOneFile) {
    AssetScene scene;
    scene.CopyFixtureToInput("screen_640x480.png", "bg\\room.png");
    scene.run.scriptLines = {".GraphLoad bg\\room.png", ".GraphLoad bg/room.png"};

    CollectBackgrounds(scene.run);

    EXPECT_EQ(scene.host.Statuses(),
              std::vector<std::string>{Sj("背景データのコピー中です…。(bg_room.png)")});
    EXPECT_TRUE(scene.ErrorLogLines().empty());
    EXPECT_EQ(testing::ReadFile(scene.ProjectFile("bgimage/bg_room.png")),
              testing::ReadFile(scene.InputFile("bg\\room.png")));
}

#ifndef _WIN32
// Scripts written on Windows name files with other capitals than they have; Windows and the
// engine find them anyway. Where the file system tells case apart, the file of another case
// is copied under the script's name, and the log says so. Two files that differ only in
// case are not guessed between.
TEST(AssetKinds, NamesThatDifferOnlyInCaseFindTheirFiles) {
    AssetScene scene;
    scene.CopyFixtureToInput("screen_640x480.png", "Art\\room.png");
    scene.WriteInput("SE\\bell.wav", "a bell");
    scene.WriteInput("twin.wav", "one");
    scene.WriteInput("Twin.wav", "the other");
    scene.run.scriptLines = {".GraphLoad art\\ROOM.PNG", ".SoundPlay se\\BELL.wav",
                             ".SoundPlay TWIN.wav"};

    CollectBackgrounds(scene.run);
    CollectSoundEffects(scene.run);

    // The extensions are tried as for any name: ".PNG" became ".png" on the way.
    EXPECT_EQ(testing::ReadFile(scene.ProjectFile("bgimage/art_ROOM.png")),
              testing::ReadFile(scene.InputFile("Art\\room.png")));
    EXPECT_EQ(testing::ReadFile(scene.ProjectFile("sound/se_BELL.wav")), "a bell");
    EXPECT_FALSE(PathExists(scene.ProjectFile("sound/TWIN.wav")));
    EXPECT_EQ(scene.ErrorLogLines(),
              (std::vector<std::string>{
                  Sj("修正：ファイル(art\\ROOM.png)がないため、大文字と小文字だけが違うファイル"
                     "(Art/room.png)をその名前でコピーしました"),
                  Sj("修正：ファイル(se\\BELL.wav)がないため、大文字と小文字だけが違うファイル"
                     "(SE/bell.wav)をその名前でコピーしました")}));
    EXPECT_EQ(scene.host.EventsOf("missing:"), std::vector<std::string>{"TWIN.wav"});
    // The lines keep the names as the script wrote them, but for the extension tried.
    EXPECT_EQ(scene.run.scriptLines[0], ".GraphLoad art\\ROOM.png");
}
#endif

}  // namespace
}  // namespace talvera
