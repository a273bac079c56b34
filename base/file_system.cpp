#include "base/file_system.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "base/cp932.h"
#include "base/large_buffer.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <climits>
#endif

namespace talvera {

// Bytes that are not valid code page 932 become the path unchanged, so a badly encoded name does
// not raise ConversionError here.
fs::path ToFsPath(std::string_view cp932Path) {
    try {
        return Utf8ToFsPath(cp932::ToUtf8(cp932Path));
    } catch (const cp932::ConversionError&) {
        return fs::path(std::string(cp932Path));
    }
}

// Throws ConversionError when the path holds a character outside code page 932; a caller that must
// not fail has to catch it, as ResourceFolderFor does.
std::string FromFsPath(const fs::path& path) {
    return cp932::FromUtf8(FsPathToUtf8(path));
}

// The char8_t string tells fs::path that the bytes are UTF-8. A plain std::string would be read in
// the narrow encoding of the platform, which on Windows need not be UTF-8.
fs::path Utf8ToFsPath(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FsPathToUtf8(const fs::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

fs::path ScriptFilePath(std::string_view folder, std::string_view name) {
    fs::path relative = ToFsPath(name);
#ifndef _WIN32
    // After decoding no trail byte is left, so every backslash is a real one.
    std::string text = relative.string();
    for (char& c : text) {
        if (c == '\\')
            c = '/';
    }
    relative = fs::path(text);
#endif
    // Plain concatenation, not operator/: no separator is added, so folder must bring its own, and
    // a name starting with a slash does not replace the folder. On Linux "data/" and "img\a.png"
    // give "data/img/a.png".
    return fs::path(ToFsPath(folder).native() + relative.native());
}

const std::string& Separator() {
#ifdef _WIN32
    static const std::string separator = "\\";
#else
    static const std::string separator = "/";
#endif
    return separator;
}

// Refuses a path with a NUL character inside. The system calls stop at the first NUL, so "a", NUL,
// "b" would act on "a", a different file.
bool IsUsablePath(const fs::path& path) {
    return path.native().find(fs::path::value_type{}) == fs::path::string_type::npos;
}

// Write access empties an existing file as soon as it is opened. The result is null when the open
// fails, so callers test it before use.
FileHandle OpenFile(const fs::path& path, FileAccess access) {
    if (!IsUsablePath(path))
        return nullptr;
#ifdef _WIN32
    return FileHandle(_wfopen(path.c_str(), access == FileAccess::Write ? L"wb" : L"rb"));
#else
    return FileHandle(std::fopen(path.c_str(), access == FileAccess::Write ? "wb" : "rb"));
#endif
}

bool PathExists(const fs::path& path) {
    if (!IsUsablePath(path))
        return false;
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing.
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

bool FileExists(const fs::path& path) {
    if (!IsUsablePath(path))
        return false;
    std::error_code error;
    return fs::is_regular_file(path, error) && !error;
}

bool CreateFolder(const fs::path& path) {
    if (!IsUsablePath(path))
        return false;
    std::error_code error;
    // create_directory gives false without an error for a folder that is already there, so true
    // means this call made it. The parent must exist.
    return fs::create_directory(path, error) && !error;
}

namespace {

#ifdef _WIN32
// MinGW's std::filesystem (GCC 12) fails with "File exists" where it should overwrite a
// file or copy into a folder that exists. Windows' own copy and a walk of the tree do what
// the standard library does on Linux.
void CopyOneFile(const fs::path& from, const fs::path& to, std::error_code& error) {
    if (!CopyFileW(from.c_str(), to.c_str(), FALSE))
        error.assign(static_cast<int>(GetLastError()), std::system_category());
}

void CopyTree(const fs::path& source, const fs::path& destination, std::error_code& error) {
    for (auto entry = fs::recursive_directory_iterator(source, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // With source "a" and destination "d", the entry "a/b/c.txt" goes to "d/b/c.txt".
        const fs::path target = destination / entry->path().lexically_relative(source);
        if (entry->is_directory(error)) {
            // The iterator gives a folder before its contents, so the target folder is made before
            // the files that go into it.
            fs::create_directories(target, error);
        } else if (!error) {
            CopyOneFile(entry->path(), target, error);
        }
    }
}
#else
void CopyOneFile(const fs::path& from, const fs::path& to, std::error_code& error) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
}

void CopyTree(const fs::path& source, const fs::path& destination, std::error_code& error) {
    fs::copy(source, destination,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
}
#endif

}  // namespace

bool CopyFileOver(const fs::path& from, const fs::path& to) {
    if (!IsUsablePath(from) || !IsUsablePath(to))
        return false;
    std::error_code error;
    CopyOneFile(from, to, error);
    return !error;
}

bool CopyIntoFolder(const fs::path& source, const fs::path& destinationFolder) {
    if (!IsUsablePath(source) || !IsUsablePath(destinationFolder))
        return false;
    std::error_code error;
    const fs::path destination = destinationFolder / source.filename();
    // Copying "d/x" into "d" would aim the file at itself. The comparison works on the text of the
    // paths and does not resolve links.
    if (source.lexically_normal() == destination.lexically_normal()) {
        return false;
    }
    const fs::file_status status = fs::status(source, error);
    if (error)
        return false;
    if (fs::is_directory(status))
        return CopyFolderTree(source, destination);
    CopyOneFile(source, destination, error);
    return !error;
}

bool CopyFolderTree(const fs::path& source, const fs::path& destination) {
    if (!IsUsablePath(source) || !IsUsablePath(destination))
        return false;
    std::error_code error;
    // An existing destination is no error, which is why the error code is tested and not the
    // returned bool; the tree is then merged into it.
    fs::create_directories(destination, error);
    if (error)
        return false;
    CopyTree(source, destination, error);
    return !error;
}

bool DeletePath(const fs::path& path) {
    if (!IsUsablePath(path))
        return false;
    std::error_code error;
    // remove_all does not follow a symbolic link: the link itself goes.
    const auto removed = fs::remove_all(path, error);
    // A path that does not exist removes 0 entries and counts as success.
    return !error && removed != static_cast<std::uintmax_t>(-1);
}

// The whole file in one allocation of its size: a script can be large, and a buffer that
// grows while it is read holds it several times over.
bool ReadWholeFile(const fs::path& path, std::string& contents) {
    const auto refuse = [&contents] {
        contents.clear();
        return false;
    };
    if (!IsUsablePath(path))
        return refuse();
    // A folder opens like an empty file on Linux, and reading it throws: refuse it first.
    std::error_code error;
    if (fs::is_directory(path, error))
        return refuse();
    const FileHandle file = OpenFile(path, FileAccess::Read);
    if (!file)
        return refuse();
    const std::uintmax_t size = fs::file_size(path, error);
    try {
        const std::size_t expected = error ? 0 : static_cast<std::size_t>(size);
        // Storage given again (the text of an earlier reading of the same file) is read into
        // as it stands: only bytes beyond its size are filled first.
        ReserveLarge(contents, expected);
        contents.resize(expected);
        contents.resize(std::fread(contents.data(), 1, contents.size(), file.get()));
        // A file that grew since its size was taken is read to its end.
        char block[1 << 16];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, file.get())) > 0;)
            contents.append(block, got);
    } catch (const std::exception&) {  // larger than memory
        contents.clear();
        return false;
    }
    return std::ferror(file.get()) == 0;
}

bool WriteWholeFile(const fs::path& path, std::string_view contents) {
    const FileHandle file = OpenFile(path, FileAccess::Write);
    if (!file)
        return false;
    const bool written = contents.empty() || std::fwrite(contents.data(), 1, contents.size(),
                                                         file.get()) == contents.size();
    // Flushing here brings out errors such as a full disk while they can still be returned.
    return written && std::fflush(file.get()) == 0;
}

// A variable that is unset and one that is empty both give an empty path.
fs::path EnvironmentPath(const char* name) {
#ifdef _WIN32
    // The narrow environment holds the ANSI code page, which may not hold the user's name
    // that %APPDATA% contains; the wide one holds every path.
    const wchar_t* value = _wgetenv(fs::path(name).c_str());
    return value != nullptr && *value != L'\0' ? fs::path(value) : fs::path();
#else
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? fs::path(value) : fs::path();
#endif
}

fs::path HomeFolder() {
#ifdef _WIN32
    return EnvironmentPath("USERPROFILE");
#else
    return EnvironmentPath("HOME");
#endif
}

std::string ProgramFolder() {
    fs::path program;
#ifdef _WIN32
    std::wstring buffer(32768, L'\0');
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    buffer.resize(length);
    program = fs::path(buffer);
#else
    std::error_code error;
    program = fs::read_symlink("/proc/self/exe", error);
#endif
    return ResourceFolderFor(program.parent_path());
}

std::string ResourceFolderFor(const fs::path& programDirectory) {
    // For a program in "/usr/bin" this is "/usr/share/talvera". It is used when both "template"
    // and "system" exist there; otherwise the program's own folder is.
    const fs::path shared = (programDirectory / ".." / "share" / "talvera").lexically_normal();
    const bool installed = PathExists(shared / "template") && PathExists(shared / "system");
    const fs::path& folder = installed ? shared : programDirectory;
    try {
        return FromFsPath(folder) + Separator();
    } catch (const cp932::ConversionError&) {
        return folder.string() + Separator();
    }
}

}  // namespace talvera
