// Draws the pictures of the project template other than the rule images: the click-wait
// glyphs, the transparent layer picture and the black background of the ending.
//
//   talvera-make-template-images TEMPLATE_FOLDER
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>

#include "tools/png_file.h"

namespace {

using talvera::tools::MakePicture;
using talvera::tools::Picture;
using talvera::tools::PixelFormat;

constexpr int kGlyphSize = 24;

struct Colour {
    std::uint8_t red, green, blue, alpha;
};

constexpr Colour kGlyphFill = {255, 255, 255, 255};
constexpr Colour kGlyphEdge = {40, 40, 72, 255};

void Put(Picture& glyph, int x, int y, Colour colour) {
    std::uint8_t* pixel = &glyph.pixels[(static_cast<std::size_t>(y) * glyph.width + x) * 4];
    pixel[0] = colour.red;
    pixel[1] = colour.green;
    pixel[2] = colour.blue;
    pixel[3] = colour.alpha;
}

// A glyph from a test of every pixel centre: inside the shape (fill), within about a pixel
// of its border (edge), or outside (transparent). distance < 0 means inside.
using Distance = double (*)(double x, double y);

Picture DrawGlyph(Distance distance) {
    Picture glyph = MakePicture(kGlyphSize, kGlyphSize, PixelFormat::Rgba);
    for (int y = 0; y < kGlyphSize; ++y) {
        for (int x = 0; x < kGlyphSize; ++x) {
            const double d = distance(x + 0.5, y + 0.5);
            if (d < -1.2) {
                Put(glyph, x, y, kGlyphFill);
            } else if (d < 0.6) {
                Put(glyph, x, y, kGlyphEdge);
            }
        }
    }
    return glyph;
}

// Line end: a triangle pointing down, "more on the next line".
double DownTriangle(double x, double y) {
    const double top = 6.0, bottom = 18.0, half = 7.0, middle = 12.0;
    const double side = std::abs(x - middle) - half * (bottom - y) / (bottom - top);
    return std::max({top - y, y - bottom, side});
}

// Page end: a diamond, "the page is done".
double Diamond(double x, double y) {
    return std::abs(x - 12.0) + std::abs(y - 12.0) - 8.5;
}

Picture Transparent() {
    return MakePicture(640, 480, PixelFormat::Rgba);
}
Picture Black() {
    return MakePicture(640, 480, PixelFormat::Rgb);
}

struct TemplatePicture {
    const char8_t* relativePath;
    Picture (*draw)();
};

const std::array<TemplatePicture, 4> kPictures = {{
    {u8"system/LineBreak.png", [] { return DrawGlyph(DownTriangle); }},
    {u8"system/PageBreak.png", [] { return DrawGlyph(Diamond); }},
    // The empty picture that the character layers hold while nobody stands there.
    {u8"fgimage/Talvera透明.png", Transparent},
    // The background that the ending sequence fades to.
    {u8"bgimage/BLEND1.png", Black},
}};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: talvera-make-template-images TEMPLATE_FOLDER\n";
        return 64;
    }
    const std::filesystem::path folder = argv[1];
    bool ok = true;
    for (const TemplatePicture& picture : kPictures) {
        ok = talvera::tools::WritePng(folder / std::filesystem::path(picture.relativePath),
                                      picture.draw()) &&
             ok;
    }
    return ok ? 0 : 1;
}
