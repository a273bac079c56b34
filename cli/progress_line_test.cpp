#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/terminal.h"

namespace talvera::cli {
namespace {

TEST(ProgressText, ShowsABarTheStageAndTheStatusWithinTheColumns) {
    struct Case {
        int stage;
        std::string status;
        int columns;
        std::string expected;
    };
    const Case cases[] = {
        {0, "アイテムの取得中です…。", 80, "[--------------------] 0/23 アイテムの取得中です…。"},
        {8, "背景データのコピー中です…。(a.png)", 80,
         "[######--------------] 8/23 背景データのコピー中です…。(a.png)"},
        {23, "", 80, "[####################] 23/23 "},
        // Wide characters take two columns; the last column stays free.
        {8, "背景データのコピー中です", 40, "[######--------------] 8/23 背景データ"},
        {8, "背景データのコピー中です", 41, "[######--------------] 8/23 背景データの"},
        {8, "anything", 10, "[######--"},
    };
    for (const Case& c : cases) {
        const std::string text = ProgressText(c.stage, 23, c.status, c.columns);
        EXPECT_EQ(text, c.expected) << c.columns;
        EXPECT_LT(DisplayWidth(text), static_cast<std::size_t>(c.columns));
    }
}

std::string ReadBack(std::FILE* stream) {
    std::rewind(stream);
    std::string written;
    char buffer[512];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        written.append(buffer, got);
    std::fclose(stream);
    return written;
}

// The line is rewritten in place: a shorter text is followed by spaces over what the longer
// one left, and clearing leaves an empty line with the cursor at its start. Within a stage,
// an update that comes sooner than a few hundredths of a second after the last one shown is
// dropped; a new stage is always shown.
TEST(ProgressLine, RewritesAndClearsItsLine) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    ProgressLine::Clock::time_point now{std::chrono::seconds(100)};
    {
        ProgressLine line(stream, 80, [&now] { return now; });
        line.Show(2, 23, "long status text");
        now += std::chrono::milliseconds(39);
        line.Show(2, 23, "dropped: too soon after the last one in the same stage");
        line.Show(3, 23, "a new stage at once");
        now += std::chrono::milliseconds(40);
        line.Show(3, 23, "short");
        line.Clear();
        line.Clear();  // nothing shown any more: nothing written
    }
    const std::string first = "[#-------------------] 2/23 long status text";
    const std::string second = "[##------------------] 3/23 a new stage at once";
    const std::string third = "[##------------------] 3/23 short";
    EXPECT_EQ(ReadBack(stream), "\r" + first + "\r" + second + "\r" + third +
                                    std::string(second.size() - third.size(), ' ') + "\r" + third +
                                    "\r" + std::string(third.size(), ' ') + "\r");
}

}  // namespace
}  // namespace talvera::cli
