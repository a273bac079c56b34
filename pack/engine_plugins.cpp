/*
 * Searches script text for link calls with a regular expression and gathers the names in one list,
 * which is sorted once all scripts are read.
 */
#include "pack/engine_plugins.h"

#include <algorithm>
#include <regex>

namespace talvera {

namespace {

// The caller joins the name to folder paths, so separators, drive colons and a leading dot, as in
// "../x.dll", are refused.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.front() != '.';
}

}  // namespace

void AddLinkedPlugins(std::string_view text, std::vector<std::string>& plugins) {
    // Group 1 is the name, which must be a quoted literal: link(name) does not match.
    static const std::regex kLink(R"re(Plugins\s*\.\s*link\s*\(\s*["']([^"'\r\n]+)["'])re");
    for (std::cregex_iterator it(text.data(), text.data() + text.size(), kLink), end; it != end;
         ++it) {
        const std::string name = (*it)[1].str();
        if (IsPlainFileName(name) &&
            std::find(plugins.begin(), plugins.end(), name) == plugins.end())
            plugins.push_back(name);
    }
}

std::vector<std::string> LinkedPlugins(const std::vector<fs::path>& scripts) {
    std::vector<std::string> plugins;
    for (const fs::path& script : scripts) {
        const std::string extension = FsPathToUtf8(script.extension());
        if (extension != ".tjs" && extension != ".ks")
            continue;
        std::string text;
        // A script that cannot be read adds no names and does not stop the others.
        if (ReadWholeFile(script, text))
            AddLinkedPlugins(text, plugins);
    }
    std::sort(plugins.begin(), plugins.end());
    return plugins;
}

}  // namespace talvera
