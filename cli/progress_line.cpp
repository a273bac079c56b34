/*
 * Composes a progress line and writes it over the previous one with a carriage return, without a
 * line feed. Show decides whether an update is due and passes the composed text to Write, which
 * records the width it put out. The next Write pads over any difference, and Clear reads that
 * width to see whether there is anything to erase.
 */
#include "cli/progress_line.h"

#include <algorithm>

#include "cli/terminal.h"

namespace talvera::cli {

namespace {

constexpr int kBarWidth = 20;
constexpr auto kRefreshInterval = std::chrono::milliseconds(40);

// Stage 8 of 23 gives 8 * 20 / 23 = 6 marks. The division rounds down, so the bar is full only
// once the stage reaches the total.
std::string Bar(int stage, int total) {
    const int filled = total > 0 ? std::clamp(stage, 0, total) * kBarWidth / total : 0;
    return "[" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(kBarWidth - filled), '-') + "]";
}

}  // namespace

std::string ProgressText(int stage, int total, std::string_view utf8Status, int columns) {
    const std::string text = Bar(stage, total) + " " + std::to_string(stage) + "/" +
                             std::to_string(total) + " " + std::string(utf8Status);
    const std::size_t usable = columns > 1 ? static_cast<std::size_t>(columns - 1) : 0;
    return std::string(CutToWidth(text, usable));
}

void ProgressLine::Show(int stage, int total, std::string_view utf8Status) {
    const Clock::time_point now = now_();
    if (stage == stage_ && now - shownAt_ < kRefreshInterval)
        return;
    stage_ = stage;
    shownAt_ = now;
    Write(ProgressText(stage, total, utf8Status, columns_));
}

void ProgressLine::Clear() {
    if (shownWidth_ == 0)
        return;
    Write({});
    // No real stage equals -1, so the next Show writes at once, even within the refresh interval.
    stage_ = -1;
}

// Carriage return, the text, and spaces over what the last text left.
void ProgressLine::Write(const std::string& text) {
    const std::size_t width = DisplayWidth(text);
    std::string line = "\r" + text;
    // The text is written twice so that the cursor ends right behind it and not behind the
    // padding.
    if (width < shownWidth_)
        line += std::string(shownWidth_ - width, ' ') + "\r" + text;
    std::fwrite(line.data(), 1, line.size(), stream_);
    std::fflush(stream_);
    shownWidth_ = width;
}

}  // namespace talvera::cli
