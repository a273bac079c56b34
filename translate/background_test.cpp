#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "translate/translator_test_fixture.h"
#include "translate/translators.h"

namespace talvera {
namespace {

using testing::Step;

struct BackgroundCase {
    std::string name;
    std::function<void(testing::TranslatorFixture&)> configure;
    std::vector<Step> steps;
    std::vector<std::string> expected;
    std::vector<FillColour> fills;  // the fill table afterwards
};

// Fills of 200 different blues: nothing limits the colours a script may use.
BackgroundCase ManyColours() {
    BackgroundCase c{
        "200 distinct colours, all recorded", [](testing::TranslatorFixture&) {}, {}, {}, {}};
    for (int blue = 0; blue < 200; ++blue) {
        const std::string image = fmt::format("Talvera0x0000{:02x}.png", blue);
        c.steps.push_back({TranslateGraphFill, fmt::format(".GraphFill 0 0 {} 100", blue)});
        c.expected.push_back("[gf_crossfade filename=\"" + image + "\" opacity=255 time=500]");
        c.fills.push_back({0, 0, static_cast<std::uint16_t>(blue), image});
    }
    return c;
}

TEST(BackgroundTranslators, WriteTransitionsAndRecordFills) {
    const auto keep = [](testing::TranslatorFixture&) {};
    const auto fontActive = [](testing::TranslatorFixture& f) {
        f.state.fontState = {true, "", "[font size=24 ]", "[style linespacing=11 ]", ""};
    };
    const auto shutterStandard = [](testing::TranslatorFixture& f) {
        f.settings.SelectDefaultFadeEffect(2);  // SHUTTER
        f.settings.SelectDefaultFadeOption(1);
        f.settings.defaultFadeTime = "0700";
    };
    const auto noStandardSelection = [](testing::TranslatorFixture& f) {
        f.settings.defaultFadeEffect.reset();
        f.settings.defaultFadeOption.reset();
    };
    const BackgroundCase cases[] = {
        {"quoted file in a subfolder, own rule",
         keep,
         {{TranslateGraphLoad, ".GraphLoad \"bg\\street.png\" SHUTTER 2 800"}},
         {"[graphload filename=\"bg_street.png\" rule=\"SHUTTER2\" time=800 vague=30]"},
         {}},
        {"standard fade",
         keep,
         {{TranslateGraphLoad, ".GraphLoad room.png"}},
         {"[gl_crossfade filename=\"room.png\" time=500]"},
         {}},
        {"no transition",
         keep,
         {{TranslateGraphLoad, ".GraphLoad room.png NONE 1 800"}},
         {"[gl_crossfade filename=\"room.png\" time=0]"},
         {}},
        {"variant 0 counts as 1",
         keep,
         {{TranslateGraphLoad, ".GraphLoad bg.png SHUTTER 0"}},
         {"[graphload filename=\"bg.png\" rule=\"SHUTTER1\" time=500 vague=30]"},
         {}},
        {"effect without variant",
         keep,
         {{TranslateGraphLoad, ".GraphLoad bg.png SHUTTER"}},
         {"[gl_crossfade filename=\"bg.png\" time=0]"},
         {}},
        {"lower-case effect",
         keep,
         {{TranslateGraphLoad, ".GraphLoad bg.png shutter 1 300"}},
         {"[gl_crossfade filename=\"bg.png\" time=0]"},
         {}},
        {"quoted name with a space",
         keep,
         {{TranslateGraphLoad, ".GraphLoad \"my bg.png\" BLEND 1"}},
         {"[gl_crossfade filename=\"my bg.png\" time=500]"},
         {}},
        {"standard rule and time",
         shutterStandard,
         {{TranslateGraphLoad, ".GraphLoad a\\b\\c.png"}},
         {"[graphload filename=\"a_b_c.png\" rule=\"SHUTTER2\" time=700 vague=30]"},
         {}},
        {"standard fade without selection",
         noStandardSelection,
         {{TranslateGraphLoad, ".GraphLoad room.png"}},
         {"[gl_crossfade filename=\"room.png\" time=0]"},
         {}},
        {"fonts written again",
         fontActive,
         {{TranslateGraphLoad, ".GraphLoad room.png"}},
         {"[gl_crossfade filename=\"room.png\" time=500]", "[font size=24 ]",
          "[style linespacing=11 ]"},
         {}},
        {"fill, full opacity",
         keep,
         {{TranslateGraphFill, ".GraphFill 255 0 0 100"}},
         {"[gf_crossfade filename=\"Talvera0xff0000.png\" opacity=255 time=500]"},
         {{255, 0, 0, "Talvera0xff0000.png"}}},
        {"fill with its own rule",
         keep,
         {{TranslateGraphFill, ".GraphFill 0 0 0 50 SHUTTER 4 300"}},
         {"[graphfill filename=\"Talvera0x000000.png\" opacity=127 rule=\"SHUTTER4\" time=300 "
          "vague=30]"},
         {{0, 0, 0, "Talvera0x000000.png"}}},
        {"fill without opacity",
         keep,
         {{TranslateGraphFill, ".GraphFill 255 255 255"}},
         {"[gf_crossfade filename=\"Talvera0xffffff.png\" opacity=0 time=500]"},
         {{255, 255, 255, "Talvera0xffffff.png"}}},
        {"fill without transition",
         keep,
         {{TranslateGraphFill, ".GraphFill 1 2 3 127 NONE 1 900"}},
         {"[gf_crossfade filename=\"Talvera0x010203.png\" opacity=323 time=0]"},
         {{1, 2, 3, "Talvera0x010203.png"}}},
        {"fill, negative and large components",
         keep,
         {{TranslateGraphFill, ".GraphFill -1 256 x 100 BLEND 1 \"0300\""}},
         {"[gf_crossfade filename=\"Talvera0xffffffff10000.png\" opacity=255 time=300]"},
         {{0xffff, 256, 0, "Talvera0xffffffff10000.png"}}},
        {"fill, negative opacity wraps",
         keep,
         {{TranslateGraphFill, ".GraphFill 0 0 0 -1"}},
         {"[gf_crossfade filename=\"Talvera0x000000.png\" opacity=42949670 time=500]"},
         {{0, 0, 0, "Talvera0x000000.png"}}},
        {"fills recorded once each, in order of first use",
         keep,
         {{TranslateGraphFill, ".GraphFill 0 0 255 100"},
          {TranslateGraphFill, ".GraphFill 255 0 0 0"},
          {TranslateGraphFill, ".GraphFill 0 0 255 50"}},
         {"[gf_crossfade filename=\"Talvera0x0000ff.png\" opacity=255 time=500]",
          "[gf_crossfade filename=\"Talvera0xff0000.png\" opacity=0 time=500]",
          "[gf_crossfade filename=\"Talvera0x0000ff.png\" opacity=127 time=500]"},
         {{0, 0, 255, "Talvera0x0000ff.png"}, {255, 0, 0, "Talvera0xff0000.png"}}},
        {"fill, fonts written again",
         fontActive,
         {{TranslateGraphFill, ".GraphFill 0 0 0 100"}},
         {"[gf_crossfade filename=\"Talvera0x000000.png\" opacity=255 time=500]", "[font size=24 ]",
          "[style linespacing=11 ]"},
         {{0, 0, 0, "Talvera0x000000.png"}}},
        ManyColours(),
    };
    for (const BackgroundCase& c : cases) {
        testing::TranslatorFixture fixture;
        c.configure(fixture);
        EXPECT_EQ(testing::Translate(fixture, c.steps), c.expected) << c.name;
        const auto& entries = fixture.state.fillColours.Entries();
        ASSERT_EQ(entries.size(), c.fills.size()) << c.name;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].fileName, c.fills[i].fileName) << c.name;
            EXPECT_EQ(entries[i].red, c.fills[i].red) << c.name;
            EXPECT_EQ(entries[i].green, c.fills[i].green) << c.name;
            EXPECT_EQ(entries[i].blue, c.fills[i].blue) << c.name;
        }
    }
}

}  // namespace
}  // namespace talvera
