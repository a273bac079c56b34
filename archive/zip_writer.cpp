/*
 * Zips a folder through libzip. CollectEntries lists and sorts the whole tree first, so a failed
 * walk leaves an existing zip alone; AddEntry then registers each entry with its Unix mode. The
 * file contents are read only in zip_close, so the sources must stay in place until then.
 */
#include "archive/zip_writer.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "archive/archive_name.h"
#include "base/failure.h"

#include <zip.h>

namespace talvera {

namespace {

constexpr zip_uint8_t kUnixSystem = 3;  // ZIP_OPSYS_UNIX
constexpr std::uint32_t kRegularFile = 0100000;
constexpr std::uint32_t kFolder = 0040000;

struct ZipEntry {
    fs::path path;
    std::string name;  // UTF-8, "/" between folders, a folder's ending in "/"
    bool folder;
    bool executable;
};

bool CollectEntries(const fs::path& folder, std::vector<ZipEntry>& entries, std::string* error) {
    std::error_code failed;
    const fs::path root = folder.filename();
    for (auto it = fs::recursive_directory_iterator(folder, failed);
         !failed && it != fs::recursive_directory_iterator(); it.increment(failed)) {
        // For the folder "out/Game", the file "out/Game/data/a.ks" becomes "Game/data/a.ks".
        const fs::path relative = root / it->path().lexically_relative(folder);
        const std::optional<std::u16string> name = ArchiveNameOf(relative);
        if (!name)
            return Fail(error, "a file name that is neither UTF-8 nor Shift_JIS");
        const bool isFolder = it->is_directory(failed);
        const fs::perms perms = it->status(failed).permissions();
        entries.push_back({it->path(), Utf16ToUtf8(*name) + (isFolder ? "/" : ""), isFolder,
                           (perms & fs::perms::owner_exec) != fs::perms::none});
    }
    if (failed)
        return Fail(error, "cannot read the folder to zip");
    // Directory iteration has no fixed order. Sorting also puts a folder before its contents, as
    // "Game/data/" is a prefix of their names.
    std::sort(entries.begin(), entries.end(),
              [](const ZipEntry& a, const ZipEntry& b) { return a.name < b.name; });
    return true;
}

bool AddEntry(zip_t* archive, const ZipEntry& entry) {
    zip_int64_t index = -1;
    if (entry.folder) {
        index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
        zip_source_t* source = zip_source_file(archive, FsPathToUtf8(entry.path).c_str(), 0, -1);
        if (source == nullptr)
            return false;
        index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // libzip takes the source over only when adding succeeds; after a failure it is still ours
        // to free.
        if (index < 0)
            zip_source_free(source);
    }
    if (index < 0)
        return false;
    // The Unix mode sits in the upper 16 bits of the attributes: an executable file gets 0100755,
    // shifted left by 16.
    const std::uint32_t mode =
        entry.folder ? kFolder | 0755 : kRegularFile | (entry.executable ? 0755 : 0644);
    return zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                            kUnixSystem, mode << 16) == 0;
}

}  // namespace

bool WriteZipOfFolder(const fs::path& folder, const fs::path& zip, std::string* error) {
    std::vector<ZipEntry> entries;
    if (!CollectEntries(folder, entries, error))
        return false;
    // ZIP_EXCL makes zip_open fail if the file exists, so an old zip has to go first.
    DeletePath(zip);
    int openError = 0;
    zip_t* archive = zip_open(FsPathToUtf8(zip).c_str(), ZIP_CREATE | ZIP_EXCL, &openError);
    if (archive == nullptr)
        return Fail(error, "cannot create the zip file");
    for (const ZipEntry& entry : entries) {
        if (!AddEntry(archive, entry)) {
            zip_discard(archive);
            return Fail(error, "cannot add a file to the zip file");
        }
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        DeletePath(zip);
        return Fail(error, "cannot write the zip file");
    }
    return true;
}

}  // namespace talvera
