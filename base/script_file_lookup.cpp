/*
 * Finds a file by trying its name as written and, when that fails, walking the name's parts from
 * the folder down, matching them against the directory entries with ASCII case folded. Two paths
 * grow together on the walk: one probes the disk, the other gathers the names relative to the
 * folder and becomes the result. The walk stops at the first part that matches nothing or several
 * entries.
 */
#include "base/script_file_lookup.h"

#include <algorithm>
#include <system_error>

#include "base/cp932.h"
#include "base/file_system.h"

namespace talvera {

namespace {

char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names of the platform (UTF-8 on Linux), where no byte of a multi-byte character is ASCII.
bool SameNativeIgnoringCase(const fs::path& a, const fs::path& b) {
    const auto& x = a.native();
    const auto& y = b.native();
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (FoldAscii(static_cast<char>(x[i])) != FoldAscii(static_cast<char>(y[i])))
            return false;
    }
    return true;
}

// The entries of the folder whose names differ from the part only in case.
std::vector<fs::path> EntriesLike(const fs::path& folder, const fs::path& part) {
    std::vector<fs::path> found;
    std::error_code error;
    // Opening and stepping both report through the error code, so a folder that cannot be read
    // gives no entries rather than an exception.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path entryName = entry->path().filename();
        if (SameNativeIgnoringCase(entryName, part))
            found.push_back(entryName);
    }
    return found;
}

// The relative path as code page 932 with the platform's separators, or false when code
// page 932 cannot hold it.
bool AsScriptName(const fs::path& relative, std::string& name) {
    try {
        name = FromFsPath(relative);
        return true;
    } catch (const cp932::ConversionError&) {
        return false;
    }
}

}  // namespace

ScriptFileMatch LookUpScriptFile(std::string_view folder, std::string_view name) {
    ScriptFileMatch match;
    if (name.empty())
        return match;
    const fs::path exact = ScriptFilePath(folder, name);
    if (PathExists(exact)) {
        match.kind = ScriptFileMatch::Kind::Exact;
        match.name = std::string(name);
        return match;
    }
    if (!IsUsablePath(exact))
        return match;
    const fs::path base = ToFsPath(folder);
    // Cut off by length, which relies on the full path beginning with the folder's own text.
    const fs::path relative = fs::path(exact.native().substr(base.native().size()));
    fs::path current = base;
    fs::path found;
    for (const fs::path& part : relative) {
        if (part.empty())
            continue;
        // A part that exists as written wins without a search, and the walk never turns back to a
        // twin folder of another case. "." and ".." pass straight through because a directory
        // iterator does not list them.
        if (part == "." || part == ".." || PathExists(current / part)) {
            current /= part;
            found /= part;
            continue;
        }
        const std::vector<fs::path> entries =
            EntriesLike(current.empty() ? fs::path(".") : current, part);
        if (entries.empty())
            return match;
        if (entries.size() > 1) {
            for (const fs::path& entry : entries) {
                std::string candidate;
                if (AsScriptName(found / entry, candidate))
                    match.candidates.push_back(candidate);
            }
            // Directory order is unspecified, so sorting keeps the result stable. Candidates end
            // at the ambiguous part: for twin folders they are the folders, not the files inside.
            std::sort(match.candidates.begin(), match.candidates.end());
            match.kind = ScriptFileMatch::Kind::Ambiguous;
            return match;
        }
        current /= entries.front();
        found /= entries.front();
    }
    // On failure the kind is still Missing, though the file was found on disk.
    if (!AsScriptName(found, match.name))
        return match;
    match.kind = ScriptFileMatch::Kind::OtherCase;
    return match;
}

}  // namespace talvera
