/*
 * Feeds GetJpegSize small files put together byte by byte, so that rules of the segment walk can
 * be tried one at a time. Frame and the constants supply the segments, a table joins them in
 * different orders, and one loop writes, measures and compares each. An empty file is tried last.
 */
#include "image/jpeg_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::TempFolder;
using testing::WriteFile;

const std::optional<ImageSize> kNotMeasured;

// Segment layouts built byte by byte; each starts after the start-of-image marker.
struct JpegCase {
    std::string name;
    std::string segments;
    std::optional<ImageSize> expected;
};

// Builds a 13-byte frame segment: the marker, then a length of 11 that covers all the rest. Height
// comes before width, the reverse of ImageSize. The explicit lengths 3 and 4 keep the zero bytes,
// at which a plain literal would end.
std::string Frame(char code, int height, int width) {
    return std::string("\xFF") + code + std::string("\x00\x0B\x08", 3) +
           static_cast<char>(height >> 8) + static_cast<char>(height & 0xFF) +
           static_cast<char>(width >> 8) + static_cast<char>(width & 0xFF) +
           std::string("\x01\x01\x11\x00", 4);
}

const std::string kScan("\xFF\xDA\x00\x02", 4);
const std::string kEnd("\xFF\xD9\x00\x00\x00", 5);
// Length 4 covers itself and the two letters, so the walk jumps all six bytes.
const std::string kComment("\xFF\xFE\x00\x04zz", 6);

TEST(JpegSize, WalksTheSegments) {
    const std::vector<JpegCase> cases = {
        {"baseline", kComment + Frame('\xC0', 480, 640) + kScan, ImageSize{640, 480}},
        {"frame code C3", Frame('\xC3', 2, 3) + kEnd, ImageSize{3, 2}},
        {"C4 is no frame", Frame('\xC4', 1, 1) + Frame('\xC1', 5, 6) + kScan, ImageSize{6, 5}},
        {"C8 is no frame", Frame('\xC8', 1, 1) + Frame('\xCF', 7, 8) + kScan, ImageSize{8, 7}},
        {"only the first frame counts", Frame('\xC0', 1, 2) + Frame('\xC2', 3, 4) + kScan,
         ImageSize{2, 1}},
        {"scan before any frame is skipped", kScan + Frame('\xC0', 9, 10) + kEnd, ImageSize{10, 9}},
        {"bytes between segments are passed over",
         std::string("junk") + Frame('\xC0', 9, 10) + "more" + kScan, ImageSize{10, 9}},
        {"frame but no scan", Frame('\xC0', 9, 10) + kComment, kNotMeasured},
        {"segment longer than the file", Frame('\xC0', 9, 10) + "\xFF\xFE\x10\x00", kNotMeasured},
        {"frame header cut short", std::string("\xFF\xC0\x00\x0B\x08\x00", 6), kNotMeasured},
        {"no marker at all", "plain text", kNotMeasured},
        {"scan marker as the last byte", Frame('\xC0', 9, 10) + "\xFF", kNotMeasured},
    };
    TempFolder folder;
    for (const JpegCase& c : cases) {
        const fs::path path = folder.Path() / "t.jpg";
        // Both bytes are needed to get past the first check of GetJpegSize and into the walk.
        WriteFile(path, std::string("\xFF\xD8", 2) + c.segments);
        EXPECT_EQ(GetJpegSize(path), c.expected) << c.name;
    }
    WriteFile(folder.Path() / "empty.jpg", "");
    EXPECT_EQ(GetJpegSize(folder.Path() / "empty.jpg"), kNotMeasured);
}

}  // namespace
}  // namespace talvera
