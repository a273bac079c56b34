#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "settings/fade_effects.h"
#include "testsupport/test_support.h"
#include "translate/conventions.h"
#include "translate/translator_test_fixture.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::TranslatorCase;

TEST(WithoutLeadingZeros, KeepsPlainNumbersAndEverythingElse) {
    // Only a text made of one optional sign and digits changes. " 024" stays because of its space,
    // "1+02" because of the sign in the middle, and "-0" because its only digit must remain.
    const std::pair<std::string, std::string> cases[] = {
        {"024", "24"},    {"0", "0"},       {"000", "0"},     {"500", "500"},   {"-05", "-5"},
        {"+007", "+7"},   {"-0", "-0"},     {"", ""},         {"-", "-"},       {"0x10", "0x10"},
        {"012a", "012a"}, {"1+02", "1+02"}, {" 024", " 024"}, {"--05", "--05"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(WithoutLeadingZeros(text), expected) << '"' << text << '"';
}

TEST(StorageName, FlattensEveryFolderSeparatorButTrailBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"bg\\room.png", "bg_room.png"},
        {"a/b:c\\d", "a_b_c_d"},
        {"plain.png", "plain.png"},
        {"", ""},
        {"\\\\", "__"},
        {Sj("ソ\\表.png"), Sj("ソ_表.png")},  // the trail byte of "ソ" is a backslash too
        {Sj("表ソ"), Sj("表ソ")},
        {"\x83", "\x83"},         // a lead byte alone at the end
        {"\x83\\\\", "\x83\\_"},  // a lead byte and its trail, then a separator
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(StorageName(name), expected) << testing::U(name);
}

// The form offers a fade as an effect and an option; the commands name the same rule by the
// effect's keyword and the option's number. Every rule the form offers is one the commands
// accept, under either name, and the commands accept no rule that the form does not offer.
TEST(ResolveRule, TakesEveryRuleThatTheFadeSelectionsOffer) {
    // Its rule shows up if ResolveRule takes the fallback although the command names a rule: every
    // offered rule except BLEND1 itself would then compare unequal.
    const FadeSetting anotherFallback{"BLEND1", "500"};
    const auto effects = FadeEffects();
    std::vector<std::string> offered;
    for (int effect = 0; effect < static_cast<int>(effects.size()); ++effect) {
        const std::string_view keyword = effects[static_cast<std::size_t>(effect)].ruleName;
        // Ends at the first option that is not valid for the effect. An accepted rule behind a gap
        // in the options would be missing from the collected names, and the final comparison would
        // fail.
        for (int option = 0; IsValidFadeSelection(effect, option); ++option) {
            const std::string rule = RuleNameOfSelection(effect, option).value();
            SCOPED_TRACE(rule);
            EXPECT_TRUE(IsAcceptedRuleName(rule));
            // The form counts options from 0 and the commands count variants from 1, so option 0
            // of an effect is its variant "1".
            EXPECT_EQ(ResolveRule(keyword, std::to_string(option + 1), anotherFallback), rule);
            // With effect and variant both empty, the rule comes from the fallback, which is the
            // path a command without a rule takes.
            EXPECT_EQ(ResolveRule("", "", FadeSetting{rule, "500"}), rule);
            offered.push_back(rule);
        }
    }
    std::sort(offered.begin(), offered.end());
    // Sorting has put equal names side by side, so finding no equal neighbours means that no two
    // selections give the same rule.
    EXPECT_EQ(std::adjacent_find(offered.begin(), offered.end()), offered.end());
    // Both calls return a view of the same static array, so the two iterators form a valid range.
    std::vector<std::string> accepted(AcceptedRuleNames().begin(), AcceptedRuleNames().end());
    std::sort(accepted.begin(), accepted.end());
    // Both lists are sorted by now, so only their contents count and not the order in which the
    // form or the table holds them.
    EXPECT_EQ(offered, accepted);
}

// Every number that reaches the engine is read by TJS, which takes a leading zero for an
// octal number: a time of "0500" would last 320 ms and a counter set to "010" would hold 8.
TEST(NumbersForTheEngine, LoseTheirLeadingZerosWhereverTheyAreWritten) {
    const auto keep = [](testing::TranslatorFixture&) {};
    // Each case gives a name, a change to the fixture, the script lines and the KAG lines
    // expected. The amount "-05" keeps its sign and becomes "f.x-5", while "f.y+01" is not a plain
    // number and keeps its zero.
    const TranslatorCase cases[] = {
        {"background time",
         keep,
         {".GraphLoad a.png BLIND 1 0800"},
         {"[graphload filename=\"a.png\" rule=\"BLIND1\" time=800 vague=30]"}},
        {"fill time",
         keep,
         {".GraphFill 0 0 0 100 BLEND 1 0300"},
         {"[gf_crossfade filename=\"Talvera0x000000.png\" opacity=255 time=300]"}},
        {"standard fade time of the settings",
         [](testing::TranslatorFixture& f) { f.settings.defaultFadeTime = "0500"; },
         {".GraphLoad a.png"},
         {"[gl_crossfade filename=\"a.png\" time=500]"}},
        {"character fade time of the settings",
         [](testing::TranslatorFixture& f) { f.settings.charFadeTime = "0400"; },
         {".CharClear"},
         {"[charclr rule=\"BLEND1\" time=400 vague=30 ]"}},
        {"wait", keep, {".Wait 0500"}, {"[wait time=500]"}},
        {"music fade-in",
         keep,
         {".BGMPlay a.wav 02000"},
         {"[fadeinse buf=0 storage=\"a.wav\" time=2000 loop=true]"}},
        {"music fade-out", keep, {".MidiFadeout 01500"}, {"[fadeoutbgm time=1500]"}},
        {"counter set", keep, {".CounterSet x 010"}, {"[eval exp=\"f.x = 10\"]"}},
        {"counter plus a negative amount",
         keep,
         {".CounterPlus x -05"},
         {"[eval exp=\"f.x = f.x-5\"]"}},
        {"random bounds",
         keep,
         {".CounterRndSet x 01 010"},
         {"[eval exp=\"f.x = intrandom(1,10)\"]"}},
        {"an expression stays as written",
         keep,
         {".CounterSet x f.y+01"},
         {"[eval exp=\"f.x = f.y+01\"]"}},
        {"logo wait of the settings",
         [](testing::TranslatorFixture& f) {
             // The logo screen writes two times, so both settings carry a zero: "0500" must give
             // the fade 500 and "02000" the wait 2000.
             f.context.screens.logoImage = "logo.png";
             f.settings.logoTime = "02000";
             f.settings.defaultFadeTime = "0500";
         },
         {"..talvera_logo"},
         {"[gl_crossfade filename=\"logo.png\" time=500]", "[wait time=2000]"}},
        {"default font size of the settings",
         [](testing::TranslatorFixture& f) { f.settings.fontSize = "024"; },
         {"..talvera_font"},
         {Sj("[deffont size = 24 face = \"ＭＳ Ｐゴシック\" color = 0xffffff shadowcolor = "
             "0x000000 edgecolor = 0x000000 shadow = false edge = true ]")}},
    };
    testing::RunTranslatorCases(cases);
}

}  // namespace
}  // namespace talvera
