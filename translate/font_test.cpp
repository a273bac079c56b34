#include <functional>

#include <gtest/gtest.h>

#include "testsupport/test_support.h"
#include "translate/translator_test_fixture.h"
#include "translate/translators.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::Step;

struct FontCase {
    std::string name;
    std::function<void(ConversionSettings&)> configure;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

const std::string kGothic = "[font face = \"ＭＳ Ｐゴシック\" bold=false]";
const std::string kMincho = "[font face = \"ＭＳ Ｐ明朝\" bold=true]";

TEST(FontTranslators, WriteAndRememberFontTags) {
    const auto keep = [](ConversionSettings&) {};
    const FontCase cases[] = {
        {"mincho", keep, {{TranslateFontType, ".FontType MINCHO"}}, {Sj(kMincho)}},
        {"gothic", keep, {{TranslateFontType, ".FontType GOTHIC"}}, {Sj(kGothic)}},
        {"keyword is case-sensitive",
         keep,
         {{TranslateFontType, ".FontType mincho"}},
         {"[font face = \"mincho\"]"}},
        {"a face name",
         keep,
         {{TranslateFontType, Sj(".FontType \"ＭＳ ゴシック\"")}},
         {Sj("[font face = \"ＭＳ ゴシック\"]")}},
        {"size 24",
         keep,
         {{TranslateFontSize, ".FontSize 24"}},
         {"[font size=24 ]", "[style linespacing=11 ]"}},
        {"size 23",
         keep,
         {{TranslateFontSize, ".FontSize 23"}},
         {"[font size=23 ]", "[style linespacing=10 ]"}},
        {"size 40",
         keep,
         {{TranslateFontSize, ".FontSize 40"}},
         {"[font size=40 ]", "[style linespacing=20 ]"}},
        {"size with a leading zero as its decimal number (TJS would read octal)",
         keep,
         {{TranslateFontSize, ".FontSize 031"}},
         {"[font size=31 ]", "[style linespacing=15 ]"}},
        {"size not a number",
         keep,
         {{TranslateFontSize, ".FontSize big"}},
         {"[font size=big ]", "[style linespacing=4 ]"}},
        {"negative size spaced as 0",
         keep,
         {{TranslateFontSize, ".FontSize -12"}},
         {"[font size=-12 ]", "[style linespacing=4 ]"}},
        {"colour", keep, {{TranslateFontColor, ".FontColor 255 128 0"}}, {"[font color=0xff8000]"}},
        {"colour out of range",
         keep,
         {{TranslateFontColor, ".FontColor -1 256 7"}},
         {"[font color=0xffffffff10007]"}},
        {"remembered after a page end",
         keep,
         {{TranslateFontSize, ".FontSize 24"},
          {TranslateFontColor, ".FontColor 255 0 0"},
          {TranslateNextPage, ".NextPage"}},
         {"[font size=24 ]", "[style linespacing=11 ]", "[font color=0xff0000]", "[cmsave]",
          "[font size=24 ]", "[style linespacing=11 ]", "[font color=0xff0000]"}},
        {"face first, each command replaces only its own tag",
         keep,
         {{TranslateFontColor, ".FontColor 0 0 255"},
          {TranslateFontType, ".FontType GOTHIC"},
          {TranslateFontColor, ".FontColor 1 2 3"},
          {TranslateNextPage, ".NextPage"}},
         {"[font color=0x0000ff]", Sj(kGothic), "[font color=0x010203]", "[cmsave]", Sj(kGothic),
          "[font color=0x010203]"}},
        {"empty face makes the state active but is skipped",
         keep,
         {{TranslateFontType, ".FontType"}, {TranslateNextPage, ".NextPage"}},
         {"", "[cmsave]"}},
        {"default forgets everything",
         keep,
         {{TranslateFontSize, ".FontSize 24"},
          {TranslateFontDefault, ".FontDefault"},
          {TranslateNextPage, ".NextPage"},
          {TranslateGraphLoad, ".GraphLoad room.png"}},
         {"[font size=24 ]", "[style linespacing=11 ]", "[resetfont]", "[resetstyle]", "[cmsave]",
          "[gl_crossfade filename=\"room.png\" time=500]"}},
        {"default font at the form's defaults",
         keep,
         {{TranslateDefaultFont, "..talvera_font"}},
         {Sj("[deffont size = 24 face = \"ＭＳ Ｐゴシック\" color = 0xffffff shadowcolor = "
             "0x000000 edgecolor = 0x000000 shadow = false edge = true ]")}},
        {"default font shadowed, own face and colours",
         [](ConversionSettings& s) {
             s.fontSize = "031";
             s.SelectFontFace(Sj("ＭＳ 明朝"));
             s.textColor = "255";          // red
             s.shadowEdgeColor = "65280";  // green
             s.fontStyle = 1;
         },
         {{TranslateDefaultFont, "..talvera_font"}},
         {Sj("[deffont size = 31 face = \"ＭＳ 明朝\" color = 0xff0000 shadowcolor = 0x00ff00 "
             "edgecolor = 0x00ff00 shadow = true edge = false ]")}},
        {"default font without a selected face",
         [](ConversionSettings& s) { s.fontFace.reset(); },
         {{TranslateDefaultFont, "..talvera_font"}},
         {Sj("[deffont size = 24 face = \"ＭＳ Ｐゴシック\" color = 0xffffff shadowcolor = "
             "0x000000 edgecolor = 0x000000 shadow = false edge = true ]")}},
        {"default font leaves the font state alone",
         keep,
         {{TranslateFontColor, ".FontColor 0 0 0"},
          {TranslateDefaultFont, "..talvera_font"},
          {TranslateNextPage, ".NextPage"}},
         {"[font color=0x000000]",
          Sj("[deffont size = 24 face = \"ＭＳ Ｐゴシック\" color = 0xffffff shadowcolor = "
             "0x000000 edgecolor = 0x000000 shadow = false edge = true ]"),
          "[cmsave]", "[font color=0x000000]"}},
    };
    for (const FontCase& c : cases) {
        testing::TranslatorFixture fixture;
        c.configure(fixture.settings);
        EXPECT_EQ(testing::Translate(fixture, c.steps), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace talvera
