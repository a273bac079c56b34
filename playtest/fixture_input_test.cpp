/*
 * Runs CopyFixture on small fixtures built in a temporary folder, once for the bytes it writes and
 * once for the inputs it must refuse.
 */
#include "playtest/fixture_input.h"

#include <gtest/gtest.h>

#include "playtest/play_error.h"
#include "testsupport/test_support.h"

namespace talvera::playtest {
namespace {

using testing::ReadFile;
using testing::Sj;
using testing::WriteFile;

TEST(CopyFixture, WritesTextsInCodePage932WithCrLfAndCopiesTheRestAsTheyAre) {
    const testing::TempFolder temp;
    const fs::path fixture = temp.Path() / "fixture";
    // Three line ends in one text: a bare LF, a CR LF and none at all; each must come out as one
    // CR LF.
    WriteFile(fixture / "story.txt", "MORVA!NOVEL_SCR\n【一】始まり。@\r\n.NextPage");
    // The explicit length keeps the bytes from the NUL on, and the bare LFs would show any
    // line-end conversion.
    WriteFile(fixture / "sub" / "room.png", std::string("\x89PNG\r\n\x1a\n\0\n", 10));
    CopyFixture(fixture, temp.Path() / "input");
    EXPECT_EQ(ReadFile(temp.Path() / "input" / "story.txt"),
              Sj("MORVA!NOVEL_SCR\r\n【一】始まり。@\r\n.NextPage\r\n"));
    EXPECT_EQ(ReadFile(temp.Path() / "input" / "sub" / "room.png"),
              ReadFile(fixture / "sub" / "room.png"));
}

TEST(CopyFixture, RefusesATextThatCodePage932CannotHold) {
    const testing::TempFolder temp;
    WriteFile(temp.Path() / "fixture" / "story.txt", "emoji 😀\n");
    EXPECT_THROW(CopyFixture(temp.Path() / "fixture", temp.Path() / "input"), PlayError);
    // A missing fixture is refused before the destination is made.
    EXPECT_THROW(CopyFixture(temp.Path() / "missing", temp.Path() / "input"), PlayError);
}

}  // namespace
}  // namespace talvera::playtest
