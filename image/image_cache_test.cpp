/*
 * Tests the cache of decoded pictures against the plain decoders, over files that load and files
 * that do not. The fixture fills a temporary folder and builds one request per table entry; the
 * tests send these through Prefetch or Decoded and read DecodeCount to tell a remembered answer
 * from a fresh decode. The last test drives GetImageSize to show which cache a probe reaches as
 * scopes open and close.
 */
#include "image/image_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

struct CacheCase {
    std::string fixture;  // a file of testdata/images, or empty for a file that is missing
    // Must differ from the name of every other case: a shared one would overwrite the other's
    // picture, and a repeated name and format would make the expected decode count one too high.
    std::string name;     // where it lies in the temporary folder
    ImageFormat format;
};

// Every decoder, with pictures that load and pictures that do not (damaged, cut short,
// of another kind, missing).
const std::vector<CacheCase> kCases = {
    {"bg640.png", "bg.png", ImageFormat::Png},
    {"rgba8.png", "alpha.png", ImageFormat::Png},
    {"palette_trns.png", "palette.png", ImageFormat::Png},
    {"truncated.png", "truncated.png", ImageFormat::Png},
    {"garbage.png", "garbage.png", ImageFormat::Png},
    {"bg640.bmp", "bg.bmp", ImageFormat::Bmp},
    {"topdown640.bmp", "topdown.bmp", ImageFormat::Bmp},
    {"wrong_type.bmp", "wrong.bmp", ImageFormat::Bmp},
    {"bg640.jpg", "bg.jpg", ImageFormat::Jpeg},
    {"cut_before_scan.jpg", "cut.jpg", ImageFormat::Jpeg},
    {"bg640.png", "png_as.bmp", ImageFormat::Bmp},
    {"", "missing.png", ImageFormat::Png},
    {"", "missing.bmp", ImageFormat::Bmp},
    {"", "missing.jpg", ImageFormat::Jpeg},
};

class CachedPictures : public ::testing::Test {
  protected:
    CachedPictures() {
        for (const CacheCase& c : kCases) {
            const fs::path path = folder_.Path() / c.name;
            if (!c.fixture.empty())
                WriteFile(path, ReadFile(testing::TestDataFolder() / "images" / c.fixture));
            requests_.push_back({path, c.format});
        }
    }

    TempFolder folder_;
    std::vector<ImageRequest> requests_;
};

TEST_F(CachedPictures, PrefetchedAnswersEqualTheDecoderRunOneFileAtATime) {
    ImageCache cache;
    cache.Prefetch(requests_);
    for (const ImageRequest& request : requests_) {
        SCOPED_TRACE(request.path.string());
        EXPECT_EQ(cache.Decoded(request.path, request.format),
                  DecodeImage(request.path, request.format));
    }
    // Failed and missing files count as decodes too, so all 14 cases are in the total; a higher
    // count would mean that Decoded did not find what Prefetch kept.
    EXPECT_EQ(cache.DecodeCount(), requests_.size());
}

TEST_F(CachedPictures, EachDistinctFileIsDecodedOnce) {
    std::vector<ImageRequest> repeated;
    // Five rounds of 14 requests make 70, with each file repeated inside one Prefetch call; the
    // later Prefetch and the 70 single requests must find everything known.
    for (int round = 0; round < 5; ++round)
        repeated.insert(repeated.end(), requests_.begin(), requests_.end());
    ImageCache cache;
    cache.Prefetch(repeated);
    cache.Prefetch(requests_);
    for (const ImageRequest& request : repeated)
        cache.Decoded(request.path, request.format);
    EXPECT_EQ(cache.DecodeCount(), requests_.size());
}

TEST_F(CachedPictures, AFileAskedForWithoutPrefetchIsDecodedOnFirstUse) {
    ImageCache cache;
    // Relies on the first entry of kCases being a 640 by 480 PNG that loads.
    const ImageRequest& png = requests_.front();
    const DecodedImage first = cache.Decoded(png.path, png.format);
    EXPECT_TRUE(first.loaded);
    EXPECT_EQ(first.Size(), (ImageSize{640, 480}));
    EXPECT_EQ(cache.Decoded(png.path, png.format), first);
    EXPECT_EQ(cache.DecodeCount(), 1u);
}

TEST_F(CachedPictures, OneFileReadByTwoDecodersIsTwoEntries) {
    ImageCache cache;
    const fs::path path = folder_.Path() / "bg.png";
    EXPECT_TRUE(cache.Decoded(path, ImageFormat::Png).loaded);
    // The format is part of the key, so the loaded PNG entry must not answer for the BMP decoder,
    // which fails on the same bytes.
    EXPECT_FALSE(cache.Decoded(path, ImageFormat::Bmp).loaded);
    EXPECT_EQ(cache.DecodeCount(), 2u);
}

TEST_F(CachedPictures, AnUnreadableFileIsRememberedAsNotLoaded) {
    const fs::path path = folder_.Path() / "garbage.png";
    ImageCache cache;
    cache.Prefetch({{path, ImageFormat::Png}});
    const DecodedImage image = cache.Decoded(path, ImageFormat::Png);
    EXPECT_FALSE(image.loaded);
    EXPECT_EQ(image.Size(), std::nullopt);
    // The file is put right afterwards: the run keeps what it saw.
    WriteFile(path, ReadFile(testing::TestDataFolder() / "images" / "bg640.png"));
    EXPECT_FALSE(cache.Decoded(path, ImageFormat::Png).loaded);
    EXPECT_EQ(cache.DecodeCount(), 1u);
}

TEST_F(CachedPictures, ProbesGoThroughTheCacheOfTheInnermostScope) {
    const fs::path path = folder_.Path() / "bg.png";
    EXPECT_EQ(ActiveImageCache(), nullptr);
    ImageCache outer;
    ImageCache inner;
    {
        const ImageCacheScope outerScope(outer);
        EXPECT_EQ(GetImageSize(path), (ImageSize{640, 480}));
        {
            const ImageCacheScope innerScope(inner);
            EXPECT_EQ(ActiveImageCache(), &inner);
            // The inner cache starts empty and does not look into the outer one, so the first
            // probe here decodes the file again and the second is answered from memory.
            EXPECT_EQ(GetImageSize(path), (ImageSize{640, 480}));
            EXPECT_EQ(GetImageSize(path), (ImageSize{640, 480}));
        }
        EXPECT_EQ(ActiveImageCache(), &outer);
        // The outer cache still holds its entry from before the inner scope: four probes end in
        // one decode for each cache.
        EXPECT_EQ(GetImageSize(path), (ImageSize{640, 480}));
    }
    EXPECT_EQ(ActiveImageCache(), nullptr);
    EXPECT_EQ(outer.DecodeCount(), 1u);
    EXPECT_EQ(inner.DecodeCount(), 1u);
}

}  // namespace
}  // namespace talvera
