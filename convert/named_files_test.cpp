#include "convert/named_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_system.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::TempFolder;

std::vector<std::string> NamesOf(const NamedFiles& files) {
    std::vector<std::string> names;
    for (const CollectedName& named : files.names)
        names.push_back(named.name + (named.otherCase ? " from " + named.fileToRead : ""));
    return names;
}

const NamedFiles& OfKind(const NamedFilesByKind& files, ScriptAsset asset) {
    return files[static_cast<std::size_t>(asset)];
}

// One walk settles the lines of every kind, each by its own row, as each asset stage would
// settle them alone.
TEST(NamedFiles, SettleTheLinesOfEveryKindInOneWalk) {
    const TempFolder input;
    for (const char* file : {"bg.bmp", "face.png", "m.ogg", "s.wav", "c.mid"})
        testing::WriteFile(input.Path() / file, "x");
    const HeldLines lines = {
        ".GraphLoad bg.png",          // 0: settles on bg.bmp
        ".CharSet A face.png",        // 1: a character image
        ";.GraphLoad other.png",      // 2: a comment names no file
        ".BGMPlay m.mp3 1000",        // 3: settles on m.ogg
        "text .SoundPlay no.wav",     // 4: story text names no file
        ".SoundPlay s.wav",           // 5
        ".GraphLoad bg/bg.png",       // 6: no such file, kept as written
        ".MidiPlay c.mid",            // 7
        ".GraphLoad bg.png 1",        // 8: the same file again
        ".CharSet B face.png",        // 9: again
        ".GraphLoad \"bg\\bg.png\"",  // 10: the same file as line 6
    };
    const NamedFilesByKind files = CollectNamedFiles(lines, input.Text());
    EXPECT_EQ(NamesOf(OfKind(files, ScriptAsset::Backgrounds)),
              (std::vector<std::string>{"bg.bmp", "bg/bg.png"}));
    EXPECT_EQ(OfKind(files, ScriptAsset::Backgrounds).rewrittenLines,
              (std::vector<std::pair<std::size_t, std::string>>{{0, ".GraphLoad bg.bmp"},
                                                                {8, ".GraphLoad bg.bmp 1"}}));
    EXPECT_EQ(NamesOf(OfKind(files, ScriptAsset::CharacterImages)),
              (std::vector<std::string>{"face.png"}));
    EXPECT_EQ(NamesOf(OfKind(files, ScriptAsset::BackgroundMusic)),
              (std::vector<std::string>{"m.ogg"}));
    EXPECT_EQ(OfKind(files, ScriptAsset::BackgroundMusic).rewrittenLines,
              (std::vector<std::pair<std::size_t, std::string>>{{3, ".BGMPlay m.ogg 1000"}}));
    EXPECT_EQ(NamesOf(OfKind(files, ScriptAsset::SoundEffects)),
              (std::vector<std::string>{"s.wav"}));
    EXPECT_EQ(NamesOf(OfKind(files, ScriptAsset::MidiMusic)), (std::vector<std::string>{"c.mid"}));
    EXPECT_TRUE(OfKind(files, ScriptAsset::MidiMusic).rewrittenLines.empty());
}

}  // namespace
}  // namespace talvera
