#include "testsupport/test_support.h"

#include <fstream>
#include <random>

namespace talvera::testing {

std::string Sj(std::string_view utf8) {
    return cp932::FromUtf8(utf8);
}

std::string U(std::string_view cp932Text) {
    return cp932::ToUtf8Lossy(cp932Text);
}

std::vector<std::string> RecordingHost::EventsOf(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& event : events) {
        if (event.compare(0, prefix.size(), prefix) == 0)
            found.push_back(event.substr(prefix.size()));
    }
    return found;
}

TempFolder::TempFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (;;) {
        path_ = fs::temp_directory_path() / ("talvera-test-" + std::to_string(random()));
        if (fs::create_directory(path_))
            break;
    }
}

TempFolder::~TempFolder() {
    std::error_code error;
    // Tests may leave folders without write permission behind.
    for (auto it = fs::recursive_directory_iterator(path_, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(path_, error);
}

std::string TempFolder::Text() const {
    return FromFsPath(path_) + Separator();
}

std::string ReadFile(const fs::path& path) {
    std::string contents;
    ReadWholeFile(path, contents);
    return contents;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

void WriteSmallProgramFolder(const fs::path& program) {
    WriteFile(program / "template" / "startup.tjs", "// start\r\n");
    WriteFile(program / "template" / "system" / "Config.tjs", ";System.title = \"x\";\r\n");
    WriteFile(program / "template" / "scenario" / "about.ks", "old\r\n");
    for (const char* folder :
         {"bgimage", "bgm", "fgimage", "image", "others", "rule", "sound", "video"}) {
        fs::create_directories(program / "template" / folder);
    }
    WriteFile(program / "system" / "hed0.sys", CrLfLines({"*start"}));
    WriteFile(program / "system" / "hed1.sys", CrLfLines({"[s]"}));
}

fs::path TestDataFolder() {
    return fs::path(TALVERA_SOURCE_DIR) / "testdata";
}

fs::path ProgramFolderOfBuild() {
    return fs::path(TALVERA_PROGRAM_DIR);
}

}  // namespace talvera::testing
