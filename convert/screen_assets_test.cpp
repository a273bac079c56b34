/*
 * Runs the two stages that collect the logo and title files, on real files in a temporary input
 * folder. Each test puts whole paths into the host's settings, calls a stage and then looks at the
 * project folder, the error log, the status texts and the names the run keeps for the game's
 * screens. Together they cover files inside and outside the input folder, files that are not
 * chosen or not found, and two files that end up with one name.
 */
#include "convert/screen_assets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/asset_test_scene.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::U;

TEST(ScreenImages, AreCopiedToTheBackgroundsAndSizeChecked) {
    AssetScene scene;
    // Not the size of a screen, so this image must appear in the size report; the title below is
    // 640x480 and must not.
    scene.CopyFixtureToInput("wide_800x600.png", "logo.png");
    const fs::path title = scene.temp.Path() / "art" / "title.png";
    testing::WriteFile(
        title, testing::ReadFile(testing::TestDataFolder() / "assets" / "screen_640x480.png"));
    scene.host.settings.logoImage = scene.run.inputFolder + "logo.png";
    scene.host.settings.titleImage = FromFsPath(title);

    EXPECT_EQ(CollectScreenImages(scene.run), StageOutcome::Continue);

    // The general text is set once before the loop, then one text with the destination name for
    // each image copied.
    EXPECT_EQ(
        scene.host.Statuses(),
        (std::vector<std::string>{Sj("ロゴ画面,タイトル画面データのコピー中です…。"),
                                  Sj("ロゴ画面,タイトル画面データのコピー中です…。(logo.png)"),
                                  Sj("ロゴ画面,タイトル画面データのコピー中です…。(title.png)")}));
    EXPECT_TRUE(PathExists(scene.ProjectFile("bgimage/logo.png")));
    // Outside the input folder the file keeps its own name.
    EXPECT_EQ(testing::ReadFile(scene.ProjectFile("bgimage/title.png")), testing::ReadFile(title));
    EXPECT_EQ(scene.ErrorLogLines(),
              std::vector<std::string>{scene.SizeReport(scene.host.settings.logoImage)});
}

TEST(ScreenImages, NoneChosenSetsOnlyTheFirstStatus) {
    AssetScene scene;
    EXPECT_EQ(CollectScreenImages(scene.run), StageOutcome::Continue);
    // An empty setting is skipped without a warning; only a path that is set but not found is
    // logged.
    EXPECT_EQ(scene.host.Statuses(),
              std::vector<std::string>{Sj("ロゴ画面,タイトル画面データのコピー中です…。")});
    EXPECT_TRUE(scene.host.errorLog.empty());
}

// A settings file from another machine names files that are not here; the engine would stop
// the game at such a screen, so the game goes without it.
TEST(ScreenFiles, ThatDoNotExistAreLeftOutAndNamedInTheErrorLog) {
    AssetScene scene;
    scene.CopyFixtureToInput("screen_640x480.png", "logo.png");
    scene.WriteInput("theme.wav", "title sound");
    // A folder with the name of a sound file: the path exists but is no file, so it has to be
    // treated like a missing one.
    fs::create_directories(scene.InputFile("folder.wav"));
    ConversionSettings& settings = scene.host.settings;
    settings.logoImage = scene.run.inputFolder + "logo.png";
    settings.titleImage = scene.run.inputFolder + "gone.png";
    settings.logoSound = scene.run.inputFolder + "folder.wav";
    settings.titleSound = scene.run.inputFolder + "theme.wav";

    CollectScreenImages(scene.run);
    CollectScreenSounds(scene.run);

    EXPECT_EQ(scene.ErrorLogLines(),
              (std::vector<std::string>{Sj("警告：タイトル画面の画像(") + settings.titleImage +
                                            Sj(")が見つからないため、使用しませんでした。"),
                                        Sj("警告：ロゴ画面の音楽(") + settings.logoSound +
                                            Sj(")が見つからないため、使用しませんでした。")}));
    EXPECT_FALSE(PathExists(scene.ProjectFile("bgimage/gone.png")));
    EXPECT_FALSE(PathExists(scene.ProjectFile("bgm/folder.wav")));
    // The run takes over a path only when its file was found. The other two names stay empty,
    // which is how the game goes without them.
    EXPECT_EQ(scene.run.screenFiles.logoImage, settings.logoImage);
    EXPECT_EQ(scene.run.screenFiles.titleImage, "");
    EXPECT_EQ(scene.run.screenFiles.logoSound, "");
    EXPECT_EQ(scene.run.screenFiles.titleSound, settings.titleSound);
    // The settings themselves keep what the user chose.
    EXPECT_EQ(settings.titleImage, scene.run.inputFolder + "gone.png");
}

TEST(ScreenImages, TwoPathsForOneNameAreWarnedOnce) {
    AssetScene scene;
    // The separator in a path below the input folder becomes "_" in the project, so "a\b.png" and
    // "a_b.png" both want the name "a_b.png".
    scene.CopyFixtureToInput("screen_640x480.png", "a\\b.png");
    scene.CopyFixtureToInput("wide_800x600.png", "a_b.png");
    scene.host.settings.logoImage = FromFsPath(scene.InputFile("a\\b.png"));
    scene.host.settings.titleImage = scene.run.inputFolder + "a_b.png";

    CollectScreenImages(scene.run);

    const std::string& logo = scene.host.settings.logoImage;
    const std::string& title = scene.host.settings.titleImage;
    // The logo is copied without a message. The clash is noticed when the title is copied, and the
    // title's size is checked after that, so the warning comes first. Only the 800x600 title is
    // reported for its size.
    EXPECT_EQ(scene.ErrorLogLines(),
              (std::vector<std::string>{
                  Sj("警告：(") + logo + Sj(")と(") + title + Sj(")は同じファイル名(a_b.png)") +
                      Sj("でコピーされました。後のファイルが先のファイルを上書きしています。"),
                  scene.SizeReport(title)}));
    // The title is copied last and overwrites the logo.
    EXPECT_EQ(testing::ReadFile(scene.ProjectFile("bgimage/a_b.png")),
              testing::ReadFile(scene.InputFile("a_b.png")));
}

TEST(ScreenSounds, GoToTheMusicAndTheSoundFolders) {
    AssetScene scene;
    scene.WriteInput("op.ogg", "logo sound");
    // In a subfolder, to show that the folder becomes part of the copied name: "sub_title.wav".
    scene.WriteInput("sub\\title.wav", "title sound");
    scene.host.settings.logoSound = scene.run.inputFolder + "op.ogg";
    scene.host.settings.titleSound = FromFsPath(scene.InputFile("sub\\title.wav"));

    EXPECT_EQ(CollectScreenSounds(scene.run), StageOutcome::Continue);

    EXPECT_EQ(testing::ReadFile(scene.ProjectFile("bgm/op.ogg")), "logo sound");
    EXPECT_EQ(testing::ReadFile(scene.ProjectFile("sound/sub_title.wav")), "title sound");
    // Unlike the images, the sounds have no general status text before the first file, so two
    // sounds give exactly two texts.
    EXPECT_EQ(scene.host.Statuses(),
              (std::vector<std::string>{
                  Sj("ロゴ音楽,タイトル音楽データのコピー中です…。(op.ogg)"),
                  Sj("ロゴ音楽,タイトル音楽データのコピー中です…。(sub_title.wav)")}));
    EXPECT_TRUE(scene.host.errorLog.empty());
}

}  // namespace
}  // namespace talvera
