// talvera-cli map: the story drawn into the file the author names.
#include <gtest/gtest.h>

#include "testsupport/process.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::ReadFile;
using testing::RunProcess;
using testing::TalveraCli;
using testing::TempFolder;

// Runs the real program with "map" in front of the arguments. The source folder is passed along so
// that relative paths such as examples/demo/story.txt lead to the bundled files.
testing::ProcessResult Map(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {"map"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProcess(TalveraCli(), all, fs::path(TALVERA_SOURCE_DIR));
}

#ifdef TALVERA_HAVE_STORY_MAP

TEST(MapCommand, DrawsTheBundledExampleInEveryFormat) {
    TempFolder folder;
    // Each format is recognised by the bytes its files begin with, which shows that the extension
    // really chose the format and not just the file's name.
    const struct {
        const char* file;
        std::string_view starts;
    } formats[] = {{"story.svg", "<?xml"},
                   {"story.png", "\x89PNG"},
                   {"story.pdf", "%PDF"},
                   {"story.dot", "digraph"}};
    for (const auto& format : formats) {
        const fs::path file = folder.Path() / format.file;
        const auto result = Map({"examples/demo/story.txt", "--settings",
                                 "examples/demo/settings.txt", "-o", file.string()});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        // rfind with position 0 can match only at the very start, so it serves as a test for the
        // beginning.
        EXPECT_EQ(ReadFile(file).rfind(format.starts, 0), 0u) << format.file;
    }
    // SVG is text, so the captions, labels and conditions can be searched for in it. The ">" of a
    // condition appears there escaped, as "&gt;".
    const std::string svg = ReadFile(folder.Path() / "story.svg");
    for (const char* text :
         {"はじまり", "*プロローグ", "屋上へ行く", "[好感度 &gt;= 2]", "story.txt"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    // Every item is reached: nothing in the warning colour.
    EXPECT_EQ(svg.find("#ffe0b2"), std::string::npos);
}

TEST(MapCommand, AScriptThatCannotBeReadSaysWhy) {
    TempFolder folder;
    // The output name is a valid one, so the run gets past the option check and fails on the
    // script itself.
    const auto result = Map({"nowhere.txt", "-o", (folder.Path() / "map.svg").string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("[unreadable-file]"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(folder.Path() / "map.svg"));
}

#else

TEST(MapCommand, SaysThatThisBuildHasNoMap) {
    TempFolder folder;
    // A valid extension is needed here as well; otherwise the usage error would come before the
    // note.
    const auto result =
        Map({"examples/demo/story.txt", "-o", (folder.Path() / "map.svg").string()});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("no story map"), std::string::npos) << result.err;
}

#endif

// Stands outside the #if because the extension is checked during parsing, so both kinds of build
// answer alike. The status is 64 for wrong usage, while a run that stops later gives 1.
TEST(MapCommand, AnotherKindOfFileIsAUsageError) {
    const auto result = Map({"examples/demo/story.txt", "-o", "story.jpg"});
    EXPECT_EQ(result.exitStatus, 64);
    EXPECT_NE(result.err.find(".svg, .png, .pdf or .dot"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace talvera
