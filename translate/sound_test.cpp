/*
 * Checks the engine line that each music and sound-effect command turns into. The cases vary the
 * file name and the time argument, since these decide between the plain and the fade form of a
 * command. Most need no setup of their own, as the runner gets a common step for the font state.
 */
#include <gtest/gtest.h>

#include "translate/translator_test_fixture.h"

namespace talvera {
namespace {

using testing::TranslatorCase;

// Every case runs with the font state active: sound commands never write the font again.
TEST(SoundTranslators, WriteOneLinePerCommand) {
    // A play command with a fade form uses it as soon as a time is given, even 0: "town.mid 0"
    // fades in with time=0, while "town.mid" alone gets the plain form. A fade-out has no plain
    // form to fall back on, so a missing time becomes the standard one, 500 by default or 1200
    // from the setting "01200". Where the form has no place for a time, as for SoundPlay and
    // CDPlay, a given time is dropped.
    const TranslatorCase cases[] = {
        {"music from a subfolder, looped",
         {},
         {".BGMPlay \"music\\opening.ogg\""},
         {"[stopse buf=0][playse buf=0 storage=\"music_opening.ogg\" loop=true]"}},
        {"music faded in",
         {},
         {".BGMPlay theme.ogg 2000"},
         {"[fadeinse buf=0 storage=\"theme.ogg\" time=2000 loop=true]"}},
        {"music without a file",
         {},
         {".BGMPlay"},
         {"[stopse buf=0][playse buf=0 storage=\"\" loop=true]"}},
        {"MIDI faded in over no time",
         {},
         {".MidiPlay town.mid 0"},
         {"[fadeinbgm storage=\"town.mid\" time=0]"}},
        {"MIDI without fade",
         {},
         {".MidiPlay town.mid"},
         {"[stopbgm][wb][playbgm storage=\"town.mid\"]"}},
        {"MIDI quoted, with a quoted time",
         {},
         {".MidiPlay \"a b\\c.mid\" \"0500\""},
         {"[fadeinbgm storage=\"a b_c.mid\" time=500]"}},
        {"sound effect",
         {},
         {".SoundPlay door.wav"},
         {"[playse buf=1 cond=\"kag.skipMode<=1\" storage=\"door.wav\"]"}},
        {"sound effect from a subfolder, time ignored",
         {},
         {".SoundPlay se\\door.wav 300"},
         {"[playse buf=1 cond=\"kag.skipMode<=1\" storage=\"se_door.wav\"]"}},
        {"sound effect stopped", {}, {".SoundStop"}, {"[stopse buf=1]"}},
        {"MIDI faded out", {}, {".MidiFadeout 1500"}, {"[fadeoutbgm time=1500]"}},
        // The engine refuses an empty time: a fade-out takes the standard fade time.
        {"MIDI faded out without time", {}, {".MidiFadeout"}, {"[fadeoutbgm time=500]"}},
        {"music faded out without time", {}, {".BGMFadeout"}, {"[fadeoutse buf=0 time=500]"}},
        {"music faded out over the standard time of the settings",
         [](testing::TranslatorFixture& fixture) { fixture.settings.defaultFadeTime = "01200"; },
         {".BGMFadeout"},
         {"[fadeoutse buf=0 time=1200]"}},
        {"music faded out, quoted time",
         {},
         {".BGMFadeout \"800\""},
         {"[fadeoutse buf=0 time=800]"}},
        {"CD track", {}, {".CDPlay track02 1000"}, {"[playbgm storage=\"track02\"]"}},
        {"CD stopped", {}, {".CDStop"}, {"[stopbgm]"}},
        {"MIDI stopped", {}, {".MidiStop"}, {"[stopbgm]"}},
        {"music stopped", {}, {".BGMStop"}, {"[stopse buf=0]"}},
        // A trail byte 0x5C ("表" is 0x95 0x5C) is no folder separator.
        {"trail byte 0x5C in the name",
         {},
         {"\x2eSoundPlay \x95\x5C.wav"},
         {"[playse buf=1 cond=\"kag.skipMode<=1\" storage=\"\x95\x5C.wav\"]"}},
    };
    testing::RunTranslatorCases(cases, [](testing::TranslatorFixture& fixture) {
        // The texts are recognisable markers: if a sound command wrote the font state again, they
        // would appear as extra output and the comparison would fail.
        fixture.state.fontState = {true, "[font face]", "[font size=9 ]", "", ""};
    });
}

}  // namespace
}  // namespace talvera
