/*
 * Feeds font commands through the translators and compares every line they write with the expected
 * tags. The rows cover the face, size and colour tags, their return after a page end, the reset by
 * .FontDefault, and the [deffont] tag built from the settings. A row may adjust the fixture's
 * settings first, and its script lines then run in order on one state, which is how a remembered
 * tag can show up after a later .NextPage.
 */
#include <functional>

#include <gtest/gtest.h>

#include "testsupport/test_support.h"
#include "translate/translator_test_fixture.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::TranslatorCase;

// Kept in UTF-8, so each expected line wraps it in Sj to match the Shift_JIS bytes that FaceTag
// writes.
const std::string kGothic = "[font face = \"ＭＳ Ｐゴシック\" bold=false]";
const std::string kMincho = "[font face = \"ＭＳ Ｐ明朝\" bold=true]";

// Colour parts have two hex digits at least, not at most: -1, 256 and 7 give ffffffff, 100 and 07,
// joined to 0xffffffff10007. After .NextPage the remembered tags follow [cmsave] in a fixed order,
// face before colour, whatever order the commands came in.
TEST(FontTranslators, WriteAndRememberFontTags) {
    // For rows that run on the fixture's default settings.
    const auto keep = [](testing::TranslatorFixture&) {};
    // A row holds its name, the setup, the script lines and the output of all those lines
    // together. An empty face still writes its empty line, hence the "" ahead of [cmsave].
    const TranslatorCase cases[] = {
        {"mincho", keep, {".FontType MINCHO"}, {Sj(kMincho)}},
        {"gothic", keep, {".FontType GOTHIC"}, {Sj(kGothic)}},
        {"keyword is case-sensitive", keep, {".FontType mincho"}, {"[font face = \"mincho\"]"}},
        {"a face name",
         keep,
         {Sj(".FontType \"ＭＳ ゴシック\"")},
         {Sj("[font face = \"ＭＳ ゴシック\"]")}},
        {"size 24", keep, {".FontSize 24"}, {"[font size=24 ]", "[style linespacing=11 ]"}},
        {"size 23", keep, {".FontSize 23"}, {"[font size=23 ]", "[style linespacing=10 ]"}},
        {"size 40", keep, {".FontSize 40"}, {"[font size=40 ]", "[style linespacing=20 ]"}},
        {"size with a leading zero as its decimal number (TJS would read octal)",
         keep,
         {".FontSize 031"},
         {"[font size=31 ]", "[style linespacing=15 ]"}},
        {"size not a number",
         keep,
         {".FontSize big"},
         {"[font size=big ]", "[style linespacing=4 ]"}},
        {"negative size spaced as 0",
         keep,
         {".FontSize -12"},
         {"[font size=-12 ]", "[style linespacing=4 ]"}},
        {"colour", keep, {".FontColor 255 128 0"}, {"[font color=0xff8000]"}},
        {"colour out of range", keep, {".FontColor -1 256 7"}, {"[font color=0xffffffff10007]"}},
        {"remembered after a page end",
         keep,
         {".FontSize 24", ".FontColor 255 0 0", ".NextPage"},
         {"[font size=24 ]", "[style linespacing=11 ]", "[font color=0xff0000]", "[cmsave]",
          "[font size=24 ]", "[style linespacing=11 ]", "[font color=0xff0000]"}},
        {"face first, each command replaces only its own tag",
         keep,
         {".FontColor 0 0 255", ".FontType GOTHIC", ".FontColor 1 2 3", ".NextPage"},
         {"[font color=0x0000ff]", Sj(kGothic), "[font color=0x010203]", "[cmsave]", Sj(kGothic),
          "[font color=0x010203]"}},
        {"empty face makes the state active but is skipped",
         keep,
         {".FontType", ".NextPage"},
         {"", "[cmsave]"}},
        {"default forgets everything",
         keep,
         {".FontSize 24", ".FontDefault", ".NextPage", ".GraphLoad room.png"},
         {"[font size=24 ]", "[style linespacing=11 ]", "[resetfont]", "[resetstyle]", "[cmsave]",
          "[gl_crossfade filename=\"room.png\" time=500]"}},
        {"default font at the form's defaults",
         keep,
         {"..talvera_font"},
         {Sj("[deffont size = 24 face = \"ＭＳ Ｐゴシック\" color = 0xffffff shadowcolor = "
             "0x000000 edgecolor = 0x000000 shadow = false edge = true ]")}},
        {"default font shadowed, own face and colours",
         [](testing::TranslatorFixture& f) {
             ConversionSettings& s = f.settings;
             // The leading zero must be gone in the tag, which expects size = 31.
             s.fontSize = "031";
             s.SelectFontFace(Sj("ＭＳ 明朝"));
             // The setting holds red in its lowest byte, while the tag has red first: 255 becomes
             // 0xff0000.
             s.textColor = "255";          // red
             // One setting feeds both shadowcolor and edgecolor, so 0x00ff00 is expected twice.
             s.shadowEdgeColor = "65280";  // green
             // Style 1 turns the shadow on and the edge off; style 0, as in the default rows, does
             // the reverse.
             s.fontStyle = 1;
         },
         {"..talvera_font"},
         {Sj("[deffont size = 31 face = \"ＭＳ 明朝\" color = 0xff0000 shadowcolor = 0x00ff00 "
             "edgecolor = 0x00ff00 shadow = true edge = false ]")}},
        {"default font without a selected face",
         [](testing::TranslatorFixture& f) { f.settings.fontFace.reset(); },
         {"..talvera_font"},
         {Sj("[deffont size = 24 face = \"ＭＳ Ｐゴシック\" color = 0xffffff shadowcolor = "
             "0x000000 edgecolor = 0x000000 shadow = false edge = true ]")}},
        {"default font leaves the font state alone",
         keep,
         {".FontColor 0 0 0", "..talvera_font", ".NextPage"},
         {"[font color=0x000000]",
          Sj("[deffont size = 24 face = \"ＭＳ Ｐゴシック\" color = 0xffffff shadowcolor = "
             "0x000000 edgecolor = 0x000000 shadow = false edge = true ]"),
          "[cmsave]", "[font color=0x000000]"}},
    };
    testing::RunTranslatorCases(cases);
}

}  // namespace
}  // namespace talvera
