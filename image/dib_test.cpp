/*
 * Loads BMP fixtures through CDib and compares the outcome, the reason for a failure and the
 * reported size with expected values. The parameterised test takes a new object for each fixture,
 * while the last test reuses one object to see what a failure leaves behind. Both read their
 * pictures from the images folder of the test data.
 */
#include "image/dib.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::TestDataFolder;

struct DibCase {
    std::string file;
    std::string error;  // empty: the load succeeds
    std::int32_t width;
    std::int32_t height;
};

// Names the case in test listings by its file.
void PrintTo(const DibCase& c, std::ostream* out) {
    *out << c.file;
}

class DibLoad : public ::testing::TestWithParam<DibCase> {};

TEST_P(DibLoad, ReadsTheSizeFromTheInformationHeader) {
    const DibCase& c = GetParam();
    const fs::path path = TestDataFolder() / "images" / c.file;
    // Closes the file on every way out of the test; for a null pointer the deleter is not called.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(path.string().c_str(), "rb"), std::fclose);
    ASSERT_NE(file, nullptr);
    CDib dib;
    std::string error;
    // The expected result follows from the table: an empty error text stands for success, and the
    // load must then leave the error string empty too.
    EXPECT_EQ(dib.Load(file.get(), &error), c.error.empty());
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(dib.GetWidth(), c.width);
    EXPECT_EQ(dib.GetHeight(), c.height);
}

// The smallest offset here, 54, is 14 bytes of file header plus a 40-byte information header.
// Failing cases expect 0 by 0.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, DibLoad,
    ::testing::Values(DibCase{"small24.bmp", "", 5, 3},                   // data offset 54
                      DibCase{"bg640.bmp", "", 640, 480},                 // palette before the data
                      DibCase{"topdown640.bmp", "", 640, -480},           // rows stored top-down
                      DibCase{"wrong_type.bmp", "not a BMP file", 0, 0},  // "BA"
                      DibCase{"low_offset.bmp", "the pixel data would start inside the file header",
                              0, 0},
                      DibCase{"far_offset.bmp", "the file ends before its pixel data", 0, 0},
                      DibCase{"empty.png", "the file is shorter than a BMP file header", 0, 0},
                      DibCase{"rgb8.png", "not a BMP file", 0, 0}));

TEST(DibLoad, AFailedLoadEmptiesTheObject) {
    const fs::path good = TestDataFolder() / "images" / "small24.bmp";
    const fs::path bad = TestDataFolder() / "images" / "wrong_type.bmp";
    CDib dib;
    // The order matters: the good file fills the object first, so that the bad one has a size to
    // clear. The null error pointer checks that a failure needs no place for its reason.
    for (const fs::path& path : {good, bad}) {
        std::FILE* file = std::fopen(path.string().c_str(), "rb");
        ASSERT_NE(file, nullptr);
        dib.Load(file, nullptr);
        std::fclose(file);
    }
    EXPECT_EQ(dib.GetWidth(), 0);
    EXPECT_EQ(dib.GetHeight(), 0);
    std::string error;
    EXPECT_FALSE(dib.Load(nullptr, &error));
    EXPECT_EQ(error, "no file");
}

}  // namespace
}  // namespace talvera
