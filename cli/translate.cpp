#include "cli/translate.h"

#include <cstddef>

#include "base/file_system.h"

#ifdef _WIN32
#include <windows.h>

#include "cli/message_catalog.h"
#else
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
// MinGW has no gettext here: the program reads the same catalog itself and chooses the
// language as gettext does (LC_ALL, LC_MESSAGES, LANG; LANGUAGE unless the locale is "C"),
// and where none of them is set, by the language of the user's Windows.
namespace {

MessageCatalog& Catalog() {
    static MessageCatalog catalog;
    return catalog;
}

std::string Variable(const char* name) {
    return FsPathToUtf8(EnvironmentPath(name));
}

bool WantsJapanese() {
    std::string locale = Variable("LC_ALL");
    if (locale.empty())
        locale = Variable("LC_MESSAGES");
    if (locale.empty())
        locale = Variable("LANG");
    if (locale.empty())
        return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
    if (locale == "C" || locale == "POSIX")
        return false;
    const std::string languages = Variable("LANGUAGE");
    std::string_view list = languages.empty() ? std::string_view(locale) : languages;
    while (!list.empty()) {
        const std::size_t end = list.find(':');
        const std::string_view language = list.substr(0, end);
        if (language.starts_with("ja"))
            return true;
        if (language.starts_with("en") || language == "C")
            return false;
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    return false;
}

}  // namespace

// The catalog lies in locale\ beside the programs of the package, or beside bin\ in the
// build tree.
void StartTranslation() {
    if (!WantsJapanese())
        return;
    const fs::path folder = ToFsPath(ProgramFolder());
    const fs::path catalog = fs::path("ja") / "LC_MESSAGES" / "talvera.mo";
    if (!Catalog().Load(folder / "locale" / catalog))
        Catalog().Load(folder / ".." / "locale" / catalog);
}

const char* Tr(const char* english) {
    const char* translated = Catalog().Find(english);
    return translated != nullptr ? translated : english;
}

std::string TrCount(const char* singular, const char* plural, std::size_t count) {
    const char* translated = Catalog().Find(singular, plural);
    if (translated == nullptr)
        translated = count == 1 ? singular : plural;
    return Substitute(translated, {std::to_string(count)});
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
