#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "translate/translator_test_fixture.h"

namespace talvera {
namespace {

using testing::TranslatorCase;

// Checks the fill table that the lines leave: the colours in order of first use.
testing::FixtureStep Fills(std::vector<FillColour> expected) {
    // The expected rows are captured by value because the step runs after Fills has returned; a
    // reference to the parameter would dangle.
    return [expected](testing::TranslatorFixture& fixture) {
        const auto& entries = fixture.state.fillColours.Entries();
        // A fatal check: it leaves the step when the sizes differ, so the loop below cannot index
        // past the end of the shorter list.
        ASSERT_EQ(entries.size(), expected.size());
        // Rows are compared index by index, so the right colours in another order fail too.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].fileName, expected[i].fileName);
            EXPECT_EQ(entries[i].red, expected[i].red);
            EXPECT_EQ(entries[i].green, expected[i].green);
            EXPECT_EQ(entries[i].blue, expected[i].blue);
        }
    };
}

// Fills of 200 different blues: nothing limits the colours a script may use.
TranslatorCase ManyColours() {
    // The setup is left empty because the case relies on the default settings; the check is set
    // below, once the rows are built.
    TranslatorCase c{"200 distinct colours, all recorded", {}, {}, {}};
    std::vector<FillColour> fills;
    // Blue runs from 00 to c7 (199) in the file names. Two digits hold each value, so all 200
    // names differ and the table must end with 200 rows.
    for (int blue = 0; blue < 200; ++blue) {
        const std::string image = fmt::format("Talvera0x0000{:02x}.png", blue);
        // No effect or time is given, so the standard fade supplies both, and 100 percent becomes
        // 100 * 255 / 100 = 255.
        c.lines.push_back(fmt::format(".GraphFill 0 0 {} 100", blue));
        c.expected.push_back("[gf_crossfade filename=\"" + image + "\" opacity=255 time=500]");
        // The cast is needed because braces reject narrowing a variable int to a 16-bit component.
        fills.push_back({0, 0, static_cast<std::uint16_t>(blue), image});
    }
    c.check = Fills(fills);
    return c;
}

// Setups that differ from the defaults are named lambdas, so each row shows only what its case
// changes.
TEST(BackgroundTranslators, WriteTransitionsAndRecordFills) {
    const auto keep = [](testing::TranslatorFixture&) {};
    // The two filled strings must follow the picture line in this order, and the empty ones must
    // add no line.
    const auto fontActive = [](testing::TranslatorFixture& f) {
        f.state.fontState = {true, "", "[font size=24 ]", "[style linespacing=11 ]", ""};
    };
    // Selections count from 0 while rule names count from 1, so option 1 gives SHUTTER2. The time
    // 0700 is written as 700, without its leading zero.
    const auto shutterStandard = [](testing::TranslatorFixture& f) {
        f.settings.SelectDefaultFadeEffect(2);  // SHUTTER
        f.settings.SelectDefaultFadeOption(1);
        f.settings.defaultFadeTime = "0700";
    };
    // With neither effect nor option selected, a load that names no transition must still give a
    // valid line: a cross-fade of time 0.
    const auto noStandardSelection = [](testing::TranslatorFixture& f) {
        f.settings.defaultFadeEffect.reset();
        f.settings.defaultFadeOption.reset();
    };
    // Opacity is truncated and not clamped: 50 gives 12750 / 100 = 127, and 127 gives 32385 / 100
    // = 323. For -1 the product wraps to 4294967041, which gives 42949670. A missing opacity
    // counts as 0. In the case with -1, 256 and x, the name joins ffffffff, 100 and 00, while the
    // table keeps red as 0xffff. An effect without a variant, or in lower case, gives time 0 even
    // when the line names a time.
    const TranslatorCase cases[] = {
        {"quoted file in a subfolder, own rule",
         keep,
         {".GraphLoad \"bg\\street.png\" SHUTTER 2 800"},
         {"[graphload filename=\"bg_street.png\" rule=\"SHUTTER2\" time=800 vague=30]"},
         Fills({})},
        {"standard fade",
         keep,
         {".GraphLoad room.png"},
         {"[gl_crossfade filename=\"room.png\" time=500]"},
         Fills({})},
        {"no transition",
         keep,
         {".GraphLoad room.png NONE 1 800"},
         {"[gl_crossfade filename=\"room.png\" time=0]"},
         Fills({})},
        {"variant 0 counts as 1",
         keep,
         {".GraphLoad bg.png SHUTTER 0"},
         {"[graphload filename=\"bg.png\" rule=\"SHUTTER1\" time=500 vague=30]"},
         Fills({})},
        {"effect without variant",
         keep,
         {".GraphLoad bg.png SHUTTER"},
         {"[gl_crossfade filename=\"bg.png\" time=0]"},
         Fills({})},
        {"lower-case effect",
         keep,
         {".GraphLoad bg.png shutter 1 300"},
         {"[gl_crossfade filename=\"bg.png\" time=0]"},
         Fills({})},
        {"quoted name with a space",
         keep,
         {".GraphLoad \"my bg.png\" BLEND 1"},
         {"[gl_crossfade filename=\"my bg.png\" time=500]"},
         Fills({})},
        {"standard rule and time",
         shutterStandard,
         {".GraphLoad a\\b\\c.png"},
         {"[graphload filename=\"a_b_c.png\" rule=\"SHUTTER2\" time=700 vague=30]"},
         Fills({})},
        {"standard fade without selection",
         noStandardSelection,
         {".GraphLoad room.png"},
         {"[gl_crossfade filename=\"room.png\" time=0]"},
         Fills({})},
        {"fonts written again",
         fontActive,
         {".GraphLoad room.png"},
         {"[gl_crossfade filename=\"room.png\" time=500]", "[font size=24 ]",
          "[style linespacing=11 ]"},
         Fills({})},
        {"fill, full opacity",
         keep,
         {".GraphFill 255 0 0 100"},
         {"[gf_crossfade filename=\"Talvera0xff0000.png\" opacity=255 time=500]"},
         Fills({{255, 0, 0, "Talvera0xff0000.png"}})},
        {"fill with its own rule",
         keep,
         {".GraphFill 0 0 0 50 SHUTTER 4 300"},
         {"[graphfill filename=\"Talvera0x000000.png\" opacity=127 rule=\"SHUTTER4\" time=300 "
          "vague=30]"},
         Fills({{0, 0, 0, "Talvera0x000000.png"}})},
        {"fill without opacity",
         keep,
         {".GraphFill 255 255 255"},
         {"[gf_crossfade filename=\"Talvera0xffffff.png\" opacity=0 time=500]"},
         Fills({{255, 255, 255, "Talvera0xffffff.png"}})},
        {"fill without transition",
         keep,
         {".GraphFill 1 2 3 127 NONE 1 900"},
         {"[gf_crossfade filename=\"Talvera0x010203.png\" opacity=323 time=0]"},
         Fills({{1, 2, 3, "Talvera0x010203.png"}})},
        {"fill, negative and large components",
         keep,
         {".GraphFill -1 256 x 100 BLEND 1 \"0300\""},
         {"[gf_crossfade filename=\"Talvera0xffffffff10000.png\" opacity=255 time=300]"},
         Fills({{0xffff, 256, 0, "Talvera0xffffffff10000.png"}})},
        {"fill, negative opacity wraps",
         keep,
         {".GraphFill 0 0 0 -1"},
         {"[gf_crossfade filename=\"Talvera0x000000.png\" opacity=42949670 time=500]"},
         Fills({{0, 0, 0, "Talvera0x000000.png"}})},
        {"fills recorded once each, in order of first use",
         keep,
         {".GraphFill 0 0 255 100", ".GraphFill 255 0 0 0", ".GraphFill 0 0 255 50"},
         {"[gf_crossfade filename=\"Talvera0x0000ff.png\" opacity=255 time=500]",
          "[gf_crossfade filename=\"Talvera0xff0000.png\" opacity=0 time=500]",
          "[gf_crossfade filename=\"Talvera0x0000ff.png\" opacity=127 time=500]"},
         Fills({{0, 0, 255, "Talvera0x0000ff.png"}, {255, 0, 0, "Talvera0xff0000.png"}})},
        {"fill, fonts written again",
         fontActive,
         {".GraphFill 0 0 0 100"},
         {"[gf_crossfade filename=\"Talvera0x000000.png\" opacity=255 time=500]", "[font size=24 ]",
          "[style linespacing=11 ]"},
         Fills({{0, 0, 0, "Talvera0x000000.png"}})},
        ManyColours(),
    };
    // No image folder is set up, as these commands write file names without needing the picture's
    // size.
    testing::RunTranslatorCases(cases);
}

// The fades of the form are worked out once and kept while the settings stay as they are;
// a setting changed between two lines is the one the next line writes.
TEST(BackgroundTranslators, FollowTheFadeSettingsFromLineToLine) {
    testing::TranslatorFixture fixture;
    testing::TranslateLine(fixture, ".GraphLoad a.png");
    fixture.settings.SelectDefaultFadeEffect(2);  // SHUTTER
    fixture.settings.SelectDefaultFadeOption(1);
    testing::TranslateLine(fixture, ".GraphLoad a.png");
    fixture.settings.defaultFadeTime = "0700";
    testing::TranslateLine(fixture, ".GraphLoad a.png");
    fixture.settings.SelectDefaultFadeOption(0);
    testing::TranslateLine(fixture, ".BGMFadeout");
    testing::TranslateLine(fixture, ".GraphLoad a.png");
    fixture.settings.charFadeTime = "250";
    testing::TranslateLine(fixture, ".CharClear");
    EXPECT_EQ(fixture.sink.lines,
              (std::vector<std::string>{
                  "[gl_crossfade filename=\"a.png\" time=500]",
                  "[graphload filename=\"a.png\" rule=\"SHUTTER2\" time=500 vague=30]",
                  "[graphload filename=\"a.png\" rule=\"SHUTTER2\" time=700 vague=30]",
                  "[fadeoutse buf=0 time=700]",
                  "[graphload filename=\"a.png\" rule=\"SHUTTER1\" time=700 vague=30]",
                  "[charclr rule=\"BLEND1\" time=250 vague=30 ]",
              }));
}

}  // namespace
}  // namespace talvera
