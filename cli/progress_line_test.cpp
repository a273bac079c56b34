#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/conversion_stages.h"
#include "cli/terminal.h"
#include "testsupport/test_support.h"

namespace talvera::cli {
namespace {

using testing::Sj;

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

TEST(DisplayWidth, CountsWideCharactersTwice) {
    EXPECT_EQ(DisplayWidth(""), 0u);
    EXPECT_EQ(DisplayWidth("abc"), 3u);
    EXPECT_EQ(DisplayWidth("日本語"), 6u);
    EXPECT_EQ(DisplayWidth("ｶﾀｶﾅ"), 4u);
    EXPECT_EQ(DisplayWidth("…。"), 4u);
    EXPECT_EQ(DisplayWidth("🌸x"), 3u);
    EXPECT_EQ(CutToWidth("日本語", 5), "日本");
    EXPECT_EQ(CutToWidth("a日本", 2), "a");
    EXPECT_EQ(CutToWidth("abc", 9), "abc");
}

// The line is rewritten in place: a shorter text is followed by spaces over what the longer
// one left, and clearing leaves an empty line with the cursor at its start.
TEST(ProgressLine, RewritesAndClearsItsLine) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    {
        ProgressLine line(stream, 80);
        line.Show(2, 23, "long status text");
        line.Show(2, 23, "dropped: too soon after the last one in the same stage");
        line.Show(3, 23, "short");
        line.Clear();
        line.Clear();  // nothing shown any more: nothing written
    }
    std::rewind(stream);
    std::string written;
    char buffer[512];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        written.append(buffer, got);
    std::fclose(stream);
    const std::string first = "[#-------------------] 2/23 long status text";
    const std::string second = "[##------------------] 3/23 short";
    EXPECT_EQ(written, "\r" + first + "\r" + second +
                           std::string(first.size() - second.size(), ' ') + "\r" + second + "\r" +
                           std::string(second.size(), ' ') + "\r");
}

TEST(StageOfStatus, KnowsTheStagesByTheirTexts) {
    EXPECT_EQ(StageOfStatus(Sj("アイテムの取得中です…。")), 0);
    EXPECT_EQ(StageOfStatus(Sj("入力ファイルのチェック中です…。")), 2);
    EXPECT_EQ(StageOfStatus(Sj("既存のフォルダの削除中です…。(Retry=3)")), 4);
    EXPECT_EQ(StageOfStatus(Sj("BGMデータのコピー中です…。(a.mid)")), 10);
    EXPECT_EQ(StageOfStatus(Sj("シナリオファイルの変換中です…。(..Item 序)")), 18);
    EXPECT_EQ(StageOfStatus(Sj("吉里吉里のバージョン情報ファイルの変換中です…。(x...)")), 20);
    EXPECT_EQ(StageOfStatus(""), std::nullopt);
    EXPECT_EQ(StageOfStatus("something else"), std::nullopt);
}

}  // namespace
}  // namespace talvera::cli
