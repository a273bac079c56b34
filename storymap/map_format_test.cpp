/*
 * Checks the extension lookup with mixed-case, unlisted and absent extensions.
 */
#include "storymap/map_format.h"

#include <gtest/gtest.h>

namespace talvera {
namespace {

TEST(MapFormat, IsToldByTheExtensionInAnyCase) {
    EXPECT_EQ(MapFormatOf("story.svg"), MapFormat::Svg);
    EXPECT_EQ(MapFormatOf("out/story.PNG"), MapFormat::Png);
    EXPECT_EQ(MapFormatOf("story.Pdf"), MapFormat::Pdf);
    EXPECT_EQ(MapFormatOf("story.dot"), MapFormat::Dot);
    EXPECT_EQ(MapFormatOf("story.jpg"), std::nullopt);
    EXPECT_EQ(MapFormatOf("story"), std::nullopt);
    // Without a dot there is no extension, even if the name spells one.
    EXPECT_EQ(MapFormatOf("svg"), std::nullopt);
}

}  // namespace
}  // namespace talvera
