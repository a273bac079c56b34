/*
 * Checks StageOfStatus with status texts that carry a tail after the known beginning, and with
 * texts that belong to no stage.
 */
#include "cli/conversion_stages.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera::cli {
namespace {

using testing::Sj;

TEST(StageOfStatus, KnowsTheStagesByTheirTexts) {
    EXPECT_EQ(StageOfStatus(Sj("アイテムの取得中です…。")), 0);
    EXPECT_EQ(StageOfStatus(Sj("入力ファイルのチェック中です…。")), 2);
    EXPECT_EQ(StageOfStatus(Sj("既存のフォルダの削除中です…。(Retry=3)")), 4);
    EXPECT_EQ(StageOfStatus(Sj("BGMデータのコピー中です…。(a.mid)")), 10);
    EXPECT_EQ(StageOfStatus(Sj("シナリオファイルの変換中です…。(..Item 序)")), 18);
    EXPECT_EQ(StageOfStatus(Sj("吉里吉里のバージョン情報ファイルの変換中です…。(x...)")), 20);
    // No entry is empty, so an empty text matches none and gives nothing rather than the scan's 0.
    EXPECT_EQ(StageOfStatus(""), std::nullopt);
    EXPECT_EQ(StageOfStatus("something else"), std::nullopt);
}

}  // namespace
}  // namespace talvera::cli
