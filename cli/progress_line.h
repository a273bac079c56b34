// One line on a terminal that shows how far a conversion is: a bar, the stage and the
// status text of the moment, rewritten in place. Only for a terminal: a log file or a pipe
// gets none of it.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace talvera::cli {

// The line for a stage (0 before the first) of total, with a UTF-8 status text, cut to fit
// into the columns without touching the last one (a terminal would wrap there).
std::string ProgressText(int stage, int total, std::string_view utf8Status, int columns);

class ProgressLine {
  public:
    using Clock = std::chrono::steady_clock;
    // The clock says when updates come; tests give one they move by hand.
    ProgressLine(std::FILE* stream, int columns,
                 std::function<Clock::time_point()> now = &Clock::now)
        : stream_(stream), columns_(columns), now_(std::move(now)) {}
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Rewrites the line. Updates within the same stage come at most every few hundredths of
    // a second: a large script sets thousands of status texts, a person reads a few.
    void Show(int stage, int total, std::string_view utf8Status);
    // Empties the line and puts the cursor at its start, before anything else is printed.
    void Clear();

  private:
    std::FILE* stream_;
    int columns_;
    std::function<Clock::time_point()> now_;
    int stage_ = -1;
    std::size_t shownWidth_ = 0;
    Clock::time_point shownAt_{};
    void Write(const std::string& text);
};

}  // namespace talvera::cli
