/*
 * Gives the tests text conversions, scratch folders, file access, small fixtures and control of
 * the environment. The file helpers report trouble as a test failure and carry on, so a caller
 * gets a value back and needs no check of its own. Temporary folders and environment changes are
 * bound to objects whose destructors undo them, which keeps one test from affecting the next.
 * Platform differences in line ends, separators and wide text are dealt with here, so that
 * expectations can be written once.
 */
#include "testsupport/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
        // An event shorter than the prefix simply compares unequal. With "status:", the event
        // "status:ok" gives "ok"; an empty prefix returns the events unchanged.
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
        // create_directory returns false when the name is already taken, and the loop then draws
        // another number, so two tests never share a folder. Other errors throw and end the loop.
        if (fs::create_directory(path_))
            break;
    }
}

TempFolder::~TempFolder() {
    // The calls below take an error code so that a failed cleanup does not throw out of a
    // destructor.
    std::error_code error;
    // Tests may leave folders without write permission behind.
    for (auto it = fs::recursive_directory_iterator(path_, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // The rights are added before the iterator steps on, which is when it opens a subfolder;
        // without them it could neither be listed nor emptied.
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(path_, error);
}

std::string TempFolder::Text() const {
    return FromFsPath(path_) + Separator();
}

std::string ReadFile(const fs::path& path) {
    std::string contents;
    if (!ReadWholeFile(path, contents))
        ADD_FAILURE() << "cannot read " << FsPathToUtf8(path);
    return contents;
}

std::string ReadFileIfAny(const fs::path& path) {
    std::string contents;
    // A missing file is let through, but one that exists and cannot be read still fails the test.
    if (fs::exists(path) && !ReadWholeFile(path, contents))
        ADD_FAILURE() << "cannot read " << FsPathToUtf8(path);
    return contents;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // This error is not looked at: if the folders are not there, the file does not open and the
    // check at the end reports it.
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check flushes the buffer, so a write that fails only at that point is
    // noticed too.
    out.close();
    if (!out)
        ADD_FAILURE() << "cannot write " << FsPathToUtf8(path);
}

std::map<std::string, std::string> FolderSnapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (auto entry = fs::recursive_directory_iterator(folder);
         entry != fs::recursive_directory_iterator(); ++entry) {
        const std::string name = fs::relative(entry->path(), folder).generic_string();
        // Links must be asked about first, because is_regular_file follows them and would record
        // the target's bytes in place of the link.
        if (entry->is_symlink())
            entries[name] = "-> " + fs::read_symlink(entry->path()).string();
        else if (entry->is_regular_file())
            entries[name] = ReadFile(entry->path());
        else
            entries[name] = "(folder)";
    }
    return entries;
}

std::string IncompressibleBytes(std::size_t size, unsigned seed) {
    // The standard fixes the output of mt19937 for a given seed, so the bytes repeat on any
    // platform.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Expects well-formed UTF-8: the length comes from the first byte alone, and the bytes after it
// are read without a check.
std::string Utf16WithBom(std::string_view utf8, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    const auto unit = [&](unsigned u) {
        const char low = static_cast<char>(u & 0xFF);
        const char high = static_cast<char>(u >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The mask strips the length bits of the first byte. For E3 81 82 the length is 3 and the
        // mask 0x0F, leaving 3; adding six bits from each further byte gives 0xC1 and then 0x3042.
        unsigned code = length == 1 ? c : c & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k)
            code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // Code points above 0xFFFF need two units. For 0x1F600 the rest is 0xF600: its upper bits,
        // 0x3D, give D83D and its lower ten, 0x200, give DE00.
        if (code >= 0x10000) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
        i += length;
    }
    return bytes;
}

std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::vector<std::string> LinesOf(const HeldLines& lines) {
    return {lines.begin(), lines.end()};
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

std::string AsText(std::string_view bytes) {
#ifdef _WIN32
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Drops a CR only directly before an LF: CR CR LF becomes CR LF, and a lone CR or one at
        // the very end stays.
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    }
    return text;
#else
    return std::string(bytes);
#endif
}

std::string NativePath(std::string_view slashed) {
    std::string native(slashed);
#ifdef _WIN32
    for (char& c : native) {
        if (c == '/')
            c = '\\';
    }
#endif
    return native;
}

void SetEnvironment(const char* name, const fs::path& value) {
#ifdef _WIN32
    // An empty value removes the variable here as well, which matches the branch below.
    _wputenv_s(fs::path(name).c_str(), value.c_str());
#else
    if (value.empty())
        unsetenv(name);
    else
        setenv(name, value.c_str(), 1);
#endif
}

// Keeps the pointer to the name, not a copy, so the name has to outlive the object; a string
// literal does.
ScopedEnvironment::ScopedEnvironment(const char* name, const fs::path& value) : name_(name) {
#ifdef _WIN32
    const wchar_t* old = _wgetenv(fs::path(name).c_str());
#else
    const char* old = std::getenv(name);
#endif
    wasSet_ = old != nullptr;
    // The old value is copied before the new one is set, because the pointer may no longer be
    // valid after the change.
    if (wasSet_)
        saved_ = fs::path(old);
    SetEnvironment(name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    // An empty path means removal, so a variable that did not exist before is taken away again.
    // Nested objects for one name must end in reverse order, as scopes do.
    SetEnvironment(name_, wasSet_ ? saved_ : fs::path());
}

// The build's folders are named as the build machine names them. Under Wine a Windows
// program reads "/work/src" as a folder on the current drive; made absolute, it names the
// drive as well and works from any working folder.
fs::path SourceFolder() {
    return fs::absolute(fs::path(TALVERA_SOURCE_DIR));
}

fs::path TestDataFolder() {
    return SourceFolder() / "testdata";
}

fs::path ProgramFolderOfBuild() {
    return fs::absolute(fs::path(TALVERA_PROGRAM_DIR));
}

}  // namespace talvera::testing
