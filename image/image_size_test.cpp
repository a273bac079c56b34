/*
 * Checks that GetImageSize goes by a file's bytes and not by its name. Each parameter case copies
 * a fixture to a chosen path in a temporary folder and compares the measured size; a separate test
 * asks for files that do not exist. No cache scope is opened, so every probe goes to the file
 * itself.
 */
#include "image/image_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

std::string Fixture(const std::string& name) {
    return ReadFile(testing::TestDataFolder() / "images" / name);
}

struct SizeCase {
    std::string fixture;   // the bytes of the file
    // May contain a folder, as in "pics.png/bg.bmp", to show that an extension in the folder's
    // name has no say either.
    std::string pathName;  // where they are put, below a temporary folder
    std::optional<ImageSize> expected;
};

// Names the case in test listings by its file.
void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.pathName;
}

class ImageSizeProbe : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ImageSizeProbe, ChoosesTheDecoderByTheBytes) {
    const SizeCase& c = GetParam();
    TempFolder folder;
    const fs::path path = folder.Path() / c.pathName;
    fs::create_directories(path.parent_path());
    WriteFile(path, Fixture(c.fixture));
    EXPECT_EQ(GetImageSize(path), c.expected);
}

// An empty optional, so a failed probe is told apart from a picture of size 0 by 0.
const std::optional<ImageSize> kFailed;

// A top-down bitmap keeps its negative stored height, so topdown640.bmp is expected as 640 by
// -480.
INSTANTIATE_TEST_SUITE_P(
    Files, ImageSizeProbe,
    ::testing::Values(SizeCase{"bg640.png", "bg.png", ImageSize{640, 480}},
                      SizeCase{"bg640.png", "BG.PNG", ImageSize{640, 480}},
                      SizeCase{"bg640.bmp", "bg.bmp", ImageSize{640, 480}},
                      SizeCase{"topdown640.bmp", "BG.BMP", ImageSize{640, -480}},
                      SizeCase{"bg640.jpg", "bg.jpg", ImageSize{640, 480}},
                      SizeCase{"exif640.jpg", "camera.JPG", ImageSize{640, 480}},
                      SizeCase{"progressive.jpg", "p.jpg", ImageSize{320, 200}},
                      SizeCase{"cut_before_scan.jpg", "cut.jpg", kFailed},
                      // The first bytes decide, whatever the name or its folder.
                      SizeCase{"rgb8.png", "a.JPG", ImageSize{3, 2}},
                      SizeCase{"bg640.bmp", "pics.png/bg.bmp", ImageSize{640, 480}},
                      SizeCase{"bg640.png", "pics.bmp/bg.png", ImageSize{640, 480}},
                      SizeCase{"bg640.png", "bg.gif", ImageSize{640, 480}},
                      SizeCase{"bg640.png", "bg.Png", ImageSize{640, 480}},
                      SizeCase{"bg640.jpg", "bg.jpeg", ImageSize{640, 480}},
                      SizeCase{"bg640.jpg", "bg", ImageSize{640, 480}},
                      SizeCase{"wrong_type.bmp", "ba.bmp", kFailed},
                      SizeCase{"wide16001.png", "wide.png", kFailed}));

TEST(ImageSizeProbe, MissingFilesFail) {
    TempFolder folder;
    for (const char* name : {"none.png", "none.bmp", "none.jpg"}) {
        // The extension plays no part here: the open fails, no decoder is chosen, and the result
        // is empty.
        EXPECT_EQ(GetImageSize(folder.Path() / name), kFailed) << name;
    }
}

}  // namespace
}  // namespace talvera
