// README.txt for players: the title and version of the game, how to start it, in code page
// 932 with CR LF.
#include "pack/player_readme.h"

#include <gtest/gtest.h>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::Sj;
using testing::TempFolder;
using testing::WriteFile;

TEST(GameTitle, ReadsTheTitleAndVersionTheConversionWrote) {
    TempFolder temp;
    // Neither file exists yet: a missing file gives nothing, not an error.
    EXPECT_FALSE(GameTitle(temp.Path()).has_value());
    EXPECT_FALSE(GameVersionText(temp.Path()).has_value());
    // "表" ends with the byte 0x5C: it is no escape.
    WriteFile(temp.Path() / "system" / "Config.tjs",
              Sj(";System.title = \"表の\\\"物語\\\"\\\\\";\r\n;other = \"x\";\r\n"));
    // Backquotes escape the double quotes inside the KAG attribute, and a backslash escapes the
    // TJS apostrophe. The title line before it lacks the start mark and is passed over.
    WriteFile(temp.Path() / "scenario" / "about.ks",
              Sj("@title name=\"バージョン情報\"\r\n"
                 "[eval exp=\"System.inform('版 1.0 `\"β`\" it\\'s', 'バージョン情報')\"]\r\n"));
    EXPECT_EQ(GameTitle(temp.Path()), Sj("表の\"物語\"\\"));
    EXPECT_EQ(GameVersionText(temp.Path()), Sj("版 1.0 \"β\" it's"));
}

TEST(PlayerReadme, SaysHowToStartTheGameOnEachSystem) {
    ReadmeFacts facts;
    facts.title = Sj("春の物語");
    facts.versionText = Sj("1.0");
    facts.program = Sj("春の物語.exe");
    EXPECT_EQ(PlayerReadme(facts),
              CrLfLines({Sj("春の物語"), "1.0", "", Sj("■ 遊び方"),
                         Sj("春の物語.exe をダブルクリックすると始まります。"),
                         Sj("ゲームのデータは data.xp3 "
                            "にまとめてあります。同じフォルダに置いたままにしてください。"),
                         "", Sj("■ 動作に必要なもの"), Sj("Windows（吉里吉里が動く環境）")}));
    // The title stays from above; the other facts now describe a game without an engine or
    // version.
    facts.program = "haru";
    facts.windowsProgram = false;
    facts.engineIncluded = false;
    facts.versionText.reset();
    const std::string linux = PlayerReadme(facts);
    EXPECT_EQ(linux.find("1.0"), std::string::npos);
    // Sought as one piece, so the two lines must follow each other directly with CR LF between
    // them.
    EXPECT_NE(
        linux.find(
            Sj("このフォルダに吉里吉里（Kirikiri）のエンジンを haru という名前で置いてから、") +
            "\r\n" + Sj("haru を実行すると始まります（端末からは ./haru）。") + "\r\n"),
        std::string::npos)
        << testing::U(linux);
}

}  // namespace
}  // namespace talvera
