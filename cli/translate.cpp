#include "cli/translate.h"

#include <cstddef>

#include "base/file_system.h"

#ifndef _WIN32
#include <libintl.h>

#include <clocale>
#endif

namespace talvera::cli {

namespace {

// Replaces {N} by values[N]; a brace that starts no known placeholder stays as it is.
std::string Substitute(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '0' &&
            text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '0');
            if (index < values.size()) {
                out += *(values.begin() + index);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

#ifdef _WIN32
// Debian has no libintl for MinGW: the Windows build speaks English.
void StartTranslation() {}

const char* Tr(const char* english) {
    return english;
}

std::string TrCount(const char* singular, const char* plural, std::size_t count) {
    return Substitute(count == 1 ? singular : plural, {std::to_string(count)});
}
#else
constexpr const char* kDomain = "talvera";

void StartTranslation() {
    // Only the messages follow the user's locale: the core's byte handling, number
    // formatting and character classes stay those of the "C" locale.
    std::setlocale(LC_MESSAGES, "");
    const fs::path resources = ToFsPath(ProgramFolder());
    const fs::path catalogs = (resources / ".." / "locale").lexically_normal();
    bindtextdomain(kDomain, catalogs.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
}

const char* Tr(const char* english) {
    return dgettext(kDomain, english);
}

std::string TrCount(const char* singular, const char* plural, std::size_t count) {
    return Substitute(dngettext(kDomain, singular, plural, count), {std::to_string(count)});
}
#endif

std::string Tr(const char* english, std::initializer_list<std::string_view> values) {
    return Substitute(Tr(english), values);
}

}  // namespace talvera::cli
