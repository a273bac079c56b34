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
constexpr fs::path::value_type kListSeparator = L';';
#else
constexpr const char* kSuffix = "";
constexpr fs::path::value_type kListSeparator = ':';
#endif

// The folders as the PATH lists them, with an empty entry between them.
FolderList ListOf(const fs::path& first, const fs::path& second) {
    return first.native() + FolderList(2, kListSeparator) + second.native();
}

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
    FolderList path = ListOf(first, second);

    EngineSearch() {
        fs::create_directories(first);
        fs::create_directories(second);
    }
};

TEST_F(EngineSearch, TakesTheGivenEngineThenTheEnvironmentThenThePath) {
    const fs::path given = WriteProgram(temp.Path(), "my-engine");
    const fs::path environment = WriteProgram(temp.Path(), "env-engine");
    const fs::path onPath = WriteProgram(second, "krkrsdl2");

    EXPECT_EQ(FindEngine(given, environment, path), given);
    EXPECT_EQ(FindEngine(std::nullopt, environment, path), environment);
    EXPECT_EQ(FindEngine(std::nullopt, fs::path(), path), onPath);
    // A name that leads nowhere is an error of its own, not a reason to look elsewhere.
    EXPECT_EQ(FindEngine(temp.Path() / "missing", fs::path(), path), std::nullopt);
    EXPECT_EQ(FindEngine(std::nullopt, temp.Path() / "missing", path), std::nullopt);
    EXPECT_EQ(FindEngine(std::nullopt, fs::path(), {}), std::nullopt);
}

// The environment is read as the system holds it: on Windows a folder with a Japanese name
// on the PATH is found whatever the ANSI code page, and so is TALVERA_ENGINE naming one.
TEST_F(EngineSearch, ReadsThePathAndTalveraEngineFromTheEnvironment) {
    const fs::path japanese = temp.Path() / fs::path(u8"吉里吉里 エンジン");
    fs::create_directories(japanese);
    const fs::path onPath = WriteProgram(japanese, "krkrz");
    {
        testing::ScopedEnvironment engine("TALVERA_ENGINE", fs::path());
        testing::ScopedEnvironment list("PATH", fs::path(ListOf(first, japanese)));
        EXPECT_EQ(FindEngineFromEnvironment(std::nullopt), onPath);
    }
    const fs::path named = WriteProgram(japanese, "my-engine");
    testing::ScopedEnvironment engine("TALVERA_ENGINE", named);
    testing::ScopedEnvironment list("PATH", fs::path(ListOf(first, second)));
    EXPECT_EQ(FindEngineFromEnvironment(std::nullopt), named);
    EXPECT_EQ(FindEngineFromEnvironment(onPath), onPath);
}

TEST_F(EngineSearch, PrefersKirikiriZAndSkipsWhatIsNoProgram) {
    WriteProgram(first, "krkrsdl2");
    const fs::path kirikiriZ = WriteProgram(second, "krkrz");
    EXPECT_EQ(FindEngine(std::nullopt, fs::path(), path), kirikiriZ);

    fs::create_directories(first / (std::string("krkrz64") + kSuffix));  // a folder
#ifndef _WIN32
    WriteFile(first / "krkr", "not executable");
#endif
    EXPECT_EQ(FindEngine(std::nullopt, fs::path(), path), kirikiriZ);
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
