#include <gtest/gtest.h>

#include "translate/translator_test_fixture.h"
#include "translate/translators.h"

namespace talvera {
namespace {

struct SoundCase {
    Translator translate;
    std::string line;
    std::string expected;
};

TEST(SoundTranslators, WriteOneLinePerCommand) {
    const SoundCase cases[] = {
        {TranslateSound, ".BGMPlay \"music\\opening.ogg\"",
         "[stopse buf=0][playse buf=0 storage=\"music_opening.ogg\" loop=true]"},
        {TranslateSound, ".BGMPlay theme.ogg 2000",
         "[fadeinse buf=0 storage=\"theme.ogg\" time=2000 loop=true]"},
        {TranslateSound, ".BGMPlay", "[stopse buf=0][playse buf=0 storage=\"\" loop=true]"},
        {TranslateSound, ".MidiPlay town.mid 0", "[fadeinbgm storage=\"town.mid\" time=0]"},
        {TranslateSound, ".MidiPlay town.mid", "[stopbgm][wb][playbgm storage=\"town.mid\"]"},
        {TranslateSound, ".MidiPlay \"a b\\c.mid\" \"0500\"",
         "[fadeinbgm storage=\"a b_c.mid\" time=500]"},
        {TranslateSound, ".SoundPlay door.wav",
         "[playse buf=1 cond=\"kag.skipMode<=1\" storage=\"door.wav\"]"},
        {TranslateSound, ".SoundPlay se\\door.wav 300",
         "[playse buf=1 cond=\"kag.skipMode<=1\" storage=\"se_door.wav\"]"},
        {TranslateSound, ".SoundStop", "[stopse buf=1]"},
        {TranslateSound, ".MidiFadeout 1500", "[fadeoutbgm time=1500]"},
        {TranslateSound, ".MidiFadeout", "[fadeoutbgm time=]"},
        {TranslateSound, ".BGMFadeout", "[fadeoutse buf=0 time=]"},
        {TranslateSound, ".BGMFadeout \"800\"", "[fadeoutse buf=0 time=800]"},
        {TranslateSound, ".CDPlay track02 1000", "[playbgm storage=\"track02\"]"},
        {TranslateSound, ".CDStop", "[stopbgm]"},
        {TranslateSound, ".MidiStop", "[stopbgm]"},
        {TranslateSound, ".BGMStop", "[stopse buf=0]"},
        // A trail byte 0x5C ("表" is 0x95 0x5C) is no folder separator.
        {TranslateSound, "\x2eSoundPlay \x95\x5C.wav",
         "[playse buf=1 cond=\"kag.skipMode<=1\" storage=\"\x95\x5C.wav\"]"},
    };
    for (const SoundCase& c : cases) {
        testing::TranslatorFixture fixture;
        fixture.state.fontState = {true, "[font face]", "[font size=9 ]", "", ""};
        c.translate(c.line, fixture.context);
        EXPECT_EQ(fixture.sink.lines, std::vector<std::string>{c.expected}) << c.line;
    }
}

}  // namespace
}  // namespace talvera
