#include <functional>

#include <gtest/gtest.h>

#include "testsupport/test_support.h"
#include "translate/conventions.h"
#include "translate/translator_test_fixture.h"
#include "translate/translators.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::Step;

TEST(WithoutLeadingZeros, KeepsPlainNumbersAndEverythingElse) {
    const std::pair<std::string, std::string> cases[] = {
        {"024", "24"},    {"0", "0"},       {"000", "0"},     {"500", "500"},   {"-05", "-5"},
        {"+007", "+7"},   {"-0", "-0"},     {"", ""},         {"-", "-"},       {"0x10", "0x10"},
        {"012a", "012a"}, {"1+02", "1+02"}, {" 024", " 024"}, {"--05", "--05"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(WithoutLeadingZeros(text), expected) << '"' << text << '"';
}

struct NumberCase {
    std::string name;
    std::function<void(testing::TranslatorFixture&)> configure;
    Step step;
    std::string expected;
};

// Every number that reaches the engine is read by TJS, which takes a leading zero for an
// octal number: a time of "0500" would last 320 ms and a counter set to "010" would hold 8.
TEST(NumbersForTheEngine, LoseTheirLeadingZerosWhereverTheyAreWritten) {
    const auto keep = [](testing::TranslatorFixture&) {};
    const NumberCase cases[] = {
        {"background time",
         keep,
         {TranslateGraphLoad, ".GraphLoad a.png BLIND 1 0800"},
         "[graphload filename=\"a.png\" rule=\"BLIND1\" time=800 vague=30]"},
        {"fill time",
         keep,
         {TranslateGraphFill, ".GraphFill 0 0 0 100 BLEND 1 0300"},
         "[gf_crossfade filename=\"Talvera0x000000.png\" opacity=255 time=300]"},
        {"standard fade time of the settings",
         [](testing::TranslatorFixture& f) { f.settings.defaultFadeTime = "0500"; },
         {TranslateGraphLoad, ".GraphLoad a.png"},
         "[gl_crossfade filename=\"a.png\" time=500]"},
        {"character fade time of the settings",
         [](testing::TranslatorFixture& f) { f.settings.charFadeTime = "0400"; },
         {TranslateCharClear, ".CharClear"},
         "[charclr rule=\"BLEND1\" time=400 vague=30 ]"},
        {"wait", keep, {TranslateWait, ".Wait 0500"}, "[wait time=500]"},
        {"music fade-in",
         keep,
         {TranslateSound, ".BGMPlay a.wav 02000"},
         "[fadeinse buf=0 storage=\"a.wav\" time=2000 loop=true]"},
        {"music fade-out", keep, {TranslateSound, ".MidiFadeout 01500"}, "[fadeoutbgm time=1500]"},
        {"counter set",
         keep,
         {TranslateCounterSet, ".CounterSet x 010"},
         "[eval exp=\"f.x = 10\"]"},
        {"counter plus a negative amount",
         keep,
         {TranslateCounterPlus, ".CounterPlus x -05"},
         "[eval exp=\"f.x = f.x-5\"]"},
        {"random bounds",
         keep,
         {TranslateCounterRndSet, ".CounterRndSet x 01 010"},
         "[eval exp=\"f.x = intrandom(1,10)\"]"},
        {"an expression stays as written",
         keep,
         {TranslateCounterSet, ".CounterSet x f.y+01"},
         "[eval exp=\"f.x = f.y+01\"]"},
        {"logo wait of the settings",
         [](testing::TranslatorFixture& f) {
             f.context.screens.logoImage = "logo.png";
             f.settings.logoTime = "02000";
             f.settings.defaultFadeTime = "0500";
         },
         {TranslateLogoScreen, "..talvera_logo"},
         "[gl_crossfade filename=\"logo.png\" time=500]\n[wait time=2000]"},
        {"default font size of the settings",
         [](testing::TranslatorFixture& f) { f.settings.fontSize = "024"; },
         {TranslateDefaultFont, "..talvera_font"},
         Sj("[deffont size = 24 face = \"ＭＳ Ｐゴシック\" color = 0xffffff shadowcolor = "
            "0x000000 edgecolor = 0x000000 shadow = false edge = true ]")},
    };
    for (const NumberCase& c : cases) {
        testing::TranslatorFixture fixture;
        c.configure(fixture);
        std::string written;
        for (const std::string& line : Translate(fixture, {c.step}))
            written += (written.empty() ? "" : "\n") + line;
        EXPECT_EQ(written, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace talvera
