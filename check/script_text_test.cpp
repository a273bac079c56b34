// The check reads the script as the conversion does, with the encoding the user chose.
#include "check/script_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::Sj;
using testing::TempFolder;
using testing::WriteFile;

struct Read {
    std::vector<std::string> found;  // "LINE:code"
    std::vector<std::string> lines;
};

Read ReadWith(const std::string& bytes, TextEncoding encoding) {
    TempFolder folder;
    WriteFile(folder.Path() / "story.txt", bytes);
    Findings findings("story.txt");
    const std::optional<ScriptText> script =
        ReadScriptText(folder.Path() / "story.txt", encoding, findings);
    Read read;
    for (const Diagnostic& diagnostic : std::move(findings).Sorted())
        read.found.push_back(std::to_string(diagnostic.line) + ":" +
                             std::string(diagnostic.Code()));
    if (script)
        read.lines.assign(script->lines.begin(), script->lines.end());
    return read;
}

TEST(ScriptText, HonoursTheEncodingTheUserChose) {
    const std::string utf8 = "MORVA!NOVEL_SCR\r\n..Item 始まり\r\n本文です@\r\n";
    struct Case {
        TextEncoding encoding;
        std::vector<std::string> found;
        std::string secondLine;
    };
    const Case cases[] = {
        // Read as UTF-8 (guessed or told): a note, and the lines in Shift_JIS.
        {TextEncoding::Auto, {"1:not-shift-jis"}, Sj("..Item 始まり")},
        {TextEncoding::Utf8, {"1:not-shift-jis"}, Sj("..Item 始まり")},
        // Told Shift_JIS: the bytes as they are, each UTF-8 line garbled in the game.
        {TextEncoding::Cp932, {"2:line-not-shift-jis", "3:line-not-shift-jis"}, "..Item 始まり"},
    };
    for (const Case& c : cases) {
        const Read read = ReadWith(utf8, c.encoding);
        EXPECT_EQ(read.found, c.found) << static_cast<int>(c.encoding);
        ASSERT_EQ(read.lines.size(), 3u);
        EXPECT_EQ(read.lines[1], c.secondLine) << static_cast<int>(c.encoding);
    }
}

}  // namespace
}  // namespace talvera
