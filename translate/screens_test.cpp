/*
 * Checks the scenario lines written for the logo and the title screen, from the files and fade
 * settings of the form to the final jump into the story. Each case prepares a fixture with Game,
 * changes what it is about, and runs the command line of one screen. The order of the expected
 * lines matters: a sound has to start before the wait and stop after it, and the jump comes last.
 */
#include <functional>

#include <gtest/gtest.h>

#include "translate/translator_test_fixture.h"

namespace talvera {
namespace {

using testing::TranslatorCase;

// The input folder of these cases, with items "prologue" and "start" found by a scan that
// selected "start".
void Game(testing::TranslatorFixture& f) {
    // The closing slash belongs to the prefix that is removed from a path; without it the rest
    // would start with a separator, which flattening turns into part of the name.
    f.context.inputFolder = "/game/";
    f.inventory.AddItem("prologue");
    f.inventory.AddItem("start");
    // Counted from 0, so this selects "start". Choosing the second item lets the cases below tell
    // a valid selection from the fallback to the first.
    f.settings.startItem = 1;
    // Screens never write the font again.
    f.state.fontState = {true, "[face]", "", "", ""};
}

// The screen translators ignore the text of their line; it only selects which of them runs.
const std::vector<std::string> kLogo = {"..talvera_logo"};
const std::vector<std::string> kTitle = {"..talvera_title"};

TEST(ScreenTranslators, WriteLogoAndTitleScreens) {
    const TranslatorCase cases[] = {
        {"logo without files", Game, kLogo, {}},
        {"logo image and wave sound",
         [](testing::TranslatorFixture& f) {
             // Game comes first, so that the settings after it override the common ones.
             Game(f);
             // The folder prefix goes and the remaining separator is flattened: "logo\\mark.png"
             // becomes "logo_mark.png".
             f.context.screens.logoImage = "/game/logo\\mark.png";
             f.context.screens.logoSound = "/game/jingle.wav";
             f.settings.SelectDefaultFadeEffect(2);  // a standard fade the logo ignores
             f.settings.defaultFadeTime = "700";
             f.settings.logoTime = "2500";
         },
         kLogo,
         {"[stopse buf=1][playse buf=1 storage=\"jingle.wav\"]",
          "[gl_crossfade filename=\"logo_mark.png\" time=700]", "[wait time=2500]",
          "[stopse buf=1]"}},
        {"logo MIDI sound only",
         [](testing::TranslatorFixture& f) {
             Game(f);
             // The upper-case ending must also be recognised as MIDI, which selects the music
             // player instead of sound buffer 1. With no image the wait still follows, for the
             // default 3000.
             f.context.screens.logoSound = "/game/OPENING.MID";
         },
         kLogo,
         {"[stopbgm][wb][playbgm storage=\"OPENING.MID\"]", "[wait time=3000]", "[stopbgm]"}},
        {"logo image outside the input folder",
         [](testing::TranslatorFixture& f) {
             Game(f);
             f.context.screens.logoImage = "/pictures/logo.png";
         },
         kLogo,
         {"[gl_crossfade filename=\"logo.png\" time=500]", "[wait time=3000]"}},
        {"title without files jumps to the start item", Game, kTitle, {"[jump target=*start]"}},
        {"title image and wave sound without character transition",
         [](testing::TranslatorFixture& f) {
             Game(f);
             f.context.screens.titleImage = "/game/title.png";
             f.context.screens.titleSound = "/game/se\\theme.wav";
             // Having no character transition still shows the picture with a cross-fade. Its time
             // is the standard fade's 500, not the 900 set for characters below.
             f.settings.SelectCharFadeEffect(0);  // NONE
             f.settings.charFadeTime = "900";
         },
         kTitle,
         {"[gl_crossfade filename=\"title.png\" time=500]",
          "[stopse][playse buf=0 storage=\"se_theme.wav\" loop=true]", "[waitclick]",
          "[stopse buf=0]", "[jump target=*start]"}},
        {"title image with a character rule, MIDI sound",
         [](testing::TranslatorFixture& f) {
             Game(f);
             f.context.screens.titleImage = "/game/title.bmp";
             f.context.screens.titleSound = "/game/theme.mid";
             f.settings.SelectCharFadeEffect(2);  // SHUTTER
             // The option counts from 0 while the rule name counts from 1, so option 3 gives
             // "SHUTTER4". Such a rule needs graphload, as only the blend is written as a
             // cross-fade.
             f.settings.SelectCharFadeOption(3);
             // The leading zero must not reach the engine: "0800" is written as 800.
             f.settings.defaultFadeTime = "0800";
         },
         kTitle,
         {"[graphload filename=\"title.bmp\" rule=\"SHUTTER4\" time=800 vague=30]",
          "[stopbgm][wb][playbgm storage=\"theme.mid\" loop=true]", "[waitclick]", "[stopbgm]",
          "[jump target=*start]"}},
        {"title image, character fade without selection",
         [](testing::TranslatorFixture& f) {
             Game(f);
             f.context.screens.titleImage = "/game/title.png";
             f.settings.charFadeEffect.reset();
             f.settings.charFadeOption.reset();
         },
         kTitle,
         {"[gl_crossfade filename=\"title.png\" time=500]", "[waitclick]", "[jump target=*start]"}},
        {"no start selection jumps to the first item",
         [](testing::TranslatorFixture& f) {
             Game(f);
             f.settings.startItem.reset();
         },
         kTitle,
         {"[jump target=*prologue]"}},
        {"start selection beyond the items jumps to the first item",
         [](testing::TranslatorFixture& f) {
             Game(f);
             // Two items allow the selections 0 and 1, so 2 is the first value out of range.
             f.settings.startItem = 2;
         },
         kTitle,
         {"[jump target=*prologue]"}},
        {"no items, no jump",
         [](testing::TranslatorFixture& f) {
             Game(f);
             // Removes the items that Game added. The translator then has no label to name and
             // must leave the jump out.
             f.inventory.ClearItems();
             f.settings.startItem.reset();
             // A sound alone is enough for the title to wait for a click.
             f.context.screens.titleSound = "/game/t.ogg";
         },
         kTitle,
         {"[stopse][playse buf=0 storage=\"t.ogg\" loop=true]", "[waitclick]", "[stopse buf=0]"}},
    };
    testing::RunTranslatorCases(cases);
}

}  // namespace
}  // namespace talvera
