/*
 * Runs page-end, wait, save-point and layer commands through their translators and compares the
 * scenario lines they write. Each case first sets a layer count and a bookmark count, then gives
 * its script line and the expected output to the shared case runner. An empty expected list means
 * that the command writes nothing.
 */
#include <gtest/gtest.h>

#include "testsupport/test_support.h"
#include "translate/translator_test_fixture.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::TranslatorCase;

// The number of character layers the script needs and the bookmark count of the settings.
testing::FixtureStep LayersAndBookmarks(int maximumLayerCount, std::string bookmarkCount) {
    // Captured by value, because the step runs after this function has returned and a reference to
    // its parameters would dangle.
    return [=](testing::TranslatorFixture& fixture) {
        fixture.context.maximumLayerCount = maximumLayerCount;
        // The count stays text, so that a case can give one that is no number or too large for an
        // int.
        fixture.settings.bookmarkCount = bookmarkCount;
    };
}

TEST(SavePointTranslators, WritePagesWaitsSavePointsAndLayers) {
    // The layer number falls between fixed parts: "back" lacks its end and "fore" its start. Both
    // are UTF-8, so each finished line goes through Sj to match the output's encoding.
    const std::string back = "[cm][image storage=\"Talvera透明\" page=back layer=";
    const std::string fore = " page=fore storage=\"Talvera透明\" visible=true]";
    // The place is the bookmark count plus one: "many" reads as 0 and gives 1, while "99999999999"
    // is held at 2147483647 and gives 2147483648, which an int could not hold. Back layers count
    // from 1 and fore layers from 0, so a maximum of 2 gives two back images but three fore
    // images.
    const TranslatorCase cases[] = {
        {"wait", LayersAndBookmarks(0, "25"), {".Wait 1000"}, {"[wait time=1000]"}},
        {"wait without time", LayersAndBookmarks(0, "25"), {".Wait"}, {"[wait time=]"}},
        {"wait as a decimal number",
         LayersAndBookmarks(0, "25"),
         {".Wait \"0500\""},
         {"[wait time=500]"}},
        {"page end, font inactive", LayersAndBookmarks(0, "25"), {".NextPage"}, {"[cmsave]"}},
        {"save point", LayersAndBookmarks(0, "10"), {"..talvera_siori"}, {"[save place=11]"}},
        {"save point default",
         LayersAndBookmarks(0, "25"),
         {"..talvera_siori"},
         {"[save place=26]"}},
        {"save point not a number",
         LayersAndBookmarks(0, "many"),
         {"..talvera_siori"},
         {"[save place=1]"}},
        {"save point does not wrap",
         LayersAndBookmarks(0, "99999999999"),
         {"..talvera_siori"},
         {"[save place=2147483648]"}},
        {"back layers, none", LayersAndBookmarks(0, "25"), {"..talvera_lay1"}, {}},
        {"back layers, two",
         LayersAndBookmarks(2, "25"),
         {"..talvera_lay1"},
         {Sj(back + "1 visible=true]"), Sj(back + "2 visible=true]")}},
        {"fore layers, none",
         LayersAndBookmarks(0, "25"),
         {"..talvera_lay2"},
         {"[laycount layers=1]", "[position frame=\"\" opacity=0]", Sj("[image layer=0" + fore)}},
        {"fore layers, two",
         LayersAndBookmarks(2, "25"),
         {"..talvera_lay2"},
         {"[laycount layers=3]", "[position frame=\"\" opacity=0]", Sj("[image layer=0" + fore),
          Sj("[image layer=1" + fore), Sj("[image layer=2" + fore)}},
    };
    testing::RunTranslatorCases(cases);
}

}  // namespace
}  // namespace talvera
