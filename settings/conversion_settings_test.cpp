/*
 * Checks the starting values of ConversionSettings and the rules of its selection methods. Fade
 * selections are read back both as indices and as rule names, which ties these tests to the order
 * of the effect table. Font faces are tested with a filled list and with an empty one, because
 * SelectFontFace treats the two differently.
 */
#include "settings/conversion_settings.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;

TEST(ConversionSettings, StartsWithTheDefaults) {
    const ConversionSettings settings;
    EXPECT_EQ(settings.inputPath, "");
    EXPECT_EQ(settings.outputFolder, "");
    EXPECT_EQ(settings.title, "");
    EXPECT_FALSE(settings.startItem.has_value());
    EXPECT_EQ(settings.defaultFadeEffect, 3);
    EXPECT_EQ(settings.defaultFadeOption, 0);
    EXPECT_EQ(settings.defaultFadeTime, "500");
    EXPECT_EQ(settings.textSpeed, "18");
    EXPECT_EQ(settings.fontFace, Sj("ＭＳ Ｐゴシック"));
    EXPECT_EQ(settings.fontStyle, 0);
    EXPECT_EQ(settings.fontSize, "24");
    EXPECT_EQ(settings.textColor, "16777215");
    EXPECT_EQ(settings.selectedColor, "255");
    EXPECT_EQ(settings.shadowEdgeColor, "0");
    EXPECT_FALSE(settings.bold);
    EXPECT_EQ(settings.charFadeEffect, 3);
    EXPECT_EQ(settings.charFadeOption, 0);
    EXPECT_EQ(settings.charFadeTime, "500");
    EXPECT_FALSE(settings.bindLayers);
    EXPECT_EQ(settings.logoTime, "3000");
    EXPECT_EQ(settings.bookmarkCount, "25");
    EXPECT_EQ(settings.versionText, "");
    // Derived from the defaults above: effect 3 has the keyword "BLEND", and option 0 adds the
    // number 1.
    EXPECT_EQ(DefaultFadeRuleName(settings), "BLEND1");
    EXPECT_EQ(CharFadeRuleName(settings), "BLEND1");
}

TEST(ConversionSettings, SelectingAnEffectOffersItsOptionsAndSelectsTheFirst) {
    ConversionSettings settings;
    settings.SelectDefaultFadeEffect(2);
    EXPECT_EQ(settings.defaultFadeEffect, 2);
    EXPECT_EQ(settings.defaultFadeOption, 0);
    EXPECT_EQ(DefaultFadeRuleName(settings), "SHUTTER1");
    // Option indices start at 0 but rule numbers at 1, so index 3 gives "SHUTTER4".
    settings.SelectDefaultFadeOption(3);
    EXPECT_EQ(DefaultFadeRuleName(settings), "SHUTTER4");
    settings.SelectCharFadeEffect(5);
    settings.SelectCharFadeOption(1);
    EXPECT_EQ(CharFadeRuleName(settings), "R-SUTTER2");
}

TEST(ConversionSettings, AnIndexOutsideItsListLeavesNoSelection) {
    ConversionSettings settings;
    // The table has nine effects, so 9 is the first index past its end. The option has to go along
    // with the effect, or it would refer to no list.
    settings.SelectDefaultFadeEffect(9);
    EXPECT_FALSE(settings.defaultFadeEffect.has_value());
    EXPECT_FALSE(settings.defaultFadeOption.has_value());
    EXPECT_FALSE(DefaultFadeRuleName(settings).has_value());
    settings.SelectCharFadeEffect(3);
    settings.SelectCharFadeOption(1);  // "ブレンド(1)" has one option only
    // A rejected option clears only itself; the effect stays selected, yet the pair no longer
    // gives a rule name.
    EXPECT_EQ(settings.charFadeEffect, 3);
    EXPECT_FALSE(settings.charFadeOption.has_value());
    EXPECT_FALSE(CharFadeRuleName(settings).has_value());
}

TEST(ConversionSettings, FontFacesComeFromTheListWhenThereIsOne) {
    ConversionSettings settings;
    settings.SetFontFaceList({Sj("ＭＳ 明朝"), "Arial", Sj("ＭＳ Ｐゴシック")});
    // "Arial" sorts first because its ASCII first byte is lower than the lead bytes of the
    // Japanese names in code page 932.
    EXPECT_EQ(settings.fontFace, "Arial");  // sorted, first selected
    settings.SelectFontFace("Not Installed");
    EXPECT_FALSE(settings.fontFace.has_value());
    // With no selection the fallback is the default face, not the first face of the list.
    EXPECT_EQ(settings.EffectiveFontFace(), Sj("ＭＳ Ｐゴシック"));
    settings.SelectFontFace(Sj("ＭＳ 明朝"));
    EXPECT_EQ(settings.fontFace, Sj("ＭＳ 明朝"));

    ConversionSettings commandLine;  // no enumeration: a face is taken as it stands
    commandLine.SelectFontFace("Any Face");
    EXPECT_EQ(commandLine.fontFace, "Any Face");
}

}  // namespace
}  // namespace talvera
