// The commands of talvera-cli, each returning the process's exit status.
#pragma once

#include <optional>
#include <string>

#include "cli/cli_host.h"

namespace talvera::cli {

constexpr int kExitCompleted = 0;
constexpr int kExitStoppedWithMessage = 1;
constexpr int kExitStoppedQuietly = 2;
constexpr int kExitUsage = 64;

// Arguments are UTF-8 as the terminal gives them.
struct ConvertOptions {
    std::string script;
    std::string output;
    std::optional<std::string> settingsFile;
    Answer answer = Answer::Ask;
};

int RunConvert(const ConvertOptions& options);
int RunScan(const std::string& script);
int RunSettingsSave(const std::optional<std::string>& script, const std::string& file);
int RunTemplateImport(const std::string& kagTemplateFolder);
// Plays a project in the user's Kirikiri engine and waits for the game to end.
int RunPlay(const std::string& project, const std::optional<std::string>& engine);

}  // namespace talvera::cli
