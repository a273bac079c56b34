#include <gtest/gtest.h>

#include "testsupport/test_support.h"
#include "translate/translator_test_fixture.h"
#include "translate/translators.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::Step;

struct SavePointCase {
    std::string name;
    int maximumLayerCount;
    std::string bookmarkCount;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

TEST(SavePointTranslators, WritePagesWaitsSavePointsAndLayers) {
    const std::string back = "[cm][image storage=\"Talvera透明\" page=back layer=";
    const std::string fore = " page=fore storage=\"Talvera透明\" visible=true]";
    const SavePointCase cases[] = {
        {"wait", 0, "25", {{TranslateWait, ".Wait 1000"}}, {"[wait time=1000]"}},
        {"wait without time", 0, "25", {{TranslateWait, ".Wait"}}, {"[wait time=]"}},
        {"wait as a decimal number",
         0,
         "25",
         {{TranslateWait, ".Wait \"0500\""}},
         {"[wait time=500]"}},
        {"page end, font inactive", 0, "25", {{TranslateNextPage, ".NextPage"}}, {"[cmsave]"}},
        {"save point", 0, "10", {{TranslateSavePoint, "..talvera_siori"}}, {"[save place=11]"}},
        {"save point default",
         0,
         "25",
         {{TranslateSavePoint, "..talvera_siori"}},
         {"[save place=26]"}},
        {"save point not a number",
         0,
         "many",
         {{TranslateSavePoint, "..talvera_siori"}},
         {"[save place=1]"}},
        {"save point does not wrap",
         0,
         "99999999999",
         {{TranslateSavePoint, "..talvera_siori"}},
         {"[save place=2147483648]"}},
        {"back layers, none", 0, "25", {{TranslateBackLayers, "..talvera_lay1"}}, {}},
        {"back layers, two",
         2,
         "25",
         {{TranslateBackLayers, "..talvera_lay1"}},
         {Sj(back + "1 visible=true]"), Sj(back + "2 visible=true]")}},
        {"fore layers, none",
         0,
         "25",
         {{TranslateForeLayers, "..talvera_lay2"}},
         {"[laycount layers=1]", "[position frame=\"\" opacity=0]", Sj("[image layer=0" + fore)}},
        {"fore layers, two",
         2,
         "25",
         {{TranslateForeLayers, "..talvera_lay2"}},
         {"[laycount layers=3]", "[position frame=\"\" opacity=0]", Sj("[image layer=0" + fore),
          Sj("[image layer=1" + fore), Sj("[image layer=2" + fore)}},
    };
    for (const SavePointCase& c : cases) {
        testing::TranslatorFixture fixture;
        fixture.context.maximumLayerCount = c.maximumLayerCount;
        fixture.settings.bookmarkCount = c.bookmarkCount;
        EXPECT_EQ(testing::Translate(fixture, c.steps), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace talvera
