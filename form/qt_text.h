// The form's edge between the core's code-page-932 texts and Qt's Unicode strings.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvera {

// A UTF-8 literal of the source as a QString.
inline QString Qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A code-page-932 text for display; bytes that are not code page 932 show as U+FFFD.
QString ToQt(std::string_view cp932Text);

// The text in code page 932, or nothing when it holds a character that code page 932
// cannot hold.
std::optional<std::string> FromQt(const QString& text);

// The message that refuses a typed text code page 932 cannot hold, naming its first
// such character.
QString RefusalMessage(const QString& text);

// A path on disk as the user reads it (UTF-16 on every platform: no code page in between).
inline QString PathText(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

}  // namespace talvera
