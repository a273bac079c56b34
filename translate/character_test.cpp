/*
 * Runs .CharSet, .CharDelete and .CharClear lines through the translator and compares the written
 * lines, which carry the layer, the fade, the offsets and the colour key. Small image files are
 * first made in a temporary folder, because the offsets and the key depend on what the files
 * contain. Helpers build the expected lines at the default fade, and a second step given to the
 * runner points each fixture at the folder.
 */
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "image/png.h"
#include "testsupport/test_support.h"
#include "translate/translator_test_fixture.h"

namespace talvera {
namespace {

// Appends the low byte first. The value is made unsigned before shifting, so a negative height is
// stored in two's complement: -400 becomes the bytes 70 FE FF FF.
void Int32Le(std::string& bytes, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

// A 24-bit bitmap: file header, information header and one row of pixels.
std::string Bmp(std::int32_t width, std::int32_t height) {
    std::string bytes = "BM";
    // The file size: 54 bytes of headers and one row of 4 bytes.
    Int32Le(bytes, 54 + 4);
    Int32Le(bytes, 0);
    // The pixels start after the file header of 14 bytes and the information header of 40.
    Int32Le(bytes, 54);
    Int32Le(bytes, 40);
    Int32Le(bytes, width);
    Int32Le(bytes, height);
    // The length is given because the literal contains zero bytes, where construction from a plain
    // C string would stop.
    bytes += std::string("\x01\x00\x18\x00", 4);
    for (int i = 0; i < 6; ++i)
        Int32Le(bytes, 0);
    // One row is written whatever height the header states; the cases use only the size and the
    // key.
    return bytes + std::string(4, '\0');
}

// The start of a baseline JPEG whose frame header says 200 x 400.
std::string Jpeg() {
    // The length 23 must match the literal, whose zero bytes rule out finding its end by a
    // terminator. Change both together.
    return std::string(
        "\xFF\xD8\xFF\xC0\x00\x11\x08\x01\x90\x00\xC8\x03\x01\x22\x00\x02\x11"
        "\x01\x03\x11\x01\xFF\xD9",
        23);
}

// Each pixel takes four bytes, all 0x80. The width is widened first so that the product is not
// computed in int. Save takes the height before the width.
void WriteRgbaPng(const fs::path& path, std::int32_t width, std::int32_t height) {
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0x80);
    ASSERT_TRUE(CPng::Save(path, pixels.data(), height, width)) << path;
}

// The character images of the cases. Names not made here do not exist.
void MakeImages(const fs::path& folder) {
    fs::create_directories(folder / "chara");
    // This picture and rgba.png below have the same size and differ in the alpha channel, so in
    // the expected lines only the key tells them apart.
    fs::copy_file(testing::TestDataFolder() / "translate" / "rgb_200x400.png",
                  folder / "chara" / "rgb.png");
    WriteRgbaPng(folder / "chara" / "rgba.png", 200, 400);
    WriteRgbaPng(folder / "wide.png", 800, 600);
    // Odd differences truncate toward zero: (640 - 801) / 2 is -80 and (480 - 601) / 2 is -60, the
    // same offsets as for the 800 x 600 picture.
    WriteRgbaPng(folder / "odd.PNG", 801, 601);
    testing::WriteFile(folder / "up.bmp", Bmp(200, 400));
    // A negative height marks a top-down bitmap; it must be placed like up.bmp, as 400 pixels
    // tall.
    testing::WriteFile(folder / "down.BMP", Bmp(200, -400));
    // The content is no image of any kind, so the size falls back to the screen's, but the .bmp in
    // the name still brings the key.
    testing::WriteFile(folder / "broken.bmp", "not a bitmap");
    testing::WriteFile(folder / "face.jpg", Jpeg());
    testing::WriteFile(folder / "face.JPG", Jpeg());
    // JPEG bytes under another extension: the offsets must come from the picture's 200 x 400, not
    // from the fallback.
    testing::WriteFile(folder / "face.gif", Jpeg());
    testing::WriteFile(folder / "face.jpeg", Jpeg());
    // The first 12 of the 23 bytes end inside the frame header, so the expected placement is that
    // of an unread file.
    testing::WriteFile(folder / "cut.jpg", Jpeg().substr(0, 12));
    fs::copy_file(testing::TestDataFolder() / "images" / "bg640.jpg", folder / "bg640.jpg");
}

// The line of ".CharSet" at the default character fade.
std::string Shown(std::string_view layer, std::string_view file, int dx, int dy,
                  std::string_view key = "") {
    // With a key, two spaces stand before it: one ends the placement and one begins the key. The
    // comparison is exact, so both must stay.
    return fmt::format(
        "[ch_crossfade layer={} filename=\"{}\" rule=\"BLEND1\" time=500 vague=30 dx = {} dy = "
        "{} {}]",
        layer, file, dx, dy, key);
}

std::string Removed(std::string_view layer) {
    return fmt::format("[chardel layer={} rule=\"BLEND1\" time=500 vague=30 ]", layer);
}

const std::string kCleared = "[charclr rule=\"BLEND1\" time=500 vague=30 ]";
const std::string kKey = " key=adapt";

using testing::TranslatorCase;

// 33 different characters at once: the last one finds no slot.
TranslatorCase AllSlotsTaken() {
    // c.png is not made and the lines name no position, so the offsets are 0 throughout and only
    // the layer text varies.
    TranslatorCase c{"the 33rd character has no slot", {}, {}, {}};
    for (int i = 1; i <= 33; ++i) {
        c.lines.push_back(fmt::format(".CharSet C{} c.png", i));
        // Names 1 to 32 take layers 1 to 32. For C33 no slot is left, and the name itself is
        // written as the layer.
        c.expected.push_back(Shown(i <= 32 ? std::to_string(i) : "C33", "c.png", 0, 0));
    }
    return c;
}

// Bob is added first so that Alice has index 1, the one bound to layer 5. Names outside the
// inventory, such as Zed, get layer 1.
void BindAliceToLayer5(testing::TranslatorFixture& f) {
    f.settings.bindLayers = true;
    f.inventory.AddCharacter("Bob");
    f.inventory.AddCharacter("Alice");
    f.inventory.SetCharacterLayer(1, 5);
}

TEST(CharacterTranslators, PlaceCharactersOnLayers) {
    // Declared before the run and alive until the test ends, because the image files are read
    // while the lines are translated.
    testing::TempFolder images;
    MakeImages(images.Path());
    const auto keep = [](testing::TranslatorFixture&) {};
    // A 200 x 400 picture at BOTTOM CENTER gets dx = (640 - 200) / 2 = 220 and dy = 480 - 400 =
    // 80; MIDDLE RIGHT gives 440 and 40. Larger pictures give negative offsets, such as 640 - 800
    // = -160. Positions in lower case are not recognised and give 0. A missing file counts as 640
    // x 480, so each position gives 0.
    const TranslatorCase cases[] = {
        {"layers in order of appearance",
         keep,
         {".CharSet Alice alice.png", ".CharSet Bob bob.png", ".CharDelete Alice",
          ".CharSet Carol carol.png"},
         {Shown("1", "alice.png", 0, 0), Shown("2", "bob.png", 0, 0), Removed("1"),
          Shown("1", "carol.png", 0, 0)}},
        {"shown again after a lower slot was freed",
         keep,
         {".CharSet Alice a.png", ".CharSet Bob b.png", ".CharDelete Alice", ".CharSet Bob b2.png",
          ".CharDelete Bob", ".CharDelete Bob", ".CharDelete Bob"},
         {Shown("1", "a.png", 0, 0), Shown("2", "b.png", 0, 0), Removed("1"),
          Shown("1", "b2.png", 0, 0), Removed("1"), Removed("2"), Removed("Bob")}},
        {"shown twice keeps its layer",
         keep,
         {".CharSet Alice a.png", ".CharSet Bob b.png", ".CharSet Alice a2.png"},
         {Shown("1", "a.png", 0, 0), Shown("2", "b.png", 0, 0), Shown("1", "a2.png", 0, 0)}},
        {"removing a name without a slot",
         keep,
         {".CharDelete Nobody", ".CharDelete", ".CharSet Alice a.png"},
         {Removed("Nobody"), Removed(""), Shown("1", "a.png", 0, 0)}},
        {"clearing frees every slot",
         keep,
         {".CharSet Alice a.png", ".CharSet Bob b.png", ".CharClear", ".CharSet Bob b.png"},
         {Shown("1", "a.png", 0, 0), Shown("2", "b.png", 0, 0), kCleared,
          Shown("1", "b.png", 0, 0)}},
        AllSlotsTaken(),
        {"bound layers",
         BindAliceToLayer5,
         {".CharSet Alice a.png", ".CharSet Zed z.png", ".CharDelete Alice", ".CharDelete Alice",
          ".CharClear"},
         {Shown("5", "a.png", 0, 0), Shown("1", "z.png", 0, 0), Removed("5"), Removed("5"),
          kCleared}},
        {"bound layers leave the slots alone",
         [](testing::TranslatorFixture& f) {
             BindAliceToLayer5(f);
             // The slot is filled by hand because bound layers bypass the slots; Alice must still
             // be shown on layer 5.
             f.state.characterSlots[0] = "Carol";
         },
         {".CharSet Alice a.png", ".CharDelete Carol"},
         {Shown("5", "a.png", 0, 0), Removed("1")}},
        {"character fade without transition",
         [](testing::TranslatorFixture& f) {
             // The time 900 set below must not appear: without a transition the commands write
             // BLEND1 with time 0.
             f.settings.SelectCharFadeEffect(0);  // NONE
             f.settings.charFadeTime = "900";
         },
         {".CharSet Alice a.png", ".CharDelete Alice", ".CharClear"},
         {"[ch_crossfade layer=1 filename=\"a.png\" rule=\"BLEND1\" time=0 vague=30 dx = 0 dy = "
          "0 ]",
          "[chardel layer=1 rule=\"BLEND1\" time=0 vague=30 ]",
          "[charclr rule=\"BLEND1\" time=0 vague=30 ]"}},
        {"character fade without selection",
         [](testing::TranslatorFixture& f) { f.settings.charFadeEffect.reset(); },
         {".CharClear"},
         {"[charclr rule=\"BLEND1\" time=0 vague=30 ]"}},
        {"character fade with a rule",
         [](testing::TranslatorFixture& f) {
             // A rule other than BLEND1 also changes the tag from ch_crossfade to charset. Option
             // 1 counts from 0 and so gives SHUTTER2.
             f.settings.SelectCharFadeEffect(2);  // SHUTTER
             f.settings.SelectCharFadeOption(1);
             f.settings.charFadeTime = "0800";
         },
         {".CharSet Alice \"chara\\rgb.png\" BOTTOM CENTER", ".CharDelete Alice", ".CharClear"},
         {"[charset layer=1 filename=\"chara_rgb.png\" rule=\"SHUTTER2\" time=800 vague=30 dx = "
          "220 dy = 80  key=adapt]",
          "[chardel layer=1 rule=\"SHUTTER2\" time=800 vague=30 ]",
          "[charclr rule=\"SHUTTER2\" time=800 vague=30 ]"}},
        {"PNG sizes and keys",
         keep,
         {".CharSet A chara\\rgb.png BOTTOM CENTER", ".CharSet B chara\\rgba.png BOTTOM CENTER",
          ".CharSet C chara\\rgb.png MIDDLE RIGHT", ".CharSet D chara\\rgb.png TOP LEFT",
          ".CharSet E chara\\rgb.png bottom center", ".CharSet F missing.png BOTTOM RIGHT"},
         {Shown("1", "chara_rgb.png", 220, 80, kKey), Shown("2", "chara_rgba.png", 220, 80),
          Shown("3", "chara_rgb.png", 440, 40, kKey), Shown("4", "chara_rgb.png", 0, 0, kKey),
          Shown("5", "chara_rgb.png", 0, 0, kKey), Shown("6", "missing.png", 0, 0)}},
        {"images larger than the screen",
         keep,
         {".CharSet A wide.png BOTTOM RIGHT", ".CharSet B wide.png MIDDLE CENTER",
          ".CharSet C odd.PNG MIDDLE CENTER"},
         {Shown("1", "wide.png", -160, -120), Shown("2", "wide.png", -80, -60),
          Shown("3", "odd.PNG", -80, -60)}},
        {"bitmaps are always keyed",
         keep,
         {".CharSet A up.bmp BOTTOM CENTER", ".CharSet B down.BMP BOTTOM CENTER",
          ".CharSet C broken.bmp BOTTOM CENTER", ".CharSet D missing.bmp BOTTOM RIGHT"},
         {Shown("1", "up.bmp", 220, 80, kKey), Shown("2", "down.BMP", 220, 80, kKey),
          Shown("3", "broken.bmp", 0, 0, kKey), Shown("4", "missing.bmp", 0, 0, kKey)}},
        {"JPEG images are placed by their size and never keyed",
         keep,
         {".CharSet A face.jpg BOTTOM RIGHT", ".CharSet B face.JPG MIDDLE CENTER",
          ".CharSet C bg640.jpg BOTTOM LEFT", ".CharSet D cut.jpg BOTTOM CENTER"},
         {Shown("1", "face.jpg", 440, 80), Shown("2", "face.JPG", 220, 40),
          Shown("3", "bg640.jpg", 0, 0), Shown("4", "cut.jpg", 0, 0)}},
        {"the bytes tell the kind, not the name; what is no picture fills the screen",
         keep,
         {".CharSet A face.gif BOTTOM RIGHT", ".CharSet B face.jpeg MIDDLE CENTER",
          ".CharSet C none.gif BOTTOM RIGHT"},
         {Shown("1", "face.gif", 440, 80), Shown("2", "face.jpeg", 220, 40),
          Shown("3", "none.gif", 0, 0)}},
        {"fonts written again",
         [](testing::TranslatorFixture& f) {
             // The first and last strings are set with empty ones between, so both must follow
             // each of the three commands in order, with no blank lines.
             f.state.fontState = {true, "[face]", "", "", "[font color=0x000000]"};
         },
         {".CharSet A a.png", ".CharDelete A", ".CharClear"},
         {Shown("1", "a.png", 0, 0), "[face]", "[font color=0x000000]", Removed("1"), "[face]",
          "[font color=0x000000]", kCleared, "[face]", "[font color=0x000000]"}},
    };
    // The input folder must be set before the lines are translated; otherwise the made pictures
    // would not be found and would be placed as if they filled the screen.
    testing::RunTranslatorCases(cases, [&images](testing::TranslatorFixture& fixture) {
        fixture.context.inputFolder = images.Text();
    });
}

}  // namespace
}  // namespace talvera
