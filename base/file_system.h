// The one small layer through which the core touches the file system.
//
// Paths in the core are code-page-932 texts; ToFsPath turns them into the platform's path
// (UTF-8 on Linux, wide characters on Windows). File names written in a script may use "\"
// for a subfolder of the input folder on every platform: ScriptFilePath takes care of it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace talvera {

namespace fs = std::filesystem;

// A code-page-932 path as the platform's path. Bytes that are not valid code page 932 are
// kept as they are on Linux (a path is bytes there).
fs::path ToFsPath(std::string_view cp932Path);

// The platform's path as code page 932. Throws cp932::ConversionError when the path holds a
// character that code page 932 cannot hold.
std::string FromFsPath(const fs::path& path);

// A UTF-8 text (a path typed on the command line) as the platform's path. A plain
// std::string would be read in the ANSI code page on Windows, which is not what was typed.
fs::path Utf8ToFsPath(std::string_view utf8);

// The platform's path as UTF-8.
std::string FsPathToUtf8(const fs::path& path);

// A file of the script: folder + name, where every "\" of the name is a folder separator.
fs::path ScriptFilePath(std::string_view folder, std::string_view name);

// The platform's folder separator as a code-page-932 text ("/" on Linux, "\" on Windows).
const std::string& Separator();

// False when the path holds a NUL character. The system would take such a path for the
// shorter one in front of the NUL, which is not the file the text names, so every operation
// below treats it as a file that does not exist and cannot be made.
bool IsUsablePath(const fs::path& path);

// A C stream on a file, closed with the handle.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;
enum class FileAccess { Read, Write };
// Opens the file in binary mode for reading, or creates (empties) it for writing; empty when
// it cannot be opened.
FileHandle OpenFile(const fs::path& path, FileAccess access);

// True when a file or folder (or a symbolic link, even a dangling one) exists at the path.
bool PathExists(const fs::path& path);

// True when a file (not a folder), or a symbolic link to one, exists at the path.
bool FileExists(const fs::path& path);

// Creates one folder level; false when it cannot be created (or already exists).
bool CreateFolder(const fs::path& path);

// Copies one file, overwriting; false on failure. Never throws.
bool CopyFileOver(const fs::path& from, const fs::path& to);

// Copies the file or the whole folder tree at source into the folder destination, under
// the same name. Asks nothing, shows nothing; false on failure (and when source and
// destination are the same path).
bool CopyIntoFolder(const fs::path& source, const fs::path& destinationFolder);

// Copies everything inside the folder source into the folder destination (made when
// missing), overwriting files of the same name. False on failure.
bool CopyFolderTree(const fs::path& source, const fs::path& destination);

// Deletes the file or folder tree at the path, permanently and silently. A symbolic link is
// removed as a link, never what it points to. False on failure.
bool DeletePath(const fs::path& path);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const fs::path& path, std::string& contents);

// Creates (empties) the file and writes the bytes; false when it cannot be written.
bool WriteWholeFile(const fs::path& path, std::string_view contents);

// The path that an environment variable holds, empty when it is unset or empty.
fs::path EnvironmentPath(const char* name);

// The user's home folder ($HOME, on Windows %USERPROFILE%); empty when unknown.
fs::path HomeFolder();

// The folder holding the program's "template" and "system" folders, ending with the
// separator, as code page 932: ResourceFolderFor the running program's own folder.
std::string ProgramFolder();

// An installed copy keeps its programs in PREFIX/bin and the two folders in
// PREFIX/share/talvera; the build tree and the Windows package keep them beside the
// program. So: <programDirectory>/../share/talvera/ when it holds both folders, else the
// program's own folder. Ends with the separator.
std::string ResourceFolderFor(const fs::path& programDirectory);

}  // namespace talvera
