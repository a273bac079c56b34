#include "engine/engine_launch.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fontconfig/fontconfig.h>
#endif

#include "engine/kag_import.h"
#include "testsupport/test_support.h"

namespace talvera {
namespace {

using testing::TempFolder;
using testing::WriteFile;

#ifdef _WIN32
constexpr const char* kSuffix = ".exe";
constexpr char kListSeparator = ';';
#else
constexpr const char* kSuffix = "";
constexpr char kListSeparator = ':';
#endif

// A file that the system takes for a program.
fs::path WriteProgram(const fs::path& folder, const std::string& name) {
    const fs::path program = folder / (name + kSuffix);
    WriteFile(program, "#!/bin/sh\n");
    fs::permissions(program, fs::perms::owner_all);
    return program;
}

struct EngineSearch : ::testing::Test {
    TempFolder temp;
    fs::path first = temp.Path() / "first";
    fs::path second = temp.Path() / "second";
    std::string path = first.string() + kListSeparator + kListSeparator + second.string();

    EngineSearch() {
        fs::create_directories(first);
        fs::create_directories(second);
    }
};

TEST_F(EngineSearch, TakesTheGivenEngineThenTheEnvironmentThenThePath) {
    const fs::path given = WriteProgram(temp.Path(), "my-engine");
    const fs::path environment = WriteProgram(temp.Path(), "env-engine");
    const fs::path onPath = WriteProgram(second, "krkrsdl2");

    EXPECT_EQ(FindEngine(given, environment.string().c_str(), path), given);
    EXPECT_EQ(FindEngine(std::nullopt, environment.string().c_str(), path), environment);
    EXPECT_EQ(FindEngine(std::nullopt, "", path), onPath);
    EXPECT_EQ(FindEngine(std::nullopt, nullptr, path), onPath);
    // A name that leads nowhere is an error of its own, not a reason to look elsewhere.
    EXPECT_EQ(FindEngine(temp.Path() / "missing", nullptr, path), std::nullopt);
    EXPECT_EQ(FindEngine(std::nullopt, (temp.Path() / "missing").string().c_str(), path),
              std::nullopt);
    EXPECT_EQ(FindEngine(std::nullopt, nullptr, ""), std::nullopt);
}

TEST_F(EngineSearch, PrefersKirikiriZAndSkipsWhatIsNoProgram) {
    WriteProgram(first, "krkrsdl2");
    const fs::path kirikiriZ = WriteProgram(second, "krkrz");
    EXPECT_EQ(FindEngine(std::nullopt, nullptr, path), kirikiriZ);

    fs::create_directories(first / (std::string("krkrz64") + kSuffix));  // a folder
#ifndef _WIN32
    WriteFile(first / "krkr", "not executable");
#endif
    EXPECT_EQ(FindEngine(std::nullopt, nullptr, path), kirikiriZ);
}

TEST(CheckProject, NeedsAStartupScriptAndTheKagSystem) {
    TempFolder temp;
    const fs::path project = temp.Path() / "story_kr";
    EXPECT_EQ(CheckProject(project), ProjectState::NotAProject);
    WriteFile(project / "startup.tjs", "// start\r\n");
    EXPECT_EQ(CheckProject(project), ProjectState::WithoutKagSystem);
    for (const std::string_view script : KagSystemScripts())
        WriteFile(project / "system" / script, "// system\r\n");
    EXPECT_EQ(CheckProject(project), ProjectState::Playable);
}

TEST(EngineArguments, ReadShiftJisAndAddTheFontWhenThereIsOne) {
    TempFolder temp;
    const fs::path project = temp.Path() / "story_kr";
    const std::string projectText = project.string();
    EXPECT_EQ(EngineArguments(project, std::nullopt),
              (std::vector<std::string>{"-readencoding=Shift_JIS", projectText}));
#ifndef _WIN32  // engines on Windows find the system's fonts: no font file is given there
    EXPECT_EQ(
        EngineArguments(project, fs::path("/usr/share/fonts/ja.ttf")),
        (std::vector<std::string>{"-readencoding=Shift_JIS",
                                  "-talvera_font=file://./usr/share/fonts/ja.ttf", projectText}));
#endif
}

#ifndef _WIN32
// Whether fontconfig knows the font file to hold the character.
bool FontHasCharacter(const fs::path& file, FcChar32 character) {
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FILE, FcTypeString,
                                        reinterpret_cast<const FcChar8*>(file.c_str()), nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_CHARSET, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    bool has = false;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcCharSet* characters = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
            FcCharSetHasChar(characters, character))
            has = true;
    }
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return has;
}
#endif

TEST(JapaneseFontFile, IsAnInstalledFontFileWhenThereIsOne) {
    const std::optional<fs::path> font = JapaneseFontFile();
#ifdef _WIN32
    EXPECT_FALSE(font);
#else
    if (!font)
        GTEST_SKIP() << "no font with Japanese characters is installed here";
    EXPECT_TRUE(FileExists(*font)) << *font;
    // A font without Japanese is what fontconfig's best match gives when none has it.
    EXPECT_TRUE(FontHasCharacter(*font, U'あ')) << *font;
    EXPECT_TRUE(FontHasCharacter(*font, U'漢')) << *font;
    EXPECT_FALSE(FontHasCharacter(*font, 0x0378)) << "unassigned, in no font";
#endif
}

}  // namespace
}  // namespace talvera
