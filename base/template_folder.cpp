/*
 * Chooses the template folder from environment variables, taking the user's folder only if it
 * holds startup.tjs.
 */
#include "base/template_folder.h"

#include "base/cp932.h"

namespace talvera {

fs::path UserTemplateFolder() {
    if (fs::path own = EnvironmentPath("TALVERA_USER_TEMPLATE"); !own.empty())
        return own;
#ifdef _WIN32
    if (fs::path appData = EnvironmentPath("APPDATA"); !appData.empty()) {
        return appData / "Talvera" / "template";
    }
    return {};
#else
    if (fs::path data = EnvironmentPath("XDG_DATA_HOME"); !data.empty()) {
        return data / "talvera" / "template";
    }
    if (fs::path home = EnvironmentPath("HOME"); !home.empty()) {
        return home / ".local" / "share" / "talvera" / "template";
    }
    return {};
#endif
}

std::string TemplateFolderFor(std::string_view programFolder) {
    const fs::path own = UserTemplateFolder();
    // Without the check for empty, the joined path would be a bare "startup.tjs", looked for in
    // the working directory.
    if (!own.empty() && PathExists(own / "startup.tjs")) {
        try {
            return FromFsPath(own) + Separator();
        } catch (const cp932::ConversionError&) {
            // A folder that code page 932 cannot name cannot be used; fall back.
        }
    }
    // Nothing is put before "template", so the program folder must already end with the separator.
    return std::string(programFolder) + "template" + Separator();
}

}  // namespace talvera
