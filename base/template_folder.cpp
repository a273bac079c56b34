#include "base/template_folder.h"

#include <cstdlib>

#include "base/cp932.h"

namespace talvera {

namespace {

fs::path FromEnvironment(const char* name) {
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

}  // namespace

fs::path UserTemplateFolder() {
    if (fs::path own = FromEnvironment("TALVERA_USER_TEMPLATE"); !own.empty())
        return own;
#ifdef _WIN32
    if (fs::path appData = FromEnvironment("APPDATA"); !appData.empty()) {
        return appData / "Talvera" / "template";
    }
    return {};
#else
    if (fs::path data = FromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data / "talvera" / "template";
    }
    if (fs::path home = FromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / "talvera" / "template";
    }
    return {};
#endif
}

std::string TemplateFolderFor(std::string_view programFolder) {
    const fs::path own = UserTemplateFolder();
    if (!own.empty() && PathExists(own / "startup.tjs")) {
        try {
            return FromFsPath(own) + Separator();
        } catch (const cp932::ConversionError&) {
            // A folder that code page 932 cannot name cannot be used; fall back.
        }
    }
    return std::string(programFolder) + "template" + Separator();
}

}  // namespace talvera
