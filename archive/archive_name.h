// The names of files inside an archive. XP3 keeps them in UTF-16 and zip in UTF-8, with "/"
// between folders; on disk a project's names are UTF-8 on Linux (or code page 932, when the
// files came from a Windows machine) and UTF-16 on Windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/file_system.h"

namespace talvera {

// Strict UTF-8 to UTF-16: nothing for bytes that are not UTF-8 (overlong forms, surrogates
// and values above U+10FFFF included).
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// The archive's name for a path relative to the project ("bgimage/教室.png"): its parts
// joined by "/". A name on Linux is read as UTF-8, else as code page 932; nothing when it is
// neither.
std::optional<std::u16string> ArchiveNameOf(const fs::path& relative);

}  // namespace talvera
