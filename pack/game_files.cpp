/*
 * Decides which paths under a project are the game's and walks the project folder to list them.
 * IsGameFile judges a relative path by its text alone, without touching the disk; ListGameFiles
 * applies it to each entry, steers the walk with the answer and sorts the result.
 */
#include "pack/game_files.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

#include "archive/archive_name.h"
#include "base/cp932.h"
#include "base/failure.h"
#include "base/input_text.h"

namespace talvera {

namespace {

// Folders and files at the project's top that the engine or Talvera fill while the game is
// played.
constexpr std::array<std::string_view, 1> kPlayFolders = {"savedata"};
constexpr std::array<std::string_view, 1> kPlayFiles = {"talvera-play.log"};
// Files the system puts into folders it shows, compared ignoring case.
constexpr std::array<std::string_view, 2> kSystemFiles = {"thumbs.db", "desktop.ini"};
// Compared with the lowered name, so entries must be in lower case, as in the tables above.
constexpr std::array<std::string_view, 3> kBackupEndings = {"~", ".bak", ".orig"};

// Changes ASCII letters only, so the bytes of other UTF-8 characters stay as they are in any
// locale.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool IsGameFile(const fs::path& relative) {
    // The empty check must come first, as an empty path has no first part to read.
    if (relative.empty() || Among(kPlayFolders, Lower(FsPathToUtf8(*relative.begin()))))
        return false;
    if (!relative.has_parent_path() && Among(kPlayFiles, Lower(FsPathToUtf8(relative))))
        return false;
    for (const fs::path& part : relative) {
        if (FsPathToUtf8(part).starts_with("."))
            return false;
    }
    const std::string name = Lower(FsPathToUtf8(relative.filename()));
    if (Among(kSystemFiles, name))
        return false;
    return std::none_of(kBackupEndings.begin(), kBackupEndings.end(),
                        [&name](std::string_view ending) { return EndsWith(name, ending); });
}

bool ListGameFiles(const fs::path& project, std::vector<Xp3Source>& files, std::string* error) {
    files.clear();
    std::error_code failed;
    for (auto it = fs::recursive_directory_iterator(project, failed);
         !failed && it != fs::recursive_directory_iterator(); it.increment(failed)) {
        const fs::path relative = it->path().lexically_relative(project);
        if (!IsGameFile(relative)) {
            // Keeps the walk out of a refused folder. This matters for one such as "old.bak":
            // "old.bak/x.ks" would pass IsGameFile, which compares the backup endings with the
            // last part only.
            if (it->is_directory(failed))
                it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(failed))
            continue;
        std::optional<std::u16string> name = ArchiveNameOf(relative);
        if (!name) {
            return Fail(error,
                        SJIS("ファイル名を読めません（UTF-8 でも Shift_JIS でもありません）：") +
                            ShownPath(it->path()));
        }
        files.push_back({std::move(*name), it->path()});
    }
    // An error ends the loop early, so files may then hold part of the list.
    if (failed)
        return Fail(error, SJIS("フォルダを読めません：") + ShownPath(project));
    std::sort(files.begin(), files.end(),
              [](const Xp3Source& a, const Xp3Source& b) { return a.name < b.name; });
    return true;
}

}  // namespace talvera
