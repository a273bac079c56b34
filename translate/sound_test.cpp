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
        {TranslateBgmPlay, ".BGMPlay \"music\\opening.ogg\"",
         "[stopse buf=0][playse buf=0 storage=\"music_opening.ogg\" loop=true]"},
        {TranslateBgmPlay, ".BGMPlay theme.ogg 2000",
         "[fadeinse buf=0 storage=\"theme.ogg\" time=2000 loop=true]"},
        {TranslateBgmPlay, ".BGMPlay", "[stopse buf=0][playse buf=0 storage=\"\" loop=true]"},
        {TranslateMidiPlay, ".MidiPlay town.mid 0", "[fadeinbgm storage=\"town.mid\" time=0]"},
        {TranslateMidiPlay, ".MidiPlay town.mid", "[stopbgm][wb][playbgm storage=\"town.mid\"]"},
        {TranslateMidiPlay, ".MidiPlay \"a b\\c.mid\" \"0500\"",
         "[fadeinbgm storage=\"a b_c.mid\" time=500]"},
        {TranslateSoundPlay, ".SoundPlay door.wav",
         "[playse buf=1 cond=\"kag.skipMode<=1\" storage=\"door.wav\"]"},
        {TranslateSoundPlay, ".SoundPlay se\\door.wav 300",
         "[playse buf=1 cond=\"kag.skipMode<=1\" storage=\"se_door.wav\"]"},
        {TranslateSoundStop, ".SoundStop", "[stopse buf=1]"},
        {TranslateMidiFadeout, ".MidiFadeout 1500", "[fadeoutbgm time=1500]"},
        {TranslateMidiFadeout, ".MidiFadeout", "[fadeoutbgm time=]"},
        {TranslateBgmFadeout, ".BGMFadeout", "[fadeoutse buf=0 time=]"},
        {TranslateBgmFadeout, ".BGMFadeout \"800\"", "[fadeoutse buf=0 time=800]"},
        {TranslateCdPlay, ".CDPlay track02 1000", "[playbgm storage=\"track02\"]"},
        {TranslateCdStop, ".CDStop", "[stopbgm]"},
        {TranslateMidiStop, ".MidiStop", "[stopbgm]"},
        {TranslateBgmStop, ".BGMStop", "[stopse buf=0]"},
        // A trail byte 0x5C ("表" is 0x95 0x5C) is no folder separator.
        {TranslateSoundPlay, "\x2eSoundPlay \x95\x5C.wav",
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
