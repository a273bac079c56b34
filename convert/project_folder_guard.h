// Before an old project folder is deleted: it must hold nothing that the author made and
// the run reads (the script, the settings file, a picture or sound, the template), and it
// must not be the script's folder, a folder above it, the home folder or a root.
#pragma once

#include <optional>
#include <string>

#include "convert/conversion_run.h"

namespace talvera {

// Why the project folder of the settings must not be deleted (code page 932, the lines of a
// message box naming the file or the folder), or nothing when it may be. Symbolic links and
// ".." are resolved before paths are compared, so a link to the script's folder counts as
// that folder.
std::optional<std::string> WhyProjectFolderMustStay(const ConversionRun& run);

// The path as the system finds it: absolute, with "..", "." and every symbolic link of the
// part that exists resolved.
fs::path Resolved(const fs::path& path);

// True when the resolved path is the resolved folder or lies anywhere inside it.
bool IsWithin(const fs::path& path, const fs::path& folder);

}  // namespace talvera
