/*
 * Runs whole collection stages on an AssetScene and compares what reaches the project with the
 * fixtures, so the copier is tested through its real callers. One test covers bitmaps that must be
 * converted, the other covers files that must arrive unchanged. Both also read the error log,
 * because a conversion has to be announced and a plain copy must not be.
 */
#include "convert/asset_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/asset_collection.h"
#include "convert/asset_test_scene.h"
#include "convert/screen_assets.h"
#include "image/engine_bmp.h"

namespace talvera {
namespace {

using testing::Sj;

std::string ImageFixture(const std::string& name) {
    return testing::ReadFile(testing::TestDataFolder() / "images" / name);
}

std::string Rewritten(const std::string& shownName) {
    return Sj("修正：BMPファイル(") + shownName +
           Sj(")を吉里吉里で読み込める無圧縮の形式に変換しました");
}

// The engine stops the game at a run-length compressed bitmap, at colour masks and at the
// longer headers; the copy in the project is the same picture in the plain form.
TEST(AssetCopy, WritesBitmapsTheEngineCannotLoadInThePlainForm) {
    AssetScene scene;
    scene.WriteInput("room.bmp", ImageFixture("bmp/rle8.bmp"));
    // The capitals check that the extension is compared without regard to case.
    scene.WriteInput("face.BMP", ImageFixture("bmp/argb32_v5.bmp"));
    scene.WriteInput("logo.bmp", ImageFixture("bmp/rgb565_v5.bmp"));
    // The logo comes from the settings with its folder, so its log line shows the full path, while
    // script images show the name in the script.
    scene.host.settings.logoImage = scene.run.inputFolder + "logo.bmp";
    scene.run.scriptLines = {".GraphLoad room.bmp", Sj(".CharSet 彼女 face.BMP")};

    CollectBackgrounds(scene.run);
    CollectCharacterImages(scene.run);
    CollectScreenImages(scene.run);

    for (const auto& [fixture, copy] : {std::pair{"bmp/rle8.bmp", "bgimage/room.bmp"},
                                        {"bmp/argb32_v5.bmp", "fgimage/face.BMP"},
                                        {"bmp/rgb565_v5.bmp", "bgimage/logo.bmp"}}) {
        const std::string copied = testing::ReadFile(scene.ProjectFile(copy));
        EXPECT_TRUE(EngineLoadsBmp(copied)) << copy;
        // If PlainBmp gave nothing, the copier would have kept the fixture's bytes, so the empty
        // fallback cannot match by accident.
        EXPECT_EQ(copied, PlainBmp(ImageFixture(fixture)).value_or("")) << copy;
    }
    // The order follows the three stage calls, and within one file the conversion is logged before
    // the size. The character image gets no size line.
    EXPECT_EQ(scene.ErrorLogLines(),
              (std::vector<std::string>{
                  Rewritten("room.bmp"), scene.SizeReport(scene.run.inputFolder + "room.bmp"),
                  Rewritten("face.BMP"), Rewritten(scene.host.settings.logoImage),
                  scene.SizeReport(scene.host.settings.logoImage)}));
}

TEST(AssetCopy, CopiesEveryOtherFileByteForByte) {
    AssetScene scene;
    scene.WriteInput("plain.bmp", ImageFixture("bmp/rle8_rgb24.bmp"));
    scene.WriteInput("photo.png", ImageFixture("bg640.png"));
    // A .bmp name alone must not cause a rewrite: this text and the JPEG below have to come
    // through as they are.
    scene.WriteInput("broken.bmp", "BM not really a bitmap");
    scene.WriteInput("jpeg.bmp", ImageFixture("bg640.jpg"));
    scene.run.scriptLines = {".GraphLoad plain.bmp", ".GraphLoad photo.png",
                             ".GraphLoad broken.bmp", ".GraphLoad jpeg.bmp"};

    CollectBackgrounds(scene.run);

    for (const char* name : {"plain.bmp", "photo.png", "broken.bmp", "jpeg.bmp"}) {
        EXPECT_EQ(testing::ReadFile(scene.ProjectFile(std::string("bgimage/") + name)),
                  testing::ReadFile(scene.InputFile(name)))
            << name;
    }
    // Size reports may stand in this log, so only conversion lines are ruled out.
    for (const std::string& line : scene.ErrorLogLines())
        EXPECT_EQ(line.find(Sj("修正：BMP")), std::string::npos) << testing::U(line);
}

}  // namespace
}  // namespace talvera
