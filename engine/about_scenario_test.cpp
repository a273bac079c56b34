/*
 * Runs WriteAboutScenario on a prepared project and compares the whole file, byte for byte, with
 * the two expected lines. One test covers the escaping of the version text, the other a file that
 * cannot be created.
 */
#include <gtest/gtest.h>

#include "engine/engine_files.h"
#include "engine/engine_run_fixture.h"

namespace talvera {
namespace {

using testing::CrLfLines;
using testing::EngineRunFixture;
using testing::ReadFile;
using testing::Sj;
using testing::U;
using testing::WriteFile;

TEST(WriteAboutScenario, ReplacesTheTemplateFileWithTwoLines) {
    struct VersionCase {
        std::string versionText;
        std::string inform;  // what stands between "System.inform('" and "', '"
    };
    // In code page 932 the second byte of 表 is 0x5C, the backslash. Escaping byte by byte would
    // double it and spoil the character, so this text must come out unchanged.
    const VersionCase cases[] = {
        {"", ""},
        {Sj("作品名　ver1.0　サークル"), Sj("作品名　ver1.0　サークル")},
        {Sj("表示"), Sj("表示")},
        // Quotes would end the TJS string or the tag attribute early.
        {"Tom's \"game\"", "Tom\\'s \\`\"game\\`\""},
        {"a\\b`c", "a\\\\b``c"},
    };
    for (const VersionCase& c : cases) {
        EngineRunFixture fixture;
        // Four old lines, more than the new file has, so any remainder would show.
        WriteFile(fixture.ProjectFile("scenario/about.ks"), "old\r\nabout\r\nfile\r\nlines\r\n");
        fixture.host.settings.versionText = c.versionText;
        ASSERT_TRUE(WriteAboutScenario(fixture.run));
        EXPECT_EQ(U(ReadFile(fixture.ProjectFile("scenario/about.ks"))),
                  U(CrLfLines(
                      {Sj("@title name=\"バージョン情報\""),
                       "[eval exp=\"System.inform('" + c.inform + Sj("', 'バージョン情報')\"]")})));
        EXPECT_EQ(fixture.host.Statuses(),
                  std::vector<std::string>{
                      Sj("吉里吉里のバージョン情報ファイルの変換中です…。(about.ks...)")});
    }
}

TEST(WriteAboutScenario, StopsQuietlyWhenTheFileCannotBeCreated) {
    EngineRunFixture fixture;
    fs::remove_all(fixture.ProjectFile("scenario"));
    EXPECT_FALSE(WriteAboutScenario(fixture.run));
    EXPECT_TRUE(fixture.run.stoppedQuietly);
    EXPECT_TRUE(fixture.host.Statuses().size() == 1 && fixture.host.Statuses()[0].empty());
}

}  // namespace
}  // namespace talvera
