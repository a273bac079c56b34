#include "base/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/test_support.h"

namespace talvera {
namespace {

// Lines placed so that line ends, CRs and long lines fall on and across the reader's 64 KB
// blocks: a line end split from its CR, a line longer than a block, empty lines, a CR-only
// line and a last line without a line end.
std::string AwkwardText() {
    std::string text(65535, 'a');  // the CR of this line is the last byte of the first block
    text += "\r\n";
    text += "\n\r\n";
    text += std::string(200000, 'b') + "\r\n";
    text += "mid\rline\n";
    text += std::string(65536 - (text.size() % 65536), 'c') + "\n";  // ends at a block end
    text += "last line without a line end";
    return text;
}

// Every line of the file through the reader's string form or its view form.
template <typename Line>
std::vector<std::string> ReadEachLine(const fs::path& path) {
    LineReader reader(path);
    std::vector<std::string> lines;
    Line line;
    while (reader.Next(line))
        lines.emplace_back(line);
    return lines;
}

TEST(LineReader, SplitsAtLineFeedsAndDropsTheCrBeforeThemAcrossBlocks) {
    testing::TempFolder temp;
    const fs::path file = temp.Path() / "script.txt";
    const std::string text = AwkwardText();
    testing::WriteFile(file, text);

    const std::vector<std::string> expected = SplitLines(text);
    ASSERT_EQ(expected.size(), 7u);
    EXPECT_EQ(expected[0], std::string(65535, 'a'));
    EXPECT_EQ(expected[1], "");
    EXPECT_EQ(expected[2], "");
    EXPECT_EQ(expected[4], "mid\rline");  // a lone CR stays inside the line
    EXPECT_EQ(expected[6], "last line without a line end");
    EXPECT_EQ(ReadEachLine<std::string>(file), expected);
    EXPECT_EQ(ReadEachLine<std::string_view>(file), expected);

    std::vector<std::string> all;
    ASSERT_TRUE(ReadAllLines(file, all));
    EXPECT_EQ(all, expected);
}

TEST(LineReader, AnEmptyFileHasNoLinesAndAFolderDoesNotOpen) {
    testing::TempFolder temp;
    testing::WriteFile(temp.Path() / "empty.txt", "");
    EXPECT_TRUE(ReadEachLine<std::string_view>(temp.Path() / "empty.txt").empty());
    std::vector<std::string> lines{"stale"};
    EXPECT_FALSE(ReadAllLines(temp.Path(), lines));
    EXPECT_FALSE(ReadAllLines(temp.Path() / "missing.txt", lines));
}

TEST(LineWriter, EndsEveryLineWithCrLfThroughItsBuffer) {
    testing::TempFolder temp;
    const fs::path file = temp.Path() / "out.ks";
    const std::string longLine(150000, 'x');
    {
        LineWriter writer(file);
        writer.WriteLine("first");
        writer.WriteLine("two\nparts");
        writer.WriteLine({});
        writer.WriteLine(longLine);
        EXPECT_TRUE(writer.Close());
    }
    EXPECT_EQ(testing::ReadFile(file), "first\r\ntwo\r\nparts\r\n\r\n" + longLine + "\r\n");
}

TEST(LineWriter, WritesWhatIsBufferedWhenItGoesOutOfScope) {
    testing::TempFolder temp;
    const fs::path file = temp.Path() / "out.ks";
    {
        LineWriter writer(file);
        writer.WriteLine("kept");
    }
    EXPECT_EQ(testing::ReadFile(file), "kept\r\n");
}

TEST(LineWriter, ReportsAFileThatCannotBeCreated) {
    testing::TempFolder temp;
    LineWriter writer(temp.Path() / "missing-folder" / "out.ks");
    EXPECT_FALSE(writer.IsOpen());
    writer.WriteLine("nowhere");
    EXPECT_FALSE(writer.Close());
}

}  // namespace
}  // namespace talvera
