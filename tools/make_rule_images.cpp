// Draws the rule images of the project template: 640 x 480 greyscale pictures whose grey
// level says when each pixel changes during a transition (black first, white last).
//
//   talvera-make-rule-images FOLDER
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "tools/png_file.h"

namespace {

using talvera::tools::Picture;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr double kPi = 3.14159265358979323846;

// When a pixel changes, from 0 (first) to 1 (last).
using Timing = double (*)(int x, int y);

double Across(int position, int size) {
    return static_cast<double>(position) / (size - 1);
}

// Slats 32 pixels wide that open one after another inside each slat.
constexpr int kSlat = 32;
double HorizontalBlinds(int, int y) {
    return Across(y % kSlat, kSlat);
}
double VerticalBlinds(int x, int) {
    return Across(x % kSlat, kSlat);
}

double LeftToRight(int x, int) {
    return Across(x, kWidth);
}
double RightToLeft(int x, int) {
    return 1.0 - Across(x, kWidth);
}
double TopToBottom(int, int y) {
    return Across(y, kHeight);
}
double BottomToTop(int, int y) {
    return 1.0 - Across(y, kHeight);
}

// Angle from twelve o'clock, going clockwise on the screen, as a fraction of a turn.
double ClockAngle(int x, int y) {
    const double dx = x + 0.5 - kWidth / 2.0;
    const double dy = y + 0.5 - kHeight / 2.0;
    double angle = std::atan2(dx, -dy);
    if (angle < 0)
        angle += 2 * kPi;
    return angle / (2 * kPi);
}
double Clockwise(int x, int y) {
    return ClockAngle(x, y);
}
double Anticlockwise(int x, int y) {
    return 1.0 - ClockAngle(x, y);
}

// An iris opening from the middle of the screen.
double Iris(int x, int y) {
    const double dx = x + 0.5 - kWidth / 2.0;
    const double dy = y + 0.5 - kHeight / 2.0;
    return std::sqrt(dx * dx + dy * dy) / std::sqrt(kWidth * kWidth + kHeight * kHeight) * 2.0;
}

// Streaks blown from the left: every row of 4 pixels has its own head start.
double Wind(int x, int y) {
    static const std::vector<double> headStart = [] {
        std::mt19937 random(1701);
        std::uniform_real_distribution<double> share(0.0, 1.0);
        std::vector<double> rows(kHeight / 4 + 1);
        for (double& row : rows)
            row = share(random);
        return rows;
    }();
    return std::clamp(0.75 * Across(x, kWidth) + 0.25 * headStart[y / 4], 0.0, 1.0);
}

// Bands of 16 rows, sweeping alternately from the left and from the right.
double CrossLines(int x, int y) {
    return (y / 16) % 2 == 0 ? LeftToRight(x, y) : RightToLeft(x, y);
}

// Pieces of 40 x 40 pixels turning over in a shuffled order.
constexpr int kPiece = 40;
double Puzzle(int x, int y) {
    constexpr int kColumns = kWidth / kPiece;
    constexpr int kPieces = kColumns * (kHeight / kPiece);
    static const std::vector<int> order = [] {
        std::vector<int> pieces(kPieces);
        std::iota(pieces.begin(), pieces.end(), 0);
        std::shuffle(pieces.begin(), pieces.end(), std::mt19937(4242));
        return pieces;
    }();
    return Across(order[(y / kPiece) * kColumns + x / kPiece], kPieces);
}

struct Rule {
    const char* name;
    Timing timing;
};

constexpr std::array<Rule, 12> kRules = {{
    {"BLIND1", HorizontalBlinds},
    {"BLIND2", VerticalBlinds},
    {"SHUTTER1", LeftToRight},
    {"SHUTTER2", RightToLeft},
    {"SHUTTER3", TopToBottom},
    {"SHUTTER4", BottomToTop},
    {"R-SUTTER1", Clockwise},
    {"R-SUTTER2", Anticlockwise},
    {"CAMERA1", Iris},
    {"WIND1", Wind},
    {"CROSSLINE1", CrossLines},
    {"PUZZLE1", Puzzle},
}};

Picture Draw(Timing timing) {
    Picture picture =
        talvera::tools::MakePicture(kWidth, kHeight, talvera::tools::PixelFormat::Grey);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double level = std::clamp(timing(x, y), 0.0, 1.0) * 255.0;
            picture.pixels[static_cast<std::size_t>(y) * kWidth + x] =
                static_cast<std::uint8_t>(std::lround(level));
        }
    }
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: talvera-make-rule-images FOLDER\n";
        return 64;
    }
    const std::filesystem::path folder = argv[1];
    bool ok = true;
    for (const Rule& rule : kRules) {
        ok = talvera::tools::WritePng(folder / (std::string(rule.name) + ".png"),
                                      Draw(rule.timing)) &&
             ok;
    }
    return ok ? 0 : 1;
}
